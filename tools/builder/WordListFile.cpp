#include "builder/WordListFile.h"

#include <algorithm>
#include <cctype>

namespace gridel::builder {

namespace {

unsigned char Folded(char c) {
  return static_cast<unsigned char>(c) & 95;
}

}  // namespace

bool StoredLess(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (Folded(a[i]) != Folded(b[i])) return Folded(a[i]) < Folded(b[i]);
  if (a.size() != b.size()) return a.size() < b.size();
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

std::string CompressWords(std::vector<std::string> words) {
  std::sort(words.begin(), words.end(),
            [](const std::string& a, const std::string& b) { return StoredLess(a, b); });
  words.erase(std::unique(words.begin(), words.end()), words.end());
  std::string text;
  std::string_view previous;
  for (const std::string& w : words) {
    size_t shared = 0;
    if (previous.size() == w.size())
      while (shared < w.size() && previous[shared] == w[shared]) ++shared;
    text.append(w, shared);
    text += "\r\n";
    previous = w;
  }
  return text;
}

Expanded ExpandWords(std::string_view text, int n) {
  Expanded out;
  std::string word;
  size_t pos = 0;
  int lineNo = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    std::string_view line = text.substr(pos, end == std::string_view::npos ? text.npos : end - pos);
    pos = end == std::string_view::npos ? text.size() : end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) {
      out.endedEarly = pos < text.size();
      break;
    }
    const int k = static_cast<int>(line.size());
    if (k > n)
      throw FormatError(lineNo, "line of " + std::to_string(k) + " characters in a list of " +
                                    std::to_string(n) + "-letter words");
    if (word.empty() && k < n) throw FormatError(lineNo, "the first line is not a whole word");
    word = word.substr(0, n - k);
    word.append(line);
    out.words.push_back(word);
  }
  return out;
}

std::string WordListName(int n) {
  return std::to_string(n) + "LETTER.WLF";
}

int LengthOfName(std::string_view name) {
  size_t i = 0;
  int n = 0;
  while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])) && i < 3)
    n = n * 10 + (name[i++] - '0');
  if (i == 0) return 0;
  std::string rest;
  for (size_t j = i; j < name.size(); ++j)
    rest += static_cast<char>(std::toupper(static_cast<unsigned char>(name[j])));
  return rest == "LETTER.WLF" ? n : 0;
}

}  // namespace gridel::builder
