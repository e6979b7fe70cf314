#include "wordlists/WordClasses.h"

#include <map>
#include <utility>

#include "console/Ascii.h"
#include "console/TextLines.h"

namespace gridel {

// The class list built in from data/wordlists/CLASSES.TXT (empty if the build had none).
std::string_view EmbeddedClassText();

namespace {

std::optional<WordClasses> ClassNamed(std::string_view name) {
  if (name == "contractions") return kContractions;
  if (name == "acronyms") return kAcronyms;
  return std::nullopt;
}

// "isNT" -> stored bytes; "new_yORk" marks the part's first letter.
std::string StoredOf(std::string_view notation) {
  std::string stored;
  bool mark = false;
  for (char c : notation) {
    if (c == '_') {
      mark = true;
      continue;
    }
    stored += static_cast<char>(mark ? static_cast<unsigned char>(c) | 128 : c);
    mark = false;
  }
  return stored;
}

using Table = std::map<std::pair<WordClasses, int>, std::vector<ClassEntry>>;

// Every entry of the class list, filed under each set of classes that takes it in.
Table ReadTable() {
  Table table;
  for (const Line& line : LinesOf(EmbeddedClassText())) {
    const std::string_view t = line.text;
    const size_t a = t.find('\t'), b = t.find('\t', a == t.npos ? a : a + 1);
    if (b == t.npos) continue;
    const auto cls = ClassNamed(t.substr(0, a));
    if (!cls) continue;
    ClassEntry e{StoredOf(t.substr(a + 1, b - a - 1)), 0};
    for (char c : t.substr(b + 1))
      if (c >= '0' && c <= '9') e.score = e.score * 10 + (c - '0');
    const int n = static_cast<int>(e.stored.size());
    for (WordClasses set = 1; set <= (kContractions | kAcronyms); ++set)
      if (set & *cls) table[{set, n}].push_back(e);
  }
  return table;
}

}  // namespace

std::optional<WordClasses> ParseWordClasses(std::string_view list) {
  WordClasses classes = 0;
  for (size_t from = 0; from <= list.size();) {
    size_t comma = list.find(',', from);
    if (comma == std::string_view::npos) comma = list.size();
    const auto cls = ClassNamed(list.substr(from, comma - from));
    if (!cls) return std::nullopt;
    classes |= *cls;
    from = comma + 1;
  }
  return classes;
}

const std::vector<ClassEntry>& ClassEntries(WordClasses classes, int n) {
  static const Table table = ReadTable();
  static const std::vector<ClassEntry> none;
  const auto it = table.find({classes, n});
  return it == table.end() ? none : it->second;
}

bool FitsPattern(std::string_view stored, std::string_view pattern) {
  if (stored.size() != pattern.size()) return false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char want = UpperAscii(pattern[i]);
    if (want >= 'A' && want <= 'Z' &&
        UpperAscii(static_cast<char>(static_cast<unsigned char>(stored[i]) & 127)) != want)
      return false;
  }
  return true;
}

}  // namespace gridel
