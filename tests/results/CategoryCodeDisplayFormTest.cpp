// Reading stored entries: the category code from the case marks and the part marks, and the
// display text for the screen and the printer.
#include <random>
#include <string>
#include <vector>

#include "results/StoredWord.h"
#include "shell/TextTable.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

// A letter with the high bit set: the first letter of a later part.
std::string Part(char c) {
  return std::string(1, static_cast<char>(static_cast<unsigned char>(c) | 0x80));
}

bool RefCapital(unsigned char c) {
  return (c & 127) < 91;
}

char RefUpper(unsigned char c) {
  return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
}

// The display form as first written, a string at a time: the reference for the one that adds
// to a buffer.
std::string ReferenceDisplayForm(std::string_view entry) {
  const std::string t = RTrim(entry);
  const int len = static_cast<int>(t.size());
  auto at = [&](int pos) { return static_cast<unsigned char>(t[pos - 1]); };
  // Short entries and the headings and fillers of the two-word listing pass unchanged; a word
  // of three letters (the command line's shortest list) is shown like a longer one.
  const bool threeLetters =
      len == 3 && (at(1) & 127) >= 65 && (at(2) & 127) >= 65 && (at(3) & 127) >= 65;
  if ((len <= 3 && !threeLetters) || at(1) <= 32) return " " + t;

  // The first word ends before the first character below "A": the blank before a suffix.
  int e = 1;
  while (e <= len && at(e) >= 65) ++e;
  // Its third-to-last letter carries the mark of the capitalised categories. A first word of
  // fewer than 3 letters has no such letter and is shown as it is stored.
  const bool capitalised = e - 3 >= 1 && RefCapital(at(e - 3));

  std::string out(1, capitalised ? RefUpper(at(1)) : static_cast<char>(at(1)));
  std::string suffix;
  for (int f = 2; f <= len; ++f) {
    const unsigned char c = at(f);
    if (c == '+' || c == '-') {
      const std::string rest = f + 2 <= len ? t.substr(static_cast<size_t>(f) + 1) : "";
      if (rest > " ") {
        for (unsigned char s : t.substr(static_cast<size_t>(f) - 2)) suffix += RefUpper(s);
      }
      break;
    }
    if (c <= 64) continue;
    if (c > 192) {
      const unsigned char letter = c & 127;
      if (capitalised) {
        out += ' ';
        out += RefUpper(letter);
      } else {
        out += '-';
        out += static_cast<char>(letter);
      }
      continue;
    }
    out += static_cast<char>(c | 32);
  }
  return " " + out + suffix;
}

constexpr int kNoCode = -1;

struct Case {
  std::string entry;
  int L;
  int code;
  std::string shown;
};

std::vector<Case> Cases() {
  const std::string pad(16, ' ');
  auto padded = [&](const std::string& s) { return (s + pad).substr(0, 16); };
  return {
      // Plain words and the categories of the case marks.
      {"able", 4, 0, " able"},
      {"catS", 4, 1, " cats"},
      {"touR", 4, 1, " tour"},
      {"agaPe", 5, 2, " agape"},
      {"abCD", 4, 3, " abcd"},
      {"paRIs", 5, 6, " Paris"},
      {"paris", 5, 0, " paris"},
      {"PARIS", 5, 7, " Paris"},
      {"mArs", 4, 4, " Mars"},
      {"zEuS", 4, 5, " Zeus"},
      {"gEUS", 4, 7, " Geus"},
      {padded("paRIs"), 5, 6, " Paris"},
      // Multi-part words: a hyphen in ordinary words, a blank and a capital in capitalised ones.
      {"ice" + Part('c') + "ap", 6, 8, " ice-cap"},
      {"new" + Part('y') + "ORk", 7, 6, " New York"},
      // The blank goes before the marked letter: a mark on the w splits the word there.
      {"ne" + Part('w') + "yORk", 7, 6, " Ne Wyork"},
      {"el" + Part('p') + "ASo", 6, 6, " El Paso"},
      {"ice" + Part('c') + "apS", 7, 1, " ice-caps"},
      {padded("new" + Part('y') + "ORk"), 7, 6, " New York"},
      // A mark on the first letter is not a part mark.
      {Part('a') + "ble", 4, 0, " " + Part('a') + "ble"},
      // Anagram suffixes: kept from the blank before the sign, folded to upper case.
      {padded("rate + T"), 4, 0, " rate + T"},
      {padded("arty - Y"), 4, 0, " arty - Y"},
      {"ante + xy", 4, 0, " ante + XY"},
      {"paRIs - e", 5, 6, " Paris - E"},
      // A sign with nothing after it ends the word without a suffix.
      {"rate +", 4, 0, " rate"},
      {"rate + ", 4, 0, " rate"},
      // Short entries, and the headings and fillers of the two-word listing, stay as they are
      // (no category is asked of the latter: kNoCode); three letters are a word of the
      // three-letter list (CAT: code 7, capitalised).
      {"", 4, 0, " "},
      {"ab", 4, 0, " ab"},
      {"CAT", 3, 7, " Cat"},
      {"   T    ", 4, kNoCode, "    T"},
      {" :", 4, kNoCode, "  :"},
      {" A      ", 4, kNoCode, "  A"},
  };
}

