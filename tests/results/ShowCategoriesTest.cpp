// The category display: one group a bin in display order, each under its heading line, with
// pauses when the screen fills and at the end.
#include <string>
#include <vector>

#include "results/CategoryBins.h"
#include "results/ResultCommands.h"
#include "shell/LineSet.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

std::string Part(char c) {
  return std::string(1, static_cast<char>(static_cast<unsigned char>(c) | 0x80));
}

std::string Status(const Screen& s) {
  return RTrim(s.RowBytes(25));
}

// A distinct word of letters: two letters from the index, then the tail.
std::string Word(int i, const std::string& tail) {
  return std::string(1, static_cast<char>('a' + i / 26)) + static_cast<char>('a' + i % 26) + tail;
}

void File(Globals& g, const std::vector<std::string>& words) {
  for (const auto& w : words) FileWord(g, w, static_cast<int>(w.size()));
  g.ResultCount = static_cast<int>(words.size());
}

// Checks the heading line on a row: 28 LineH, the 24-column block in 0 on 7, 28 LineH.
void ExpectHeading(const Screen& s, int row, const std::string& block) {
  ASSERT_EQ(block.size(), 24u);
  const std::string lineH(28, '\xC4');
  EXPECT_EQ(s.Text(row, 1, 28), lineH) << row;
  EXPECT_EQ(s.Text(row, 29, 24), block) << row;
  EXPECT_EQ(s.Text(row, 53, 28), lineH) << row;
  EXPECT_EQ(s.AttrAt(row, 1), 0x07);
  EXPECT_EQ(s.AttrAt(row, 29), 0x70);
  EXPECT_EQ(s.AttrAt(row, 52), 0x70);
  EXPECT_EQ(s.AttrAt(row, 53), 0x07);
}

const std::string k6(6, ' ');

// Display forms in successive print zones, right-trimmed as a row reads.
std::string Zones(const std::vector<std::string>& shown) {
  std::string row;
  for (const auto& f : shown) row += f + std::string(14 - f.size(), ' ');
  return RTrim(row);
}

TEST(ShowCategories, GroupsInDisplayOrderUnderTheirHeadings) {
  World w;
  Globals& g = w.g;
  // Filed out of display order; code 3 (abCD) goes with the ordinary words.
  File(g, {"able", "catS", "ice" + Part('c') + "ap", "abCD", "paRIs", "mArs", "tourS", "gEUS",
           "agaPe", "zEuS"});
  EXPECT_TRUE(w.Run([&] { ShowCategories(g); }));  // stops at the closing pause
  ASSERT_EQ(w.snaps.size(), 1u);
  const Screen& s = w.snaps[0];
  ExpectHeading(s, 1, k6 + "   plural   " + k6);
  EXPECT_EQ(RTrim(s.RowBytes(2)), Zones({" cats", " tours"}));
  ExpectHeading(s, 3, k6 + "Proper Name " + k6);
  EXPECT_EQ(RTrim(s.RowBytes(4)), " Mars");
  ExpectHeading(s, 5, k6 + " Place Name " + k6);
  EXPECT_EQ(RTrim(s.RowBytes(6)), " Paris");
  ExpectHeading(s, 7, k6 + "Myth/Fiction" + k6);
  EXPECT_EQ(RTrim(s.RowBytes(8)), " Zeus");
  ExpectHeading(s, 9, k6 + " Scientific " + k6);
  EXPECT_EQ(RTrim(s.RowBytes(10)), " Geus");
  ExpectHeading(s, 11, k6 + "  foreign   " + k6);
  EXPECT_EQ(RTrim(s.RowBytes(12)), " agape");
  ExpectHeading(s, 13, k6 + "combinations" + k6);
  EXPECT_EQ(RTrim(s.RowBytes(14)), " ice-cap");
  ExpectHeading(s, 15, std::string(5, ' ') + "STANDARD/other" + std::string(5, ' '));
  EXPECT_EQ(RTrim(s.RowBytes(16)), Zones({" able", " abcd"}));
  EXPECT_EQ(s.AttrAt(16, 2), 0x07);
  EXPECT_EQ(s.RowBytes(17), std::string(80, ' '));
  EXPECT_EQ(Status(s), "no more hit any key to continue");
  // The bins are read, not changed.
  EXPECT_EQ(g.Bins[0].count, 2);
  EXPECT_EQ(g.Bins[1].count, 2);
  EXPECT_EQ(g.ShortList[2], "abCD    ");
}

