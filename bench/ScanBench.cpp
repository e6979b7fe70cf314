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

#include "BenchWordList.h"
#include "results/ScanPattern.h"
#include "shell/Globals.h"
#include "support/NaiveScan.h"

namespace fs = std::filesystem;

namespace gridel {
namespace {

using bench::Fixture;
using bench::World;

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
