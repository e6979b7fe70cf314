// F9 in the frame editor: a fill drawn into the frame as one undo step; a failed or stopped fill
// leaves every cell as it was and says why on row 25.
#include "frame/EditorNotice.h"
#include "frame/FillFrame.h"
#include "frame/FrameFixture.h"
#include "wordlists/Scores.h"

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

TEST(FillFrame, AFillOfOneWordSaysWord) {
  const std::vector<std::string> rows = {"   +++", "++++++", "++++++",
                                         "++++++", "++++++", "++++++"};
  EditorRun e(kOpen + "<F9><snap>", [&](World& w) { WriteFrameAndWords(w, rows); });
  ASSERT_TRUE(e.exhausted);
  EXPECT_EQ(RTrim(e.w.snaps[0].RowBytes(25)).substr(0, 23), "Filled: 1 word, lowest ");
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

TEST(FillFrame, AReasonTooLongForRow25IsSaidInFewerWordsBeforeTheLowerMinimum) {
  // 1 down's two words at the minimum agree with no word of 1 across; the one below it does.
  World w;
  w.WordList(3, {"abc", "abd"});
  w.WordList(6, {"aqqqqq", "xqqqqq", "xrrrrr"});
  const std::string list = ReadFile(w.words() / "6LETTER.WLF");
  WriteFile(w.words() / "6LETTER.SCO", MakeScoreFile(list, {10, 50, 50}));
  const std::vector<std::string> rows = {"   +++", " +++++", " +++++",
                                         " +++++", " +++++", " +++++"};
  SetGrid(w.g, rows);
  EditorState st;
  w.Run([&] { FillFrame(w.g, st); });
  // "No fill: 1 down: 2 words fit ......, none agrees with 1 across" leaves no room for the
  // lower minimum; the shorter form keeps the slot, the crossing and the minimum whole.
  EXPECT_EQ(st.Notice.text, "No fill: 1 down: no word agrees with 1 across; fills at minimum 10");
  EXPECT_EQ(GridRows(w.g), rows);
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

// The cells of the 3 x 3 corner whose letter the fill placed, a row of "0" and "1" each.
std::vector<std::string> FillMarks(const Globals& g) {
  std::vector<std::string> rows;
  for (int r = 1; r <= 3; ++r) {
    std::string row;
    for (int c = 1; c <= 3; ++c) row += g.Frame.PlacedByFill(r, c) ? '1' : '0';
    rows.push_back(row);
  }
  return rows;
}

TEST(FillFrame, TheFillsLettersAreMarkedThroughTypingUndoAndRedo) {
  // The fill is CAT ORE WED around the A read from the file; the cursor goes to row 2.
  const struct {
    const char* keys;
    std::vector<std::string> marks;
    std::string row2;
  } cases[] = {
      {"<F9>", {"101", "111", "111"}, "ORE+++"},
      {"<F9><Down><Ctrl+D>", {"101", "000", "111"}, "   +++"},
      {"<F9><Down><Ctrl+D><Ctrl+Z>", {"101", "111", "111"}, "ORE+++"},
      {"<F9><Down><Ctrl+D><Ctrl+Z><Ctrl+Y>", {"101", "000", "111"}, "   +++"},
      // The same letter typed over the fill's is the setter's now, and no step of its own:
      // Ctrl+Z takes the whole fill back.
      {"<F9><Down>O", {"101", "011", "111"}, "ORE+++"},
      {"<F9><Down>O<Ctrl+Z>", {"000", "000", "000"}, "   +++"},
      {"<F9><Ctrl+Z><Ctrl+Y>", {"101", "111", "111"}, "ORE+++"},
  };
  for (const auto& k : cases) {
    EditorRun e(kOpen + k.keys, [](World& w) { WriteFrameAndWords(w, kFrame); });
    ASSERT_TRUE(e.exhausted) << k.keys;
    EXPECT_EQ(FillMarks(e.w.g), k.marks) << k.keys;
    EXPECT_EQ(GridRow(e.w.g, 2), k.row2) << k.keys;
  }
}

TEST(FillFrame, AThemeEntryIsAFullSlotWithNoLetterOfTheFill) {
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> placed;  // cells the fill placed
    int row, col, dir;
    bool theme;
  } cases[] = {
      {"typed in full", {}, 1, 2, Across, true},
      {"one letter of the fill", {{1, 3}}, 1, 1, Across, false},
      {"a fill letter in the crossing only", {{2, 1}}, 1, 3, Across, true},
      {"an open cell", {}, 3, 1, Across, false},
      {"two cells are no entry", {}, 1, 5, Down, false},
      {"down, full", {{1, 1}}, 2, 3, Down, true},
  };
  for (const auto& k : cases) {
    World w;
    SetGrid(w.g, {"CAT+A+", "ORE+B+", "W E+++", "++++++", "++++++", "++++++"});
    for (auto [r, c] : k.placed) w.g.Frame.PlacedByFill(r, c) = true;
    EXPECT_EQ(ThemeEntryAt(w.g, k.row, k.col, k.dir), k.theme) << k.what;
  }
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
