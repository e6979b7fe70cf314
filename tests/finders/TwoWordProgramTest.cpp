// The two-word program on fixture word lists through scripted keys: the two forms, the crossing
// diagram, the correlation's status line, the listing, and the main menu around it.
#include <vector>

#include "finders/Programs.h"
#include "shell/MainMenu.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

std::string Status(const Screen& s) {
  return RTrim(s.RowBytes(25));
}
std::string Entry(const Screen& s, int row) {
  return RTrim(s.Text(row, 30, 23));
}
// A listing row on the screen: the left entry from column 5, the right one from column 22.
std::pair<std::string, std::string> Shown(const Screen& s, int row) {
  return {RTrim(s.Text(row, 5, 17)), RTrim(s.Text(row, 22, 59))};
}
using Rows = std::vector<std::pair<std::string, std::string>>;

// bard, bird and burd fit B?RD (crossing letters A, I, U); apple, arise, irate, olive and
// usage fit ?...E (A, A, I, O, U). Some lines share a prefix with the word before.
void Fixture(World& w) {
  w.WordList(4, {"able", "arch", "bard", "ird", "urd", "card", "t", "ore", "oath", "boe"});
  w.WordList(5, {"apple", "rise", "irate", "olive", "usage"});
}

const char* kQueries = "B?RD<Enter>?...E<Enter>";

// The seven rows of that search, as the screen shows them.
const Rows kShown = {{"A", "A"},        {"bard", "apple"}, {":", "arise"},   {"I", "I"},
                     {"bird", "irate"}, {"U", "U"},        {"burd", "usage"}};

Rows ShownRows(const Screen& s, int first, int n) {
  Rows r;
  for (int i = 0; i < n; ++i) {
    auto [left, right] = Shown(s, first + i);
    // Drop the blank every display form starts with, and the heading's own lead.
    auto strip = [](std::string t) { return t.erase(0, t.find_first_not_of(' ')); };
    r.emplace_back(strip(left), strip(right));
  }
  return r;
}

TEST(TwoWordProgram, BothFormsThenTheDiagramAndTheCorrelationOnTheStatusLine) {
  World w(std::string("<snap>B?RD<Enter><snap>?...E<Enter>"));
  Fixture(w);
  EXPECT_FALSE(w.Run([&] { TwoWordProgram(w.g); }));
  ASSERT_GE(w.snaps.size(), 2u);

  // The first form: prompt on row 25, boxes on rows 5 to 7.
  const Screen& first = w.snaps[0];
  EXPECT_EQ(Status(first),
            " Enter word with stops for missing letters and question mark for common letter");
  EXPECT_EQ(first.Row(), 6);
  EXPECT_EQ(first.Col(), 28);
  // The second form below it, the first still there with its letters.
  const Screen& second = w.snaps[1];
  EXPECT_EQ(Status(second),
            " Second word with stops for missing letters and question mark for common letter");
  EXPECT_EQ(second.CharAt(6, 28), 'B');
  EXPECT_EQ(second.CharAt(6, 32), '?');
  EXPECT_EQ(second.CharAt(6, 36), 'R');
  EXPECT_EQ(second.CharAt(6, 40), 'D');
  EXPECT_EQ(second.CharAt(13, 26), 218);
  EXPECT_EQ(second.Row(), 14);
  EXPECT_EQ(second.Col(), 28);

  // The queries are kept; the rows are left for the main menu.
  const Globals& g = w.g;
  EXPECT_EQ(g.Pattern1, "B?RD");
  EXPECT_EQ(g.Length1, 4);
  EXPECT_EQ(g.Cross1, 2);
  EXPECT_EQ(g.Pattern2, "?...E");
  EXPECT_EQ(g.Length2, 5);
  EXPECT_EQ(g.Cross2, 1);
  EXPECT_EQ(g.ResultCount, 7);
  EXPECT_EQ(g.WorkList.Trimmed(1), " A");
  EXPECT_EQ(g.ShortList.Trimmed(1), "A");
  EXPECT_EQ(g.WorkList.Trimmed(3), " :");
  EXPECT_EQ(g.ShortList.Trimmed(7), "usage");

  // The diagram: B?RD across rows 3 to 5 from column 32, ?...E down column 36 from row 3,
  // crossing at the second box of the row and the first of the column.
  const Screen& s = g.screen;
  for (int x = 1; x <= 4; ++x) EXPECT_EQ(s.CharAt(4, 30 + 4 * x), "B?RD"[x - 1]) << x;
  for (int l = 2; l <= 5; ++l) EXPECT_EQ(s.CharAt(2 * l + 2, 38), "?...E"[l - 1]) << l;
  EXPECT_EQ(s.Text(3, 36, 1), g.LineSet.TeeDown);
  EXPECT_EQ(s.Text(3, 40, 1), g.LineSet.TeeDown);
  EXPECT_EQ(s.Text(5, 36, 1), g.LineSet.Cross);
  EXPECT_EQ(s.Text(5, 40, 1), g.LineSet.Cross);
  EXPECT_EQ(s.Text(13, 36, 1), g.LineSet.CornerBL);

  // Row 25: the correlation and its marks, one per letter, from column 45 to 70 (two cells
  // each, so the bar ends at column 71).
  EXPECT_EQ(s.Text(25, 1, 18), "Correlating files ");
  EXPECT_EQ(s.CharAt(25, 44), ' ');
  for (int col = 45; col <= 71; ++col) {
    EXPECT_EQ(s.CharAt(25, col), 220) << col;
    EXPECT_EQ(s.ForegroundAt(25, col), 4) << col;
  }
  EXPECT_EQ(s.CharAt(25, 72), ' ');
}

