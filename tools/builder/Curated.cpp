#include "builder/Curated.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "builder/Entry.h"
#include "builder/Lines.h"

namespace gridel::builder {

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot read");
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) throw std::runtime_error(file.string() + ": cannot read");
  return s.str();
}

}  // namespace

std::vector<std::string> ReadCuratedList(const fs::path& file) {
  const std::string text = ReadText(file);
  std::vector<std::string> out;
  std::u32string scratch;
  for (const Line& line : LinesOf(text)) {
    if (!DecodeUtf8(line.text, scratch))
      throw std::runtime_error(file.string() + ":" + std::to_string(line.number) +
                               ": invalid UTF-8");
    const size_t first = line.text.find_first_not_of(" \t");
    if (first == std::string_view::npos || line.text[first] == '#') continue;
    out.emplace_back(line.text.substr(first));
    while (!out.back().empty() && (out.back().back() == ' ' || out.back().back() == '\t'))
      out.back().pop_back();
  }
  return out;
}

std::unordered_set<std::string> ReadThesaurusHeadwords(const fs::path& file) {
  const std::string text = ReadText(file);
  std::unordered_set<std::string> keys;
  int meaningsLeft = 0;
  bool first = true;
  for (const Line& line : LinesOf(text)) {
    if (first) {  // the encoding
      first = false;
      continue;
    }
    if (meaningsLeft > 0) {
      --meaningsLeft;
      continue;
    }
    const size_t bar = line.text.rfind('|');
    if (bar == std::string_view::npos || bar + 1 >= line.text.size())
      throw std::runtime_error(file.string() + ":" + std::to_string(line.number) +
                               ": not a thesaurus headword line");
    const std::string_view count = line.text.substr(bar + 1);
    if (count.size() > 4 || count.find_first_not_of("0123456789") != std::string_view::npos)
      throw std::runtime_error(file.string() + ":" + std::to_string(line.number) +
                               ": not a thesaurus headword line");
    meaningsLeft = std::stoi(std::string(count));
    Entry e;
    if (ParseEntry(line.text.substr(0, bar), e) == Skip::None) keys.insert(e.key);
  }
  return keys;
}

CuratedLists ReadCuratedDirectory(const fs::path& dir) {
  CuratedLists lists;
  lists.phrases = ReadCuratedList(dir / "phrases.txt");
  for (std::string& w : ReadCuratedList(dir / "clipped.txt")) lists.clipped.insert(std::move(w));
  for (const std::string& w : ReadCuratedList(dir / "offensive.txt")) {
    Entry e;
    if (ParseEntry(w, e) == Skip::None) lists.offensive.insert(e.letters);
  }
  return lists;
}

bool IsBlocked(const std::unordered_set<std::string>& offensive, const std::string& letters) {
  if (offensive.count(letters)) return true;
  return letters.size() > 1 && letters.back() == 's' &&
         offensive.count(letters.substr(0, letters.size() - 1));
}

}  // namespace gridel::builder
