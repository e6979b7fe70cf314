// Frame printing: the exact bytes of the grid, the clue list and the proof sheet, the plain
// line set, and the printer's error paths.
#include <sys/resource.h>

#include <csignal>

#include "frame/FrameFiles.h"
#include "frame/FrameFixture.h"

namespace gridel::test {
namespace {

using namespace box;

const std::string kSetUp = "\x1b\x74\x01";
const std::string kEnd = "\r\n";

bool Print(World& w) {
  return w.Run([&] {
    int mode = PrintMode;
    SaveOrPrintFrame(w.g, mode);
  });
}

// The printed grid of a frame without blocks, numbered as the frame has it.
std::string OpenGrid(int s, const std::vector<std::vector<std::string>>& numbers) {
  std::string out = kSetUp + kEnd;
  out += TL + Rep(Rep(H, 4) + TD, s - 1) + Rep(H, 4) + TR + kEnd;
  for (int r = 0; r < s; ++r) {
    out += V;
    for (int c = 0; c < s; ++c) {
      std::string n = numbers[r][c];
      out += n + std::string(4 - n.size(), ' ') + V;
    }
    out += kEnd + V + Rep("    " + V, s) + kEnd;
    if (r < s - 1) out += TRt + Rep(Rep(H, 4) + X, s - 1) + Rep(H, 4) + TLf + kEnd;
  }
  out += BL + Rep(Rep(H, 4) + TU, s - 1) + Rep(H, 4) + BR + kEnd;
  return out + "\f" + kEnd;
}

TEST(PrintFrame, SixBySixWithoutBlocks) {
  // An incomplete frame: numbers but no letters, no clue editor, no clue list.
  World w("n");
  SetGrid(w.g, {"ABC   ", "      ", "      ", "      ", "      ", "     Z"});
  ASSERT_FALSE(Print(w));
  std::vector<std::vector<std::string>> numbers(6, std::vector<std::string>(6, ""));
  numbers[0] = {"1", "2", "3", "4", "5", "6"};
  for (int r = 1; r < 6; ++r) numbers[static_cast<size_t>(r)][0] = std::to_string(6 + r);
  const std::string printed = w.Printed();
  EXPECT_EQ(printed, OpenGrid(6, numbers));
  // The top edge is 31 characters; cell (1, 1) shows "1" and three blanks.
  const size_t top = printed.find(TL);
  EXPECT_EQ(printed.find(kEnd, top) - top, 31u);
  EXPECT_NE(printed.find(V + "1   " + V + "2   "), std::string::npos);
  EXPECT_NE(printed.find(V + "11  " + V), std::string::npos);
  EXPECT_EQ(w.Row(25), std::string(80, ' '));
}

TEST(PrintFrame, BlocksJoinAndReachIntoTheEdges) {
  World w("n");
  SetGrid(w.g, {"++    ", "      ", "      ", "      ", "      ", "    + "});
  ASSERT_FALSE(Print(w));
  const std::string p = w.Printed();
  // Top edge: four lower halves over each block of row 1.
  EXPECT_NE(p.find(TL + Rep(LO, 4) + TD + Rep(LO, 4) + TD + Rep(H, 4) + TD), std::string::npos);
  // A bar of two blocks: nine full blocks, ended by a left half before the open cell "1".
  const std::string bar = RIGHT + Rep(FULL, 9) + LEFT;
  EXPECT_NE(p.find(bar + "1   " + V + "2   " + V), std::string::npos);
  EXPECT_NE(p.find(bar + "    " + V + "    " + V), std::string::npos);
  // Below row 1 the blocks end in upper halves.
  EXPECT_NE(p.find(TRt + Rep(UP, 4) + X + Rep(UP, 4) + X + Rep(H, 4) + X), std::string::npos);
  // A block in the bottom row: a right half before it, upper halves below it.
  EXPECT_NE(p.find(V + "    " + RIGHT + Rep(FULL, 4) + LEFT + "    " + V + kEnd),
            std::string::npos);
  EXPECT_NE(p.find(TRt + Rep(Rep(H, 4) + X, 4) + Rep(LO, 4) + X + Rep(H, 4) + TLf),
            std::string::npos);
  EXPECT_NE(p.find(BL + Rep(Rep(H, 4) + TU, 4) + Rep(UP, 4) + TU + Rep(H, 4) + BR),
            std::string::npos);
}

TEST(PrintFrame, BlockInTheLastColumn) {
  World w("n");
  SetGrid(w.g, {"     +", "      ", "      ", "      ", "      ", "      "});
  ASSERT_FALSE(Print(w));
  EXPECT_NE(w.Printed().find(V + "5   " + RIGHT + Rep(FULL, 4) + LEFT + kEnd), std::string::npos);
}

TEST(PrintFrame, PlainLineSet) {
  World w("n");
  w.g.PlainLineSetRequested = true;
  SetGrid(w.g, {"++    ", "      ", "      ", "      ", "      ", "    + "});
  ASSERT_FALSE(Print(w));
  const std::string p = w.Printed().substr(kSetUp.size());
  EXPECT_EQ(p.find_first_not_of("+-: 0123456789\r\n\f"), std::string::npos);
  EXPECT_NE(p.find("+----+----+----+"), std::string::npos);
  EXPECT_NE(p.find(":+++++++++:1   :2   :"), std::string::npos);
  // The screen has its box characters back.
  EXPECT_EQ(w.g.LineSet.CornerTL, TL);
}

const std::vector<std::string> kThreeWords = {"ABCDEF", "M+++++", "GHIJKL",
                                              "N+++++", "O+++++", "P+++++"};

TEST(PrintFrame, ClueListAndProofSheet) {
  World w("<snap>y");
  SetGrid(w.g, kThreeWords);
  auto& clues = w.g.Frame.Tables->ClueList;
  const std::vector<std::string> lines = {"     ACROSS", "1   Top   ", "2   Middle", "      DOWN",
                                          "1   Left"};
  for (size_t i = 0; i < lines.size(); ++i) clues.Set(static_cast<int>(i) + 1, lines[i]);
  ASSERT_FALSE(Print(w));
  EXPECT_EQ(RTrim(w.snaps[0].RowBytes(25)),
            "Proof sheet required? Type <Y> or hit any key to continue");
  const std::string p = w.Printed();
  const size_t grid = p.find("\f" + kEnd);
  ASSERT_NE(grid, std::string::npos);
  EXPECT_EQ(p.substr(grid + 3),
            Lines({"     ACROSS", "1   Top", "2   Middle", "      DOWN", "1   Left", "\f"}) +
                Lines({"   ACROSS           ", "1  ABCDEF           ", "2  GHIJKL           ",
                       "    DOWN            ", "1  AMGNOP           "}));
  // The letters are never printed; the clues are left as they were.
  EXPECT_EQ(p.substr(0, grid).find_first_of("ABCDEFGHIJKLMNOP"), std::string::npos);
  EXPECT_EQ(clues.Trimmed(2), "1   Top");
}

TEST(PrintFrame, CompleteFrameWithoutCluesOpensTheClueEditor) {
  World w("Top<Enter>Middle<Enter>Left<Enter><F7>n");
  SetGrid(w.g, kThreeWords);
  ASSERT_FALSE(Print(w));
  const std::string p = w.Printed();
  EXPECT_NE(p.find("\f" + kEnd +
                   Lines({"     ACROSS", "1   Top", "2   Middle", "      DOWN", "1   Left", "\f"})),
            std::string::npos);
  // Leaving the clue editor without clues prints the frame only.
  World none("<Esc>yn");
  SetGrid(none.g, kThreeWords);
  ASSERT_FALSE(Print(none));
  const std::string q = none.Printed();
  EXPECT_EQ(q.find("ACROSS"), std::string::npos);
  EXPECT_EQ(q.substr(q.size() - 3), "\f" + kEnd);
}

TEST(PrintFrame, PrinterThatCannotBeReachedEndsThePrintout) {
  World w("<snap>R");
  w.g.printer.SetDestination((w.root.path() / "nowhere" / "printer.out").string());
  SetGrid(w.g, kThreeWords);
  ASSERT_FALSE(Print(w));
  EXPECT_EQ(w.snaps[0].Text(11, 28, 18), "Timeout (Offline?)");
  EXPECT_EQ(w.snaps[0].Text(14, 28, 24), std::string(24, ' '));
  EXPECT_EQ(w.g.PrinterFaultFlag, 0);
  EXPECT_FALSE(fs::exists(w.root.path() / "nowhere"));
  EXPECT_EQ(w.g.LineSet.CornerTL, TL);
}

TEST(PrintFrame, SetUpRetriedSuccessfullyGoesOn) {
  // The user makes the printer reachable from the command shell; its return key retries.
  World w("<Ctrl+F1>n");
  const fs::path dir = w.root.path() / "later";
  w.g.printer.SetDestination((dir / "printer.out").string());
  w.frontend.SetShellCommand("mkdir '" + dir.string() + "'");
  SetGrid(w.g, {"AB    ", "      ", "      ", "      ", "      ", "      "});
  ASSERT_FALSE(Print(w));
  const std::string p = ReadFile(dir / "printer.out");
  EXPECT_EQ(p.substr(0, 5), kSetUp + kEnd);
  EXPECT_EQ(p.substr(p.size() - 3), "\f" + kEnd);
  EXPECT_EQ(w.g.PrinterFaultFlag, 0);
}

TEST(PrintFrame, AnEarlierPrinterErrorDoesNotStopThisPrintout) {
  World w("n");
  w.g.PrinterFaultFlag = -2;
  SetGrid(w.g, {"AB    ", "      ", "      ", "      ", "      ", "      "});
  ASSERT_FALSE(Print(w));
  EXPECT_EQ(w.g.PrinterFaultFlag, 0);
  EXPECT_NE(w.Printed().find(TL), std::string::npos);
}

TEST(PrintFrame, SetUpSequenceFailingEndsThePrintout) {
  World w("<snap>R");
  SetGrid(w.g, {"AB    ", "      ", "      ", "      ", "      ", "      "});
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 1;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool exhausted = Print(w);
  setrlimit(RLIMIT_FSIZE, &old);
  ASSERT_FALSE(exhausted);
  EXPECT_EQ(w.snaps[0].Text(11, 28, 13), "Printer Fault");
  EXPECT_EQ(w.Printed(), "\x1b");
  EXPECT_EQ(w.g.PrinterFaultFlag, 0);
}

}  // namespace
}  // namespace gridel::test
