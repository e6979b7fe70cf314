// The built binary: a one-word search, then the result commands of the main menu on its words.
#include "support/TestKit.h"

namespace gridel::test {
namespace {

std::string Zone(const std::string& shown) {
  return shown + std::string(14 - shown.size(), ' ');
}

TEST(ResultCommandsReplay, CategoriesSavePrintAndDisplayAfterASearch) {
  TempDir dir;
  fs::create_directories(dir / "words");
  // Ordinary, foreign, proper name, plural, and an ordinary word with two capitals at its end.
  WriteFile(dir / "words" / "4LETTER.WLF", Lines({"cart", "caSt", "cHat", "coaT", "cuLT"}));
  ReplayRun r = Replay(dir, "1c..t<Enter>qC<snap>qSres<Enter>PD<snap>");
  ASSERT_EQ(r.status, 0);

  auto groups = r.Snap(0);
  ASSERT_EQ(groups.size(), 25u);
  const std::string line28 = [] {
    std::string s;
    for (int i = 0; i < 28; ++i) s += "─";
    return s;
  }();
  const std::string k6(6, ' ');
  EXPECT_EQ(groups[0], line28 + k6 + "   plural   " + k6 + line28);
  EXPECT_EQ(RTrim(groups[1]), " coat");
  EXPECT_EQ(groups[2], line28 + k6 + "Proper Name " + k6 + line28);
  EXPECT_EQ(RTrim(groups[3]), " Chat");
  EXPECT_EQ(groups[4], line28 + k6 + "  foreign   " + k6 + line28);
  EXPECT_EQ(RTrim(groups[5]), " cast");
  EXPECT_EQ(groups[6], line28 + "     STANDARD/other     " + line28);
  EXPECT_EQ(RTrim(groups[7]), Zone(" cart") + " cult");
  EXPECT_EQ(RTrim(groups[24]), "no more hit any key to continue");

  EXPECT_EQ(ReadFile(dir / "res.SEQ"), Lines({"cart", "caSt", "cHat", "coaT", "cuLT"}));
  EXPECT_EQ(ReadFile(dir / "printer.out"),
            Zone(" cart") + Zone(" cast") + Zone(" Chat") + Zone(" coat") + " cult\r\n\r\n");

  // <D>: the words again on row 1, no pause, the menu box over the screen below them.
  auto again = r.Snap(1);
  ASSERT_EQ(again.size(), 25u);
  EXPECT_EQ(RTrim(again[0]),
            Zone(" cart") + Zone(" cast") + Zone(" Chat") + Zone(" coat") + " cult");
  EXPECT_NE(again[9].find("│ <D> = Display again    │"), std::string::npos);
  EXPECT_EQ(RTrim(again[24]), "");
}

}  // namespace
}  // namespace gridel::test
