// F9 in the frame editor: a fill drawn into the frame as one undo step; a failed or stopped fill
// leaves every cell as it was and says why on row 25.
#include "frame/EditorNotice.h"
#include "frame/FillFrame.h"
#include "frame/FrameFixture.h"

namespace gridel::test {
namespace {

// A 3 x 3 corner of open cells; the A makes CAT ORE WED the only fill of the words below.
const std::vector<std::string> kFrame = {" A +++", "   +++", "   +++",
                                         "++++++", "++++++", "++++++"};

void WriteFrameAndWords(World& w, const std::vector<std::string>& rows) {
  w.WordList(3, {"are", "bee", "cat", "cow", "ore", "ted", "wed", "zoo"});
  std::string bytes;
  for (const auto& r : rows) bytes += r + "\r\n";
  WriteFile(w.work() / "SQ.GRD", bytes);
}

const std::string kOpen = "<Down><Enter>SQ<Enter>";

TEST(FillFrame, F9FillsTheOpenCellsAndCtrlZTakesTheFillBack) {
  EditorRun e(kOpen + "<F9><snap><Right><snap><Ctrl+Z><snap>",
              [](World& w) { WriteFrameAndWords(w, kFrame); });
  ASSERT_TRUE(e.exhausted);
  const World& w = e.w;
  ASSERT_EQ(w.snaps.size(), 4u);
  const Screen& filled = w.snaps[0];
  // The words and the weakest of them (all score alike: the first).
  EXPECT_EQ(RTrim(filled.RowBytes(25)), "Filled: 6 words, lowest CAT 50");
  // The letters on screen, row by row.
  const char* const rows[] = {"CAT", "ORE", "WED"};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c)
      EXPECT_EQ(filled.CharAt(2 * r, 2 * c + 33), rows[r - 1][c - 1]) << r << "," << c;
  // The message goes with the next key; one Ctrl+Z takes every letter back.
  EXPECT_NE(RTrim(w.snaps[1].RowBytes(25)), "Filled: 6 words, lowest CAT 50");
  EXPECT_EQ(GridRows(w.g), std::vector<std::string>(kFrame.begin(), kFrame.end()));
  EXPECT_EQ(w.snaps[2].CharAt(2, 35), ' ');
}

TEST(FillFrame, AFailedOrStoppedFillChangesNothingAndSaysWhy) {
  const struct {
    const char* what;
    std::vector<std::string> rows;
    std::string keys;
    std::string message;
  } cases[] = {
      {"no word",
       {"XA +++", "   +++", "   +++", "++++++", "++++++", "++++++"},
       "<F9>",
       "No fill: 1 across has no word"},
      {"no list",
       {"    ++", "   +++", "   +++", "++++++", "++++++", "++++++"},
       "<F9>",
       "No fill: 1 across has 4 letters, more than any word list"},
      {"Esc", kFrame, "<F9><Esc>", "Fill stopped"},
  };
  for (const auto& c : cases) {
    EditorRun e(kOpen + c.keys + "<snap>", [&](World& w) { WriteFrameAndWords(w, c.rows); });
    ASSERT_TRUE(e.exhausted) << c.what;
    ASSERT_EQ(e.w.snaps.size(), 2u) << c.what;
    EXPECT_EQ(RTrim(e.w.snaps[0].RowBytes(25)), c.message) << c.what;
    EXPECT_EQ(GridRows(e.w.g), c.rows) << c.what;
  }
}

TEST(FillFrame, ReturnsTheCellsItChanged) {
  World w;
  WriteFrameAndWords(w, kFrame);
  SetGrid(w.g, kFrame);
  EditorState st;
  std::vector<FilledCell> cells;
  w.Run([&] { cells = FillFrame(w.g, st); });
  ASSERT_EQ(cells.size(), 8u);
  EXPECT_EQ(cells[0].row, 1);
  EXPECT_EQ(cells[0].col, 1);
  EXPECT_EQ(cells[0].letter, 'C');
  EXPECT_EQ(GridRow(w.g, 3), "WED+++");
}

}  // namespace
}  // namespace gridel::test

TEST(FitRow, ALongReasonLosesWholeNamesNeverHalfAWord) {
  const std::string reason =
      "No fill: 6 down: 1462 words fit A........, none agrees with 18 across, 15 across and "
      "20 across";
  struct Case {
    std::string text;
    size_t room;
    std::string want;
  };
  const Case cases[] = {
      {"No fill: 1 across has no word", 79, "No fill: 1 across has no word"},
      {reason, reason.size(), reason},
      {reason, 79, "No fill: 6 down: 1462 words fit A........, none agrees with 18 across ..."},
      {reason, 60, "No fill: 6 down: 1462 words fit A........ ..."},
      {"abcdefghij", 6, "abcdef"},
  };
  for (const Case& c : cases) {
    const std::string got = gridel::FitRow(c.text, c.room);
    EXPECT_EQ(got, c.want) << c.room;
    EXPECT_LE(got.size(), c.room);
  }
}
