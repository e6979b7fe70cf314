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

}  // namespace
}  // namespace gridel::test
