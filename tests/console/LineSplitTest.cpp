// The block line splitter against a plain search for every line feed, at every alignment, size
// and cut-off.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/LineSplit.h"

namespace gridel {
namespace {

std::vector<uint32_t> Reference(const std::string& text, size_t from, size_t size, size_t max) {
  std::vector<uint32_t> ends;
  for (size_t i = from; i < from + size && ends.size() < max; ++i)
    if (text[i] == '\n') ends.push_back(static_cast<uint32_t>(i - from));
  return ends;
}

// Short lines, runs of line feeds, bytes with the high bit set and carriage returns.
std::string Text(size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::string t(size, 'a');
  for (auto& c : t) {
    const unsigned r = rng() % 16;
    c = r < 4    ? '\n'
        : r == 4 ? '\r'
        : r == 5 ? static_cast<char>(0xE1)
                 : static_cast<char>('a' + r);
  }
  return t;
}

TEST(LineSplit, FindsEveryLineFeedAtEveryAlignmentAndSize) {
  const std::string text = Text(300, 1);
  std::vector<uint32_t> out(400);
  for (size_t from = 0; from < 40; ++from) {
    for (size_t size = 0; from + size <= text.size(); size += 7) {
      const auto want = Reference(text, from, size, out.size());
      for (auto* split : {&FindLineFeeds, &FindLineFeedsPortable}) {
        const size_t n = split(text.data() + from, size, out.data(), out.size());
        ASSERT_EQ(std::vector<uint32_t>(out.begin(), out.begin() + static_cast<long>(n)), want)
            << "from " << from << " size " << size;
      }
    }
  }
}

TEST(LineSplit, StopsAtTheCutOffEvenInsideAStep) {
  // A line feed every other byte: every step of 32 bytes holds 16 of them.
  std::string text;
  for (int i = 0; i < 100; ++i) text += "x\n";
  std::vector<uint32_t> out(200, 77777);
  for (size_t max : {0, 1, 15, 16, 17, 31, 99, 100, 150}) {
    std::fill(out.begin(), out.end(), 77777);
    const size_t n = FindLineFeeds(text.data(), text.size(), out.data(), max);
    const auto want = Reference(text, 0, text.size(), max);
    ASSERT_EQ(n, want.size()) << "max " << max;
    for (size_t i = 0; i < n; ++i) ASSERT_EQ(out[i], want[i]);
    EXPECT_EQ(out[n], 77777u) << "wrote past the cut-off " << max;
  }
}

TEST(LineSplit, LargeBlockOfWordListLines) {
  const std::string text = Text(70000, 2);
  std::vector<uint32_t> out(text.size());
  const size_t n = FindLineFeeds(text.data(), text.size(), out.data(), out.size());
  out.resize(n);
  EXPECT_EQ(out, Reference(text, 0, text.size(), text.size()));
}

}  // namespace
}  // namespace gridel
