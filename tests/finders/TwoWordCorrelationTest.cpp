// The crossing listing built from two in-memory word lists: groups, headings, fillers, order,
// and the 1024-row tables.
#include <memory>
#include <utility>
#include <vector>

#include "finders/TwoWordCorrelation.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

struct Listing {
  // The tables are large; keep them off the stack.
  std::unique_ptr<ListingColumn> left = std::make_unique<ListingColumn>();
  std::unique_ptr<ListingColumn> right = std::make_unique<ListingColumn>();
  int rows = 0;
  std::vector<int> letters;  // the passes, in order

  Listing(const std::vector<std::string>& first, const std::vector<std::string>& second, int cross1,
          int cross2) {
    rows = CorrelateWords(first, second, cross1, cross2, *left, *right,
                          [this](int c) { letters.push_back(c); });
  }
  // Rows 1 to the count, right-trimmed.
  Rows Held() const {
    Rows r;
    for (int i = 1; i <= rows; ++i) r.emplace_back(left->Trimmed(i), right->Trimmed(i));
    return r;
  }
};

std::vector<std::string> Repeat(const std::string& word, int n) {
  return std::vector<std::string>(static_cast<size_t>(n), word);
}

TEST(TwoWordCorrelation, HeadingsAndFillersStandUnderTheCrossingPositions) {
  // Crossing at 2 in the first word, at 1 in the second.
  Listing l({"bard", "cart", "core", "dusk"}, {"arch", "oboe", "oath", "dust"}, 2, 1);
  EXPECT_EQ(l.Held(), (Rows{
                          {" A", "A"},
                          {"bard", "arch"},
                          {"cart", ":"},
                          {" O", "O"},
                          {"core", "oboe"},
                          {" :", "oath"},
                      }));
  // Entries are blank-padded to 8: the heading letter and the ":" sit in column 2 on the left
  // and column 1 on the right.
  EXPECT_EQ((*l.left)[1], " A      ");
  EXPECT_EQ((*l.right)[3], ":       ");
  EXPECT_EQ((*l.left)[6], " :      ");
}

TEST(TwoWordCorrelation, ThreeLeftWordsAndOneRightMakeFourRows) {
  Listing l({"mast", "mist", "must", "most"}, {"sigh"}, 3, 1);
  EXPECT_EQ(l.rows, 5);
  EXPECT_EQ(l.Held(), (Rows{
                          {"  S", "S"},
                          {"mast", "sigh"},
                          {"mist", ":"},
                          {"must", ":"},
                          {"most", ":"},
                      }));
  Listing three({"mast", "mist", "must"}, {"sigh"}, 3, 1);
  EXPECT_EQ(three.rows, 4);
  EXPECT_EQ(three.Held()[2].second, ":");
  EXPECT_EQ(three.Held()[3].second, ":");
}

TEST(TwoWordCorrelation, ALetterMissingFromEitherListMakesNoGroup) {
  // Right words only under B; left words only under C; both under D.
  Listing l({"acid", "acne", "aden"}, {"bell", "dome"}, 2, 1);
  EXPECT_EQ(l.Held(), (Rows{{" D", "D"}, {"aden", "dome"}}));
  // The C pass wrote "acid" and "acne" into rows 2 and 3 before finding no partner; the D
  // group overwrote row 2 and row 3 lies past the listing.
  EXPECT_EQ(l.rows, 2);

  Listing none({"acid"}, {"bell"}, 2, 1);
  EXPECT_EQ(none.rows, 0);
  Listing empty({}, {}, 1, 1);
  EXPECT_EQ(empty.rows, 0);
}

TEST(TwoWordCorrelation, GroupsComeInLetterOrderAndWordsInListOrder) {
  Listing l({"zero", "axle", "yarn", "aunt"}, {"ozone", "yolk", "hazy", "arty"}, 1, 1);
  // Only A and Y are on both sides (Z and O on one side each, H on none).
  EXPECT_EQ(l.Held(), (Rows{
                          {"A", "A"},
                          {"axle", "arty"},
                          {"aunt", ":"},
                          {"Y", "Y"},
                          {"yarn", "yolk"},
                      }));
  // Every letter gets its pass: the progress runs from A to Z.
  ASSERT_EQ(l.letters.size(), 26u);
  EXPECT_EQ(l.letters.front(), 'A');
  EXPECT_EQ(l.letters.back(), 'Z');
}

