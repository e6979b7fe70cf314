// The frame editor driven by scripted keys: movement, typing, blocks, deletions that spare
// crossing letters, clue numbers, puzzle mode and the exit menu.
#include "frame/FrameEditor.h"
#include "frame/FrameFixture.h"

namespace gridel::test {
namespace {

// Runs the frame program until the keys run out; true if they did.
bool RunEditor(World& w) {
  w.g.Frame.Tables = std::make_unique<FrameTables>();
  KeyCode key = 'F';
  return w.Run([&] { FrameEditor(w.g, key); });
}

// The cell under the text cursor.
std::pair<int, int> CursorCell(const Screen& s) {
  return {s.Row() / 2, (s.Col() - 33) / 2};
}
std::pair<int, int> CursorCell(const World& w) {
  return CursorCell(w.g.screen);
}

const std::string kOpenRow(6, ' ');

TEST(FrameEditor, TypingAcrossTheLastColumnOverwritesIt) {
  World w("6ABCDEFG");
  ASSERT_TRUE(RunEditor(w));
  EXPECT_EQ(GridRow(w.g, 1), "ABCDEG");
  EXPECT_EQ(CursorCell(w), std::make_pair(1, 6));
  using namespace box;
  // The arrow stands left of the cursor cell.
  EXPECT_EQ(w.Text(2, 35, 11), "A" + V + "B" + V + "C" + V + "D" + V + "E\x1aG");
}

TEST(FrameEditor, ArrowsAndKeypadDigitsMoveAndTheFrameHoldsTheCursor) {
  World w(
      "6<Down><Down>2<Right>66<Left>4<Up>8<snap><Up><Up><Up><Left><Left><Left><snap>"
      "<Down><Down><Down><Down><Down><Down><Down>22<Right><Right><Right><Right><Right><Right>"
      "<Right>");
  ASSERT_TRUE(RunEditor(w));
  ASSERT_EQ(w.snaps.size(), 3u);
  EXPECT_EQ(CursorCell(w.snaps[0]), std::make_pair(2, 2));
  EXPECT_EQ(CursorCell(w.snaps[1]), std::make_pair(1, 1));
  EXPECT_EQ(CursorCell(w.snaps[2]), std::make_pair(6, 6));
}

TEST(FrameEditor, BkSpDownKeepsACrossingLetter) {
  // Q at (2,2); A, B, C typed down column 1; BkSp four times, the last one in row 1.
  World w("6<Down><Right>Q<Up><Left><Left>+ABC<BkSp><BkSp><snap><BkSp><BkSp>");
  ASSERT_TRUE(RunEditor(w));
  EXPECT_EQ(CursorCell(w.snaps[0]), std::make_pair(2, 1));
  std::string column;
  for (int r = 1; r <= 4; ++r) column += w.g.Frame.Cell(r, 1);
  EXPECT_EQ(column, " B  ");
  EXPECT_EQ(w.g.Frame.Cell(2, 2), 'Q');
  EXPECT_EQ(CursorCell(w), std::make_pair(1, 1));
  // The down arrow sits on the border above the cursor cell.
  EXPECT_EQ(w.Text(1, 35, 1), "\x19");
}

TEST(FrameEditor, WordDeletionSparesCrossingLetters) {
  // X at (2,2) crosses the across word ABCD of row 1; the cursor ends on its C.
  const std::string setup = "6<Down><Right>X<Up><Left><Left>ABCD<Left><Left>";
  {
    World w(setup + "<Ctrl+Home>");
    ASSERT_TRUE(RunEditor(w));
    EXPECT_EQ(GridRow(w.g, 1), " B    ");
    EXPECT_EQ(CursorCell(w), std::make_pair(1, 1));
    EXPECT_EQ(w.Text(2, 35, 1), " ");
  }
  {
    World w(setup + "<Ctrl+End>");
    ASSERT_TRUE(RunEditor(w));
    EXPECT_EQ(GridRow(w.g, 1), " B    ");
    EXPECT_EQ(CursorCell(w), std::make_pair(1, 6));
  }
  {
    // Del empties a crossing letter all the same and steps on.
    World w(setup + "<Left><Del>");
    ASSERT_TRUE(RunEditor(w));
    EXPECT_EQ(GridRow(w.g, 1), "A CD  ");
    EXPECT_EQ(w.g.Frame.Cell(2, 2), 'X');
    EXPECT_EQ(CursorCell(w), std::make_pair(1, 3));
  }
}

TEST(FrameEditor, EnterReplacesALetterByABlock) {
  World w("6ABC<Left><Left><Enter>");
  ASSERT_TRUE(RunEditor(w));
  EXPECT_EQ(GridRow(w.g, 1), "A+C   ");
  EXPECT_EQ(CursorCell(w), std::make_pair(1, 3));
  EXPECT_EQ(w.Text(2, 36, 3), box::RIGHT + box::FULL + "\x1a");
  EXPECT_EQ(w.Text(1, 37, 1), box::LO);
}

TEST(FrameEditor, TypingOnABlockDoesNothingAndDelEmptiesIt) {
  World w("6<Right><Enter><Left>Z<snap>.");
  ASSERT_TRUE(RunEditor(w));
  ASSERT_EQ(w.snaps.size(), 2u);
  EXPECT_EQ(CursorCell(w.snaps[0]), std::make_pair(1, 2));
  EXPECT_EQ(w.snaps[0].Text(2, 36, 3), "\x1a" + box::FULL + box::LEFT);
  EXPECT_EQ(GridRow(w.g, 1), kOpenRow);
  EXPECT_EQ(w.Text(2, 36, 3), box::V + " \x1a");
  EXPECT_EQ(CursorCell(w), std::make_pair(1, 3));
}

TEST(FrameEditor, RotationAndEnd) {
  World w("6=ABC5<Up><Up><End>");
  ASSERT_TRUE(RunEditor(w));
  EXPECT_EQ(w.g.Frame.Cell(2, 1), 'B');
  EXPECT_EQ(CursorCell(w), std::make_pair(2, 6));
  EXPECT_EQ(w.Text(4, 44, 1), "\x1a");
}

TEST(FrameEditor, HomeShowsTheClueNumberOrTheCaret) {
  {
    World w("6<Right><Right><Home>");
    ASSERT_TRUE(RunEditor(w));
    EXPECT_EQ(CursorCell(w), std::make_pair(1, 1));
    EXPECT_EQ(w.Row(25), std::string(34, ' ') + "1" + std::string(45, ' '));
  }
  {
    // Block at (1,2): (1,1) starts only a down word (1), (1,3) both words (2). Then Home on
    // the one-cell across slot of (1,1) shows the caret again.
    World w("6<Right><Enter><Home><snap><Left><Left><Home>");
    ASSERT_TRUE(RunEditor(w));
    EXPECT_EQ(w.snaps[0].Text(25, 39, 1), "2");
    EXPECT_EQ(w.Row(25), std::string(34, ' ') + "^" + std::string(45, ' '));
  }
}

TEST(FrameEditor, PuzzleModeEnterEmptiesAndBlocksStay) {
  World w(
      "<Down><Down><Enter>xw<Enter><snap>AB<Left><Enter><Down><Enter><Del><snap>"
      "<Down>");
  WriteFile(w.work() / "XW.PUZ",
            Lines({"      ", " +++++", "      ", " +++++", " +++++", " +++++", "     ACROSS",
                   "1   Top", "2   Middle", "      DOWN", "1   Left"}));
  ASSERT_TRUE(RunEditor(w));
  ASSERT_EQ(w.snaps.size(), 3u);
  // The clue of the word under the cursor is on the status line.
  EXPECT_EQ(RTrim(w.snaps[0].RowBytes(25)), "1   Top");
  EXPECT_EQ(GridRow(w.g, 1), "A     ");
  EXPECT_EQ(GridRow(w.g, 2), " +++++");
  EXPECT_EQ(CursorCell(w.snaps[1]), std::make_pair(2, 5));
  EXPECT_EQ(RTrim(w.snaps[1].RowBytes(25)), "");
  // (3,6) lies in the across word 2.
  EXPECT_EQ(RTrim(w.Row(25)), "2   Middle");
}

TEST(FrameEditor, PuzzleModeShowsTheDownClueAfterRotation) {
  World w("<Down><Down><Enter>xw<Enter>+<Down><Down>");
  WriteFile(w.work() / "xw.puz",
            Lines({"      ", " +++++", "      ", " +++++", " +++++", " +++++", "     ACROSS",
                   "1   Top", "2   Middle", "      DOWN", "1   Left"}));
  ASSERT_TRUE(RunEditor(w));
  EXPECT_EQ(RTrim(w.Row(25)), "1   Left");
}

TEST(FrameEditor, ExitMenuSaveThenRedrawRemainAndExit) {
  World w("6AB<Esc><snap>ST1<Enter><snap><Esc>F<snap><Ctrl+Q>X");
  ASSERT_FALSE(RunEditor(w));
  ASSERT_EQ(w.snaps.size(), 3u);
  EXPECT_EQ(w.snaps[0].Text(10, 29, 23), "<S> = Save current work");
  EXPECT_EQ(w.snaps[0].Text(13, 29, 23), "<X> = Exit to Main Menu");
  EXPECT_EQ(w.snaps[0].BackgroundAt(11, 29), 1);
  EXPECT_EQ(ReadFile(w.work() / "T1.GRD"), "AB    \r\n" + Rep(kOpenRow + "\r\n", 5));
  EXPECT_FALSE(fs::exists(w.work() / "T1.PUZ"));
  for (const Screen& s : {w.snaps[1], w.snaps[2]}) {
    EXPECT_EQ(s.Text(2, 35, 3), "A" + box::V + "B");
    EXPECT_EQ(s.Text(2, 2, 31), "    GRI-DEL  Frame Program     ");
    EXPECT_EQ(s.Text(25, 39, 1), "^");
  }
}

TEST(FrameEditor, ExitMenuPrintAndCtrlP) {
  World w("6AB<Esc>Pn<snap><Ctrl+P>n");
  ASSERT_TRUE(RunEditor(w));
  EXPECT_EQ(w.snaps[0].Text(2, 35, 3), "A" + box::V + "B");
  const std::string p = w.Printed();
  const std::string top = box::TL + Rep(Rep(box::H, 4) + box::TD, 5) + Rep(box::H, 4) + box::TR;
  EXPECT_NE(p.find(top), std::string::npos);
  EXPECT_NE(p.find(top, p.find(top) + 1), std::string::npos);
}

TEST(FrameEditor, FrameHelpAndRedrawAfterIt) {
  World w("6A<F1><snap>q");
  ASSERT_TRUE(RunEditor(w));
  EXPECT_EQ(w.snaps[0].Text(1, 32, 19), "    KM-818 Frame   ");
  EXPECT_EQ(w.Text(2, 35, 1), "A");
  EXPECT_EQ(CursorCell(w), std::make_pair(1, 2));
}

TEST(FrameEditor, RedrawAfterTheCommandShellAndOnPgUp) {
  World w("6A<Ctrl+F1><snap>9<snap>");
  ASSERT_TRUE(RunEditor(w));
  EXPECT_EQ(w.frontend.ShellRuns(), 1);
  for (const Screen& s : w.snaps) {
    EXPECT_EQ(s.Text(1, 34, 1), box::TL);
    EXPECT_EQ(s.Text(2, 35, 1), "A");
    EXPECT_EQ(s.Text(24, 1, 1), box::BL);
    EXPECT_EQ(s.Text(25, 37, 1), "^");
  }
}

TEST(FrameEditor, EscInTheStartDialogLeaves) {
  World w("<Esc>");
  EXPECT_FALSE(RunEditor(w));
}

}  // namespace
}  // namespace gridel::test
