// F6 in the frame editor: blocks laid and deleted in pairs rotated half a turn about the centre,
// on frames of odd and even size, one undo step for the pair.
#include "frame/FrameEditor.h"
#include "frame/FrameFixture.h"

namespace gridel::test {
namespace {

std::string Open(int n) {
  return std::string(static_cast<size_t>(n), ' ');
}

// Cells of the frame's area that differ from a full redraw of the grid (the cursor arrow
// aside), as "row,col" strings.
std::vector<std::string> UnlikeARedraw(const Screen& s, const Globals& g) {
  World ref;
  SetGrid(ref.g, GridRows(g));
  DrawFrame(ref.g);
  std::vector<std::string> unlike;
  const int n = g.Frame.FrameSize;
  for (int row = 1; row <= 2 * n + 1; ++row)
    for (int col = 34; col <= 34 + 2 * n; ++col) {
      const uint8_t ch = s.CharAt(row, col);
      if (ch != Across && ch != Down && ch != ref.g.screen.CharAt(row, col))
        unlike.push_back(std::to_string(row) + "," + std::to_string(col));
    }
  return unlike;
}

bool BlockShown(const Screen& s, int r, int c) {
  return s.CharAt(2 * r, 2 * c + 33) == 0xDB;
}

TEST(Symmetry, EvenFrameBlocksComeInPairs) {
  EditorRun e(
      "6<F6><snap>"
      // A letter at (6,5), then a block at (1,2): its partner (6,5) takes the letter's place.
      "<Down><Down><Down><Down><Down><Right><Right><Right><Right>Q"
      "<Up><Up><Up><Up><Up><Left><Left><Left><Left><Enter><snap>"
      // (3,3) pairs with (4,4): one step for undo and redo.
      "<Down><Down><Enter><snap><Ctrl+Z><snap><Ctrl+Y>"
      // Del on (1,2)'s block deletes (6,5)'s.
      "<Up><Up><Left><Del><snap>"
      // Off: a block alone at (1,3); on again, Del on its open partner (6,4) leaves it.
      "<F6><snap><Enter><F6><Down><Down><Down><Down><Down><Del>");
  ASSERT_TRUE(e.exhausted);
  const World& w = e.w;
  const auto& s = w.snaps;
  ASSERT_EQ(s.size(), 7u);
  EXPECT_EQ(RTrim(s[0].RowBytes(25)), "Symmetry on");
  // The message lasts until the next key.
  EXPECT_EQ(RTrim(s[1].RowBytes(25)), std::string(38, ' ') + "^");
  EXPECT_TRUE(BlockShown(s[1], 1, 2));
  EXPECT_TRUE(BlockShown(s[1], 6, 5));
  EXPECT_TRUE(BlockShown(s[2], 3, 3));
  EXPECT_TRUE(BlockShown(s[2], 4, 4));
  EXPECT_FALSE(BlockShown(s[3], 3, 3));
  EXPECT_FALSE(BlockShown(s[3], 4, 4));
  EXPECT_EQ(CursorCell(s[3]), std::make_pair(3, 3));
  EXPECT_FALSE(BlockShown(s[4], 1, 2));
  EXPECT_FALSE(BlockShown(s[4], 6, 5));
  EXPECT_EQ(RTrim(s[5].RowBytes(25)), "Symmetry off");
  EXPECT_EQ(GridRows(w.g),
            (std::vector<std::string>{"  +   ", Open(6), "  +   ", "   +  ", Open(6), Open(6)}));
  EXPECT_EQ(UnlikeARedraw(w.g.screen, w.g), std::vector<std::string>{});
}

TEST(Symmetry, OddFrameCentreIsItsOwnPartner) {
  EditorRun e(
      "7<F6><Down><Down><Down><Right><Right><Right><Enter>"                     // the centre, alone
      "<Up><Up><Left><Left><Left><Left><Enter><snap>"                           // (2,1) with (6,7)
      "<Down><Down><Down><Down><Right><Right><Right><Right><Right><Del><snap>"  // both go
      "<Ctrl+Z><Ctrl+Z><snap>");
  ASSERT_TRUE(e.exhausted);
  const World& w = e.w;
  const auto& s = w.snaps;
  ASSERT_EQ(s.size(), 4u);
  EXPECT_TRUE(BlockShown(s[0], 4, 4));
  EXPECT_TRUE(BlockShown(s[0], 2, 1));
  EXPECT_TRUE(BlockShown(s[0], 6, 7));
  EXPECT_FALSE(BlockShown(s[1], 2, 1));
  EXPECT_FALSE(BlockShown(s[1], 6, 7));
  EXPECT_TRUE(BlockShown(s[1], 4, 4));
  // Two undo steps: the deletion of the pair, then the laying of the pair.
  EXPECT_FALSE(BlockShown(s[2], 2, 1));
  EXPECT_FALSE(BlockShown(s[2], 6, 7));
  std::vector<std::string> rows(7, Open(7));
  rows[3] = "   +   ";
  EXPECT_EQ(GridRows(w.g), rows);
  EXPECT_EQ(UnlikeARedraw(w.g.screen, w.g), std::vector<std::string>{});
}

}  // namespace
}  // namespace gridel::test
