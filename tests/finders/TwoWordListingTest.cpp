// The two-word listing held in WorkList and ShortList: on the screen with its pauses, and on
// the printer.
#include <utility>
#include <vector>

#include "results/ResultCommands.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Puts rows into the listing tables and marks them held.
void Hold(Globals& g, const Rows& rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    g.WorkList.Set(static_cast<int>(i) + 1, rows[i].first);
    g.ShortList.Set(static_cast<int>(i) + 1, rows[i].second);
  }
  g.ResultCount = -static_cast<int>(rows.size());
}

const Rows kSmall = {{" A", "A"}, {"bard", "arch"}, {"cart", ":"}, {" O", "O"}, {" :", "oath"}};

// Word n of a tall group: "abaz", "abbz", ... (letters only, so the display form keeps it).
std::string Nth(int n) {
  return {'a', static_cast<char>('a' + n / 26), static_cast<char>('a' + n % 26), 'z'};
}

// n rows of one group: its heading, then words beside fillers; row r holds Nth(r).
Rows Tall(int n) {
  Rows r = {{"A", "A"}};
  for (int i = 2; i <= n; ++i) r.push_back({Nth(i), ":"});
  return r;
}

std::string StatusText(const Screen& s) {
  return RTrim(s.RowBytes(25));
}

TEST(TwoWordListing, ScreenRowsHaveTheLeftEntryAtColumn5AndTheRightAtColumn22) {
  World w;
  Hold(w.g, kSmall);
  w.g.screen.Write("old text");
  // No key: the run stops at the closing pause, with its snapshot.
  EXPECT_TRUE(w.Run([&] { ShowTwoWordListing(w.g, false); }));
  ASSERT_EQ(w.snaps.size(), 1u);
  // Entries in their display form, each with one blank in front; the screen was cleared.
  const Screen& s = w.snaps[0];
  const Rows shown = {
      {"  A", " A"}, {" bard", " arch"}, {" cart", " :"}, {"  O", " O"}, {"  :", " oath"}};
  for (int r = 1; r <= 5; ++r) {
    const auto& [left, right] = shown[static_cast<size_t>(r) - 1];
    EXPECT_EQ(s.Text(r, 1, 4), "    ") << r;
    EXPECT_EQ(s.Text(r, 5, 17), left + std::string(17 - left.size(), ' ')) << r;
    EXPECT_EQ(RTrim(s.Text(r, 22, 59)), right) << r;
  }
  EXPECT_EQ(s.RowBytes(6), std::string(80, ' '));
  EXPECT_EQ(StatusText(s), "no more hit any key to continue");
  // The listing stays held for the next <D> or <P>.
  EXPECT_EQ(w.g.ResultCount, -5);
  EXPECT_EQ(w.g.WorkList.Trimmed(2), "bard");
}

TEST(TwoWordListing, TwentyThreeRowsPauseAfterRow22ThenAtTheEnd) {
  World w("<snap>x<snap>y");
  Hold(w.g, Tall(23));
  EXPECT_FALSE(w.Run([&] { ShowTwoWordListing(w.g, false); }));
  ASSERT_EQ(w.snaps.size(), 2u);
  // First pause: rows 1 to 22 written, the cursor waits on row 23.
  const Screen& more = w.snaps[0];
  EXPECT_EQ(StatusText(more), "more hit any key to continue");
  EXPECT_EQ(more.Text(1, 5, 3), " A ");
  EXPECT_EQ(more.Text(22, 5, 6), " " + Nth(22) + " ");
  EXPECT_EQ(more.RowBytes(23), std::string(80, ' '));
  // Then row 23 and the closing pause.
  const Screen& end = w.snaps[1];
  EXPECT_EQ(end.Text(23, 5, 6), " " + Nth(23) + " ");
  EXPECT_EQ(end.Text(23, 22, 2), " :");
  EXPECT_EQ(StatusText(end), "no more hit any key to continue");
}

