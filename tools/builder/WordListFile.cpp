#include "builder/WordListFile.h"

#include <algorithm>
#include <cctype>

#include "console/Ascii.h"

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

ScoredText CompressScored(std::vector<std::pair<std::string, int>> words) {
  std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return StoredLess(a.first, b.first);
    return a.second > b.second;  // the best score of a word first
  });
  ScoredText out;
  std::string_view previous;
  bool first = true;
  for (const auto& [w, score] : words) {
    if (!first && previous == w) continue;  // a duplicate keeps its best score
    size_t shared = 0;
    if (previous.size() == w.size())
      while (shared < w.size() && previous[shared] == w[shared]) ++shared;
    out.text.append(w, shared);
    out.text += "\r\n";
    out.scores.push_back(static_cast<uint8_t>(std::clamp(score, 0, 100)));
    previous = w;
    first = false;
  }
  return out;
}

std::string CompressWords(std::vector<std::string> words) {
  std::vector<std::pair<std::string, int>> scored;
  scored.reserve(words.size());
  for (std::string& w : words) scored.emplace_back(std::move(w), 0);
  return CompressScored(std::move(scored)).text;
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
  return UpperAscii(name.substr(i)) == "LETTER.WLF" ? n : 0;
}

}  // namespace gridel::builder
