// The in-memory screen: writing, wrapping, scrolling, print zones and read-back.
#include <gtest/gtest.h>

#include "console/Screen.h"

namespace gridel {
namespace {

TEST(Screen, StartsBlankGreyOnBlackWithCursorHome) {
  Screen s;
  EXPECT_EQ(s.Row(), 1);
  EXPECT_EQ(s.Col(), 1);
  for (int r = 1; r <= 25; ++r) {
    EXPECT_EQ(s.RowBytes(r), std::string(80, ' '));
    EXPECT_EQ(s.AttrAt(r, 40), 0x07);
  }
}

TEST(Screen, WritesInCurrentColoursAndReadsBack) {
  Screen s;
  s.SetColor(4, 1);
  s.Locate(3, 10);
  s.Write("ab\xdb");
  EXPECT_EQ(s.CharAt(3, 10), 'a');
  EXPECT_EQ(s.CharAt(3, 12), 0xdb);
  EXPECT_EQ(s.ForegroundAt(3, 11), 4);
  EXPECT_EQ(s.BackgroundAt(3, 11), 1);
  EXPECT_EQ(s.Col(), 13);
  EXPECT_EQ(s.Text(3, 10, 3), "ab\xdb");
}

TEST(Screen, WrapsPastColumn80OnlyWhenTheNextCharacterComes) {
  Screen s;
  s.Locate(5, 79);
  s.Write("xy");
  EXPECT_EQ(s.Row(), 5);  // the wrap waits
  EXPECT_EQ(s.Col(), 80);
  s.Write("z");
  EXPECT_EQ(s.CharAt(6, 1), 'z');
  EXPECT_EQ(s.Row(), 6);
  EXPECT_EQ(s.Col(), 2);
}

TEST(Screen, ScrollsRowsOneTo24AndLeavesRow25) {
  Screen s;
  s.Locate(25, 1);
  s.Write("status");
  s.Locate(1, 1);
  s.Write("first");
  s.Locate(24, 1);
  s.Write("last");
  s.EndLine();  // past row 24: rows 1 to 24 move up
  EXPECT_EQ(s.Row(), 24);
  EXPECT_EQ(s.Text(23, 1, 4), "last");
  EXPECT_EQ(s.Text(1, 1, 5), "     ");
  EXPECT_EQ(s.Text(24, 1, 4), "    ");
  EXPECT_EQ(s.Text(25, 1, 6), "status");
}

TEST(Screen, LastCellOfRow24DoesNotScroll) {
  Screen s;
  s.Locate(1, 1);
  s.Write("top");
  s.Locate(24, 1);
  s.Write(std::string(80, '-'));
  EXPECT_EQ(s.Text(1, 1, 3), "top");
  EXPECT_EQ(s.CharAt(24, 80), '-');
}

TEST(Screen, Row25NeverScrollsAndStopsAtColumn80) {
  Screen s;
  s.Locate(1, 1);
  s.Write("top");
  s.Locate(25, 1);
  s.Write(std::string(85, 'x'));
  s.EndLine();
  EXPECT_EQ(s.Text(1, 1, 3), "top");
  EXPECT_EQ(s.Row(), 25);
  EXPECT_EQ(s.RowBytes(25), std::string(80, 'x'));
}

TEST(Screen, PrintZonesOfFourteenColumns) {
  Screen s;
  std::vector<int> starts;
  for (int i = 0; i < 6; ++i) {
    starts.push_back(s.Col());
    s.Write(" word");
    s.NextZone();
  }
  EXPECT_EQ(starts, (std::vector<int>{1, 15, 29, 43, 57, 1}));
  EXPECT_EQ(s.Row(), 2);
  // An item of exactly 14 characters ends at the next zone's start, which still fits.
  s.Locate(3, 1);
  s.Write(std::string(14, 'a'));
  s.NextZone();
  EXPECT_EQ(s.Col(), 15);
  // A longer item takes two zones.
  s.Write(std::string(15, 'b'));
  s.NextZone();
  EXPECT_EQ(s.Col(), 43);
  // Past column 57 no zone has 14 columns left.
  s.Locate(4, 58);
  s.NextZone();
  EXPECT_EQ(s.Row(), 5);
  EXPECT_EQ(s.Col(), 1);
}

TEST(Screen, ClearUsesCurrentColoursAndTabMovesToAColumn) {
  Screen s;
  s.SetColor(7, 1);
  s.Clear();
  EXPECT_EQ(s.AttrAt(12, 40), 0x17);
  s.Locate(2, 1);
  s.Write("left");
  s.Tab(22);
  EXPECT_EQ(s.Col(), 22);
  s.Tab(10);  // already past it: next row
  EXPECT_EQ(s.Row(), 3);
  EXPECT_EQ(s.Col(), 10);
}

}  // namespace
}  // namespace gridel