TEST(TwoWordListing, LaterPagesScrollAndPauseEvery22Rows) {
  // 50 rows: pauses after rows 22 and 44, then "no more" after row 50 (on screen row 24).
  World w("<snap>x<snap>x<snap>x");
  Hold(w.g, Tall(50));
  EXPECT_FALSE(w.Run([&] { ShowTwoWordListing(w.g, false); }));
  ASSERT_EQ(w.snaps.size(), 3u);
  EXPECT_EQ(StatusText(w.snaps[1]), "more hit any key to continue");
  EXPECT_EQ(w.snaps[1].Text(23, 5, 6), " " + Nth(44) + " ");
  EXPECT_EQ(w.snaps[2].Text(23, 5, 6), " " + Nth(50) + " ");
  EXPECT_EQ(StatusText(w.snaps[2]), "no more hit any key to continue");
}

TEST(TwoWordListing, EscAtMoreEndsTheListingAtOnce) {
  World w("<Esc>");
  Hold(w.g, Tall(23));
  // Returns without the "no more" pause (which would have found no key left).
  EXPECT_FALSE(w.Run([&] { ShowTwoWordListing(w.g, false); }));
  EXPECT_EQ(w.Row(23), std::string(80, ' '));
  EXPECT_EQ(w.g.ResultCount, -23);
}

TEST(TwoWordListing, PrinterGetsTheRowsWithoutPauses) {
  World w;
  Hold(w.g, kSmall);
  w.g.screen.Write("old text");
  EXPECT_FALSE(w.Run([&] { ShowTwoWordListing(w.g, true); }));  // no key asked for
  // The left entry starts the line, the right one starts at column 22.
  const std::string pad16(16, ' '), pad18(18, ' ');
  const std::string expected = "  A" + pad18 + " A\r\n" +       //
                               " bard" + pad16 + " arch\r\n" +  //
                               " cart" + pad16 + " :\r\n" +     //
                               "  O" + pad18 + " O\r\n" +       //
                               "  :" + pad18 + " oath\r\n";
  EXPECT_EQ(w.Printed(), expected);
  EXPECT_EQ(w.Row(1), std::string(80, ' '));  // the screen was cleared
  EXPECT_FALSE(w.g.printer.IsOpen());         // the job is ended
  // A second print appends the same bytes again.
  EXPECT_FALSE(w.Run([&] { ShowTwoWordListing(w.g, true); }));
  EXPECT_EQ(w.Printed(), expected + expected);
}

TEST(TwoWordListing, PrintedMultiPartAndCapitalisedWordsUseTheirDisplayForm) {
  World w;
  const std::string iceCap = std::string("ice") + static_cast<char>('c' | 0x80) + "ap";
  Hold(w.g, {{"   C", "C"}, {iceCap, "cORk"}});
  EXPECT_FALSE(w.Run([&] { ShowTwoWordListing(w.g, true); }));
  EXPECT_EQ(w.Printed(), "    C" + std::string(16, ' ') + " C\r\n" + " ice-cap" +
                             std::string(13, ' ') + " Cork\r\n");
}

TEST(TwoWordListing, AnOfflinePrinterShowsTheErrorWindowAndSkipPrintsNothing) {
  World w("<snap>R");
  w.g.printer.SetDestination((w.root / "no" / "such" / "printer").string());
  Hold(w.g, kSmall);
  // "R" skips the opening; nothing more is tried (another window would want another key).
  EXPECT_FALSE(w.Run([&] { ShowTwoWordListing(w.g, true); }));
  ASSERT_EQ(w.snaps.size(), 1u);
  EXPECT_EQ(w.snaps[0].Text(11, 28, 18), "Timeout (Offline?)");
  EXPECT_EQ(w.g.PrinterFaultFlag, -2);
  EXPECT_EQ(w.g.ResultCount, -5);
}

}  // namespace
}  // namespace gridel::test