TEST(StoredWord, CategoryCodeAndDisplayForm) {
  for (const Case& c : Cases()) {
    if (c.code != kNoCode) {
      EXPECT_EQ(CategoryCode(c.entry, c.L), c.code) << '"' << c.entry << "\" L=" << c.L;
    }
    EXPECT_EQ(DisplayForm(c.entry), c.shown) << '"' << c.entry << '"';
  }
}

TEST(StoredWord, CategoryCodeNeverReadsPastTheEntryOrBeforeIt) {
  struct Short {
    std::string entry;
    int L;
    int code;
  };
  const std::vector<Short> cases = {
      // Shorter than L: the capitals are not looked at; part marks only among its letters.
      {"CAT", 4, 0},
      {"c" + Part('a') + "t", 4, 8},
      {"", 4, 0},
      // L of 0 looks at nothing.
      {"CATS", 0, 0},
      {"c" + Part('a') + "ts", 0, 0},
      // L below 3: only the letters from position 1 count.
      {"aB", 2, 1},
      {"Ab", 2, 2},
      {"A", 1, 1},
      // The code looks at the first L characters, not at the end of a longer entry.
      {"cats    ", 4, 0},
      {"catS + E", 4, 1},
  };
  for (const Short& c : cases)
    EXPECT_EQ(CategoryCode(c.entry, c.L), c.code) << '"' << c.entry << "\" L=" << c.L;
}

TEST(StoredWord, DisplayFormOfAFirstWordShorterThanThreeLetters) {
  // No letter before the entry is read: the word is shown as stored, not capitalised.
  EXPECT_EQ(DisplayForm("ab + C"), " ab + C");
  EXPECT_EQ(DisplayForm("Xy + Z"), " Xy + Z");
  EXPECT_EQ(DisplayForm("aB - cd"), " ab - CD");
  // A first character below "A" ends the first word at once.
  EXPECT_EQ(DisplayForm("1abc"), " 1abc");
}

TEST(StoredWord, DisplayFormOfThreeLetterWords) {
  EXPECT_EQ(DisplayForm("AAr"), " Aar");  // a name: code 5
  EXPECT_EQ(DisplayForm("caT"), " cat");
  EXPECT_EQ(DisplayForm("cwm"), " cwm");
  EXPECT_EQ(DisplayForm("Rio"), " Rio");
  EXPECT_EQ(DisplayForm(": :"), " : :");  // a filler of the two-word listing
  EXPECT_EQ(DisplayForm("ab"), " ab");
}

TEST(StoredWord, DisplayFormAddedInPlaceAgreesWithTheReference) {
  std::mt19937 rng(5);
  const std::string alphabet = "abcxyzABCXYZ+- .:1";
  for (int i = 0; i < 20000; ++i) {
    std::string entry;
    for (int k = std::uniform_int_distribution<int>(0, 20)(rng); k > 0; --k) {
      char c = alphabet[rng() % alphabet.size()];
      if (rng() % 6 == 0) c = static_cast<char>(static_cast<unsigned char>(c) | 0x80);
      entry += c;
    }
    if (rng() % 3 == 0) entry += " + RT";
    ASSERT_EQ(DisplayForm(entry), ReferenceDisplayForm(entry)) << '"' << entry << '"';
    std::string out = "x";
    AppendDisplayForm(out, entry, false);
    ASSERT_EQ(out, "x" + ReferenceDisplayForm(entry).substr(1));
  }
}

}  // namespace
}  // namespace gridel::test
