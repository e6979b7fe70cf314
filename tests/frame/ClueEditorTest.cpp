// Clue numbering, the clue and proof lists, and the clue editor driven by scripted keys.
#include "frame/ClueEditor.h"
#include "frame/FrameFixture.h"

namespace gridel::test {
namespace {

int NumberAll(Globals& g) {
  return NumberWords(g);
}

const std::vector<std::string> kFull = {"ABCDEF", "GHIJKL", "MNOPQR", "STUVWX", "YZABCD", "EFGHIJ"};

TEST(Numbering, SixBySixWithoutBlocks) {
  World w;
  SetGrid(w.g, kFull);
  EXPECT_EQ(NumberAll(w.g), 11);
  auto& t = *w.g.Frame.Tables;
  EXPECT_EQ(t.AcrossWords.Trimmed(1), "ABCDEF");
  EXPECT_EQ(t.DownWords.Trimmed(1), "AGMSYE");
  EXPECT_EQ(t.DownWords.Trimmed(6), "FLRXDJ");
  EXPECT_EQ(t.AcrossWords.Trimmed(2), "");  // 2 to 6 start down words only
  EXPECT_EQ(t.AcrossWords.Trimmed(7), "GHIJKL");
  EXPECT_EQ(t.AcrossWords.Trimmed(11), "EFGHIJ");
  EXPECT_EQ(t.DownWords.Trimmed(7), "");
  int n = 0;
  BuildClueLists(w.g, n);
  EXPECT_EQ(n, 14);
  EXPECT_EQ(t.ClueList.Trimmed(1), "     ACROSS");
  EXPECT_EQ(t.ClueList.Trimmed(2), "1");
  EXPECT_EQ(t.ClueList[2].substr(0, 5), "1    ");
  EXPECT_EQ(t.ClueList[3].substr(0, 5), "7    ");
  EXPECT_EQ(t.ClueList[4].substr(0, 5), "8    ");
  EXPECT_EQ(t.ClueList[5].substr(0, 5), "9    ");
  EXPECT_EQ(t.ClueList[6].substr(0, 5), "10   ");
  EXPECT_EQ(t.ClueList.Trimmed(8), "      DOWN");
  EXPECT_EQ(t.ClueList.Trimmed(14), "6");
  EXPECT_EQ(t.ProofList[1], "   ACROSS           ");
  EXPECT_EQ(t.ProofList.Trimmed(2), "1  ABCDEF");
  EXPECT_EQ(t.ProofList.Trimmed(6), "10 YZABCD");
  EXPECT_EQ(t.ProofList[8], "    DOWN            ");
  EXPECT_EQ(t.ProofList.Trimmed(9), "1  AGMSYE");
}

TEST(Numbering, DownOnlyStartAndIsolatedCell) {
  World w;
  // (2,1): block above, block to the right, open below: a down word only, number 6 after the
  // five starts of row 1.
  SetGrid(w.g, {"+AAAAA", "A+AAAA", "AAAAAA", "AAAAAA", "AAAAAA", "AAAAAA"});
  NumberAll(w.g);
  EXPECT_EQ(puzzle::NumberAt(NumberFrame(w.g), 1, 6), 5);
  EXPECT_EQ(puzzle::NumberAt(NumberFrame(w.g), 2, 1), 6);
  EXPECT_EQ(w.g.Frame.Tables->DownWords.Trimmed(6), "AAAAA");
  EXPECT_EQ(w.g.Frame.Tables->AcrossWords.Trimmed(6), "");
  // An open cell between blocks starts nothing.
  SetGrid(w.g, {" +    ", "++    ", "      ", "      ", "      ", "      "});
  EXPECT_EQ(puzzle::NumberAt(NumberFrame(w.g), 1, 1), 0);
  EXPECT_EQ(puzzle::NumberAt(NumberFrame(w.g), 1, 3), 1);
}

// A 15 x 15 frame whose blocks run in diagonals: 140 cells start words.
TEST(Numbering, StopsAt99AndTheLastWordStays) {
  World w;
  std::vector<std::string> rows;
  for (int r = 1; r <= 15; ++r) {
    std::string row;
    for (int c = 1; c <= 15; ++c) row += (r + 2 * c) % 3 == 0 ? '+' : static_cast<char>('A' + c);
    rows.push_back(row);
  }
  SetGrid(w.g, rows);
  const puzzle::Numbering all = NumberFrame(w.g);
  EXPECT_EQ(all.highest, 140);
  EXPECT_EQ(NumberAll(w.g), 99);
  // Entry 99 holds the last across word of all, the one numbered highest.
  const puzzle::Slot last = all.across.back();
  EXPECT_GT(last.number, 99);
  EXPECT_EQ(w.g.Frame.Tables->AcrossWords.Trimmed(99),
            rows[static_cast<size_t>(last.row - 1)].substr(static_cast<size_t>(last.col - 1),
                                                           static_cast<size_t>(last.length)));
}

TEST(BuildClueLists, ProofSheetLeavesTheCluesAndOpenStartsGetNoLine) {
  World w;
  SetGrid(w.g, {" BCDEF", "GHIJKL", "MNOPQR", "STUVWX", "YZABCD", "EFGHIJ"});
  NumberAll(w.g);
  auto& t = *w.g.Frame.Tables;
  t.ClueList.Set(2, "1   kept");
  int n = 0;
  BuildClueLists(w.g, n, true);
  // Across 1 and down 1 begin with an open cell.
  EXPECT_EQ(n, 12);
  EXPECT_EQ(t.ProofList.Trimmed(2), "7  GHIJKL");
  EXPECT_EQ(t.ClueList.Trimmed(2), "1   kept");
}

// A complete frame with three words: across 1 (row 1), across 2 (row 3) and down 1.
const std::vector<std::string> kThreeWords = {"ABCDEF", "M+++++", "GHIJKL",
                                              "N+++++", "O+++++", "P+++++"};

struct ClueRun {
  World w;
  int n = 0;
  bool exhausted = false;
  explicit ClueRun(const std::string& keys) : w(keys) {
    SetGrid(w.g, kThreeWords);
    NumberAll(w.g);
    exhausted = w.Run([&] { ClueEditor(w.g, n); });
  }
  std::string Line(int i) const { return w.g.Frame.Tables->ClueList.Trimmed(i); }
};

TEST(ClueEditor, EntersEveryLineThenF7) {
  ClueRun run("Top<Enter>Middle<Enter>Left<Enter><snap><F7>");
  ASSERT_FALSE(run.exhausted);
  EXPECT_EQ(run.n, 5);
  EXPECT_EQ(run.Line(1), "     ACROSS");
  EXPECT_EQ(run.Line(2), "1   Top");
  EXPECT_EQ(run.Line(3), "2   Middle");
  EXPECT_EQ(run.Line(4), "      DOWN");
  EXPECT_EQ(run.Line(5), "1   Left");
  const Screen& s = run.w.snaps[0];
  EXPECT_EQ(s.Text(1, 30, 18), "GRIDEL Clue Editor");
  EXPECT_EQ(s.BackgroundAt(1, 80), 1);
  EXPECT_EQ(RTrim(s.RowBytes(25)), "Edit line or <F7> to Save/Print these clues");
  // The proof list ends at column 19; the clue text starts at column 21.
  EXPECT_EQ(s.Text(3, 1, 28), std::string(10, ' ') + "1  ABCDEF " + "Top     ");
  EXPECT_EQ(s.Text(2, 1, 27), std::string(10, ' ') + "   ACROSS " + " ACROSS");
  EXPECT_EQ(s.Text(6, 11, 14), "1  AMGNOP Left");
}

TEST(ClueEditor, LineEditingKeys) {
  // Backspace, Del and Ins on the first clue line.
  ClueRun run("Firsx<BkSp>t<Left><Left><Left><Del><Left><Ins>i<Enter>");
  ASSERT_TRUE(run.exhausted);
  // "First" -> Del on "r" -> "Fist" -> Ins before "i"... the cursor column follows the keys.
  EXPECT_EQ(run.Line(2), "1   Fiist");
}

TEST(ClueEditor, TypingPastColumn48OverwritesTheLastCharacter) {
  ClueRun run(std::string(47, 'a') + "XYZ");
  ASSERT_TRUE(run.exhausted);
  const std::string line(run.w.g.Frame.Tables->ClueList[2]);
  EXPECT_EQ(line.substr(4), std::string(47, 'a') + "Z");
  EXPECT_EQ(run.w.g.screen.Col(), 68);
}

TEST(ClueEditor, DownStopsAtTheFirstLineNotEntered) {
  ClueRun run("<Down><snap>Top<Enter><Up><snap><Down><snap><Down><snap>");
  ASSERT_TRUE(run.exhausted);
  ASSERT_EQ(run.w.snaps.size(), 5u);
  // Line 2 not entered: Down stays on it (screen row 3).
  EXPECT_EQ(run.w.snaps[0].Row(), 3);
  EXPECT_EQ(RTrim(run.w.snaps[0].RowBytes(25)), "Enter clue");
  // After entering it, line 3 is next; Up goes back to line 2 to edit it.
  EXPECT_EQ(run.w.snaps[1].Row(), 3);
  EXPECT_EQ(RTrim(run.w.snaps[1].RowBytes(25)), "Edit line");
  // Down moves to line 3 and then stays there.
  EXPECT_EQ(run.w.snaps[2].Row(), 4);
  EXPECT_EQ(run.w.snaps[3].Row(), 4);
  EXPECT_EQ(RTrim(run.w.snaps[3].RowBytes(25)), "Enter clue");
}

TEST(ClueEditor, F7OnlyWhenEveryLineIsEntered) {
  ClueRun run("Top<Enter><F7>Middle<Enter><F7>");
  ASSERT_TRUE(run.exhausted);
  EXPECT_EQ(run.Line(3), "2   Middle");
  // The down clue line is the current one, waiting for its text.
  EXPECT_EQ(run.w.g.screen.Row(), 6);
}

TEST(ClueEditor, EscThenAnotherKeyGoesOnAndYSavesWithoutClues) {
  {
    ClueRun run("Top<Esc>n<Enter>");
    ASSERT_TRUE(run.exhausted);
    EXPECT_EQ(run.Line(2), "1   Top");
    EXPECT_EQ(run.w.g.screen.Row(), 4);
  }
  {
    ClueRun run("Top<Esc><snap>y");
    ASSERT_FALSE(run.exhausted);
    EXPECT_EQ(run.n, 0);
    EXPECT_EQ(RTrim(run.w.snaps[0].RowBytes(25)),
              "Hit <Y> to save Frame without any clues or  hit any key to continue");
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(run.Line(i), "") << i;
  }
}

TEST(ClueEditor, FrameWithoutDownWordsEndsOnItsLastClue) {
  // Across words only: the list ends with the down heading.
  World w("Top<Enter>Bottom<Enter><F7>");
  SetGrid(w.g, {"ABCDEF", "++++++", "GHIJKL", "++++++", "++++++", "++++++"});
  NumberAll(w.g);
  int n = 0;
  ASSERT_FALSE(w.Run([&] { ClueEditor(w.g, n); }));
  EXPECT_EQ(n, 4);
  EXPECT_EQ(w.g.Frame.Tables->ClueList.Trimmed(3), "2   Bottom");
}

}  // namespace
}  // namespace gridel::test
