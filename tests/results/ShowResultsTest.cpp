// The paged display of the result list: five entries a row, the first page up to row 23, later
// pages of the same size, and the prompts on row 25.
#include <string>

#include "results/ResultCommands.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

// Entry i: a distinct word of letters, "w" and three letters from the number.
std::string Word(int i) {
  std::string w = "w";
  for (int d : {i / 676, (i / 26) % 26, i % 26}) w += static_cast<char>('a' + d);
  return w;
}

void Hold(Globals& g, int n) {
  for (int i = 1; i <= n; ++i) g.ResultList.Set(i, Word(i));
  g.ResultCount = n;
}

std::string Status(const Screen& s) {
  return RTrim(s.RowBytes(25));
}

// The zone of entry i as shown: one blank, the word, the rest of the 14 columns blank.
std::string Zone(int i) {
  return " " + Word(i) + std::string(9, ' ');
}

TEST(ShowResults, TwentyNineEntriesEndOnRow6WithoutAPrompt) {
  World w;
  Hold(w.g, 29);
  w.g.screen.Write("old");
  EXPECT_FALSE(w.Run([&] { ShowResults(w.g, 4, 29); }));  // no key asked for
  EXPECT_TRUE(w.snaps.empty());
  EXPECT_EQ(w.Text(1, 1, 14), Zone(1));
  EXPECT_EQ(w.Text(1, 57, 14), Zone(5));
  EXPECT_EQ(w.Text(6, 43, 14), Zone(29));
  EXPECT_EQ(w.Row(7), std::string(80, ' '));
  EXPECT_EQ(w.Row(25), std::string(80, ' '));
  EXPECT_FALSE(w.g.screen.CursorVisible());
}

TEST(ShowResults, ThirtyEntriesReachRow7AndBringTheClosingPrompt) {
  World w;
  Hold(w.g, 30);
  EXPECT_TRUE(w.Run([&] { ShowResults(w.g, 4, 30); }));
  ASSERT_EQ(w.snaps.size(), 1u);
  EXPECT_EQ(Status(w.snaps[0]), "no more  hit any key to continue");
  EXPECT_EQ(w.snaps[0].Text(6, 57, 14), Zone(30));
}

TEST(ShowResults, OneHundredSixteenEntriesPromptAfter115AndAtTheEnd) {
  World w("<snap>x<snap>x");
  Hold(w.g, 116);
  EXPECT_FALSE(w.Run([&] { ShowResults(w.g, 4, 116); }));
  ASSERT_EQ(w.snaps.size(), 2u);
  const Screen& first = w.snaps[0];
  EXPECT_EQ(Status(first), "more hit any key to continue");
  EXPECT_EQ(first.Text(1, 1, 14), Zone(1));
  EXPECT_EQ(first.Text(23, 57, 14), Zone(115));
  EXPECT_EQ(first.RowBytes(24), std::string(80, ' '));
  const Screen& last = w.snaps[1];
  EXPECT_EQ(Status(last), "no more  hit any key to continue");
  EXPECT_EQ(last.Text(1, 1, 14), Zone(1));  // nothing scrolled
  EXPECT_EQ(last.Text(24, 1, 14), Zone(116));
}

TEST(ShowResults, ThreeHundredEntriesPromptAfter115And230ThenAtTheEnd) {
  World w("<snap>x<snap>x<snap>x");
  Hold(w.g, 300);
  EXPECT_FALSE(w.Run([&] { ShowResults(w.g, 4, 300); }));
  ASSERT_EQ(w.snaps.size(), 3u);
  EXPECT_EQ(Status(w.snaps[0]), "more hit any key to continue");
  EXPECT_EQ(w.snaps[0].Text(23, 57, 14), Zone(115));
  // The second page scrolled the first off: 115 more entries, the last on row 23.
  EXPECT_EQ(Status(w.snaps[1]), "more  hit any key to continue");
  EXPECT_EQ(w.snaps[1].Text(1, 1, 14), Zone(116));
  EXPECT_EQ(w.snaps[1].Text(23, 57, 14), Zone(230));
  EXPECT_EQ(w.snaps[1].RowBytes(24), std::string(80, ' '));
  EXPECT_EQ(Status(w.snaps[2]), "no more  hit any key to continue");
  EXPECT_EQ(w.snaps[2].Text(23, 57, 14), Zone(300));
  EXPECT_EQ(w.snaps[2].Text(22, 1, 14), Zone(291));
}

TEST(ShowResults, EscAtAMorePromptEndsTheDisplay) {
  {
    World w("<Esc>");
    Hold(w.g, 300);
    EXPECT_FALSE(w.Run([&] { ShowResults(w.g, 4, 300); }));
    EXPECT_EQ(w.Text(23, 57, 14), Zone(115));
    EXPECT_EQ(w.Row(24), std::string(80, ' '));
  }
  {
    World w("x<Esc>");
    Hold(w.g, 300);
    EXPECT_FALSE(w.Run([&] { ShowResults(w.g, 4, 300); }));
    EXPECT_EQ(w.Text(23, 57, 14), Zone(230));
    EXPECT_EQ(w.Row(24), std::string(80, ' '));
  }
}

TEST(ShowResults, EntriesAreShownInTheirDisplayFormAndLongOnesTakeTwoZones) {
  World w;
  Globals& g = w.g;
  g.ResultList.Set(1, "paRIs");
  g.ResultList.Set(2, "ante + abcdefghi");
  g.ResultList.Set(3, "rate + T");
  g.ResultCount = 3;
  EXPECT_FALSE(w.Run([&] { ShowResults(g, 5, 3); }));
  EXPECT_EQ(w.Text(1, 1, 14), " Paris        ");
  EXPECT_EQ(w.Text(1, 15, 28), " ante + ABCDEFGHI           ");
  EXPECT_EQ(w.Text(1, 43, 14), " rate + T     ");
}

}  // namespace
}  // namespace gridel::test
