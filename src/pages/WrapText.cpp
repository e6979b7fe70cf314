#include "pages/WrapText.h"

namespace gridel::formats {

namespace {

// The byte after the UTF-8 character that starts at at: its lead byte and the continuation
// bytes after it, 4 bytes at most (stray continuation bytes make characters of their own).
size_t NextCharacter(std::string_view s, size_t at) {
  size_t end = at + 1;
  while (end < s.size() && end - at < 4 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
    ++end;
  return end;
}

// Breaks a word wider than width into lines, leaving its last part (which fits) in word. The
// characters' own widths pick each cut; the line is then measured whole and shortened while it
// is still too wide, since a whole string need not measure the sum of its characters.
void BreakLongWord(const MeasureText& measure, std::string& word, double width,
                   std::vector<std::string>& lines) {
  const std::string_view w = word;
  size_t start = 0;
  while (start < w.size()) {
    std::vector<size_t> ends;  // ends of the characters on this line
    double sum = 0;
    for (size_t at = start; at < w.size();) {
      const size_t end = NextCharacter(w, at);
      sum += measure(w.substr(at, end - at));
      if (!ends.empty() && sum > width) break;
      ends.push_back(end);
      at = end;
    }
    while (ends.size() > 1 && measure(w.substr(start, ends.back() - start)) > width)
      ends.pop_back();
    if (ends.back() >= w.size()) break;
    lines.emplace_back(w.substr(start, ends.back() - start));
    start = ends.back();
  }
  word.erase(0, start);
}

}  // namespace

std::vector<std::string> WrapText(const MeasureText& measure, std::string_view text, double width) {
  std::vector<std::string> lines;
  std::string line, word;
  auto flushWord = [&] {
    if (word.empty()) return;
    const std::string joined = line.empty() ? word : line + " " + word;
    if (measure(joined) <= width) {
      line = joined;
    } else {
      if (!line.empty()) lines.push_back(line);
      if (measure(word) > width) BreakLongWord(measure, word, width, lines);
      line = word;
    }
    word.clear();
  };
  for (const char ch : text) {
    if (ch == ' ')
      flushWord();
    else
      word += ch;
  }
  flushWord();
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace gridel::formats