TEST(TwoWordProgram, EnterWithoutACrossingMarkIsRefused) {
  World w("BARD<Enter><snap><BkSp>?<Enter><Esc>");
  Fixture(w);
  EXPECT_FALSE(w.Run([&] { TwoWordProgram(w.g); }));
  ASSERT_GE(w.snaps.size(), 1u);
  EXPECT_EQ(Status(w.snaps[0]), "Intersection point not specified (use <?>)");
  EXPECT_EQ(w.g.Pattern1, "BAR?");
  EXPECT_EQ(w.g.Cross1, 4);
  EXPECT_EQ(w.g.ResultCount, 0);  // the second form was cancelled
}

TEST(TwoWordProgram, ACancelledFormLeavesNoResult) {
  for (const char* keys : {"<Esc>", "B?<Esc>", "<Enter>", "B?RD<Enter><Esc>", "B?RD<Enter>?.<Esc>",
                           "B?RD<Enter><Enter>"}) {
    World w(keys);
    Fixture(w);
    w.g.ResultCount = 12;
    EXPECT_FALSE(w.Run([&] { TwoWordProgram(w.g); })) << keys;
    EXPECT_EQ(w.g.ResultCount, 0) << keys;
  }
}

TEST(TwoWordProgram, EscOnAFullFormHandsBackGreyOnBlack) {
  for (const char* keys : {"ABCDEFG<Esc>", "B?RD<Enter>ABCDEFG<Esc>"}) {
    World w(keys);
    Fixture(w);
    EXPECT_FALSE(w.Run([&] { TwoWordProgram(w.g); })) << keys;
    EXPECT_EQ(w.g.ResultCount, 0) << keys;
    EXPECT_EQ(w.g.screen.Foreground(), 7) << keys;
    EXPECT_EQ(w.g.screen.Background(), 0) << keys;
  }
  // From the menu: the screen cleared for the count of 0 is black, not blue.
  World w("2ABCDEFG<Esc>");
  Fixture(w);
  EXPECT_TRUE(w.Run([&] {
    for (;;) MainMenuPass(w.g);
  }));
  for (int r : {1, 7, 20, 25}) EXPECT_EQ(w.g.screen.AttrAt(r, 5), 0x07) << r;
}

