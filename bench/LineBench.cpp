// A whole word list scanned by the engine against the plainest reading of the same bytes: a
// read of 16384 bytes at a time and a memchr per line, counting lines. Also the block line
// splitter alone. The list is GRIDEL_BENCH_LIST (a 7LETTER.WLF, such as the 100x list of
// bench/make-lists) or else the generated list of the other benchmarks.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "BenchWordList.h"
#include "console/LineSplit.h"
#include "shell/Globals.h"
#include "shell/ScreenLists.h"

namespace gridel {
namespace {

std::filesystem::path ListPath() {
  if (const char* p = std::getenv("GRIDEL_BENCH_LIST"); p && *p) return p;
  return bench::World().dir / "7LETTER.WLF";
}

// Calls take(block, size) for each block of the file read.
template <class Take>
void ReadBlocks(const std::filesystem::path& path, Take&& take) {
  static std::vector<char> buffer(16384);
  const int fd = ::open(path.c_str(), O_RDONLY);
  for (ssize_t r; (r = ::read(fd, buffer.data(), buffer.size())) > 0;)
    take(buffer.data(), static_cast<size_t>(r));
  ::close(fd);
}

void Rate(benchmark::State& state, long lines, long bytes) {
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(lines) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  state.SetBytesProcessed(bytes * static_cast<long>(state.iterations()));
}

void BM_MemchrLineCount(benchmark::State& state) {
  const auto path = ListPath();
  long lines = 0, bytes = 0;
  for (auto _ : state) {
    lines = bytes = 0;
    ReadBlocks(path, [&](const char* p, size_t n) {
      bytes += static_cast<long>(n);
      const char* end = p + n;
      while (const char* lf =
                 static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))) {
        ++lines;
        p = lf + 1;
      }
    });
    benchmark::DoNotOptimize(lines);
  }
  Rate(state, lines, bytes);
}

void BM_SplitterLineCount(benchmark::State& state) {
  const auto path = ListPath();
  std::vector<uint32_t> ends(16384);
  long lines = 0, bytes = 0;
  for (auto _ : state) {
    lines = bytes = 0;
    ReadBlocks(path, [&](const char* p, size_t n) {
      bytes += static_cast<long>(n);
      lines += static_cast<long>(FindLineFeeds(p, n, ends.data(), ends.size()));
    });
    benchmark::DoNotOptimize(lines);
  }
  Rate(state, lines, bytes);
}

// The engine over the whole list: the first letter free, so no part of it can be passed over.
void BM_ScanWholeList(benchmark::State& state) {
  const auto path = ListPath();
  Globals g;
  Places p;
  p.workDir = p.wordListDir = path.parent_path();
  g.files.SetPlaces(p);
  const std::string shape = state.range(0) == 0 ? "...Q..." : "......S";
  long found = 0;
  const MatchHandler count = [&](std::string_view) {
    ++found;
    return true;
  };
  long lines = 0;
  ReadBlocks(path, [&](const char* b, size_t n) {
    for (size_t i = 0; i < n; ++i) lines += b[i] == '\n';
  });
  for (auto _ : state) {
    found = 0;
    ScanWordList(g, shape, count);
    benchmark::DoNotOptimize(found);
  }
  state.SetLabel(shape + ", " + std::to_string(found) + " words");
  Rate(state, lines, static_cast<long>(std::filesystem::file_size(path)));
}

BENCHMARK(BM_MemchrLineCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitterLineCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanWholeList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridel
