// Number entry: one or two digits, or a navigation key.
#include "shell/ReadSmallNumber.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

TEST(ReadSmallNumber, Cases) {
  struct Case {
    const char* keys;
    int value;
    const char* echo;  // what stands at columns 10 and 11 afterwards
  } cases[] = {
      {"5", 5, "5 "},          {"12", 12, "12"},        {"29", 29, "29"},
      {"1<BkSp>", 0, "  "},    {"1<Esc>", 0, "  "},     {"3", 0, "  "},
      {"0", 0, "  "},          {"<Enter>", 0, "  "},    {"q", 0, "  "},
      {"<Esc>", 27, "  "},     {"a", 'A', "  "},        {"F", 'F', "  "},
      {"<Up>", 18432, "  "},   {"<Down>", 20480, "  "}, {"1x<Left>7", 17, "17"},
      {"2<Enter>0", 20, "20"},
  };
  for (const auto& c : cases) {
    World w(c.keys);
    w.g.screen.Locate(4, 10);
    int v = -1;
    w.Run([&] { v = ReadSmallNumber(w.g); });
    EXPECT_EQ(v, c.value) << c.keys;
    EXPECT_EQ(w.Text(4, 10, 2), c.echo) << c.keys;
    EXPECT_TRUE(w.g.screen.CursorVisible()) << c.keys;
  }
}

TEST(ReadSmallNumber, HotKeysStayAvailable) {
  World w("<F10>able<Enter>7");
  int v = -1;
  w.Run([&] { v = ReadSmallNumber(w.g); });
  EXPECT_EQ(v, 7);
  EXPECT_EQ(ReadFile(w.words() / "4LETTER.WLF"), "able\r\n");
}

}  // namespace
}  // namespace gridel::test
