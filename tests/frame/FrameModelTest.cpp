// The frame's picture (lattice, blocks, cursor arrow, plain line set) and the slot routines.
#include "frame/FrameFixture.h"
#include "frame/FrameModel.h"
#include "shell/LineSet.h"

namespace gridel::test {
namespace {

using namespace box;

TEST(DrawFrame, LatticeOfASixBySixFrame) {
  World w;
  SetGrid(w.g, std::vector<std::string>(6, std::string(6, ' ')));
  // Row 14 must be blanked over the frame's width only.
  w.g.screen.Locate(14, 30);
  w.g.screen.Write(std::string(20, 'x'));
  DrawFrame(w.g);
  EXPECT_EQ(w.Text(1, 34, 13), TL + Rep(H + TD, 5) + H + TR);
  for (int r = 1; r <= 6; ++r) {
    EXPECT_EQ(w.Text(2 * r, 34, 13), V + Rep(" " + V, 6)) << r;
    if (r < 6) {
      EXPECT_EQ(w.Text(2 * r + 1, 34, 13), TRt + Rep(H + X, 5) + H + TLf) << r;
    }
  }
  EXPECT_EQ(w.Text(13, 34, 13), BL + Rep(H + TU, 5) + H + BR);
  EXPECT_EQ(w.Text(14, 30, 20), "xxxx" + std::string(13, ' ') + "xxx");
  EXPECT_EQ(w.Text(1, 47, 1), " ");
}

TEST(DrawFrame, CellsShowLettersFullStopsAndBlocks) {
  World w;
  SetGrid(w.g, {"A.+   ", "      ", "      ", "      ", "      ", "     +"});
  DrawFrame(w.g);
  EXPECT_EQ(w.Text(2, 35, 1), "A");
  EXPECT_EQ(w.Text(2, 37, 1), ".");
  // Block at (1, 3): half blocks reach into its borders.
  EXPECT_EQ(w.Text(1, 39, 1), LO);
  EXPECT_EQ(w.Text(2, 38, 3), RIGHT + FULL + LEFT);
  EXPECT_EQ(w.Text(3, 39, 1), UP);
  // Block in the last cell: its right and lower sides touch the frame's edge.
  EXPECT_EQ(w.Text(12, 44, 3), RIGHT + FULL + LEFT);
  EXPECT_EQ(w.Text(13, 45, 1), UP);
}

TEST(BlockRule, TwoBlocksJoinAndClearingOneLeavesHalfBlocks) {
  World w;
  SetGrid(w.g, std::vector<std::string>(6, std::string(6, ' ')));
  DrawFrame(w.g);
  PutCell(w.g, '+', 2, 2);
  PutCell(w.g, '+', 2, 3);
  // Row 4: left border of (2,2) at column 36 ... right border of (2,3) at column 40.
  EXPECT_EQ(w.Text(4, 36, 5), RIGHT + FULL + FULL + FULL + LEFT);
  EXPECT_EQ(w.Text(3, 37, 3), LO + X + LO);
  EXPECT_EQ(w.Text(5, 37, 3), UP + X + UP);
  // A block under (2,2) joins it vertically.
  PutCell(w.g, '+', 3, 2);
  EXPECT_EQ(w.Text(5, 37, 1), FULL);
  ClearCell(w.g, 2, 3);
  EXPECT_EQ(w.g.Frame.Cell(2, 3), ' ');
  EXPECT_EQ(w.Text(4, 38, 3), LEFT + " " + V);
  EXPECT_EQ(w.Text(3, 39, 1), H);
  EXPECT_EQ(w.Text(5, 39, 1), H);
  // Clearing a cell below a block shows the block's lower half above it.
  ClearCell(w.g, 3, 2);
  EXPECT_EQ(w.Text(5, 37, 1), UP);
}

TEST(BlockRule, PlainLineSet) {
  World w;
  SetLineSet(w.g, 0);
  SetGrid(w.g, {"+     ", "      ", "      ", "      ", "      ", "      "});
  DrawFrame(w.g);
  EXPECT_EQ(w.Text(1, 34, 5), "+-+-+");
  EXPECT_EQ(w.Text(2, 34, 5), ":+: :");
  EXPECT_EQ(w.Text(3, 34, 5), "+-+-+");
}

TEST(CursorArrow, DrawnOnTheBorderAndHiddenAgain) {
  World w;
  SetGrid(w.g, {"      ", " +    ", "      ", "      ", "      ", "      "});
  DrawFrame(w.g);
  ShowCursor(w.g, 1, 2, Across);
  EXPECT_EQ(w.Text(2, 36, 1), "\x1a");
  EXPECT_EQ(w.g.screen.ForegroundAt(2, 36), 15);
  EXPECT_EQ(w.g.screen.Row(), 2);
  EXPECT_EQ(w.g.screen.Col(), 37);
  EXPECT_TRUE(w.g.screen.CursorVisible());
  HideCursorArrow(w.g, 1, 2, Across);
  EXPECT_EQ(w.Text(2, 36, 1), V);
  // On a block the text cursor hides, and the border it covered is the block's half.
  ShowCursor(w.g, 2, 2, Down);
  EXPECT_EQ(w.Text(3, 37, 1), "\x19");
  EXPECT_FALSE(w.g.screen.CursorVisible());
  HideCursorArrow(w.g, 2, 2, Down);
  EXPECT_EQ(w.Text(3, 37, 1), LO);
  // Below a block, the arrow's place is the block's lower half.
  ShowCursor(w.g, 3, 2, Down);
  HideCursorArrow(w.g, 3, 2, Down);
  EXPECT_EQ(w.Text(5, 37, 1), UP);
}

TEST(ReadSlot, EdgeCases) {
  World w;
  struct Case {
    std::string row;
    int col;
    int wantCol;
    std::string want;
  } cases[] = {
      {"AB+CD ", 5, 4, "CD."},    {"AB+CD ", 3, 1, "AB"},  // on a block: the word ending at it
      {"AB+CD ", 6, 4, "CD."},    {"+ABCDE", 1, 1, ""},    // a block at column 1
      {"AB++CD", 4, 4, ""},                                // a block after a block
      {"A.B   ", 2, 1, "A.B..."},
  };
  for (const auto& k : cases) {
    SetGrid(w.g, {k.row, "      ", "      ", "      ", "      ", "      "});
    int r = 1, c = k.col;
    std::string pattern = "junk";
    ReadSlot(w.g, r, c, Across, pattern);
    EXPECT_EQ(r, 1) << k.row << " " << k.col;
    EXPECT_EQ(c, k.wantCol) << k.row << " " << k.col;
    EXPECT_EQ(pattern, k.want) << k.row << " " << k.col;
  }
  // Down: the same walk over a column.
  SetGrid(w.g, {"A     ", "B     ", "+     ", "C     ", "D     ", "      "});
  int r = 5, c = 1;
  std::string pattern;
  ReadSlot(w.g, r, c, Down, pattern);
  EXPECT_EQ(r, 4);
  EXPECT_EQ(pattern, "CD.");
}

TEST(PlaceWord, FitsFromTheSlotsFirstCellOrNotAtAll) {
  World w;
  std::vector<std::string> empty(7, std::string(7, ' '));
  // A 5-letter word into a 7-cell slot: cells 6 and 7 keep their content.
  auto rows = empty;
  rows[0] = "  T  XY";
  SetGrid(w.g, rows);
  DrawFrame(w.g);
  int r = 1, c = 4;
  std::string word = "cAtEs   ";
  PlaceWord(w.g, r, c, Across, word);
  EXPECT_EQ(GridRow(w.g, 1), "CATESXY");
  EXPECT_EQ(c, 1);
  EXPECT_EQ(word, " ");
  EXPECT_EQ(w.Text(2, 35, 3), "C" + V + "A");
  // A 6-letter word into a 5-cell slot changes nothing.
  rows = empty;
  rows[0] = "     +X";
  SetGrid(w.g, rows);
  r = 1, c = 3;
  word = "CASTLE";
  PlaceWord(w.g, r, c, Across, word);
  EXPECT_EQ(GridRow(w.g, 1), "     +X");
  EXPECT_EQ(c, 1);
  EXPECT_EQ(word, " ");
  // The mark of a later part's first letter is cleared; downwards.
  SetGrid(w.g, empty);
  r = 3, c = 2;
  word = std::string("ice") + static_cast<char>('c' | 0x80) + "ap";
  PlaceWord(w.g, r, c, Down, word);
  std::string column;
  for (int i = 1; i <= 7; ++i) column += w.g.Frame.Cell(i, 2);
  EXPECT_EQ(column, "ICECAP ");
  EXPECT_EQ(r, 1);
}

TEST(ShowListEntry, FirstMarkedLetterShownPlainlyPaddedTo15) {
  World w;
  w.g.screen.SetColor(7, 1);
  ShowListEntry(w.g, std::string("top") + static_cast<char>('u' | 0x80) + "p   ", 2, 18);
  EXPECT_EQ(w.Text(2, 18, 15), "TOPUP          ");
  EXPECT_EQ(w.g.screen.BackgroundAt(2, 18), 1);
  EXPECT_EQ(w.g.screen.Background(), 0);
  // The first character is never examined; only the first marked one is changed.
  const std::string marked(1, static_cast<char>('a' | 0x80));
  ShowListEntry(w.g, marked + "b" + marked + marked, 3, 18);
  EXPECT_EQ(w.Text(3, 18, 4), marked + "BA" + marked);
  ShowListEntry(w.g, "abcdefghijklmnopq", 4, 18);
  EXPECT_EQ(w.Text(4, 18, 16), "ABCDEFGHIJKLMNO ");
}

TEST(ShowClue, TheClueLineOfTheWordUnderTheCursor) {
  World w;
  SetGrid(w.g, {"ABC+DE", "F+G+H+", "IJKLMN", "O+P+Q+", "RSTUVW", "X+Y+Z+"});
  auto& clues = w.g.Frame.Tables->ClueList;
  for (int i = 1; i <= 20; ++i) clues.Set(i, "line " + std::to_string(i));
  auto shown = [&](int r, int c, int d) {
    int index = 0;
    w.g.screen.Locate(25, 1);
    w.g.screen.Write(std::string(80, ' '));
    w.g.screen.Locate(25, 1);
    ShowClue(w.g, r, c, d, index);
    return std::make_pair(index, RTrim(w.Text(25, 1, 52)));
  };
  // Across starts: (1,1) (1,5) (3,1) (5,1): lines 2 to 5; heading 6; down starts from line 7.
  EXPECT_EQ(shown(1, 2, Across), std::make_pair(2, std::string("line 2")));
  EXPECT_EQ(shown(1, 6, Across), std::make_pair(3, std::string("line 3")));
  EXPECT_EQ(shown(5, 6, Across), std::make_pair(5, std::string("line 5")));
  EXPECT_EQ(shown(1, 1, Down), std::make_pair(7, std::string("line 7")));
  EXPECT_EQ(shown(4, 3, Down), std::make_pair(8, std::string("line 8")));
  EXPECT_EQ(shown(2, 5, Down), std::make_pair(9, std::string("line 9")));
  // A block and a one-cell slot show nothing.
  EXPECT_EQ(shown(1, 4, Across), std::make_pair(0, std::string()));
  EXPECT_EQ(shown(2, 1, Across), std::make_pair(0, std::string()));
}

}  // namespace
}  // namespace gridel::test
