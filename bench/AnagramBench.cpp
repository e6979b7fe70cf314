// The anagram matcher against the plain expand-and-test reference over one large 7-letter word
// list, for each operation.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "BenchWordList.h"
#include "finders/Programs.h"
#include "results/CategoryBins.h"
#include "shell/Globals.h"
#include "shell/ScreenLists.h"
#include "support/NaiveAnagram.h"

namespace fs = std::filesystem;

namespace gridel {
namespace {

using bench::Fixture;
using bench::World;

struct Operation {
  const char* name;
  const char* letters;
  AnagramOperation operation;
};
// Letter sets chosen so that fewer than 2048 words qualify: every scan reads the whole file.
// The file is the scan benchmark's.
const Operation kOperations[] = {
    {"plain k=n", "RETAINS", AnagramOperation::Anagram},
    {"sub k>n", "RETAINSD", AnagramOperation::Anagram},
    {"super k<n", "CHAMP", AnagramOperation::Anagram},
    {"composed-only", "AEINRS", AnagramOperation::ComposedOnly},
    {"none-of", "ETAOINS", AnagramOperation::NoneOf},
};

using Matcher = int (*)(Globals&, const AnagramQuery&, const MatchHandler&);

// The full-screen search: every match filed, shown and stored.
int Run(Fixture& f, Matcher matcher, const Operation& op) {
  EmptyBins(f.g);
  f.g.screen.Locate(1, 1);
  f.g.ResultCount = 0;
  f.g.files.Open(1, "7LETTER.WLF", OpenMode::Input);
  matcher(f.g, {op.letters, 7, op.operation, false},
          [&](std::string_view entry) { return StoreAnagram(f.g, entry, 7); });
  return f.g.ResultCount;
}

std::vector<std::string> Entries(const Globals& g) {
  std::vector<std::string> e;
  for (int i = 1; i <= g.ResultCount; ++i) e.push_back(g.ResultList.Trimmed(i));
  return e;
}

// Seconds per scan of each operation's reference run, for the ratio of the matcher's run.
std::map<int64_t, double>& NaiveSeconds() {
  static std::map<int64_t, double> m;
  return m;
}

void Bench(benchmark::State& state, Matcher matcher, bool naive) {
  Fixture& f = World();
  const Operation& op = kOperations[state.range(0)];
  Run(f, test::NaiveAnagramMatcher, op);
  const std::vector<std::string> expected = Entries(f.g);
  Run(f, AnagramMatcher, op);
  if (Entries(f.g) != expected) {
    state.SkipWithError("the matcher and the reference disagree");
    return;
  }
  if (f.g.ResultCount >= 2048) {
    state.SkipWithError("cut at 2048: the file is not read to its end");
    return;
  }
  int count = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    count = Run(f, matcher, op);
    benchmark::DoNotOptimize(count);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());
  state.counters["lines"] = static_cast<double>(f.lines);
  state.counters["words"] = count;
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(f.lines) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  if (naive) {
    NaiveSeconds()[state.range(0)] = seconds;
  } else if (auto it = NaiveSeconds().find(state.range(0)); it != NaiveSeconds().end()) {
    state.counters["x naive"] = it->second / seconds;
  }
  state.SetLabel(op.name);
}

void BM_NaiveAnagram(benchmark::State& state) {
  Bench(state, test::NaiveAnagramMatcher, true);
}
void BM_AnagramMatcher(benchmark::State& state) {
  Bench(state, AnagramMatcher, false);
}

// The reference first, so that each matcher run can give its speed-up over it.
BENCHMARK(BM_NaiveAnagram)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnagramMatcher)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridel
