// The built binary on a 15 x 15 frame: begun with gridel new, drawn compactly, typed, saved and
// clued, retrieved as a puzzle, solved in part, saved again and printed.
#include "cli/CliFixture.h"
#include "frame/FrameFixture.h"

namespace gridel::test {
namespace {

TEST(LargeFrameReplay, NewFifteenMadeCluedSolvedAndPrinted) {
  TempDir dir;
  ASSERT_EQ(RunGridel(dir, {"new", "big", "--size", "15"}).status, 0);
  // Opened with Edit old frame; one block laid at the end of row 15, then every row typed.
  std::string keys = "F<Down><Enter>big<Enter><snap>";
  for (int r = 0; r < 15; ++r) {
    keys += RowText(r) + "<Down><Home>";
    if (r == 0) keys += "<snap>";
  }
  // 15 across and 15 down words: the clue editor takes 30 clues.
  keys += "<F7>big<Enter>";
  for (int i = 1; i <= 30; ++i) keys += "c" + std::to_string(i) + "<Enter>";
  keys += "<F7><Esc>X";
  // Retrieved as a puzzle: the first row solved and saved back into the puzzle file.
  keys += "F<Down><Down><Enter>big<Enter><snap>" + RowText(0) + "<Ctrl+S>big<Enter>";
  // Printed without the proof sheet.
  keys += "<Shift+F7>N<Esc>XX";
  ReplayRun r = Replay(dir, keys);
  ASSERT_EQ(r.status, 0);

  auto empty = r.Snap(0);
  ASSERT_EQ(empty.size(), 25u);
  std::string top = "┌";
  for (int i = 0; i < 29; ++i) top += "─";
  EXPECT_NE(empty[0].find(top + "┐"), std::string::npos);
  EXPECT_NE(empty[1].find("│→                             │"), std::string::npos);

  auto typed = r.Snap(1);
  EXPECT_NE(typed[1].find("│A B C D E F G H I J K L M N O│"), std::string::npos);
  // The cursor went down to row 2, column 1: the arrow in the left border there.
  EXPECT_NE(typed[2].find("→"), std::string::npos);

  std::vector<std::string> rows;
  for (int i = 0; i < 15; ++i) rows.push_back(RowText(i));
  EXPECT_EQ(ReadFile(dir / "BIG.GRD"), Lines(rows));

  auto puzzle = r.Snap(2);
  EXPECT_EQ(puzzle[24].substr(0, 6), "1   c1");

  // The files of one save are spelled alike: the puzzle file as the frame file gridel new wrote,
  // whatever the case the name was typed in.
  EXPECT_FALSE(fs::exists(dir / "big.PUZ"));
  const std::string puz = ReadFile(dir / "BIG.PUZ");
  std::vector<std::string> solved(15, std::string(15, ' '));
  solved[0] = RowText(0);
  EXPECT_EQ(puz.substr(0, 17 * 15), Lines(solved));
  // Across: 1 and 16 to 29 down the first column; down: 1 to 15 along the first row.
  EXPECT_NE(puz.find("     ACROSS\r\n1   c1\r\n16  c2\r\n"), std::string::npos);
  EXPECT_NE(puz.find("29  c15\r\n"), std::string::npos);
  EXPECT_NE(puz.find("      DOWN\r\n1   c16\r\n"), std::string::npos);
  EXPECT_NE(puz.find("15  c30\r\n"), std::string::npos);

  const std::string printed = ReadFile(dir / "printer.out");
  EXPECT_NE(printed.find("c30"), std::string::npos);
  EXPECT_NE(printed.find("\xb3"
                         "15  \xb3"),
            std::string::npos);
}

TEST(LargeFrameReplay, SymmetricBlocksSlotCheckAndFillFromTheBundledVocabulary) {
  TempDir dir;
  fs::create_directories(dir / "words");
  for (const auto& f : fs::directory_iterator(fs::path(GRIDEL_SOURCE_DIR) / "data" / "wordlists"))
    fs::copy_file(f.path(), dir / "words" / f.path().filename());
  WriteFile(dir / "DAILY.GRD", Lines(DailyGrid(' ')));
  // A symmetric block pair laid and taken back in one undo; the slot check; the fill; then the
  // fill taken back, and done again and saved.
  const std::string keys =
      "F<Down><Enter>daily<Enter><F6><Right><Right><Enter><snap><Ctrl+Z><snap><F2><snap><Left>"
      "<F9><snap><Ctrl+Z><snap><F9><F7>daily<Enter><Esc>Y<Esc>X";
  ReplayRun r = Replay(dir, keys);
  ASSERT_EQ(r.status, 0);

  // (1, 3) and, rotated about the centre, (15, 13).
  auto pair = r.Snap(0);
  ASSERT_EQ(pair.size(), 25u);
  EXPECT_NE(pair[1].find("│→    █   █           █        │"), std::string::npos);
  EXPECT_NE(pair[15].find("││        █           █   █    │"), std::string::npos);
  auto undone = r.Snap(1);
  EXPECT_NE(undone[1].find("│→        █           █        │"), std::string::npos);
  EXPECT_NE(undone[15].find("││        █           █        │"), std::string::npos);

  EXPECT_EQ(r.Snap(2)[24].substr(0, 24), "Every slot can be filled");

  // The fill's letters on screen; Ctrl+Z empties the cells again.
  auto filled = r.Snap(3);
  EXPECT_EQ(filled[24].substr(0, 8), "Filled: ");
  EXPECT_NE(filled[24].find(" words, lowest "), std::string::npos) << filled[24];
  EXPECT_EQ(filled[1].find("│→        █"), std::string::npos);
  EXPECT_NE(r.Snap(4)[1].find("│→        █           █        │"), std::string::npos);

  // Saved filled: every cell of DAILY.GRD is a letter or a block.
  const std::string grd = ReadFile(dir / "DAILY.GRD");
  ASSERT_EQ(grd.size(), 15u * 17u);
  for (size_t i = 0; i < grd.size(); ++i) {
    if (i % 17 >= 15) continue;
    const char ch = grd[i];
    EXPECT_TRUE(ch == '+' || (ch >= 'A' && ch <= 'Z')) << i;
  }
}

}  // namespace
}  // namespace gridel::test
