// The score side file: its bytes, and what a reader makes of a missing, stale or outgrown file.
#include <gtest/gtest.h>

#include "wordlists/Scores.h"

namespace gridel {
namespace {

const std::string kList = "about\r\nve\r\nsent\r\n";  // about, above, absent

TEST(ScoreFile, HoldsMagicVersionLineCountSizeAndOneByteALine) {
  const std::string f = MakeScoreFile(kList, {90, 70, 250});
  const std::string expected = std::string("GSCO\1\0\0\0", 8) + std::string("\3\0\0\0", 4) +
                               std::string("\21\0\0\0", 4) + "\x5a\x46\x64";
  EXPECT_EQ(f, expected);
  EXPECT_EQ(ScoreFileName(12), "12LETTER.SCO");
}

TEST(ScoreFile, ReadBackGivesEachLineItsScore) {
  const ScoreTable t = ReadScores(kList, MakeScoreFile(kList, {90, 0, 100}));
  EXPECT_FALSE(t.stale);
  EXPECT_FALSE(t.missing);
  EXPECT_EQ(ScoreOf(t, 0), 90);
  EXPECT_EQ(ScoreOf(t, 1), 0);
  EXPECT_EQ(ScoreOf(t, 2), 100);
}

TEST(ScoreFile, MissingFileGivesTheDefaultSilently) {
  const ScoreTable t = ReadScores(kList, "");
  EXPECT_TRUE(t.missing);
  EXPECT_FALSE(t.stale);
  EXPECT_TRUE(t.problem.empty());
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(ScoreOf(t, i), kDefaultScore);
}

TEST(ScoreFile, WordsAppendedAfterTheListWasScoredGetTheDefault) {
  const std::string scores = MakeScoreFile(kList, {10, 20, 30});
  const ScoreTable t = ReadScores(kList + "zebra\r\n", scores);
  EXPECT_FALSE(t.stale) << t.problem;
  EXPECT_EQ(ScoreOf(t, 2), 30);
  EXPECT_EQ(ScoreOf(t, 3), kDefaultScore);
  EXPECT_GE(kDefaultScore, kDefaultMinScore);  // a word the user added is offered
}

TEST(ScoreFile, AFileThatNoLongerFitsIsIgnoredWithAReason) {
  const std::string good = MakeScoreFile(kList, {10, 20, 30});
  std::string badVersion = good;
  badVersion[4] = 2;
  std::string tooHigh = good;
  tooHigh.back() = 101;
  struct Case {
    const char* what;
    std::string list, scores;
  } cases[] = {
      {"list shortened", "about\r\nve\r\n", good},
      {"line edited into two", "about\r\nve\r\nse\r\nnt\r\n", good},
      {"two lines joined, a word added", "about\r\nvesent\r\nzebra\r\n", good},
      {"not a score file", kList, "GSCX" + good.substr(4)},
      {"header only part", kList, good.substr(0, 10)},
      {"cut short", kList, good.substr(0, good.size() - 1)},
      {"unknown version", kList, badVersion},
      {"score above 100", kList, tooHigh},
      {"empty list", "", good},
  };
  for (const Case& c : cases) {
    const ScoreTable t = ReadScores(c.list, c.scores);
    EXPECT_TRUE(t.stale) << c.what;
    EXPECT_FALSE(t.problem.empty()) << c.what;
    EXPECT_EQ(ScoreOf(t, 0), kDefaultScore) << c.what;
  }
}

TEST(ScoreFile, EmptyListAndUnterminatedLastLine) {
  EXPECT_EQ(CountListLines(""), 0u);
  EXPECT_EQ(CountListLines("ab\r\ncd"), 2u);
  const ScoreTable t = ReadScores("", MakeScoreFile("", {}));
  EXPECT_FALSE(t.stale);
  EXPECT_EQ(ScoreOf(t, 0), kDefaultScore);
}

}  // namespace
}  // namespace gridel
