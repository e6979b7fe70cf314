// Clue text in the lines of a column: every line fits and is as full as it can be, the words
// come back whole and in order, a long word is broken between characters only, and the work
// grows with the text, not with its square (a 64,000-character word once took 24 s to lay out).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "pages/WrapText.h"

namespace gridel::test {
namespace {

using formats::WrapText;

// A measure of the widths of ASCII letters varied as a font's are ('i' narrow, 'm' wide); a
// string's width is the sum of its bytes' plus, when spread, a little per gap, and every byte
// measured is counted.
struct Measure {
  double spread = 0;
  size_t bytes = 0;
  double operator()(std::string_view s) {
    bytes += s.size();
    double w = 0;
    for (const char ch : s) w += ch == 'i' ? 2 : ch == 'm' ? 7 : (ch & 0x80) ? 1.5 : 4;
    return s.empty() ? 0 : w + spread * static_cast<double>(s.size() - 1);
  }
};

std::string Repeat(std::string_view part, size_t times) {
  std::string s;
  for (size_t i = 0; i < times; ++i) s += part;
  return s;
}

// The bytes of the UTF-8 character that starts with lead.
size_t CharacterLength(char lead) {
  const auto b = static_cast<unsigned char>(lead);
  return b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
}

struct Case {
  const char* name;
  std::string text;
  double width;
  double spread;
  bool unbroken;  // one word: each line but the last full to the next character
};

TEST(WrapText, LinesFitAreFullAndKeepEveryCharacter) {
  const std::vector<Case> cases = {
      {"words", "a clue of several short words that take a few lines", 60, 0, false},
      {"long word among words", "see " + Repeat("mimi", 40) + " then this", 60, 0, false},
      {"unbroken 64,000", Repeat("imx", 21334), 180, 0, true},
      {"spread", Repeat("mix", 3000), 100, 0.3, true},
      {"utf-8", Repeat("\xC3\xA9t\xE2\x80\x99", 500), 30, 0, true},
      {"narrower than a letter", "mmmm mm", 3, 0, false},
      {"empty", "", 50, 0, false},
  };
  for (const Case& c : cases) {
    Measure m{c.spread};
    auto measure = [&m](std::string_view s) { return m(s); };
    const std::vector<std::string> lines = WrapText(measure, c.text, c.width);
    ASSERT_FALSE(lines.empty()) << c.name;
    std::string chars;
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      Measure alone{c.spread};
      const bool oneCharacter = line.size() <= 4 && line.find(' ') == std::string::npos;
      EXPECT_TRUE(alone(line) <= c.width || oneCharacter) << c.name << ": " << line;
      if (!line.empty()) {
        EXPECT_NE(static_cast<unsigned char>(line[0]) & 0xC0, 0x80) << c.name << ": " << line;
      }
      if (c.unbroken && i + 1 < lines.size()) {
        const std::string& next = lines[i + 1];
        EXPECT_GT(alone(line + next.substr(0, CharacterLength(next[0]))), c.width)
            << c.name << ": " << line;
      }
      chars += line;
    }
    std::string without;
    for (const char ch : c.text)
      if (ch != ' ') without += ch;
    std::string noSpaces;
    for (const char ch : chars)
      if (ch != ' ') noSpaces += ch;
    EXPECT_EQ(noSpaces, without) << c.name;
    // Linear: each byte measured a few times at most, however long the word.
    EXPECT_LE(m.bytes, 8 * c.text.size() + 64) << c.name;
  }
}

// Not UTF-8: continuation bytes after a letter, and none before them, are broken into lines
// too, 4 at most taken for one character (the fuzz target found one line of 400 bytes).
TEST(WrapText, BytesThatAreNoUtf8AreBrokenToo) {
  for (const std::string& text : {"i" + Repeat("\xB7", 400), Repeat("\x80", 300)}) {
    Measure m;
    auto measure = [&m](std::string_view s) { return m(s); };
    const std::vector<std::string> lines = WrapText(measure, text, 30);
    std::string all;
    for (const std::string& line : lines) {
      Measure alone;
      EXPECT_TRUE(alone(line) <= 30 || line.size() <= 4) << line.size();
      all += line;
    }
    EXPECT_EQ(all, text);
    EXPECT_GT(lines.size(), 10u);
    EXPECT_LE(m.bytes, 8 * text.size() + 64);
  }
}

}  // namespace
}  // namespace gridel::test
