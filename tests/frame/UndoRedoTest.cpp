// Undo and redo in the frame editor: every kind of change to the cells is one step, the cursor
// goes to the changed cell, redo ends with a new change, the history belongs to one frame; and
// the cells drawn after undo and redo are those a full redraw would draw.
#include "frame/FrameEditor.h"
#include "frame/FrameFixture.h"
#include "frame/UndoHistory.h"

namespace gridel::test {
namespace {

// The cells of a frame row as shown.
std::string CellsShown(const Screen& s, int r) {
  std::string cells;
  for (int c = 1; c <= 6; ++c) cells += static_cast<char>(s.CharAt(2 * r, 2 * c + 33));
  return cells;
}

// The frame's lattice as shown, with the cursor arrows of both screens masked out.
std::string FrameArea(const Screen& s, int n, const Screen* other = nullptr) {
  const int rows = n > kLatticeSizeMax ? n + 2 : 2 * n + 1;
  std::string area;
  for (int row = 1; row <= rows; ++row) area += s.Text(row, 34, 2 * n + 1) + "\n";
  for (const Screen* arrowOn : {&s, other}) {
    if (!arrowOn) continue;
    for (int row = 1; row <= rows; ++row)
      for (int col = 34; col <= 34 + 2 * n; ++col) {
        const uint8_t ch = arrowOn->CharAt(row, col);
        if (ch == 25 || ch == 26)
          area[static_cast<size_t>((row - 1) * (2 * n + 2) + (col - 34))] = '?';
      }
  }
  return area;
}

// What a full redraw of these cells shows, with the arrow at the same cursor.
std::string Redrawn(const Globals& shown, const Screen& s) {
  World ref;
  SetGrid(ref.g, GridRows(shown));
  DrawFrame(ref.g);
  const auto [r, c] = CursorCell(s);
  ShowCursor(ref.g, r, c, s.CharAt(2 * r, 2 * c + 32) == Across ? Across : Down);
  return FrameArea(ref.g.screen, shown.Frame.FrameSize);
}

// The same for the compact drawing of a large frame, where the cursor cell is the text cursor's.
std::string RedrawnCompact(const Globals& shown, const Screen& s, int dir) {
  World ref;
  SetGrid(ref.g, GridRows(shown));
  DrawFrame(ref.g);
  ShowCursor(ref.g, s.Row() - 1, (s.Col() - 33) / 2, dir);
  return FrameArea(ref.g.screen, shown.Frame.FrameSize);
}

void FiveLetterWords(World& w) {
  w.WordList(5, {"catch", "cater", "civic", "cuTie", "baton", "crate"});
}

TEST(UndoRedo, EveryKindOfChangeIsOneStep) {
  // C.T.. in row 1 of a 6 x 6 frame, a block after it, the cursor on its third cell.
  const std::string slot = "6C<Right>T<Right><Right><Enter><Left><Left>";
  struct Case {
    const char* what;
    std::string setup, change;
    std::pair<int, int> changedCell;  // where undo puts the cursor
  } cases[] = {
      {"letter typed", "6<Right><Right>", "Q", {1, 3}},
      {"letter typed over a letter", "6AB<Left>", "Z", {1, 2}},
      {"space over a letter", "6AB<Left>", " ", {1, 2}},
      {"block laid", "6<Down><Right>", "<Enter>", {2, 2}},
      {"block laid on a letter", "6ABC<Left><Left>", "<Enter>", {1, 2}},
      {"block beside a block", "6<Enter>", "<Enter>", {1, 2}},
      {"block removed with Del", "6<Enter><Enter><Left>", "<Del>", {1, 2}},
      {"letter removed with .", "6AB<Left>", ".", {1, 2}},
      {"BkSp", "6ABC", "<BkSp>", {1, 3}},
      {"Ctrl+Home", "6<Down><Right>X<Up><Left><Left>ABCD<Left><Left>", "<Ctrl+Home>", {1, 3}},
      {"Ctrl+End", "6=ABCD<Up><Up>", "<Ctrl+End>", {3, 1}},
      {"word from the search window (Enter)", slot, "/<Down><Enter>", {1, 4}},
      {"word from the search window (Tab)", slot + "/<Esc><Down><Home>", "<Tab><Enter>", {2, 1}},
      {"word from a result file (F5)", "6<Down>", "<F5>res<Enter><Enter>", {2, 1}},
      // A 3 x 3 corner of a frame file that the 3-letter words fill one way only.
      {"fill (F9)", "<Down><Enter>SQ<Enter><Right>", "<F9>", {1, 2}},
  };
  for (const Case& k : cases) {
    EditorRun e(k.setup + "<snap>" + k.change + "<snap><Ctrl+Z><snap><Ctrl+Y><snap><Ctrl+Z>",
                [](World& w) {
                  FiveLetterWords(w);
                  WriteFile(w.work() / "RES.SEQ", Lines({"abcd", "wxyz"}));
                  w.WordList(3, {"are", "bee", "cat", "cow", "ore", "ted", "wed", "zoo"});
                  WriteFile(w.work() / "SQ.GRD",
                            Lines({"   +++", " R +++", "   +++", "++++++", "++++++", "++++++"}));
                });
    ASSERT_TRUE(e.exhausted) << k.what;
    const auto& s = e.w.snaps;
    ASSERT_EQ(s.size(), 5u) << k.what;
    const int n = 6;
    // The change shows; undo takes it away; redo brings it back; undo again.
    EXPECT_NE(FrameArea(s[1], n, &s[0]), FrameArea(s[0], n, &s[1])) << k.what;
    EXPECT_EQ(FrameArea(s[2], n, &s[0]), FrameArea(s[0], n, &s[2])) << k.what;
    EXPECT_EQ(FrameArea(s[3], n, &s[1]), FrameArea(s[1], n, &s[3])) << k.what;
    EXPECT_EQ(FrameArea(s[4], n, &s[0]), FrameArea(s[0], n, &s[4])) << k.what;
    EXPECT_EQ(CursorCell(s[2]), k.changedCell) << k.what;
    EXPECT_EQ(CursorCell(s[3]), k.changedCell) << k.what;
    // The cells drawn one by one match a full redraw of the grid.
    EXPECT_EQ(FrameArea(s[4], n), Redrawn(e.w.g, s[4])) << k.what;
  }
}

TEST(UndoRedo, LargeFramesInTheCompactDrawing) {
  // 13 x 13 from a frame file: a letter and a block, both undone, both redone.
  std::vector<std::string> rows(13, std::string(13, ' '));
  rows[0] = "AB+          ";
  EditorRun e(
      "<Down><Enter>BIG<Enter><snap><Right><Right><Right>Q<Enter><snap><Ctrl+Z><Ctrl+Z>"
      "<snap><Ctrl+Y><Ctrl+Y><snap>",
      [&](World& w) {
        std::string bytes;
        for (const auto& r : rows) bytes += r + "\r\n";
        WriteFile(w.work() / "BIG.GRD", bytes);
      });
  ASSERT_TRUE(e.exhausted);
  const auto& s = e.w.snaps;
  ASSERT_EQ(s.size(), 5u);
  ASSERT_EQ(e.w.g.Frame.FrameSize, 13);
  EXPECT_EQ(GridRow(e.w.g, 1), "AB+Q+        ");
  EXPECT_NE(FrameArea(s[1], 13, &s[0]), FrameArea(s[0], 13, &s[1]));
  EXPECT_EQ(FrameArea(s[2], 13, &s[0]), FrameArea(s[0], 13, &s[2]));
  EXPECT_EQ(FrameArea(s[3], 13, &s[1]), FrameArea(s[1], 13, &s[3]));
  EXPECT_EQ(s[2].Row(), 2);
  EXPECT_EQ(s[2].Col(), CellScreenCol(4));
  EXPECT_EQ(FrameArea(s[4], 13), RedrawnCompact(e.w.g, s[4], Across));
}

TEST(UndoRedo, StepsGoBackInOrderAndRedoEndsWithANewChange) {
  // Three letters, two undone, one redone, then a new letter: nothing is left to redo.
  EditorRun e(
      "6ABC<Ctrl+Z><Ctrl+Z><snap><Ctrl+Y><snap>Q<Ctrl+Y><snap><Ctrl+Z><Ctrl+Z><Ctrl+Z><snap>");
  ASSERT_TRUE(e.exhausted);
  const auto& s = e.w.snaps;
  EXPECT_EQ(CellsShown(s[0], 1), "A     ");
  EXPECT_EQ(CursorCell(s[0]), std::make_pair(1, 2));
  EXPECT_EQ(CellsShown(s[1], 1), "AB    ");
  // Redo put the cursor on B's cell, Q overwrote it, and C can no longer come back.
  EXPECT_EQ(CellsShown(s[2], 1), "AQ    ");
  EXPECT_EQ(CursorCell(s[2]), std::make_pair(1, 3));
  // Undo past the first change does nothing more.
  EXPECT_EQ(CellsShown(s[3], 1), "      ");
  EXPECT_EQ(GridRow(e.w.g, 1), "      ");
  EXPECT_EQ(CursorCell(s[3]), std::make_pair(1, 1));
}

TEST(UndoRedo, NothingToUndoOrRedoChangesNothing) {
  EditorRun e("6<Right><Down><Ctrl+Z><Ctrl+Y><snap>");
  ASSERT_TRUE(e.exhausted);
  EXPECT_EQ(CursorCell(e.w.snaps[0]), std::make_pair(2, 2));
  EXPECT_EQ(GridRows(e.w.g), std::vector<std::string>(6, "      "));
}

TEST(UndoRedo, TheHistoryIsDroppedWithTheFrame) {
  // A frame saved with a letter and left; the same frame opened again: its letter is no step.
  World w(
      "6AB<F7>T1<Enter><Esc>X<Down><Enter>T1<Enter><Right><Right><Right>Z<Ctrl+Z>"
      "<Ctrl+Z><Ctrl+Z><snap>");
  w.g.Frame.Tables = std::make_unique<FrameTables>();
  KeyCode key = 'F';
  ASSERT_TRUE(w.Run([&] {
    FrameEditor(w.g, key);
    FrameEditor(w.g, key);
  }));
  EXPECT_EQ(GridRow(w.g, 1), "AB    ");
  EXPECT_EQ(CursorCell(w.snaps[0]), std::make_pair(1, 4));
}

TEST(UndoHistory, NestedStepsJoinAndTheOldestStepsGoFirst) {
  World w;
  SetGrid(w.g, std::vector<std::string>(6, "      "));
  UndoHistory h;
  int r = 0, c = 0;
  // A routine that opens its own step inside the editor's: one step for both.
  h.BeginStep(w.g, 3, 3);
  h.BeginStep(w.g, 3, 3);
  PutCell(w.g, 'A', 1, 1);
  h.EndStep(w.g);
  PutCell(w.g, 'B', 6, 6);
  h.EndStep(w.g);
  ASSERT_EQ(h.UndoCount(), 1u);
  ASSERT_TRUE(h.Undo(w.g, r, c));
  EXPECT_EQ(GridRow(w.g, 1), "      ");
  EXPECT_EQ(GridRow(w.g, 6), "      ");
  // The cursor cell was not changed: the first changed cell in reading order.
  EXPECT_EQ(std::make_pair(r, c), std::make_pair(1, 1));
  ASSERT_TRUE(h.Redo(w.g, r, c));
  EXPECT_EQ(GridRow(w.g, 6), "     B");
  // A step that changes nothing is none; a "." read from a file comes back as ".".
  w.g.Frame.Cell(2, 2) = '.';
  h.BeginStep(w.g, 2, 2);
  h.EndStep(w.g);
  EXPECT_EQ(h.UndoCount(), 1u);
  h.BeginStep(w.g, 2, 2);
  PutCell(w.g, 'K', 2, 2);
  h.EndStep(w.g);
  ASSERT_TRUE(h.Undo(w.g, r, c));
  EXPECT_EQ(w.g.Frame.Cell(2, 2), '.');
  EXPECT_EQ(w.Text(4, 37, 1), ".");
  EXPECT_EQ(std::make_pair(r, c), std::make_pair(2, 2));

  // Many more steps than are kept: at least the last kMaxSteps (a thousand or more) come back,
  // in order, and the oldest are gone.
  static_assert(UndoHistory::kMaxSteps >= 1000);
  UndoHistory many;
  const int total = 2 * static_cast<int>(UndoHistory::kMaxSteps);
  auto letter = [](int step) { return static_cast<char>('A' + step % 26); };
  for (int i = 0; i < total; ++i) {
    many.BeginStep(w.g, 1, 1);
    PutCell(w.g, letter(i), 1, 1);
    many.EndStep(w.g);
  }
  int undone = 0;
  while (many.Undo(w.g, r, c)) {
    ++undone;
    ASSERT_EQ(w.g.Frame.Cell(1, 1), letter(total - 1 - undone));
  }
  EXPECT_GE(undone, static_cast<int>(UndoHistory::kMaxSteps));
  EXPECT_LT(undone, total);
}

}  // namespace
}  // namespace gridel::test
