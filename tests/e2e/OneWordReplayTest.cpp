// The built binary: a one-word search from the main menu and back to the menu.
#include "support/TestKit.h"

namespace gridel::test {
namespace {

TEST(OneWordReplay, SearchListsTheWordsThenTheMenuOffersThem) {
  TempDir dir;
  fs::create_directories(dir / "words");
  WriteFile(dir / "words" / "4LETTER.WLF",
            Lines({"able", "y", "calm", "rt", "sh", "t", "hat", "oaT", "lt", "ult", "dart"}));
  ReplayRun r = Replay(dir, "1c..t<Enter><snap>q");
  ASSERT_EQ(r.status, 0);

  auto found = r.Snap(0);
  ASSERT_EQ(found.size(), 25u);
  EXPECT_EQ(found[0].substr(0, 70),
            " cart          cast          chat          coat          colt         ");
  EXPECT_EQ(found[1].substr(0, 14), " cult         ");
  EXPECT_NE(found[5].find("│ C │ . │ . │ T │"), std::string::npos);
  EXPECT_EQ(found[24].substr(0, 24), " hit any key to continue");

  // The keys run out in the menu: the last snapshot shows it over the words.
  auto menu = r.Snap(1);
  ASSERT_EQ(menu.size(), 25u);
  EXPECT_EQ(menu[0].substr(0, 10), " cart     ");
  EXPECT_NE(menu[9].find("│ <D> = Display again    │"), std::string::npos);
  EXPECT_NE(menu[10].find("│ <P> = Print            │"), std::string::npos);
  EXPECT_NE(menu[12].find("│ <1> = One word program │"), std::string::npos);
  EXPECT_NE(menu[17].find("└"), std::string::npos);
}

}  // namespace
}  // namespace gridel::test