TEST(TwoWordProgram, DiagramCornersAtTheFirstAndTheLastBoxes) {
  using Member = const std::string LineSetChars::*;
  struct Case {
    const char* keys;  // first and second pattern, both of length 4
    int X, Y;
    Member tl, tr, bl, br;  // the crossing box's corners
  };
  using L = LineSetChars;
  const Case cases[] = {
      {"?ARD<Enter>?RCH<Enter>", 1, 1, &L::CornerTL, &L::TeeDown, &L::TeeRight, &L::Cross},
      {"BAR?<Enter>ARC?<Enter>", 4, 4, &L::Cross, &L::TeeLeft, &L::TeeUp, &L::CornerBR},
      {"?ARD<Enter>ARC?<Enter>", 1, 4, &L::TeeRight, &L::Cross, &L::CornerBL, &L::TeeUp},
      {"BAR?<Enter>?RCH<Enter>", 4, 1, &L::TeeDown, &L::CornerTR, &L::Cross, &L::TeeLeft},
  };
  for (const auto& c : cases) {
    World w(c.keys);
    Fixture(w);
    EXPECT_FALSE(w.Run([&] { TwoWordProgram(w.g); })) << c.keys;
    const Screen& s = w.g.screen;
    const LineSetChars& l = w.g.LineSet;
    const int col = 32 + 4 * (c.X - 1), top = 2 * c.Y + 1, bottom = 2 * c.Y + 3;
    EXPECT_EQ(s.Text(top, col, 1), l.*c.tl) << c.keys;
    EXPECT_EQ(s.Text(top, col + 4, 1), l.*c.tr) << c.keys;
    EXPECT_EQ(s.Text(bottom, col, 1), l.*c.bl) << c.keys;
    EXPECT_EQ(s.Text(bottom, col + 4, 1), l.*c.br) << c.keys;
    // The vertical word's own ends.
    EXPECT_EQ(s.Text(3, col, 1), c.Y == 1 ? l.*c.tl : l.CornerTL) << c.keys;
    EXPECT_EQ(s.Text(11, col + 4, 1), c.Y == 4 ? l.*c.br : l.CornerBR) << c.keys;
  }
}

TEST(TwoWordProgram, TheListingAppearsAtOnceThenTheMenuOffersDisplayAndPrintOnly) {
  World w(std::string("2") + kQueries + "<snap>x");
  Fixture(w);
  EXPECT_TRUE(w.Run([&] {
    MainMenuPass(w.g);
    MainMenuPass(w.g);
  }));
  ASSERT_EQ(w.snaps.size(), 2u);
  // The listing on a cleared screen, waiting at "no more".
  const Screen& listing = w.snaps[0];
  EXPECT_EQ(ShownRows(listing, 1, 7), kShown);
  // Headings and fillers under the crossing positions: column 2 of the left entry, column 1
  // of the right one, after the display form's leading blank.
  EXPECT_EQ(listing.Text(1, 5, 3), "  A");
  EXPECT_EQ(listing.Text(1, 22, 3), " A ");
  EXPECT_EQ(listing.Text(3, 5, 3), "  :");
  EXPECT_EQ(listing.Text(2, 5, 6), " bard ");
  EXPECT_EQ(listing.Text(2, 22, 7), " apple ");
  EXPECT_EQ(listing.RowBytes(8), std::string(80, ' '));
  EXPECT_EQ(Status(listing), "no more hit any key to continue");

  // The next pass: the big box with only "<D>" and "<P>" among the result commands.
  const Screen& menu = w.snaps[1];
  EXPECT_EQ(Entry(menu, 9), "");
  EXPECT_EQ(Entry(menu, 10), "<D> = Display again");
  EXPECT_EQ(Entry(menu, 11), "<P> = Print");
  EXPECT_EQ(Entry(menu, 12), "");
  EXPECT_EQ(Entry(menu, 13), "<1> = One word program");
  EXPECT_EQ(menu.CharAt(18, 28), 192);
  // The listing stays around the box.
  EXPECT_EQ(ShownRows(menu, 1, 7), kShown);
  EXPECT_EQ(w.g.ResultCount, -7);
}

TEST(TwoWordProgram, DisplayAgainAndPrintReproduceTheListingWhileCAndSDoNothing) {
  World w(std::string("2") + kQueries + "x" + "C<snap>S<snap>D<snap>xP<snap>");
  Fixture(w);
  EXPECT_TRUE(w.Run([&] {
    for (;;) MainMenuPass(w.g);
  }));
  ASSERT_EQ(w.snaps.size(), 5u);  // the last one when the keys ran out
  // After C and after S: the same menu over the same listing.
  for (int k : {0, 1}) {
    EXPECT_EQ(ShownRows(w.snaps[k], 1, 7), kShown) << k;
    EXPECT_EQ(Entry(w.snaps[k], 10), "<D> = Display again") << k;
  }
  // D: the listing again on a cleared screen.
  EXPECT_EQ(ShownRows(w.snaps[2], 1, 7), kShown);
  EXPECT_EQ(Status(w.snaps[2]), "no more hit any key to continue");
  EXPECT_EQ(w.snaps[2].RowBytes(8), std::string(80, ' '));
  // P: no pause; the next menu comes over a cleared screen.
  EXPECT_EQ(w.snaps[3].RowBytes(1), std::string(80, ' '));
  EXPECT_EQ(Entry(w.snaps[3], 10), "<D> = Display again");
  const std::string p18(18, ' '), p16(16, ' '), p17(17, ' ');
  EXPECT_EQ(w.Printed(), "  A" + p18 + " A\r\n" +            //
                             " bard" + p16 + " apple\r\n" +  //
                             "  :" + p18 + " arise\r\n" +    //
                             "  I" + p18 + " I\r\n" +        //
                             " bird" + p16 + " irate\r\n" +  //
                             "  U" + p18 + " U\r\n" +        //
                             " burd" + p16 + " usage\r\n");
  EXPECT_EQ(w.g.ResultCount, -7);
}

