// Key scripts and the code page 437 glyph table.
#include <gtest/gtest.h>

#include "console/Cp437.h"
#include "console/Keys.h"

namespace gridel {
namespace {

std::vector<KeyCode> KeysOf(const std::string& script) {
  std::vector<KeyCode> keys;
  for (const auto& s : ParseKeyScript(script)) keys.push_back(s.snap ? 0xFFFF : s.key);
  return keys;
}

TEST(KeyScript, CharactersAndNamedKeys) {
  EXPECT_EQ(KeysOf("aA \r\n<Enter>"), (std::vector<KeyCode>{97, 65, 32, 13}));
  EXPECT_EQ(KeysOf("<esc><TAB><BkSp><lt><snap>"), (std::vector<KeyCode>{27, 9, 8, '<', 0xFFFF}));
  EXPECT_EQ(KeysOf("<F1><F10><Shift+F7><Ctrl+F1><Ins><Del>"),
            (std::vector<KeyCode>{15104, 17408, 23040, 24064, 20992, 21248}));
  EXPECT_EQ(
      KeysOf("<Up><Down><Left><Right><PgUp><PgDn><Home><End><Ctrl+Home><Ctrl+End>"),
      (std::vector<KeyCode>{18432, 20480, 19200, 19712, 18688, 20736, 18176, 20224, 30464, 29952}));
  EXPECT_EQ(KeysOf("<Ctrl+S><ctrl+q><Ctrl+P><Ctrl+X><Ctrl+C>"),
            (std::vector<KeyCode>{19, 17, 16, 24, 3}));
  EXPECT_EQ(KeysOf("é"), (std::vector<KeyCode>{130}));
}

TEST(KeyScript, ErrorsNameTheBadPart) {
  EXPECT_THROW(ParseKeyScript("<Nope>"), std::invalid_argument);
  EXPECT_THROW(ParseKeyScript("<Enter"), std::invalid_argument);
  EXPECT_THROW(ParseKeyScript("\xff"), std::invalid_argument);
  EXPECT_THROW(ParseKeyScript("€"), std::invalid_argument);  // no code page 437 code
}

TEST(Cp437, GlyphsOfTheCodesTheProgramDraws) {
  struct {
    uint8_t code;
    char32_t glyph;
  } cases[] = {{0, U' '},        {'A', U'A'},      {16, U'\u25BA'},  {24, U'\u2191'},
               {25, U'\u2193'},  {26, U'\u2192'},  {27, U'\u2190'},  {176, U'\u2591'},
               {179, U'\u2502'}, {196, U'\u2500'}, {197, U'\u253C'}, {218, U'\u250C'},
               {219, U'\u2588'}, {220, U'\u2584'}, {223, U'\u2580'}, {245, U'\u2321'},
               {130, U'\u00E9'}};
  for (const auto& c : cases) EXPECT_EQ(Cp437ToUnicode(c.code), c.glyph) << int(c.code);
  // Every code has a glyph and the table is a bijection on codes 1 to 255.
  for (int i = 1; i < 256; ++i) {
    auto back = UnicodeToCp437(Cp437ToUnicode(static_cast<uint8_t>(i)));
    ASSERT_TRUE(back.has_value()) << i;
    EXPECT_EQ(*back, i);
  }
  EXPECT_FALSE(UnicodeToCp437(U'\u20AC').has_value());
  EXPECT_EQ(Cp437ToUtf8("a\xc4"), "a\u2500");
}

}  // namespace
}  // namespace gridel
