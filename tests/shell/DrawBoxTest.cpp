// Boxes and the two line sets.
#include "shell/LineSet.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

TEST(DrawBox, FullScreenBoxFillsRowsOneTo24) {
  World w;
  Screen& s = w.g.screen;
  s.Locate(12, 40);
  s.Write("junk");
  const Box drawn = DrawBox(w.g, {1, 40, 23});
  EXPECT_EQ(drawn.top, 1);
  EXPECT_EQ(drawn.height, 23);
  EXPECT_EQ(s.CharAt(1, 1), 218);
  EXPECT_EQ(s.CharAt(1, 80), 191);
  EXPECT_EQ(s.CharAt(24, 1), 192);
  EXPECT_EQ(s.CharAt(24, 80), 217);
  for (int r = 2; r <= 23; ++r) {
    EXPECT_EQ(s.CharAt(r, 1), 179);
    EXPECT_EQ(s.CharAt(r, 80), 179);
  }
  EXPECT_EQ(s.Text(12, 2, 78), std::string(78, ' '));  // inside blanked
  EXPECT_EQ(s.RowBytes(25), std::string(80, ' '));
  EXPECT_FALSE(s.CursorVisible());
}

TEST(DrawBox, TooLowBoxCoversRowsOneTo25AndWritesBack) {
  World w;
  Screen& s = w.g.screen;
  const Box drawn = DrawBox(w.g, {20, 10, 10});
  EXPECT_EQ(drawn.top, 1);
  EXPECT_EQ(drawn.height, 24);
  EXPECT_EQ(s.CharAt(1, 31), 218);
  EXPECT_EQ(s.CharAt(1, 50), 191);
  EXPECT_EQ(s.CharAt(25, 31), 192);
  EXPECT_EQ(s.CharAt(25, 50), 217);
  EXPECT_EQ(s.CharAt(24, 31), 179);
}

TEST(DrawBox, PlainSetAndColours) {
  World w;
  SetLineSet(w.g, 0);
  w.g.screen.SetColor(7, 1);
  DrawBox(w.g, {8, 13, 6});
  EXPECT_EQ(w.Text(8, 28, 26), "+------------------------+");
  EXPECT_EQ(w.Text(9, 28, 26), ":                        :");
  EXPECT_EQ(w.Text(14, 28, 26), "+------------------------+");
  EXPECT_EQ(w.g.screen.AttrAt(10, 40), 0x17);
  // Every "+" member is the block mark; back to the box set.
  EXPECT_EQ(w.g.LineSet.Cross, w.g.BlockMark);
  EXPECT_EQ(w.g.LineSet.BlockFull, "+");
  EXPECT_EQ(w.g.LineSet.HalfLeft, ":");
  SetLineSet(w.g, 1);
  EXPECT_EQ(w.g.LineSet.BlockFull, "\xdb");
  EXPECT_EQ(w.g.ProgressGlyph, "\xdc\xdc");
}

}  // namespace
}  // namespace gridel::test