TEST(TwoWordProgram, ATwentyThreeRowListingPausesAfterRow22AndAtTheEnd) {
  // 22 four-letter words crossing at their first letter A, one five-letter word at its second.
  std::vector<std::string> left;
  for (char c = 'a'; c < 'a' + 22; ++c) left.push_back(std::string("ab") + c + "z");
  World w(std::string("2?..Z<Enter>Q?...<Enter><snap>x<snap>x"));
  w.WordList(4, left);
  w.WordList(5, {"qaxxx", "qbxxx"});
  EXPECT_TRUE(w.Run([&] {
    MainMenuPass(w.g);
    MainMenuPass(w.g);
  }));
  EXPECT_EQ(w.g.ResultCount, -23);
  ASSERT_EQ(w.snaps.size(), 3u);
  const Screen& more = w.snaps[0];
  EXPECT_EQ(Status(more), "more hit any key to continue");
  EXPECT_EQ(Shown(more, 1), std::make_pair(std::string(" A"), std::string("  A")));
  EXPECT_EQ(Shown(more, 2), std::make_pair(std::string(" abaz"), std::string(" qaxxx")));
  EXPECT_EQ(Shown(more, 3), std::make_pair(std::string(" abbz"), std::string("  :")));
  EXPECT_EQ(Shown(more, 22), std::make_pair(std::string(" abuz"), std::string("  :")));
  EXPECT_EQ(more.RowBytes(23), std::string(80, ' '));
  const Screen& end = w.snaps[1];
  EXPECT_EQ(Shown(end, 23), std::make_pair(std::string(" abvz"), std::string("  :")));
  EXPECT_EQ(Status(end), "no more hit any key to continue");
}

TEST(TwoWordProgram, NothingSharedOrNothingSearchedGivesNotFoundAtTheNextMenu) {
  for (const char* queries : {
           "B?RD<Enter>?BOE<Enter>",   // crossing letters A, I, U against O
           "?...<Enter>?...E<Enter>",  // no letter in the first pattern
           "B?RD<Enter>?....<Enter>",  // no letter in the second
           "B?R<Enter>?...E<Enter>",   // three characters
           "B?RD<Enter>?RC<Enter>",    // three characters in the second
           "D?RD<Enter>?...E<Enter>",  // nothing fits the first
       }) {
    World w(std::string("2") + queries);
    Fixture(w);
    EXPECT_TRUE(w.Run([&] {
      MainMenuPass(w.g);
      EXPECT_EQ(w.g.ResultCount, -999) << queries;
      MainMenuPass(w.g);
    })) << queries;
    EXPECT_EQ(w.Text(25, 1, 12), " not found. ") << queries;
    EXPECT_EQ(Entry(w.g.screen, 9), "<1> = One word program") << queries;
    EXPECT_EQ(w.g.ResultCount, 0) << queries;
  }
}

TEST(TwoWordProgram, AMissingWordListIsReportedAndNothingIsFound) {
  World w(std::string(kQueries) + "<snap>R");
  w.WordList(4, {"bard"});  // no 5LETTER.WLF
  EXPECT_FALSE(w.Run([&] { TwoWordProgram(w.g); }));
  ASSERT_EQ(w.snaps.size(), 1u);
  EXPECT_EQ(w.snaps[0].Text(11, 28, 23), "5LETTER.WLF not found. ");
  EXPECT_EQ(w.g.ResultCount, -999);
}

TEST(TwoWordProgram, AFollowingOneWordSearchReplacesTheListing) {
  World w(std::string("2") + kQueries + "x" + "1B.RD<Enter>x");
  Fixture(w);
  EXPECT_TRUE(w.Run([&] {
    for (;;) MainMenuPass(w.g);
  }));
  EXPECT_EQ(w.g.ResultCount, 3);
  EXPECT_EQ(RTrim(w.g.ResultList[1]), "bard");
  EXPECT_EQ(Entry(w.g.screen, 10), "<D> = Display again");
}

}  // namespace
}  // namespace gridel::test
