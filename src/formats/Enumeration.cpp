#include "formats/Enumeration.h"

namespace gridel::formats {

namespace {

bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

bool IsMark(char ch) {
  return ch == ',' || ch == '-' || ch == '\'';
}

}  // namespace

int EnumerationLength(std::string_view text) {
  int total = 0;
  size_t i = 0;
  auto blanks = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  blanks();
  for (;;) {
    if (i >= text.size() || !IsDigit(text[i])) return -1;
    int n = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      n = n * 10 + (text[i] - '0');
      if (n > 1000) return -1;
    }
    if (n == 0) return -1;
    total += n;
    blanks();
    if (i == text.size()) return total;
    if (!IsMark(text[i])) return -1;
    ++i;
    blanks();
  }
}

bool IsEnumeration(std::string_view text) {
  return EnumerationLength(text) > 0;
}

std::string AnswerEnumeration(std::string_view answer) {
  std::string out;
  int run = 0, words = 0;
  char mark = ',';
  for (const char ch : answer) {
    if (ch == ' ' || ch == '-') {
      if (run > 0) {
        out += std::to_string(run);
        ++words;
        run = 0;
        mark = ch == '-' ? '-' : ',';
      } else if (ch == '-' && words > 0) {
        mark = '-';
      }
    } else if (ch != '\'') {
      if (run == 0 && words > 0) out += mark;
      ++run;
    }
  }
  if (run > 0) {
    out += std::to_string(run);
    ++words;
  }
  return words > 1 ? out : "";
}

size_t OwnEnumerationAt(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  if (end == 0 || text[end - 1] != ')') return std::string_view::npos;
  const size_t open = text.rfind('(', end - 1);
  if (open == std::string_view::npos || !IsEnumeration(text.substr(open + 1, end - open - 2)))
    return std::string_view::npos;
  size_t at = open;
  while (at > 0 && text[at - 1] == ' ') --at;
  return at;
}

std::string WordBreaks(const Clue& c) {
  return c.enumeration.empty() ? std::to_string(c.slot.length) : c.enumeration;
}

}  // namespace gridel::formats
