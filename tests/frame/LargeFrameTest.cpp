// Frames of 12 to 15 cells a side: read from frame files, drawn one screen row per cell row,
// and edited with the same keys as the small frames.
#include "frame/FrameEditor.h"
#include "frame/FrameFiles.h"
#include "frame/FrameFixture.h"
#include "frame/StartDialog.h"

namespace gridel::test {
namespace {

// Fifteen rows: a block bar in row 1, letters in row 2, open cells elsewhere.
std::vector<std::string> BigRows() {
  std::vector<std::string> rows(15, std::string(15, ' '));
  rows[0] = "ABC++          ";
  rows[1] = "HELLO+WORLD    ";
  rows[14] = "              +";
  return rows;
}

std::string FileOf(const std::vector<std::string>& rows) {
  std::string bytes;
  for (const auto& r : rows) bytes += r + "\r\n";
  return bytes;
}

// Opens BIG.GRD through the start dialog, then runs the editor keys until they run out.
bool RunOnBigFrame(World& w) {
  WriteFile(w.work() / "BIG.GRD", FileOf(BigRows()));
  w.g.Frame.Tables = std::make_unique<FrameTables>();
  KeyCode key = 'F';
  return w.Run([&] { FrameEditor(w.g, key); });
}

TEST(LargeFrame, FilesOfTwelveToFifteenOpen) {
  for (int n : {12, 13, 15}) {
    World w;
    w.g.Frame.Tables = std::make_unique<FrameTables>();
    std::vector<std::string> rows(static_cast<size_t>(n), std::string(static_cast<size_t>(n), 'A'));
    rows[1][2] = '+';
    WriteFile(w.work() / "N.GRD", FileOf(rows));
    w.g.FileName = "N.GRD";
    ReadFrameFile(w.g, false);
    EXPECT_EQ(w.g.Frame.FrameSize, n);
    EXPECT_EQ(w.g.Frame.Cell(2, 3), '+');
    EXPECT_EQ(w.g.Frame.Cell(n, n), 'A');
  }
}

TEST(LargeFrame, CompactDrawingOneRowPerCell) {
  using namespace box;
  World w;
  SetGrid(w.g, BigRows());
  DrawFrame(w.g);
  EXPECT_EQ(w.Text(1, 34, 31), TL + Rep(H, 29) + TR);
  // Two adjacent blocks join into one bar; the last cell ends at the right border.
  EXPECT_EQ(w.Text(2, 34, 31), V + "A B C " + FULL + FULL + FULL + Rep(" ", 20) + V);
  EXPECT_EQ(w.Text(3, 34, 31), V + "H E L L O " + FULL + " W O R L D" + Rep(" ", 8) + V);
  EXPECT_EQ(w.Text(16, 34, 31), V + Rep(" ", 28) + FULL + V);
  EXPECT_EQ(w.Text(17, 34, 31), BL + Rep(H, 29) + BR);
  EXPECT_EQ(w.Text(18, 34, 31), Rep(" ", 31));
  // Nothing is drawn over the side panel.
  EXPECT_EQ(w.Text(2, 1, 33), Rep(" ", 33));
}

TEST(LargeFrame, CursorCellInReverseAndTheArrowInTheBorder) {
  World w;
  SetGrid(w.g, BigRows());
  DrawFrame(w.g);
  ShowCursor(w.g, 2, 3, Across);
  EXPECT_EQ(w.g.screen.CharAt(3, 34), 26);
  EXPECT_EQ(w.g.screen.CharAt(3, 39), 'L');
  EXPECT_EQ(w.g.screen.AttrAt(3, 39), 0x70);
  EXPECT_EQ(w.g.screen.Row(), 3);
  EXPECT_EQ(w.g.screen.Col(), 39);
  HideCursorArrow(w.g, 2, 3, Across);
  EXPECT_EQ(w.Text(3, 34, 1), box::V);
  EXPECT_EQ(w.g.screen.AttrAt(3, 39), 0x07);
  ShowCursor(w.g, 15, 15, Down);
  EXPECT_EQ(w.g.screen.CharAt(1, 63), 25);
  HideCursorArrow(w.g, 15, 15, Down);
  EXPECT_EQ(w.Text(1, 63, 1), box::H);
}

TEST(LargeFrame, TypingAcrossTheLastColumnAndBlocks) {
  // Row 3: the cursor goes to column 12 and types past the edge; Enter lays a block in row 4.
  World w("<Down><Enter>big<Enter><Down><Down>" + Rep("<Right>", 11) + "WXYZQ<Down><Enter>");
  ASSERT_TRUE(RunOnBigFrame(w));
  ASSERT_EQ(w.g.Frame.FrameSize, 15);
  EXPECT_EQ(GridRow(w.g, 3), "           WXYQ");
  EXPECT_EQ(w.g.Frame.Cell(4, 15), '+');
  EXPECT_EQ(w.Text(4, 34, 31), box::V + Rep(" ", 22) + "W X Y Q" + box::V);
  EXPECT_EQ(w.Text(5, 63, 2), box::FULL + box::V);
}

TEST(LargeFrame, DeletionsSpareCrossingLettersAsOnSmallFrames) {
  // Ctrl+Home on HELLO keeps H, E and L, crossed by A, B and C above, and empties the L and O
  // under the blocks; ZZ typed in row 1 over W and O of row 2 is kept by the same rule.
  World w("<Down><Enter>big<Enter><Down><Ctrl+Home><Up>" + Rep("<Right>", 6) + "ZZ<Ctrl+Home>");
  ASSERT_TRUE(RunOnBigFrame(w));
  EXPECT_EQ(GridRow(w.g, 2), "HEL  +WORLD    ");
  EXPECT_EQ(GridRow(w.g, 1), "ABC++ ZZ       ");
  EXPECT_EQ(w.Text(3, 34, 12), box::V + "H E L     " + box::FULL);
}

// A 15 x 15 frame whose every cell is a letter but for blocks where (r + c) % 3 == 0 has 74
// clue numbers and 140 words: more than the puzzle file's 126 clue lines.
std::vector<std::string> CrowdedRows() {
  std::vector<std::string> rows;
  for (int r = 0; r < 15; ++r) {
    std::string row;
    for (int c = 0; c < 15; ++c) row += (r + c) % 3 == 0 ? '+' : 'A';
    rows.push_back(row);
  }
  return rows;
}

TEST(LargeFrame, SavingAFrameWithTooManyWordsKeepsTheFrameOnly) {
  World w("<snap>xover<Enter>");
  SetGrid(w.g, CrowdedRows());
  int mode = SaveMode;
  w.Run([&] { SaveOrPrintFrame(w.g, mode); });
  ASSERT_EQ(w.snaps.size(), 1u);
  EXPECT_EQ(RTrim(w.snaps[0].RowBytes(25)),
            "Too many words to number: no clues. hit any key to continue");
  EXPECT_TRUE(fs::exists(w.work() / "over.GRD"));
  EXPECT_FALSE(fs::exists(w.work() / "over.PUZ"));
}

TEST(LargeFrame, SavingACompleteFifteenOpensTheClueEditor) {
  // The blocked grid of a daily puzzle, every open cell a letter.
  const std::vector<std::string> rows = DailyGrid('E');
  World w("daily<Enter><snap>");
  SetGrid(w.g, rows);
  int mode = SaveMode;
  w.Run([&] { SaveOrPrintFrame(w.g, mode); });
  ASSERT_FALSE(w.snaps.empty());
  EXPECT_EQ(w.Text(1, 30, 18), "GRIDEL Clue Editor");
  EXPECT_TRUE(fs::exists(w.work() / "daily.GRD"));
  // The first across word of 4 letters is numbered 1.
  EXPECT_EQ(RTrim(w.snaps[0].RowBytes(3)).substr(12), "1  EEEE");
}

TEST(LargeFrame, PrintedLatticeOfFifteenFitsEightyColumns) {
  World w("n");
  SetGrid(w.g, BigRows());
  int mode = PrintMode;
  w.Run([&] { SaveOrPrintFrame(w.g, mode); });
  const std::string printed = w.Printed();
  size_t lines = 0, widest = 0;
  for (size_t pos = printed.find(box::TL); pos < printed.size();) {
    const size_t end = printed.find("\r\n", pos);
    if (end == std::string::npos) break;
    widest = std::max(widest, end - pos);
    ++lines;
    pos = end + 2;
  }
  // The top edge, three lines a row: 15 cells of 5 columns and the right edge.
  EXPECT_GE(lines, 46u);
  EXPECT_EQ(widest, 76u);
  EXPECT_NE(printed.find(box::V + "13  " + box::V), std::string::npos);
}

// A 15 x 15 frame whose row 3 holds a 9-cell slot (columns 1 to 9, a block at 10) and a 3-cell
// slot starting with A (columns 11 to 13, a block at 14).
std::vector<std::string> SlotRows() {
  std::vector<std::string> rows(15, std::string(15, ' '));
  rows[2] = "C        +A  + ";
  return rows;
}

TEST(LargeFrame, SlotSearchOfNineAndThreeLetterSlots) {
  World w("<Down><Enter>big<Enter><Down><Down>/<snap><Down><Enter>" + Rep("<Right>", 12) +
          "/<snap><Enter>");
  fs::create_directories(w.words());
  WriteFile(w.words() / "9LETTER.WLF", Lines({"cabriolet", "catamaran", "dandelion"}));
  WriteFile(w.words() / "3LETTER.WLF", Lines({"ant", "bee"}));
  WriteFile(w.work() / "BIG.GRD", FileOf(SlotRows()));
  w.g.Frame.Tables = std::make_unique<FrameTables>();
  KeyCode key = 'F';
  ASSERT_TRUE(w.Run([&] { FrameEditor(w.g, key); }));
  ASSERT_GE(w.snaps.size(), 2u);
  // Both C words of nine letters, whole, in the window; Down and Enter take the second.
  EXPECT_EQ(RTrim(w.snaps[0].Text(2, 18, 15)), "CABRIOLET");
  EXPECT_EQ(RTrim(w.snaps[0].Text(3, 18, 15)), "CATAMARAN");
  EXPECT_EQ(GridRow(w.g, 3), "CATAMARAN+ANT+ ");
  // The three-letter slot lists the A word of three letters; Enter placed it.
  EXPECT_EQ(RTrim(w.snaps[1].Text(2, 18, 15)), "ANT");
  EXPECT_EQ(RTrim(w.snaps[1].Text(3, 18, 15)), "");
  EXPECT_NE(w.snaps[1].RowBytes(25).find("ant"), std::string::npos);
}

// "/" that lists nothing: a large frame says why; a lattice frame keeps its one message.
TEST(LargeFrame, SlotSearchSaysWhyNothingIsListed) {
  const struct {
    int size;
    std::string row1;  // the slot is the first across slot of row 1
    std::string message;
  } cases[] = {
      {9, "     +   ", " Search 4-7 letters only "},
      {15, "     +         ", " No letter in the slot         "},
      {15, "  +            ", " Slot too short (3-15 letters) "},
      {15, "C.T..+         ", " No word fits C.T..            "},
  };
  for (const auto& c : cases) {
    std::vector<std::string> rows(static_cast<size_t>(c.size), std::string(c.row1.size(), ' '));
    rows[0] = c.row1;
    World w("<Down><Enter>big<Enter>/<snap>");
    fs::create_directories(w.words());
    WriteFile(w.words() / "5LETTER.WLF", Lines({"abide", "drive"}));
    WriteFile(w.work() / "BIG.GRD", FileOf(rows));
    w.g.Frame.Tables = std::make_unique<FrameTables>();
    KeyCode key = 'F';
    ASSERT_TRUE(w.Run([&] { FrameEditor(w.g, key); }));
    ASSERT_FALSE(w.snaps.empty()) << c.message;
    EXPECT_EQ(w.snaps[0].Text(24, 2, static_cast<int>(c.message.size())), c.message);
  }
}

}  // namespace
}  // namespace gridel::test
