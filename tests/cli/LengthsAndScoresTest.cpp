// The command-line searches beyond the full-screen lengths: lists of 3 and 12 letters, a pattern
// of full stops only, and the scores beside the lists (--min-score, --score, and what happens
// when a score file is missing, stale or shorter than a list a user added words to).
#include <algorithm>

#include "cli/CliFixture.h"
#include "wordlists/Scores.h"

namespace gridel::test {
namespace {

const Strings kThree = {"arc", "art", "caT", "cwm", "rat", "RIo", "tar"};
const std::vector<uint8_t> kThreeScores = {60, 100, 90, 20, 95, 70, 40};
// Twelve letters, one entry in four parts: jack-in-the-box.
const std::string kJackInTheBox = std::string("jack") + static_cast<char>('i' | 0x80) + "n" +
                                  static_cast<char>('t' | 0x80) + "he" +
                                  static_cast<char>('b' | 0x80) + "ox";
const Strings kTwelve = {"abbreviation", "constitution", kJackInTheBox,
                         "oscillations", "paraphrasing", "relationship"};
const std::vector<uint8_t> kTwelveScores = {80, 90, 30, 25, 45, 95};

struct Fixture : CliWorld {
  Fixture() : CliWorld("find") {
    WriteList(3, kThree, kThreeScores);
    WriteList(12, kTwelve, kTwelveScores);
  }
  void WriteList(int n, const Strings& words, const std::vector<uint8_t>& scores) const {
    const std::string text = Lines(Compress(words));
    WriteFile(words_(n), text);
    WriteFile(this->words / (std::to_string(n) + "LETTER.SCO"), MakeScoreFile(text, scores));
  }
  fs::path words_(int n) const { return words / (std::to_string(n) + "LETTER.WLF"); }
  CliRun Verb(const std::string& verb, Strings args) const {
    args.insert(args.begin(), verb);
    return RunOn(dir, words, args);
  }
};

TEST(LongerLists, FindOnThreeAndTwelveLetters) {
  Fixture f;
  struct Case {
    Strings args;
    Strings lines;
  } cases[] = {
      {{"..t"}, {"art", "cat", "rat"}},
      {{"r.."}, {"rat", "Rio"}},
      {{"...", "--stored"}, {"arc", "art", "caT", "cwm", "rat", "RIo", "tar"}},
      {{"...", "--category"},
       {"arc\tSTANDARD/other", "art\tSTANDARD/other", "cat\tplural", "cwm\tSTANDARD/other",
        "rat\tSTANDARD/other", "Rio\tPlace Name", "tar\tSTANDARD/other"}},
      {{"...."}, {"able", "ably", "abut", "area", "arts", "arty", "bard", "bird",
                  "Bord", "burd", "cant", "cart", "cast", "Colt", "hymn", "rare",
                  "rate", "rats", "rear", "tare", "tart", "tear", "teat", "tree"}},
      {{"............"},
       {"abbreviation", "constitution", "jack-in-the-box", "oscillations", "paraphrasing",
        "relationship"}},
      {{"jack.n.he.ox", "--stored"}, {"jack_in_the_box"}},
      {{"...a.i......"}, {"relationship"}},
      {{"............", "--count"}, {"6"}},
  };
  for (const Case& c : cases) {
    const CliRun r = f.Verb("find", c.args);
    EXPECT_EQ(r.status, 0) << c.args[0];
    EXPECT_EQ(r.out, c.lines) << c.args[0];
    EXPECT_TRUE(r.err.empty()) << c.args[0];
  }
  // A length whose list is missing is named.
  const CliRun r = f.Verb("find", {"........"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, Strings{"gridel: 8LETTER.WLF not found in " + f.words.string()});
}

TEST(LongerLists, AnagramAndCrossOnThreeAndTwelveLetters) {
  Fixture f;
  EXPECT_EQ(f.Verb("anagram", {"tar"}).out, (Strings{"art", "rat", "tar"}));
  EXPECT_EQ(f.Verb("anagram", {"tarc", "--sub", "--length", "3"}).out,
            (Strings{"arc + T", "art + C", "cat + R", "rat + C", "tar + C"}));
  EXPECT_EQ(f.Verb("anagram", {"pihsnoitaler"}).out, Strings{"relationship"});
  EXPECT_EQ(f.Verb("anagram", {"ohio", "--none", "--length", "3"}).out,
            (Strings{"arc", "art", "cat", "cwm", "rat", "tar"}));
  // Without --length, --sub runs over every length with a list, from 3 up.
  EXPECT_EQ(f.Verb("anagram", {"trae", "--sub"}).out,
            (Strings{"art + E", "rat + E", "tar + E", "rate", "tare", "tear"}));
  // The right column starts 17 columns after the left one, as for the shorter lists.
  const CliRun r = f.Verb("cross", {".a?", "....?...tion"});
  EXPECT_EQ(r.status, 0) << (r.err.empty() ? "" : r.err[0]);
  const auto row = [](std::string left, const std::string& right) {
    left.resize(17, ' ');
    return left + right;
  };
  EXPECT_EQ(r.out, (Strings{row("  T", "    T"), row("cat", "constitution"), row("rat", "    :")}));
}

TEST(Scores, MinScoreAndScore) {
  Fixture f;
  struct Case {
    Strings args;
    Strings lines;
  } cases[] = {
      {{"...", "--score"},
       {"arc\t60", "art\t100", "cat\t90", "cwm\t20", "rat\t95", "Rio\t70", "tar\t40"}},
      {{"...", "--min-score", "70"}, {"art", "cat", "rat", "Rio"}},
      {{"...", "--min-score=95", "--score", "--stored"}, {"art\t100", "rat\t95"}},
      {{"...", "--min-score", "0", "--count"}, {"7"}},
      {{"............", "--min-score", "50", "--score"},
       {"abbreviation\t80", "constitution\t90", "relationship\t95"}},
      {{"jack.n.he.ox", "--score", "--category"}, {"jack-in-the-box\tcombinations\t30"}},
      // Lists without a score file: every word scores 50.
      {{"c..t", "--score"}, {"cant\t50", "cart\t50", "cast\t50", "Colt\t50"}},
      {{"c..t", "--min-score", "51"}, {}},
  };
  for (const Case& c : cases) {
    const CliRun r = f.Verb("find", c.args);
    EXPECT_EQ(r.status, c.lines.empty() ? 1 : 0) << c.args[0];
    EXPECT_EQ(r.out, c.lines) << c.args[0];
    EXPECT_TRUE(r.err.empty()) << c.args[0];
  }
  EXPECT_EQ(f.Verb("anagram", {"tar", "--score"}).out, (Strings{"art\t100", "rat\t95", "tar\t40"}));
  EXPECT_EQ(f.Verb("anagram", {"tarc", "--sub", "--length", "3", "--min-score", "90"}).out,
            (Strings{"art + C", "cat + R", "rat + C"}));
}

TEST(Scores, AWordAddedToTheListScoresTheDefault) {
  Fixture f;
  // F10 appends a whole word at the end; the score file still fits the lines before it.
  WriteFile(f.words_(3), ReadFile(f.words_(3)) + "zax\r\n");
  const CliRun r = f.Verb("find", {"...", "--score", "--min-score", "50"});
  EXPECT_EQ(r.out, (Strings{"arc\t60", "art\t100", "cat\t90", "rat\t95", "Rio\t70",
                            "zax\t" + std::to_string(kDefaultScore)}));
  EXPECT_TRUE(r.err.empty());
}

TEST(Scores, AStaleScoreFileIsIgnoredWithOneWarning) {
  Fixture f;
  // The list rewritten shorter: the score file was made for more lines than it now has.
  WriteFile(f.words_(3), Lines(Compress({"art", "cat"})));
  const CliRun r = f.Verb("find", {"...", "--score"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, (Strings{"art\t50", "cat\t50"}));
  ASSERT_EQ(r.err.size(), 1u);
  EXPECT_EQ(r.err[0], "gridel: 3LETTER.SCO in " + f.words.string() +
                          " does not fit 3LETTER.WLF (score file made for another version of the "
                          "list); its words count as 50");
  // Without scores asked for, nothing is read and nothing said.
  EXPECT_TRUE(f.Verb("find", {"..."}).err.empty());
}

// The bundled vocabulary, read from the lists built into the program.
CliRun Bundled(const TempDir& dir, Strings args) {
  args.insert(args.begin(), "find");
  return RunGridel(dir, args, "XDG_DATA_HOME=" + Quoted((dir / "xdg").string()));
}

TEST(BundledVocabulary, CleanEntriesAndEveryLength) {
  TempDir dir;
  for (const char* junk : {"bldg", "nato", "dont"}) {
    const CliRun r = Bundled(dir, {junk});
    EXPECT_EQ(r.status, 1) << junk;
    EXPECT_EQ(r.raw, "") << junk;
  }
  // Every five-letter entry, as many as the list holds.
  const CliRun all = Bundled(dir, {"....."});
  EXPECT_EQ(all.status, 0);
  EXPECT_GT(all.out.size(), 10000u);
  EXPECT_EQ(Bundled(dir, {".....", "--count"}).out, Strings{std::to_string(all.out.size())});
  EXPECT_NE(std::find(all.out.begin(), all.out.end(), "Paris"), all.out.end());
  // Seven letters with three unknown between the known ones.
  const CliRun backs = Bundled(dir, {"b.c.e.s"});
  EXPECT_EQ(backs.status, 0);
  EXPECT_NE(std::find(backs.out.begin(), backs.out.end(), "buckets"), backs.out.end());
  EXPECT_EQ(Bundled(dir, {"b.c.k.s"}).status, 1);  // no such word: nothing, and no error
  EXPECT_TRUE(Bundled(dir, {"b.c.k.s"}).err.empty());
  const CliRun eleven = Bundled(dir, {"..........."});
  EXPECT_EQ(eleven.status, 0);
  EXPECT_GT(eleven.out.size(), 10000u);
  for (const std::string& w : eleven.out)
    ASSERT_GE(w.size(), 11u) << w;  // eleven letters, and any hyphens or blanks between parts
  // Common words score high, obscure ones low.
  const CliRun scored = Bundled(dir, {"house", "--score"});
  ASSERT_EQ(scored.out.size(), 1u);  // one entry for the letters, the better scored
  EXPECT_EQ(scored.out[0].substr(0, 6), "house\t");
  EXPECT_GE(std::stoi(scored.out[0].substr(6)), 90);
  const CliRun rare = Bundled(dir, {"houts", "--score"});
  ASSERT_EQ(rare.out.size(), 1u);
  EXPECT_LT(std::stoi(rare.out[0].substr(6)), 30);
  EXPECT_FALSE(fs::exists(dir / "xdg"));
}

}  // namespace
}  // namespace gridel::test
