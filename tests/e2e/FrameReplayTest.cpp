// The built binary: a frame made, saved, clued, retrieved as a puzzle and partly solved.
#include "support/TestKit.h"

namespace gridel::test {
namespace {

TEST(FrameReplay, MakeSaveClueRetrieveAndSolve) {
  TempDir dir;
  const std::string blocks5 = "<Enter><Enter><Enter><Enter><Enter>";
  const std::string keys =
      "F6ABCDEF<Down><Home>M" + blocks5 + "<Down><Home>GHIJKL<Down><Home>N" + blocks5 +
      "<Down><Home>O" + blocks5 + "<Down><Home>P" + blocks5 +
      // Saved: the frame file, then the clue editor for the puzzle file.
      "<F7>xw<Enter>Top<Enter>Middle<Enter>Left<Enter><F7><snap><Esc>X"
      // Retrieved as a puzzle and partly solved.
      "F<Down><Down><Enter>xw<Enter><snap>ABCDEF<Ctrl+S>xw<Enter><snap><Esc>XX";
  ReplayRun r = Replay(dir, keys);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(ReadFile(dir / "xw.GRD"),
            Lines({"ABCDEF", "M+++++", "GHIJKL", "N+++++", "O+++++", "P+++++"}));
  EXPECT_EQ(ReadFile(dir / "xw.PUZ"),
            Lines({"ABCDEF", " +++++", "      ", " +++++", " +++++", " +++++", "     ACROSS",
                   "1   Top", "2   Middle", "      DOWN", "1   Left"}));

  auto made = r.Snap(0);
  ASSERT_EQ(made.size(), 25u);
  EXPECT_NE(made[1].find("│A│B│C│D│E│F│"), std::string::npos);
  EXPECT_NE(made[3].find("│M▐█████████▌"), std::string::npos);
  EXPECT_NE(made[1].find("GRI-DEL  Frame Program"), std::string::npos);

  auto puzzle = r.Snap(1);
  ASSERT_EQ(puzzle.size(), 25u);
  EXPECT_EQ(puzzle[24].substr(0, 7), "1   Top");
  EXPECT_NE(puzzle[1].find("→ │ │ │ │ │ │"), std::string::npos);

  auto solved = r.Snap(2);
  EXPECT_NE(solved[1].find("│A│B│C│D│E→F│"), std::string::npos);
}

TEST(FrameReplay, NineByNineFilledBySlotSearchSavedCluedAndPrinted) {
  TempDir dir;
  fs::create_directories(dir / "words");
  WriteFile(dir / "words" / "7LETTER.WLF", Lines({"cabalas", "ret", "cursive"}));
  // Each row: blocks in columns 8 and 9, then C in column 1 and "/" for the slot's words; Enter
  // copies the highlighted one (the first, CABALAS) into the slot.
  std::string keys = "F9";
  for (int r = 1; r <= 9; ++r) {
    keys += "<Right><Right><Right><Right><Right><Right><Right><Enter><Enter>";
    keys += "<Left><Left><Left><Left><Left><Left><Left><Left>C/";
    if (r == 1) keys += "<snap>";
    keys += "<Enter><Down>";
  }
  // Saved: the frame file, then the clue editor (9 across, 7 down) for the puzzle file.
  keys += "<F7>big<Enter>";
  for (int i = 1; i <= 16; ++i) keys += "clue " + std::to_string(i) + "<Enter>";
  keys += "<F7>";
  // Printed, with the proof sheet.
  keys += "<Shift+F7>Y<snap><Esc>X";
  ReplayRun r = Replay(dir, keys + "X");
  ASSERT_EQ(r.status, 0);

  auto window = r.Snap(0);
  ASSERT_EQ(window.size(), 25u);
  EXPECT_NE(window[1].find("CABALAS"), std::string::npos);
  EXPECT_NE(window[24].find(" cabalas"), std::string::npos);  // its display form on row 25

  std::vector<std::string> rows(9, "CABALAS++");
  EXPECT_EQ(ReadFile(dir / "big.GRD"), Lines(rows));
  const std::string puz = ReadFile(dir / "big.PUZ");
  EXPECT_EQ(puz.substr(0, 11 * 9), Lines(std::vector<std::string>(9, "       ++")));
  EXPECT_NE(puz.find("1   clue 1\r\n"), std::string::npos);
  EXPECT_NE(puz.find("7   clue 16\r\n"), std::string::npos);

  const std::string printed = ReadFile(dir / "printer.out");
  EXPECT_NE(printed.find("clue 16"), std::string::npos);
  EXPECT_NE(printed.find("CABALAS"), std::string::npos);  // the proof sheet
  EXPECT_NE(printed.find("\xdb"), std::string::npos);     // solid blocks
}

}  // namespace
}  // namespace gridel::test
