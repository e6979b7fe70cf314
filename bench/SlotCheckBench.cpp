// The slot check (F2) of an 11 x 11 frame, reading the lists and checking every slot as the key
// does it each time: against generated word lists of every length from 3 to 11, and against the
// vocabulary built into the program.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "frame/FrameModel.h"
#include "frame/SlotCheck.h"
#include "shell/Globals.h"
#include "wordlists/BuiltinLists.h"
#include "wordlists/Scores.h"

namespace gridel {
namespace {

namespace fs = std::filesystem;

// A grid with blocks in a symmetric pattern, a few words in and letters that no word may fit.
const char* const kGrid[11] = {
    "SLATE+     ", "     +     ", "     +    Q", "   +   +   ", "+++     +++", "     +     ",
    "+++     +++", "   +   +   ", "X    +     ", "     +     ", "     +STONE",
};

void SetGrid(Globals& g) {
  g.Frame.FrameSize = 11;
  for (int r = 1; r <= 11; ++r)
    for (int c = 1; c <= 11; ++c) g.Frame.Cell(r, c) = kGrid[r - 1][c - 1];
}

struct Lists {
  fs::path dir;
  Globals g;
  long words = 0;
  explicit Lists(int perLength) {
    dir = fs::temp_directory_path() /
          ("gridel-slotbench-" + std::to_string(getpid()) + "-" + std::to_string(perLength));
    fs::create_directories(dir);
    std::mt19937 rng(11);
    static const double freq[26] = {8.2,  1.5,  2.8, 4.3, 12.7, 2.2,  2.0, 6.1, 7.0,
                                    0.15, 0.77, 4.0, 2.4, 6.7,  7.5,  1.9, 0.1, 6.0,
                                    6.3,  9.1,  2.8, 1.0, 2.4,  0.15, 2.0, 0.07};
    std::discrete_distribution<int> letter(std::begin(freq), std::end(freq));
    for (int n = 3; n <= 11; ++n) {
      std::set<std::string> sorted;
      const size_t want = n == 3 ? 1000 : static_cast<size_t>(perLength);
      while (sorted.size() < want) {
        std::string w;
        for (int i = 0; i < n; ++i) w += static_cast<char>('a' + letter(rng));
        sorted.insert(w);
      }
      std::ofstream out(dir / (std::to_string(n) + "LETTER.WLF"), std::ios::binary);
      std::string prev;
      for (const std::string& w : sorted) {
        size_t shared = 0;
        while (shared + 1 < w.size() && shared < prev.size() && prev[shared] == w[shared]) ++shared;
        out << w.substr(shared) << "\r\n";
        prev = w;
      }
      words += static_cast<long>(sorted.size());
    }
    Places p;
    p.workDir = dir;
    p.wordListDir = dir;
    g.files.SetPlaces(p);
    SetGrid(g);
  }
  ~Lists() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

void BM_SlotCheck11x11(benchmark::State& state) {
  Lists lists(static_cast<int>(state.range(0)));
  SlotCheckReport report;
  for (auto _ : state) {
    report = CheckSlots(lists.g, kDefaultMinScore);
    benchmark::DoNotOptimize(report.dead);
  }
  state.counters["slots"] = static_cast<double>(report.slots.size());
  state.counters["dead"] = report.dead;
  state.counters["words"] = static_cast<double>(lists.words);
  if (report.unchecked != 0) state.SkipWithError("a list is missing");
}
BENCHMARK(BM_SlotCheck11x11)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The built-in lists, served from memory as when the vocabulary directory cannot be written,
// with their built-in scores.
void BM_SlotCheck11x11Bundled(benchmark::State& state) {
  Globals g;
  Places p;
  p.workDir = fs::temp_directory_path();
  p.wordListDir = fs::temp_directory_path() / "gridel-no-such-vocabulary";
  g.files.SetPlaces(p);
  g.files.SetBuiltinSource(BuiltinWordList);
  SetGrid(g);
  SlotCheckReport report;
  for (auto _ : state) {
    report = CheckSlots(g, kDefaultMinScore);
    benchmark::DoNotOptimize(report.dead);
  }
  state.counters["slots"] = static_cast<double>(report.slots.size());
  state.counters["dead"] = report.dead;
  if (report.unchecked != 0) state.SkipWithError("a list is missing");
}
BENCHMARK(BM_SlotCheck11x11Bundled)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridel
