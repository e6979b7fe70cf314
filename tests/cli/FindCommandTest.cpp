// gridel find: the built binary on a fixture vocabulary.
#include <cstdlib>

#include "cli/CliFixture.h"
#include "wordlists/BuiltinLists.h"

namespace gridel::test {
namespace {

struct Fixture : CliWorld {
  Fixture() : CliWorld("find") {}
  CliRun Find(Strings args) const { return Run(std::move(args)); }
};

TEST(FindCommand, PrintsTheDisplayFormsInFileOrder) {
  Fixture f;
  struct Case {
    const char* pattern;
    Strings lines;
  } cases[] = {
      {"c..t", {"cant", "cart", "cast", "Colt"}},
      {"C..T", {"cant", "cart", "cast", "Colt"}},
      {"p..is", {"Paris", "paris", "pubis"}},
      {"ic.c.p", {"ice-cap", "icecap"}},
      {"N...o.K", {"New York"}},
      {"..r.", {"bard", "bird", "Bord", "burd", "cart", "rare", "tare", "tart"}},
  };
  for (const Case& c : cases) {
    const CliRun r = f.Find({c.pattern});
    EXPECT_EQ(r.status, 0) << c.pattern;
    EXPECT_EQ(r.out, c.lines) << c.pattern;
    EXPECT_TRUE(r.err.empty()) << c.pattern;
  }
}

TEST(FindCommand, StoredCategoryAndCount) {
  Fixture f;
  struct Case {
    Strings args;
    Strings lines;
  } cases[] = {
      {{"c..t", "--stored"}, {"cant", "cart", "cast", "cOlt"}},
      {{"--stored", "ic.c.p"}, {"ice_cap", "icecap"}},
      {{"n...o.k", "--stored"}, {"new_yORk"}},
      {{"p..is", "--category"},
       {"Paris\tPlace Name", "paris\tSTANDARD/other", "pubis\tSTANDARD/other"}},
      {{"c..t", "--category"},
       {"cant\tSTANDARD/other", "cart\tSTANDARD/other", "cast\tSTANDARD/other",
        "Colt\tProper Name"}},
      {{"ic.c.p", "--stored", "--category"}, {"ice_cap\tcombinations", "icecap\tSTANDARD/other"}},
      {{"c..t", "--count"}, {"4"}},
      {{"--count", "..r.", "--category"}, {"8"}},
  };
  for (const Case& c : cases) {
    const CliRun r = f.Find(c.args);
    EXPECT_EQ(r.status, 0) << c.args[0];
    EXPECT_EQ(r.out, c.lines) << c.args[0];
  }
}

TEST(FindCommand, NothingFoundIsStatusOneWithoutAMessage) {
  Fixture f;
  CliRun r = f.Find({"zz.z"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.raw, "");
  EXPECT_TRUE(r.err.empty());
  r = f.Find({"zz.z", "--count"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, Strings{"0"});
}

TEST(FindCommand, ErrorsAreStatusTwoWithOneLineNamingTheArgument) {
  Fixture f;
  struct Case {
    Strings args;
    std::string message;
  } cases[] = {
      {{"ct"}, "gridel find: pattern ct: 2 characters; a pattern has 3 to 15"},
      {{"c"}, "gridel find: pattern c: 1 character; a pattern has 3 to 15"},
      {{"c..............t"},
       "gridel find: pattern c..............t: 16 characters; a pattern has 3 to 15"},
      {{"c..t", "--min-score", "101"}, "gridel find: --min-score 101: a score is 0 to 100"},
      {{"c..t", "--min-score=-1"}, "gridel find: --min-score -1: a score is 0 to 100"},
      {{"c..t", "--min-score", "x"}, "gridel find: --min-score x: a score is 0 to 100"},
      {{"c..t", "--score=1"}, "gridel find: --score takes no value (gridel find --help)"},
      {{"c?.t"}, "gridel find: pattern c?.t: \"?\" is not a letter or a full stop"},
      {{"c1.t"}, "gridel find: pattern c1.t: \"1\" is not a letter or a full stop"},
      {{}, "gridel find: no pattern given (gridel find C..T)"},
      {{"c..t", "d..t"}, "gridel find: one pattern only; extra argument d..t"},
      {{"c..t", "--colour"}, "gridel find: unknown option --colour (gridel find --help)"},
      {{"c..t", "--count=yes"}, "gridel find: --count takes no value (gridel find --help)"},
      {{"c..t", "--wordlists="}, "gridel find: --wordlists needs a value (gridel find --help)"},
  };
  for (const Case& c : cases) {
    const CliRun r = f.Find(c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.err, Strings{c.message});
    EXPECT_EQ(r.raw, "") << c.message;
  }
  // --wordlists as the last word has no value.
  const CliRun r = RunGridel(f.dir, {"find", "c..t", "--wordlists"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, Strings{"gridel find: --wordlists needs a value (gridel find --help)"});
}

TEST(FindCommand, AMissingWordListIsNamedWithItsDirectory) {
  Fixture f;
  fs::remove(f.words / "5LETTER.WLF");
  CliRun r = f.Find({"p..is"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, Strings{"gridel: 5LETTER.WLF not found in " + f.words.string()});
  EXPECT_EQ(r.raw, "");
  // The other lengths are still there.
  EXPECT_EQ(f.Find({"c..t"}).status, 0);
  // A directory that does not exist.
  r = RunOn(f.dir, f.dir / "nowhere", {"find", "c..t"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, Strings{"gridel: 4LETTER.WLF not found in " + (f.dir / "nowhere").string()});
  // A folder in place of the list.
  fs::create_directory(f.words / "5LETTER.WLF");
  r = f.Find({"p..is"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, Strings{"gridel: 5LETTER.WLF in " + f.words.string() + ": not a file"});
}

TEST(FindCommand, EveryMatchIsPrintedPastTheFullScreenCut) {
  Fixture f;
  WriteLargeSixLetterList(f.words);
  const CliRun r = f.Find({"a....."});
  EXPECT_EQ(r.status, 0);
  const Strings all = AllWords(6, 'e');
  // The words beginning with a come first in the list.
  EXPECT_EQ(r.out, Strings(all.begin(), all.begin() + 3125));
  EXPECT_EQ(f.Find({"....e.", "--count"}).out, Strings{"3125"});
}

TEST(FindCommand, WordListsFromTheEnvironmentOrTheDefaultDirectory) {
  Fixture f;
  // GRIDEL_WORDLISTS names the directory.
  CliRun r = RunGridel(f.dir, {"find", "p..is"}, "GRIDEL_WORDLISTS=" + Quoted(f.words.string()));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, (Strings{"Paris", "paris", "pubis"}));

  // Neither: the default directory, where a missing list is read from the built-in ones and
  // nothing is written.
  const fs::path xdg = f.dir / "xdg";
  const std::string env = "XDG_DATA_HOME=" + Quoted(xdg.string());
  r = RunGridel(f.dir, {"find", "c..t"}, env);
  EXPECT_EQ(r.status, 0);
  EXPECT_GT(r.out.size(), 10u);
  EXPECT_NE(std::find(r.out.begin(), r.out.end(), "cart"), r.out.end());
  EXPECT_FALSE(fs::exists(xdg));

  // A list in the default directory (the user's own, with added words) comes first.
  fs::create_directories(xdg / "gridel" / "wordlists");
  fs::copy_file(f.words / "4LETTER.WLF", xdg / "gridel" / "wordlists" / "4LETTER.WLF");
  r = RunGridel(f.dir, {"find", "c..t"}, env);
  EXPECT_EQ(r.out, (Strings{"cant", "cart", "cast", "Colt"}));
  r = RunGridel(f.dir, {"find", "p..is", "--count"}, env);
  EXPECT_EQ(r.status, 0);
  EXPECT_GT(std::atoi(r.out.at(0).c_str()), 3);
}

TEST(FindCommand, AnUntouchedListOfAnEarlierVersionInTheDefaultDirectoryIsBroughtUpToDate) {
  Fixture f;
  const fs::path lists = f.dir / "xdg" / "gridel" / "wordlists";
  fs::create_directories(lists);
  fs::copy_file(
      fs::path(GRIDEL_SOURCE_DIR) / "tests" / "wordlists" / "fixtures" / "earlier-4LETTER.WLF",
      lists / "4LETTER.WLF");
  // The earlier list held the abbreviation; the current vocabulary leaves it out.
  const CliRun r =
      RunGridel(f.dir, {"find", "bldg"}, "XDG_DATA_HOME=" + Quoted((f.dir / "xdg").string()));
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.empty());
  EXPECT_TRUE(ReadFile(lists / "4LETTER.WLF") == *BuiltinWordList("4LETTER.WLF"));
}

TEST(FindCommand, HelpAndNoTerminal) {
  Fixture f;
  CliRun r = RunGridel(f.dir, {"find", "--help"});
  EXPECT_EQ(r.status, 0);
  ASSERT_FALSE(r.out.empty());
  EXPECT_EQ(r.out[0],
            "Usage: gridel find PATTERN [--stored] [--category] [--count] [--min-score N]");
  EXPECT_EQ(RunGridel(f.dir, {"find", "-h"}).raw, r.raw);
  // No terminal at all, and a pattern with an S in it is a pattern, not the plain-line letter.
  r = RunGridel(f.dir, {"find", "s..s", "--wordlists", f.words.string()}, "TERM=dumb");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.empty());
  r = f.Find({"..st"});
  EXPECT_EQ(r.out, Strings{"cast"});
}

TEST(FindCommand, ResultsThatCannotBeWrittenAreStatusTwoWithAMessage) {
  Fixture f;
  // Standard output on a full device: the words are lost, and the search says so; the help,
  // a stream of its own, too.
  for (const char* args : {" find c..t", " find c..t --count", " find --help"}) {
    const std::string cmd = "env -u GRIDEL_WORDLISTS " + Quoted(GRIDEL_BINARY) + args +
                            " --wordlists " + Quoted(f.words.string()) + " >/dev/full 2>" +
                            Quoted((f.dir / "err.txt").string());
    const int st = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(st)) << args;
    EXPECT_EQ(WEXITSTATUS(st), 2) << args;
    EXPECT_EQ(ReadFile(f.dir / "err.txt"), "gridel find: cannot write the results\n") << args;
  }
}

}  // namespace
}  // namespace gridel::test
