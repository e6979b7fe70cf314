// The scan engine against the plain expand-every-line scan over one large 7-letter word list.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "shell/Globals.h"
#include "support/NaiveScan.h"
#include "wordlists/ScanPattern.h"

namespace fs = std::filesystem;

namespace gridel {
namespace {

constexpr int kWords = 240000;
constexpr int kAppended = 300;  // complete lines added at the end, out of order

// A sorted vocabulary of English-like letter frequencies, prefix-compressed, with category
// capitals and part marks, as the word lists hold it.
std::vector<std::string> MakeLines() {
  static const double freq[26] = {8.2,  1.5,  2.8, 4.3, 12.7, 2.2,  2.0, 6.1, 7.0,
                                  0.15, 0.77, 4.0, 2.4, 6.7,  7.5,  1.9, 0.1, 6.0,
                                  6.3,  9.1,  2.8, 1.0, 2.4,  0.15, 2.0, 0.07};
  std::mt19937 rng(7);
  std::discrete_distribution<int> letter(std::begin(freq), std::end(freq));
  std::uniform_real_distribution<double> u(0, 1);
  auto word = [&] {
    std::string w;
    for (int i = 0; i < 7; ++i) w += static_cast<char>('a' + letter(rng));
    return w;
  };
  std::set<std::string> plain;
  while (static_cast<int>(plain.size()) < kWords) plain.insert(word());
  auto mark = [&](std::string w) {
    const double r = u(rng);
    if (r < 0.15) {
      w[6] = static_cast<char>(w[6] - 32);  // plural
    } else if (r < 0.20) {
      w[4] = static_cast<char>(w[4] - 32);  // proper name
    } else if (r < 0.22) {
      w[4] = static_cast<char>(w[4] - 32);  // place name
      w[5] = static_cast<char>(w[5] - 32);
    }
    if (u(rng) < 0.02) w[3] = static_cast<char>(static_cast<unsigned char>(w[3]) + 128);
    return w;
  };
  std::vector<std::string> lines;
  std::string prev;
  for (const auto& p : plain) {
    const std::string w = mark(p);
    size_t shared = 0;
    while (shared < prev.size() && prev[shared] == w[shared]) ++shared;
    if (shared == w.size()) shared = w.size() - 1;  // a line is never empty
    lines.push_back(w.substr(shared));
    prev = w;
  }
  for (int i = 0; i < kAppended; ++i) lines.push_back(mark(word()));
  return lines;
}

struct Fixture {
  fs::path dir;
  Globals g;
  long lines = 0;

  Fixture() {
    dir = fs::temp_directory_path() / ("gridel-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const auto lines = MakeLines();
    std::ofstream out(dir / "7LETTER.WLF", std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
    Places p;
    p.workDir = dir;
    p.wordListDir = dir;
    g.files.SetPlaces(p);
  }
  ~Fixture() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

Fixture& World() {
  static Fixture f;
  return f;
}

const char* const kShapes[] = {"K......", "......K", "C.....Y", "...Q...", "S......"};
const char* const kShapeNames[] = {"first letter", "last letter", "two letters",
                                   "a letter in the middle", "first letter, cut at 2048"};

void Report(benchmark::State& state, long lines, long words) {
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["words"] = static_cast<double>(words);
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(lines) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  state.SetLabel(kShapeNames[state.range(0)]);
}

void BM_ScanPattern(benchmark::State& state) {
  Fixture& f = World();
  const std::string shape = kShapes[state.range(0)];
  const test::NaiveResult ref = test::NaiveScanFile(f.g, shape);
  int count = 0;
  for (auto _ : state) {
    std::string pattern = shape;
    int L = 0;
    ScanPattern(f.g, L, pattern, false, count);
    benchmark::DoNotOptimize(count);
  }
  if (count != static_cast<int>(ref.words.size())) state.SkipWithError("engines disagree");
  Report(state, ref.lines, count);
}

void BM_NaiveScan(benchmark::State& state) {
  Fixture& f = World();
  const std::string shape = kShapes[state.range(0)];
  test::NaiveResult r;
  for (auto _ : state) {
    r = test::NaiveScanFile(f.g, shape);
    benchmark::DoNotOptimize(r.words.data());
  }
  Report(state, r.lines, static_cast<long>(r.words.size()));
}

BENCHMARK(BM_ScanPattern)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NaiveScan)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridel
