// gridel fill: its outputs in both grid forms, its statuses and its messages.
#include <algorithm>
#include <map>

#include "cli/CliFixture.h"
#include "fill/FillGrid.h"
#include "fill/GridText.h"
#include "fill/WordIndex.h"
#include "wordlists/Scores.h"

namespace gridel::test {
namespace {

// A 3 x 3 square (CAT ORE WED across, COW ARE TED down) among other words.
const char* const kWords =
    "cat\nore\nwed\ncow\nare\nted\nzzz 90\nbee\nqua 10\nact\nfoo bar\nre-do\n";

// The entries of a plain filled grid: the runs of 3 or more cells.
Strings Entries(const std::string& rows) {
  std::string error;
  const auto g = fill::ReadPlainGrid(rows, error);
  Strings entries;
  if (!g) return {"unreadable: " + error};
  for (const fill::Slot& s : fill::FindSlots(*g)) entries.push_back(fill::SlotText(*g, s));
  return entries;
}

struct FillWorld {
  TempDir dir;
  FillWorld() { WriteFile(dir / "words.txt", kWords); }
  CliRun Run(Strings args, const std::string& env = "") const {
    args.insert(args.begin(), "fill");
    return RunGridel(dir, args, env);
  }
};

TEST(FillCommand, FillsAPlainGridFromAWordList) {
  FillWorld w;
  WriteFile(w.dir / "g.txt", "...\n...\n...\n");
  const CliRun r = w.Run({"g.txt", "--words", "words.txt", "--min-score", "20"});
  ASSERT_EQ(r.status, 0) << r.raw << ReadFile(w.dir / "stderr.txt");
  // The square either way round.
  EXPECT_TRUE(r.raw == "CAT\nORE\nWED\n" || r.raw == "COW\nARE\nTED\n") << r.raw;
  EXPECT_TRUE(r.err.empty());
  // A letter given elsewhere has no fill.
  WriteFile(w.dir / "g.txt", "..X\n...\n...\n");
  const CliRun none = w.Run({"g.txt", "--words", "words.txt"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.err, Strings{"gridel fill: no fill: 1 across has no word"});
  EXPECT_TRUE(none.raw.empty());
}

TEST(FillCommand, FrameFilesComeBackAsFrameRowsAndOutputFilesAreNumbered) {
  FillWorld w;
  WriteFile(w.dir / "g.GRD", " a \r\n   \r\n   \r\n");
  CliRun r = w.Run({"g.GRD", "--words", "words.txt"});
  ASSERT_EQ(r.status, 0) << ReadFile(w.dir / "stderr.txt");
  EXPECT_EQ(r.raw, "CAT\r\nORE\r\nWED\r\n");
  // Blocks and cells outside any slot keep their form.
  WriteFile(w.dir / "h.grd", "+ZZZ\r\n+  +\r\n++++\r\n++++\r\n");
  r = w.Run({"h.grd", "--words", "words.txt", "-o", "out.grd"});
  ASSERT_EQ(r.status, 0) << ReadFile(w.dir / "stderr.txt");
  EXPECT_TRUE(r.raw.empty());
  EXPECT_EQ(ReadFile(w.dir / "out.grd"), "+ZZZ\r\n+  +\r\n++++\r\n++++\r\n");
  // Two different fills of one open row: the second goes to a numbered name.
  WriteFile(w.dir / "row.txt", "...\n");
  r = w.Run(
      {"row.txt", "--words", "words.txt", "--count", "2", "-o", "out.txt", "--min-score", "95"});
  EXPECT_EQ(r.status, 1) << "no word scores 95";
  r = w.Run({"row.txt", "--words", "words.txt", "--count", "2", "--output", "out.txt"});
  ASSERT_EQ(r.status, 0);
  const std::string first = ReadFile(w.dir / "out.txt"), second = ReadFile(w.dir / "out-2.txt");
  EXPECT_EQ(first, "ZZZ\n") << "the best scored word first";
  EXPECT_NE(second, first);
  EXPECT_EQ(second.size(), 4u);
  // Asked for more fills than exist: the ones there are, and why no more.
  r = w.Run({"row.txt", "--words", "words.txt", "--count", "50", "--min-score", "60"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.raw, "ZZZ\n");
  EXPECT_EQ(r.err, Strings{"gridel fill: only 1 fill exists"});
}

TEST(FillCommand, BundledVocabularyFillsWithNoEntryBelowTheDefaultMinimum) {
  TempDir dir;
  WriteFile(dir / "g.txt", ".....\n.#.#.\n.....\n.#.#.\n.....\n");
  const CliRun r = RunGridel(dir, {"fill", "g.txt"}, "XDG_DATA_HOME=" + (dir / "xdg").string());
  ASSERT_EQ(r.status, 0) << ReadFile(dir / "stderr.txt");
  // The scores of the bundled lists, read independently.
  std::map<std::string, int> best;
  for (int n : {3, 5}) {
    const fs::path base = fs::path(GRIDEL_SOURCE_DIR) / "data" / "wordlists";
    const std::string list = ReadFile(base / (std::to_string(n) + "LETTER.WLF"));
    const ScoreTable scores = ReadScores(list, ReadFile(base / (std::to_string(n) + "LETTER.SCO")));
    ASSERT_FALSE(scores.stale);
    fill::WordIndex one;
    fill::AddStoredList(one, n, list, [&](size_t i) { return ScoreOf(scores, i); });
    one.Finish();
    for (const std::string& e : Entries(r.raw))
      if (static_cast<int>(e.size()) == n) best[e] = one.ScoreOf(e);
  }
  ASSERT_EQ(best.size(), 6u) << r.raw;
  for (const auto& [entry, score] : best) EXPECT_GE(score, kDefaultMinScore) << entry;
}

TEST(FillCommand, StaleScoresAreIgnoredWithOneWarning) {
  FillWorld w;
  fs::create_directories(w.dir / "lists");
  WriteFile(w.dir / "lists" / "3LETTER.WLF",
            Lines(Compress({"are", "cat", "cow", "ore", "ted", "wed"})));
  WriteFile(w.dir / "lists" / "3LETTER.SCO", "GSCO-not-a-score-file");
  WriteFile(w.dir / "g.txt", ".A.\n...\n...\n");
  const CliRun r = w.Run({"g.txt", "--wordlists", (w.dir / "lists").string()});
  ASSERT_EQ(r.status, 0) << ReadFile(w.dir / "stderr.txt");
  EXPECT_EQ(r.raw, "CAT\nORE\nWED\n");
  ASSERT_EQ(r.err.size(), 1u);
  EXPECT_EQ(r.err[0].rfind("gridel fill: warning: the scores beside 3LETTER.WLF do not fit it", 0),
            0u)
      << r.err[0];
}

TEST(FillCommand, TimesOutWithAReason) {
  FillWorld w;
  WriteFile(w.dir / "g.txt", "...\n...\n...\n");
  const CliRun r = w.Run({"g.txt", "--words", "words.txt", "--timeout", "0.000001"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, Strings{"gridel fill: no fill: time limit reached"});
}

// A fill that finds nothing writes nothing, with or without -o.
TEST(FillCommand, NoFillWritesNoOutputFile) {
  FillWorld w;
  WriteFile(w.dir / "g.txt", "...\n...\n...\n");
  WriteFile(w.dir / "q.txt", "QQQ\n...\n...\n");
  struct Case {
    Strings args;
    std::string err;
  };
  const Case cases[] = {
      {{"g.txt", "--timeout", "0.000001"}, "gridel fill: no fill: time limit reached"},
      {{"q.txt"}, "gridel fill: no fill: 1 down has no word"},
  };
  for (const Case& c : cases) {
    Strings args = c.args;
    for (const char* a : {"--words", "words.txt", "-o", "out.txt"}) args.push_back(a);
    const CliRun r = w.Run(args);
    EXPECT_EQ(r.status, 1) << c.args[0];
    EXPECT_EQ(r.err, Strings{c.err}) << c.args[0];
    EXPECT_FALSE(fs::exists(w.dir / "out.txt")) << c.args[0];
  }
}

TEST(FillCommand, BadInputIsStatusTwoWithAMessage) {
  FillWorld w;
  WriteFile(w.dir / "bad.txt", "..#\n.x?\n");
  WriteFile(w.dir / "ragged.txt", "...\n....\n");
  WriteFile(w.dir / "big.txt", std::string(22, '.') + "\n");
  WriteFile(w.dir / "short.grd", "   \r\n   \r\n");
  WriteFile(w.dir / "g.txt", "...\n");
  fs::create_directory(w.dir / "sub");
  WriteFile(w.dir / "huge.txt", "");
  fs::resize_file(w.dir / "huge.txt", (16u << 20) + 1);
  const struct {
    Strings args;
    std::string message;
  } cases[] = {
      {{"bad.txt"},
       "gridel fill: bad.txt: line 2, column 3: \"?\" is not # (a block), . (an open cell) or a "
       "letter"},
      {{"ragged.txt"}, "gridel fill: ragged.txt: line 2: 4 cells where line 1 has 3"},
      {{"big.txt"}, "gridel fill: big.txt: 1 x 22 cells; a grid has at most 21 x 21"},
      {{"short.grd"}, "gridel fill: short.grd: 2 rows for a frame of 3 x 3"},
      {{"none.txt"}, "gridel fill: none.txt: cannot be read: No such file or directory"},
      {{"g.txt", "--words", "none.txt"},
       "gridel fill: none.txt: cannot be read: No such file or directory"},
      // Only regular files of a bounded size are read, the size checked before reading.
      {{"sub"}, "gridel fill: sub: cannot be read: is a folder"},
      {{"g.txt", "--words", "sub"}, "gridel fill: sub: cannot be read: is a folder"},
      {{"/dev/zero"}, "gridel fill: /dev/zero: cannot be read: is not a regular file"},
      {{"huge.txt"}, "gridel fill: huge.txt: cannot be read: is larger than 16 MiB"},
      {{"g.txt", "--min-score", "101"}, "gridel fill: --min-score 101: 0 to 100"},
      {{"g.txt", "--seed", "x"}, "gridel fill: --seed x: not a number"},
      {{"g.txt", "--count", "0"}, "gridel fill: --count 0: 1 to 100000"},
      {{"g.txt", "--searches", "0"}, "gridel fill: --searches 0: 1 to 16"},
      {{"g.txt", "--searches", "17"}, "gridel fill: --searches 17: 1 to 16"},
      {{"g.txt", "--timeout", "0"}, "gridel fill: --timeout 0: a number of seconds above 0"},
      {{"g.txt", "--words", "w", "--wordlists", "d"},
       "gridel fill: --words and --wordlists: choose one"},
      {{}, "gridel fill: no grid file given (gridel fill GRID.TXT)"},
      {{"g.txt", "h.txt"}, "gridel fill: one grid file only; extra argument h.txt"},
  };
  for (const auto& c : cases) {
    const CliRun r = w.Run(c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.err, Strings{c.message});
    EXPECT_TRUE(r.raw.empty());
  }
}

// -o writes whole or not at all: a disk that takes nothing leaves the target as it was, and no
// temporary is left behind.
TEST(FillCommand, OutputThatCannotBeWrittenLeavesTheTargetAsItWas) {
  FillWorld w;
  WriteFile(w.dir / "g.txt", "...\n...\n...\n");
  WriteFile(w.dir / "work.txt", "an earlier fill\n");
  // A file size limit of 0 (which the message on standard error, a file here, meets too).
  const std::string full = "sh -c 'ulimit -f 0; exec \"$0\" \"$@\"'";
  const CliRun r = w.Run({"g.txt", "--words", "words.txt", "-o", "work.txt"}, full);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(ReadFile(w.dir / "work.txt"), "an earlier fill\n");
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(w.dir.path())) left.push_back(e.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (Strings{"g.txt", "stderr.txt", "words.txt", "work.txt"}));
}

// A frame or puzzle file is replaced only with --force; a puzzle file keeps the clue lines of the
// puzzle it was filled from; a link at the output is replaced, the file it names stays.
TEST(FillCommand, OutputKeepsGridelFilesCluesAndLinkedFiles) {
  FillWorld w;
  const std::string clues = "     ACROSS\r\n1   Pet\r\n      DOWN\r\n1   Bovine\r\n";
  WriteFile(w.dir / "S.PUZ", "   \r\n   \r\n   \r\n" + clues);
  CliRun r = w.Run({"S.PUZ", "--words", "words.txt", "-o", "S.PUZ", "--min-score", "20"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, Strings{"gridel fill: S.PUZ is a GRIDEL file; --force replaces it"});
  r = w.Run({"S.PUZ", "--words", "words.txt", "-o", "s.puz", "--min-score", "20", "--force"});
  ASSERT_EQ(r.status, 0) << (r.err.empty() ? "" : r.err[0]);
  const std::string puz = ReadFile(w.dir / "S.PUZ");
  EXPECT_TRUE(puz == "CAT\r\nORE\r\nWED\r\n" + clues || puz == "COW\r\nARE\r\nTED\r\n" + clues)
      << puz;
  EXPECT_FALSE(fs::exists(w.dir / "s.puz"));

  WriteFile(w.dir / "g.txt", "...\n...\n...\n");
  WriteFile(w.dir / "named.txt", "kept\n");
  fs::create_symlink("named.txt", w.dir / "link.txt");
  r = w.Run({"g.txt", "--words", "words.txt", "-o", "link.txt", "--min-score", "20"});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(ReadFile(w.dir / "named.txt"), "kept\n");
  EXPECT_FALSE(fs::is_symlink(w.dir / "link.txt"));
  const std::string filled = ReadFile(w.dir / "link.txt");
  EXPECT_TRUE(filled == "CAT\nORE\nWED\n" || filled == "COW\nARE\nTED\n") << filled;
}

}  // namespace
}  // namespace gridel::test

namespace gridel::test {
namespace {

// The setter's steering from the command line: the user's never-use and preferred lists in
// the data folder, --ban and --prefer files, --report, --suggest and the stem rule.
TEST(FillCommand, BansPreferencesReportSuggestionsAndStems) {
  FillWorld w;
  const std::string env = "XDG_DATA_HOME=" + Quoted((w.dir / "data").string());
  WriteFile(w.dir / "row.txt", "...\n");
  // ZZZ scores best; banned by the user's list, then by a file as well.
  std::filesystem::create_directories(w.dir / "data" / "gridel");
  WriteFile(w.dir / "data" / "gridel" / "never-use.txt", "zzz\n");
  CliRun r = w.Run({"row.txt", "--words", "words.txt", "--min-score", "60"}, env);
  EXPECT_EQ(r.status, 1) << r.raw;
  WriteFile(w.dir / "ban.txt", "# mine\nCAT\n");
  WriteFile(w.dir / "prefer.txt", "qua\n");
  r = w.Run({"row.txt", "--words", "words.txt", "--prefer", "prefer.txt", "--report"}, env);
  ASSERT_EQ(r.status, 0) << ReadFile(w.dir / "stderr.txt");
  // QUA scores 10 but is preferred: it comes first.
  EXPECT_EQ(r.raw, "QUA\n\n1 across QUA 10\n");
  // A given entry is reported as given.
  WriteFile(w.dir / "g.txt", "CAT\n...\n...\n");
  r = w.Run({"g.txt", "--words", "words.txt", "--report", "--ban", "ban.txt"}, env);
  ASSERT_EQ(r.status, 0) << ReadFile(w.dir / "stderr.txt");
  EXPECT_NE(r.raw.find("1 across CAT given\n"), std::string::npos) << r.raw;
  // The viable words of 1 down under CAT: C.. words that leave 2 and 3 across a word.
  r = w.Run({"g.txt", "--words", "words.txt", "--suggest", "1d"}, env);
  EXPECT_EQ(r.status, 0) << ReadFile(w.dir / "stderr.txt");
  EXPECT_EQ(r.raw, "COW 50\n");
  r = w.Run({"g.txt", "--words", "words.txt", "--suggest", "9 across"}, env);
  EXPECT_EQ(r.status, 2);
  // One stem: CAT and CATS may not both stand, unless allowed.
  WriteFile(w.dir / "stems.txt", "cat\ncats\n");
  WriteFile(w.dir / "two.txt", "CAT#\n####\n....\n");
  r = w.Run({"two.txt", "--words", "stems.txt"}, env);
  EXPECT_EQ(r.status, 1);
  r = w.Run({"two.txt", "--words", "stems.txt", "--allow-stems"}, env);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.raw, "CAT#\n####\nCATS\n");
}

// The reason names the slot, its pattern and the crossing, and the minimum that fills.
TEST(FillCommand, NoFillSaysWhyAndWhichMinimumFills) {
  FillWorld w;
  WriteFile(w.dir / "list.txt", "abc 50\nabd 50\nxqqq 50\nxrrr 50\naqqq 10\n");
  WriteFile(w.dir / "g.txt", "...\n.##\n.##\n.##\n");
  const CliRun r = w.Run({"g.txt", "--words", "list.txt", "--min-score", "30"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, Strings{"gridel fill: no fill: 1 down: 2 words fit ...., none agrees with 1 "
                           "across; fills at minimum 10"});
}

}  // namespace
}  // namespace gridel::test

namespace gridel::test {
namespace {

// gridel cross --grid prints the list gridel fill --suggest prints.
TEST(FillCommand, CrossWithAGridListsTheSameViableWords) {
  FillWorld w;
  WriteFile(w.dir / "g.txt", "CAT\n...\n...\n");
  const CliRun fill = w.Run({"g.txt", "--words", "words.txt", "--suggest", "1 down"});
  ASSERT_EQ(fill.status, 0) << ReadFile(w.dir / "stderr.txt");
  const CliRun cross = RunGridel(w.dir, {"cross", "--grid", "g.txt", "1d", "--words", "words.txt"});
  EXPECT_EQ(cross.status, 0) << ReadFile(w.dir / "stderr.txt");
  EXPECT_EQ(cross.raw, fill.raw);
  EXPECT_EQ(cross.raw, "COW 50\n");
}

}  // namespace
}  // namespace gridel::test
