// The command-line searches against the full-screen programs on the same vocabulary: the same
// entries in the same order, up to the full-screen program's cut.
#include <sstream>

#include "cli/CliFixture.h"
#include "cli/Verbs.h"
#include "finders/Programs.h"
#include "results/StoredWord.h"

namespace gridel::test {
namespace {

// The fixture alone, and with a six-letter list of 15625 words in place of its own.
enum class Vocabulary { Fixture, Large };

void Prepare(World& w, Vocabulary v) {
  WriteFixture(w.words());
  if (v == Vocabulary::Large) WriteLargeSixLetterList(w.words());
}

// A search run in this process, its output line by line.
Strings Cli(const World& w, Strings args) {
  args.push_back("--wordlists");
  args.push_back(w.words().string());
  std::ostringstream out, err;
  const int status = RunCommandVerb(args, out, err);
  EXPECT_LE(status, 1) << err.str();
  EXPECT_EQ(err.str(), "");
  return SplitLines(out.str());
}

// A result-list entry as --stored prints it.
std::string Notation(const std::string& entry) {
  std::string s;
  for (unsigned char c : entry) {
    if (c & 128) s += '_';
    s += static_cast<char>(c & 127);
  }
  return s;
}

Strings FullScreenEntries(const World& w) {
  Strings e;
  for (int i = 1; i <= w.g.ResultCount; ++i) e.push_back(Notation(w.g.ResultList.Trimmed(i)));
  return e;
}

// The command line gives everything the full-screen program keeps, and more only past its cut.
void ExpectAgreement(const Strings& fullScreen, const Strings& cli, bool cut,
                     const std::string& what) {
  ASSERT_LE(fullScreen.size(), cli.size()) << what;
  EXPECT_EQ(fullScreen, Strings(cli.begin(), cli.begin() + static_cast<long>(fullScreen.size())))
      << what;
  if (!cut) {
    EXPECT_EQ(fullScreen.size(), cli.size()) << what;
  }
}

TEST(CliAgreement, FindGivesTheOneWordProgramsEntries) {
  const char* patterns[] = {"C..T",   "..R.",   "P..IS", "IC.C.P", "N...O.K",
                            "A.....", "...A..", "ZZZZ",  "..E..."};
  for (Vocabulary v : {Vocabulary::Fixture, Vocabulary::Large}) {
    World w;
    Prepare(w, v);
    bool cut = false;
    for (const char* p : patterns) {
      w.Keys(std::string(p) + "<Enter>");
      w.Run([&] { OneWordProgram(w.g); });
      const Strings cli = Cli(w, {"find", p, "--stored"});
      const Strings full = w.g.ResultCount > 0 ? FullScreenEntries(w) : Strings{};
      ExpectAgreement(full, cli, full.size() == 2048, p);
      cut = cut || cli.size() > 2048;
    }
    EXPECT_EQ(cut, v == Vocabulary::Large);
  }
}

TEST(CliAgreement, AnagramGivesTheAnagramProgramsEntries) {
  struct Case {
    int mode;
    const char* letters;
    const char* mandatoryKey;  // search 2
    const char* lengthKey;     // searches 2 to 6
    Strings args;
  } cases[] = {
      {1, "aert", "", "", {"aert"}},
      {1, "sirpa", "", "", {"sirpa", "--exact"}},
      {2, "ttrea", "<Enter>", "4", {"ttrea", "--sub", "--length", "4"}},
      {2, "trat", "e", "4", {"trat", "--sub", "--mandatory", "e", "--length", "4"}},
      {2, "traest", "<Enter>", "<Enter>", {"traest", "--sub"}},
      {2, "tare", "s", "<Enter>", {"tare", "--sub", "--mandatory", "s", "--all-lengths"}},
      {2, "abc", "<Enter>", "<Enter>", {"abc", "--sub"}},
      {2, "abcde", "<Enter>", "<Enter>", {"abcde", "--sub"}},
      {3, "art", "", "4", {"art", "--super", "--length", "4"}},
      {3, "ab", "", "6", {"ab", "--super", "--length", "6"}},
      {4, "are", "", "4", {"are", "--only", "--length", "4"}},
      {4, "abcd", "", "6", {"abcd", "--only", "--length", "6"}},
      {5, "aeiou", "", "7", {"aeiou", "--none", "--length", "7"}},
      {5, "ab", "", "6", {"ab", "--none", "--length", "6"}},
      {6, "iz", "", "6", {"iz", "--buried", "--length", "6"}},
      {6, "i.i", "", "6", {"i.i", "--buried", "--length", "6"}},
      {6, "ea", "", "6", {"ea", "--buried", "--length", "6"}},
  };
  for (Vocabulary v : {Vocabulary::Fixture, Vocabulary::Large}) {
    World w;
    Prepare(w, v);
    bool cut = false;
    for (const Case& c : cases) {
      w.g.AnagramMode = c.mode;
      std::string keys = std::string("<Enter>") + c.letters + "<Enter>";
      if (c.mode == 2) keys += c.mandatoryKey;
      if (c.mode != 1) keys += c.lengthKey;
      w.Keys(keys);
      EXPECT_FALSE(w.Run([&] { AnagramPrograms(w.g); })) << c.letters;
      Strings args = c.args;
      args.insert(args.begin(), "anagram");
      args.push_back("--stored");
      const Strings cli = Cli(w, args);
      const Strings full = FullScreenEntries(w);
      ExpectAgreement(full, cli, full.size() == 2048, c.letters);
      cut = cut || cli.size() > 2048;
    }
    EXPECT_EQ(cut, v == Vocabulary::Large);
  }
}

// A row of the full-screen listing as the command line prints it.
std::string ListingRow(std::string_view left, std::string_view right) {
  std::string l = DisplayForm(left).substr(1);
  l.resize(std::max<size_t>(l.size() + 1, 17), ' ');
  return RTrim(l + DisplayForm(right).substr(1));
}

TEST(CliAgreement, CrossGivesTheTwoWordListing) {
  struct Case {
    const char* first;
    const char* second;
    Vocabulary v;
  } cases[] = {
      {"B?RD", "?...E", Vocabulary::Fixture},
      {"..R?", "?...E", Vocabulary::Fixture},
      {"B?RD", "?T..E", Vocabulary::Fixture},
      {"C?..", "?.A...", Vocabulary::Fixture},
      // The full-screen listing stops after the group of A (the next would pass row 1024);
      // the command line goes on.
      {"A?....", "?....B", Vocabulary::Large},
  };
  for (const Case& c : cases) {
    World w;
    Prepare(w, c.v);
    w.Keys(std::string(c.first) + "<Enter>" + c.second + "<Enter>");
    EXPECT_FALSE(w.Run([&] { TwoWordProgram(w.g); })) << c.first;
    Strings listing;
    for (int r = 1; r <= w.g.ResultCount; ++r)
      listing.push_back(ListingRow(w.g.WorkList[r], w.g.ShortList[r]));
    const std::string what = std::string(c.first) + " " + c.second;
    const Strings cli = Cli(w, {"cross", c.first, c.second});
    ExpectAgreement(listing, cli, c.v == Vocabulary::Large, what);
    if (c.v == Vocabulary::Large) {
      EXPECT_GT(cli.size(), 1024u) << what;
    }
  }
}

}  // namespace
}  // namespace gridel::test