TEST(ShowCategories, ABinShowsNoMoreThanItsCapacity) {
  World w;
  Globals& g = w.g;
  std::vector<std::string> words;
  for (int i = 0; i < 40; ++i) words.push_back(Word(i, "Mxx"));  // Proper Name, 64
  for (int i = 0; i < 40; ++i) words.push_back(Word(i, "MxY"));  // Myth/Fiction, 32
  File(g, words);
  EXPECT_TRUE(w.Run([&] { ShowCategories(g); }));
  ASSERT_EQ(w.snaps.size(), 1u);
  const Screen& s = w.snaps[0];
  ExpectHeading(s, 1, k6 + "Proper Name " + k6);
  // All 40 names: rows 2 to 9.
  EXPECT_EQ(s.Text(2, 1, 7), " " + std::string("Aamxx "));
  EXPECT_EQ(s.Text(9, 57, 7), " " + std::string("Bnmxx "));
  ExpectHeading(s, 10, k6 + "Myth/Fiction" + k6);
  // The first 32 filed: six rows and two more.
  EXPECT_EQ(s.Text(11, 1, 7), " Aamxy ");
  EXPECT_EQ(RTrim(s.RowBytes(17)), Zones({" Bemxy", " Bfmxy"}));
  EXPECT_EQ(s.RowBytes(18), std::string(80, ' '));
  EXPECT_EQ(Status(s), "no more hit any key to continue");
}

TEST(ShowCategories, PausesWhenTheScreenIsFullAndEscSkipsOnlyTheCurrentGroup) {
  World w("<snap><Esc><snap>x");
  Globals& g = w.g;
  std::vector<std::string> words;
  for (int i = 0; i < 120; ++i) words.push_back(Word(i, "xS"));  // plural
  for (int i = 0; i < 3; ++i) words.push_back(Word(i, "Mxx"));   // Proper Name
  File(g, words);
  EXPECT_TRUE(w.Run([&] { ShowCategories(g); }));
  ASSERT_EQ(w.snaps.size(), 3u);
  // Plural words fill rows 2 to 22; after the 105th the cursor is on row 23.
  const Screen& more = w.snaps[0];
  EXPECT_EQ(Status(more), "more hit any key to continue");
  EXPECT_EQ(more.Text(22, 57, 6), " " + Word(104, "xs") + " ");
  EXPECT_EQ(more.RowBytes(23), std::string(80, ' '));
  // Esc: the other plural words are skipped; the next group's heading follows at once. The
  // count since the last pause stays reached, so the first word there pauses again.
  const Screen& next = w.snaps[1];
  EXPECT_EQ(Status(next), "more hit any key to continue");
  ExpectHeading(next, 23, k6 + "Proper Name " + k6);
  EXPECT_EQ(RTrim(next.RowBytes(24)), " Aamxx");
  for (int r = 1; r <= 24; ++r)
    EXPECT_EQ(next.RowBytes(r).find(Word(105, "xs")), std::string::npos) << r;
  // Then the rest of the group and the closing pause.
  const Screen& end = w.snaps[2];
  EXPECT_EQ(RTrim(end.RowBytes(23)), Zones({" Aamxx", " Abmxx", " Acmxx"}));
  EXPECT_EQ(Status(end), "no more hit any key to continue");
}

TEST(ShowCategories, NoClosingPauseWhenTheListingEndsOnRow7OrAbove) {
  {
    // Three groups of one row each: the cursor ends on row 7.
    World w;
    File(w.g, {"able", "catS", "mArs"});
    EXPECT_FALSE(w.Run([&] { ShowCategories(w.g); }));
    EXPECT_TRUE(w.snaps.empty());
    EXPECT_EQ(RTrim(w.Row(6)), " able");
    EXPECT_EQ(w.g.screen.Row(), 7);
    EXPECT_EQ(w.Row(25), std::string(80, ' '));
  }
  {
    // One more row of words: the cursor ends on row 8, and the pause comes.
    World w;
    File(w.g, {"able", "catS", "mArs", "bard", "cart", "dart", "earl", "fern"});
    EXPECT_TRUE(w.Run([&] { ShowCategories(w.g); }));
    ASSERT_EQ(w.snaps.size(), 1u);
    EXPECT_EQ(RTrim(w.snaps[0].RowBytes(7)), " fern");
    EXPECT_EQ(Status(w.snaps[0]), "no more hit any key to continue");
  }
}

TEST(ShowCategories, TheHeadingLineUsesThePlainLineSetWhenSelected) {
  World w;
  SetLineSet(w.g, 0);
  File(w.g, {"able"});
  EXPECT_FALSE(w.Run([&] { ShowCategories(w.g); }));
  EXPECT_EQ(w.Row(1), std::string(28, '-') + std::string(5, ' ') + "STANDARD/other" +
                          std::string(5, ' ') + std::string(28, '-'));
}

}  // namespace
}  // namespace gridel::test
