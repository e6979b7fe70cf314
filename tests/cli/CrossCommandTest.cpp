// gridel cross: the built binary on a fixture vocabulary.
#include "cli/CliFixture.h"

namespace gridel::test {
namespace {

struct Fixture : CliWorld {
  Fixture() : CliWorld("cross") {}
  CliRun Cross(Strings args) const { return Run(std::move(args)); }
};

// A listing row: the left column, the right one 17 columns further.
std::string Row(const std::string& left, const std::string& right) {
  return left + std::string(17 - left.size(), ' ') + right;
}

TEST(CrossCommand, HeadingsUnderTheCrossingsThenThePairs) {
  Fixture f;
  // Crossing at letter 2 of the first word and letter 1 of the second; the right column runs
  // longer for I and O.
  const Strings expected = {Row(" A", "A"),       Row("bard", "abide"), Row(" I", "I"),
                            Row("bird", "inure"), Row(" :", "irate"),   Row(" O", "O"),
                            Row("Bord", "opine"), Row(" :", "ozone"),   Row(" U", "U"),
                            Row("burd", "usage")};
  CliRun r = f.Cross({"B?RD", "?...E"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, expected);
  EXPECT_TRUE(r.err.empty());
  // "/" marks the crossing too, and letters may be in either case.
  EXPECT_EQ(f.Cross({"b/rd", "/...e"}).out, expected);

  // The left column runs longer: fillers under the right crossing, which is letter 1.
  r = f.Cross({"..r?", "?...e"});
  EXPECT_EQ(r.out, (Strings{Row("   D", "D"), Row("bard", "drive"), Row("bird", ":"),
                            Row("Bord", ":"), Row("burd", ":")}));
}

TEST(CrossCommand, NothingSharedIsStatusOne) {
  Fixture f;
  // Stare is the only word of the second pattern, and no first word has an S at the crossing.
  CliRun r = f.Cross({"b?rd", "?t..e"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.raw, "");
  EXPECT_TRUE(r.err.empty());
  r = f.Cross({"q?rd", "?...e"});
  EXPECT_EQ(r.status, 1);
}

TEST(CrossCommand, ErrorsAreStatusTwoWithOneLineNamingTheArgument) {
  Fixture f;
  struct Case {
    Strings args;
    std::string message;
  } cases[] = {
      {{"b.rd", "?...e"}, "pattern b.rd: no crossing letter (mark it with ? or /)"},
      {{"b?rd", "a..e."}, "pattern a..e.: no crossing letter (mark it with ? or /)"},
      {{"b??d", "?...e"}, "pattern b??d: more than one crossing mark"},
      {{"?...", "?...e"}, "pattern ?...: no letter in it"},
      {{"b?", "?...e"}, "pattern b?: 2 characters; a pattern has 3 to 15"},
      {{"b?rd", "?..!e"}, "pattern ?..!e: \"!\" is not a letter, a full stop or ?"},
      {{"b?rd"}, "two patterns needed (gridel cross C?.T ?..E)"},
      {{"b?rd", "?...e", "x"}, "two patterns only; extra argument x"},
      {{"b?rd", "?...e", "--count"}, "unknown option --count (gridel cross --help)"},
  };
  for (const Case& c : cases) {
    const CliRun r = f.Cross(c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.err, Strings{"gridel cross: " + c.message});
    EXPECT_EQ(r.raw, "") << c.message;
  }
  // A missing list is named with its directory.
  fs::remove(f.words / "5LETTER.WLF");
  const CliRun r = f.Cross({"b?rd", "?...e"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, Strings{"gridel: 5LETTER.WLF not found in " + f.words.string()});
}

TEST(CrossCommand, EveryRowIsPrintedPastTheFullScreenCut) {
  Fixture f;
  WriteLargeSixLetterList(f.words);
  // 625 words on each side for each of A to E: five groups of 626 rows.
  const CliRun r = f.Cross({"a?....", "?....b"});
  EXPECT_EQ(r.status, 0);
  ASSERT_EQ(r.out.size(), 5u * 626u);
  for (int c = 0; c < 5; ++c) {
    const char letter = static_cast<char>('A' + c);
    const std::string low(1, static_cast<char>('a' + c));
    const size_t h = static_cast<size_t>(c) * 626;
    EXPECT_EQ(r.out[h], Row(std::string(" ") + letter, std::string(1, letter)));
    EXPECT_EQ(r.out[h + 1], Row("a" + low + "aaaa", low + "aaaab"));
    EXPECT_EQ(r.out[h + 625], Row("a" + low + "eeee", low + "eeeeb"));
  }
}

TEST(CrossCommand, Help) {
  Fixture f;
  const CliRun r = RunGridel(f.dir, {"cross", "--help"});
  EXPECT_EQ(r.status, 0);
  ASSERT_FALSE(r.out.empty());
  EXPECT_EQ(r.out[0], "Usage: gridel cross PATTERN1 PATTERN2 [--wordlists DIR]");
}

}  // namespace
}  // namespace gridel::test