TEST(TwoWordCorrelation, CaseAndPartMarksAreFoldedAtTheCrossing) {
  // ice-cap: the c starting its second part carries the high bit; paRIs is a place name.
  const std::string iceCap = std::string("ice") + static_cast<char>('c' | 0x80) + "ap";
  Listing l({iceCap, "paRIs", "catS"}, {"Cell", "rope", "Scab"}, 4, 1);
  EXPECT_EQ(l.Held(), (Rows{
                          {"   C", "C"},
                          {iceCap, "Cell"},
                          {"   S", "S"},
                          {"catS", "Scab"},
                      }));
  Listing r({"paRIs"}, {"Rope"}, 3, 1);
  EXPECT_EQ(r.Held(), (Rows{{"  R", "R"}, {"paRIs", "Rope"}}));
}

TEST(TwoWordCorrelation, ALongLeftColumnStopsAtRow1024) {
  Listing l(Repeat("abcd", 2000), {"area"}, 1, 1);
  EXPECT_EQ(l.rows, 1024);
  EXPECT_EQ(l.left->Trimmed(1), "A");
  EXPECT_EQ(l.left->Trimmed(1024), "abcd");
  EXPECT_EQ(l.right->Trimmed(2), "area");
  EXPECT_EQ(l.right->Trimmed(1024), ":");
  // The listing is full, so the letters after A get no pass.
  EXPECT_EQ(l.letters, std::vector<int>{'A'});
}

TEST(TwoWordCorrelation, ALongRightColumnStopsAtRow1024) {
  Listing l({"abcd"}, Repeat("area", 3000), 1, 1);
  EXPECT_EQ(l.rows, 1024);
  EXPECT_EQ(l.left->Trimmed(2), "abcd");
  EXPECT_EQ(l.left->Trimmed(3), ":");
  EXPECT_EQ(l.left->Trimmed(1024), ":");
  EXPECT_EQ(l.right->Trimmed(1024), "area");
}

TEST(TwoWordCorrelation, AGroupAfterASmallOneIsCutAtRow1024) {
  // A takes rows 1 and 2; B would need 2001 rows and gets rows 3 to 1024.
  std::vector<std::string> first = {"aaaa"};
  for (const auto& w : Repeat("bbbb", 2000)) first.push_back(w);
  first.push_back("cccc");
  Listing l(first, {"aaaa", "bbbb", "cccc"}, 1, 1);
  EXPECT_EQ(l.rows, 1024);
  EXPECT_EQ(l.left->Trimmed(3), "B");
  EXPECT_EQ(l.right->Trimmed(4), "bbbb");
  EXPECT_EQ(l.right->Trimmed(5), ":");
  EXPECT_EQ(l.left->Trimmed(1024), "bbbb");
  EXPECT_EQ(l.letters, (std::vector<int>{'A', 'B'}));
}

TEST(TwoWordCorrelation, TheListingEndsWhenAGroupAsTallAsTheLastWouldNotFit) {
  // A: 500 rows of words (rows 1 to 501). Next heading row 502; 502 + 501 <= 1024, so B runs:
  // 400 rows (502 to 902). Next heading row 903; 903 + 401 > 1024: the end, although the
  // two-row group for C would have fitted.
  std::vector<std::string> first = Repeat("aaaa", 500);
  for (const auto& w : Repeat("bbbb", 400)) first.push_back(w);
  first.push_back("cccc");
  Listing l(first, {"aaaa", "bbbb", "cccc"}, 1, 1);
  EXPECT_EQ(l.rows, 902);
  EXPECT_EQ(l.left->Trimmed(502), "B");
  EXPECT_EQ(l.left->Trimmed(902), "bbbb");
  EXPECT_EQ(l.letters, (std::vector<int>{'A', 'B'}));

  // After a one-word B group the rule looks for two rows only, so C follows.
  std::vector<std::string> small = Repeat("aaaa", 500);
  small.push_back("bbbb");
  small.push_back("cccc");
  Listing m(small, {"aaaa", "bbbb", "cccc"}, 1, 1);
  EXPECT_EQ(m.rows, 501 + 2 + 2);
  EXPECT_EQ(m.left->Trimmed(504), "C");
}

TEST(TwoWordCorrelation, ExactlyFullTablesEndCleanly) {
  // A group of 1023 words fills rows 1 to 1024 to the last.
  Listing l(Repeat("abcd", 1023), Repeat("area", 1023), 1, 1);
  EXPECT_EQ(l.rows, 1024);
  EXPECT_EQ(l.left->Trimmed(1024), "abcd");
  EXPECT_EQ(l.right->Trimmed(1024), "area");
  // 1022 words: rows 1 to 1023; the next heading row would be 1024, and the end rule stops it.
  Listing m(Repeat("abcd", 1022), Repeat("area", 1022), 1, 1);
  EXPECT_EQ(m.rows, 1023);
}

}  // namespace
}  // namespace gridel::test
