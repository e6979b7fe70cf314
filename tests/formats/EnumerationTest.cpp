// Enumerations: read from a clue's text or a file's word breaks, made from an answer as written.
#include <gtest/gtest.h>

#include "formats/Enumeration.h"

namespace gridel::formats {
namespace {

TEST(Enumeration, CountsTheLettersOfWordBreaks) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"7", 7},   {"5,2,3,5", 15}, {"4-5", 9}, {"3, 4", 7},  {" 2'1 ", 3},    {"", -1},
      {"5,", -1}, {",5", -1},      {"0", -1},  {"five", -1}, {"2 words", -1}, {"1001", -1},
  };
  for (const auto& [text, letters] : cases) {
    EXPECT_EQ(EnumerationLength(text), letters) << text;
    EXPECT_EQ(IsEnumeration(text), letters > 0) << text;
  }
}

TEST(Enumeration, ComesFromTheAnswerAsWritten) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"THROW IN THE TOWEL", "5,2,3,5"},
      {"WELL-KNOWN", "4-5"},
      {"SELF - MADE MAN", "4-4,3"},
      {"IT'S", ""},
      {"WORD", ""},
      {"  TWO  WORDS ", "3,5"},
  };
  for (const auto& [answer, breaks] : cases) EXPECT_EQ(AnswerEnumeration(answer), breaks) << answer;
}

TEST(Enumeration, IsFoundAtTheEndOfAClue) {
  const std::vector<std::pair<std::string, size_t>> cases = {
      {"Give up (5,2,3,5)", 7},
      {"Famous (4-5) ", 6},
      {"(7)", 0},
      {"Pair (a, b) of", std::string::npos},
      {"Clue (a, b; c)", std::string::npos},
      {"Year (1999)", std::string::npos},  // longer than any answer
      {"No brackets 5", std::string::npos},
  };
  for (const auto& [clue, at] : cases) EXPECT_EQ(OwnEnumerationAt(clue), at) << clue;
}

}  // namespace
}  // namespace gridel::formats
