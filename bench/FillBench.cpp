// The grid filler: building the word index once, then filling the grids of bench/grids, from
// the bundled vocabulary (its scores, the default minimum) and from the plain word list of
// Debian's british-english-huge (3 to 15 lower-case letters, every word scored alike). The index
// benchmarks report the index's bytes, and those over a part of the plain list show how the
// memory grows with the list's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "fill/Filler.h"
#include "fill/GridText.h"
#include "wordlists/BuiltinLists.h"
#include "wordlists/Scores.h"

namespace {

namespace fs = std::filesystem;
using namespace gridel;

const char* const kPlainList = "/usr/share/dict/british-english-huge";

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The 3 to 15-letter lower-case words of the plain list, one a line.
const std::string& PlainWords() {
  static const std::string words = [] {
    std::string all = Bytes(kPlainList), out;
    size_t pos = 0;
    while (pos < all.size()) {
      size_t end = all.find('\n', pos);
      if (end == std::string::npos) end = all.size();
      const std::string_view w(all.data() + pos, end - pos);
      pos = end + 1;
      if (w.size() < 3 || w.size() > 15) continue;
      if (w.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string_view::npos) continue;
      out.append(w);
      out += '\n';
    }
    return out;
  }();
  return words;
}

void AddBundled(fill::WordIndex& index) {
  for (int n = kMinBuiltinLength; n <= kMaxBuiltinLength; ++n) {
    const std::string base = std::to_string(n) + "LETTER";
    const auto list = BuiltinWordList(base + ".WLF");
    if (!list) continue;
    const auto scoreBytes = BuiltinWordList(base + ".SCO");
    const ScoreTable scores = ReadScores(*list, scoreBytes ? *scoreBytes : std::string_view());
    fill::AddStoredList(index, n, *list, [&](size_t i) { return ScoreOf(scores, i); });
  }
}

const fill::WordIndex& Bundled() {
  static const fill::WordIndex index = [] {
    fill::WordIndex w;
    AddBundled(w);
    w.Finish();
    return w;
  }();
  return index;
}

const fill::WordIndex& Plain() {
  static const fill::WordIndex index = [] {
    fill::WordIndex w;
    fill::AddPlainList(w, PlainWords(), kDefaultScore);
    w.Finish();
    return w;
  }();
  return index;
}

void IndexBundled(benchmark::State& state) {
  size_t bytes = 0, words = 0;
  for (auto _ : state) {
    fill::WordIndex w;
    AddBundled(w);
    w.Finish();
    bytes = w.MemoryBytes();
    words = w.WordCount();
  }
  state.counters["words"] = static_cast<double>(words);
  state.counters["index_MiB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(IndexBundled)->Unit(benchmark::kMillisecond);

// The first 1/8, 1/4, 1/2 and all of the plain list's lines.
void IndexPlain(benchmark::State& state) {
  const std::string& all = PlainWords();
  if (all.empty()) {
    state.SkipWithError("no /usr/share/dict/british-english-huge (apt-get install wbritish-huge)");
    return;
  }
  size_t cut = all.size() * static_cast<size_t>(state.range(0)) / 8;
  cut = all.rfind('\n', cut == 0 ? 0 : cut - 1) + 1;
  const std::string_view part(all.data(), cut);
  size_t bytes = 0, words = 0;
  for (auto _ : state) {
    fill::WordIndex w;
    fill::AddPlainList(w, part, kDefaultScore);
    w.Finish();
    bytes = w.MemoryBytes();
    words = w.WordCount();
  }
  state.counters["words"] = static_cast<double>(words);
  state.counters["index_MiB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(IndexPlain)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// One fill per iteration, each with a seed of its own; the counters say how many filled.
void FillGrid(benchmark::State& state, const fs::path& file, bool bundled) {
  std::string error;
  const auto grid = fill::ReadPlainGrid(Bytes(file), error);
  if (!grid) {
    state.SkipWithError((file.string() + ": " + error).c_str());
    return;
  }
  if (!bundled && PlainWords().empty()) {
    state.SkipWithError("no /usr/share/dict/british-english-huge (apt-get install wbritish-huge)");
    return;
  }
  const fill::WordIndex& index = bundled ? Bundled() : Plain();
  fill::FillOptions opt;
  opt.minScore = bundled ? kDefaultMinScore : 0;
  opt.timeoutSeconds = 30;
  long filled = 0, runs = 0, choices = 0;
  for (auto _ : state) {
    opt.seed = static_cast<uint64_t>(++runs);
    const fill::FillResult r = fill::Fill(*grid, index, opt);
    filled += r.status == fill::FillStatus::Filled;
    choices += r.choices;
  }
  state.counters["filled_%"] = 100.0 * static_cast<double>(filled) / static_cast<double>(runs);
  state.counters["choices"] = static_cast<double>(choices) / static_cast<double>(runs);
}

// F12's list: the top (a window's page, 22 words) of the viable words of one slot of an empty
// 15 x 15 from the bundled vocabulary at the default minimum; arg 0 the first slot (1 across),
// 1 the longest.
void SuggestTop(benchmark::State& state, const fs::path& file) {
  std::string error;
  const auto grid = fill::ReadPlainGrid(Bytes(file), error);
  if (!grid) {
    state.SkipWithError((file.string() + ": " + error).c_str());
    return;
  }
  const auto slots = fill::FindSlots(*grid);
  int slot = 0;
  if (state.range(0) == 1)
    for (size_t k = 0; k < slots.size(); ++k)
      if (slots[k].length > slots[static_cast<size_t>(slot)].length) slot = static_cast<int>(k);
  const fill::WordIndex& index = Bundled();
  fill::FillOptions opt;
  opt.minScore = kDefaultMinScore;
  size_t listed = 0;
  for (auto _ : state) listed = fill::Suggest(*grid, index, opt, slot, 22).words.size();
  state.counters["listed"] = static_cast<double>(listed);
  state.counters["length"] = slots[static_cast<size_t>(slot)].length;
}

int Register() {
  const fs::path dir = fs::path(GRIDEL_SOURCE_DIR) / "bench" / "grids";
  std::vector<fs::path> grids;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".txt") grids.push_back(e.path());
  std::sort(grids.begin(), grids.end());
  for (const fs::path& g : grids)
    for (bool bundled : {true, false})
      benchmark::RegisterBenchmark(
          ("Fill/" + g.stem().string() + (bundled ? "/bundled" : "/plain")).c_str(),
          [g, bundled](benchmark::State& s) { FillGrid(s, g, bundled); })
          ->Unit(benchmark::kMillisecond);
  for (const char* name : {"checked15-a", "open15-64"})
    benchmark::RegisterBenchmark(
        (std::string("Suggest/") + name).c_str(),
        [f = dir / (std::string(name) + ".txt")](benchmark::State& s) { SuggestTop(s, f); })
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond);
  return 0;
}
const int registered = Register();

}  // namespace
