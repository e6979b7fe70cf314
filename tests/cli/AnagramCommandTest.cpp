// gridel anagram: the built binary on a fixture vocabulary.
#include "cli/CliFixture.h"

namespace gridel::test {
namespace {

struct Fixture : CliWorld {
  Fixture() : CliWorld("anagram") {}
  CliRun Anagram(Strings args) const { return Run(std::move(args)); }
};

TEST(AnagramCommand, TheSixSearchesWithTheirSuffixes) {
  Fixture f;
  struct Case {
    Strings args;
    Strings lines;
  } cases[] = {
      {{"aert"}, {"rate", "tare", "tear"}},
      {{"AERT", "--exact"}, {"rate", "tare", "tear"}},
      // A length that agrees with the letters is no error.
      {{"aert", "--length", "4"}, {"rate", "tare", "tear"}},
      {{"aert", "--exact", "--length=4"}, {"rate", "tare", "tear"}},
      // Some of the letters may be all of them; with --mandatory it counts among them.
      {{"aert", "--sub", "--length", "4"}, {"rate", "tare", "tear"}},
      {{"ttrea", "--sub", "--length", "4"},
       {"rate + T", "tare + T", "tart + E", "tear + T", "teat + R"}},
      {{"trat", "--sub", "--mandatory", "e", "--length=4"},
       {"rate + T", "tare + T", "tear + T", "teat + R"}},
      {{"art", "--super", "--length", "4"},
       {"arts - S", "arty - Y", "cart - C", "rate - E", "rats - S", "tare - E", "tart - T",
        "tear - E"}},
      {{"are", "--only", "--length", "4"}, {"area", "rare", "rear"}},
      {{"aeiou", "--none", "--length", "7"}, {"gypsyfy", "rhythms"}},
      // Grouped by the place the combination takes; izizab holds it at two places.
      {{"iz", "--buried", "--length", "6"},
       {"izizab", "izzard", "sizing", "izizab", "prized", "abcdiz"}},
      {{"i.i", "--buried", "--length", "6"}, {"izizab", "sizing"}},
      // A full stop is a letter that matches nothing, left over like any other.
      {{"rat.e", "--sub", "--length", "4"}, {"rate + .", "tare + .", "tear + ."}},
      {{"sirpa"}, {"Paris", "paris"}},
  };
  for (const Case& c : cases) {
    const CliRun r = f.Anagram(c.args);
    EXPECT_EQ(r.status, 0) << c.args[0];
    EXPECT_EQ(r.out, c.lines) << c.args[0];
    EXPECT_TRUE(r.err.empty()) << c.args[0];
  }
}

TEST(AnagramCommand, SubAnagramOfEveryLengthByDefault) {
  Fixture f;
  // Letters of five: lengths 4 and 5, the shorter words first.
  const CliRun all = f.Anagram({"tares", "--sub"});
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(all.out, f.Anagram({"tares", "--sub", "--all-lengths"}).out);
  Strings expected = f.Anagram({"tares", "--sub", "--length", "4"}).out;
  for (const std::string& l : f.Anagram({"tares", "--sub", "--length", "5"}).out)
    expected.push_back(l);
  EXPECT_EQ(all.out, expected);
  EXPECT_EQ(all.out.front(), "arts + E");
  EXPECT_EQ(all.out.back(), "tears");
}

TEST(AnagramCommand, StoredCategoryAndCount) {
  Fixture f;
  EXPECT_EQ(f.Anagram({"sirpa", "--stored"}).out, (Strings{"paRIs", "paris"}));
  EXPECT_EQ(f.Anagram({"sirpa", "--category"}).out,
            (Strings{"Paris\tPlace Name", "paris\tSTANDARD/other"}));
  EXPECT_EQ(f.Anagram({"sirpaz", "--sub", "--length", "5", "--stored", "--category"}).out,
            (Strings{"paRIs + Z\tPlace Name", "paris + Z\tSTANDARD/other"}));
  EXPECT_EQ(f.Anagram({"iz", "--buried", "--length", "6", "--count"}).out, Strings{"6"});
}

TEST(AnagramCommand, NothingFoundIsStatusOne) {
  Fixture f;
  CliRun r = f.Anagram({"zzzz"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.raw, "");
  EXPECT_TRUE(r.err.empty());
  r = f.Anagram({"qx", "--super", "--length", "5", "--count"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, Strings{"0"});
}

TEST(AnagramCommand, ErrorsAreStatusTwoWithOneLineNamingTheArgument) {
  Fixture f;
  struct Case {
    Strings args;
    std::string message;
  } cases[] = {
      {{}, "no letters given (gridel anagram TTREA --sub)"},
      {{"ab"}, "letters ab: --exact needs 3 to 15 letters"},
      {{"abcdefghijklmnop", "--sub"}, "letters abcdefghijklmnop: 16 characters; give 1 to 15"},
      {{"ab1", "--sub"}, "letters ab1: \"1\" is not a letter or a full stop"},
      {{"art", "tra"}, "one set of letters only; extra argument tra"},
      {{"art", "--sub", "--super"}, "choose one search, not --sub and --super"},
      {{"art", "--super"}, "--super needs --length N (3 to 15)"},
      {{"art", "--only", "--length", "16"}, "--length 16: a word length is 3 to 15"},
      {{"art", "--only", "--length", "2"}, "--length 2: a word length is 3 to 15"},
      {{"art", "--length=x", "--none"}, "--length x: not a number; a word length is 3 to 15"},
      {{"art", "--length=4x", "--none"}, "--length 4x: not a number; a word length is 3 to 15"},
      {{"art", "--length=-5", "--none"}, "--length -5: a word length is 3 to 15"},
      {{"art", "--length=99999999999", "--none"}, "--length 99999999999: a word length is 3 to 15"},
      {{"art", "--min-score", "x"}, "--min-score x: a score is 0 to 100"},
      {{"aert", "--sub", "--length", "7"},
       "--sub --length 7: longer than the 4 letters; words of all the letters and more are "
       "--super"},
      {{"aer", "--sub", "--mandatory", "t", "--length", "5"},
       "--sub --length 5: longer than the 4 letters; words of all the letters and more are "
       "--super"},
      {{"aert", "--super", "--length", "4"},
       "--super --length 4: not longer than the 4 letters; words of some of the letters are --sub, "
       "of all of them --exact"},
      {{"aerts", "--super", "--length", "4"},
       "--super --length 4: not longer than the 5 letters; words of some of the letters are --sub"},
      {{"art", "--super", "--length", "4", "--mandatory", "e"}, "--mandatory goes with --sub only"},
      {{"art", "--sub", "--mandatory", "ee"}, "--mandatory ee: one letter"},
      {{"art", "--sub", "--length", "4", "--all-lengths"},
       "--length and --all-lengths: choose one"},
      {{"art", "--none", "--all-lengths"}, "--all-lengths goes with --sub only"},
      {{"aert", "--length", "5"},
       "--exact --length 5: the 4 letters make words of 4; leave --length out"},
      {{"..", "--buried", "--length", "5"}, "combination ..: no letter in it"},
      {{"iziz", "--buried", "--length", "4"},
       "combination iziz: not shorter than the word length 4"},
      {{"art", "--sub", "--mandatory"}, "--mandatory needs a value (gridel anagram --help)"},
      {{"art", "--anagram"}, "unknown option --anagram (gridel anagram --help)"},
  };
  for (const Case& c : cases) {
    const CliRun r = f.Anagram(c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.err, Strings{"gridel anagram: " + c.message});
    EXPECT_EQ(r.raw, "") << c.message;
  }
  fs::remove(f.words / "7LETTER.WLF");
  const CliRun r = f.Anagram({"aeiou", "--none", "--length", "7"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, Strings{"gridel: 7LETTER.WLF not found in " + f.words.string()});
}

TEST(AnagramCommand, EveryEntryIsPrintedPastTheFullScreenCut) {
  Fixture f;
  WriteLargeSixLetterList(f.words);
  const CliRun r = f.Anagram({"abcd", "--only", "--length", "6"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, AllWords(6, 'd'));
  // Buried: every word holding "ea" at each of its five places.
  EXPECT_EQ(f.Anagram({"ea", "--buried", "--length", "6", "--count"}).out, Strings{"3125"});
}

TEST(AnagramCommand, Help) {
  Fixture f;
  const CliRun r = RunGridel(f.dir, {"anagram", "--help"});
  EXPECT_EQ(r.status, 0);
  ASSERT_FALSE(r.out.empty());
  EXPECT_EQ(r.out[0].rfind("Usage: gridel anagram LETTERS", 0), 0u);
}

}  // namespace
}  // namespace gridel::test
