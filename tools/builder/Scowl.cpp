#include "builder/Scowl.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "builder/Entry.h"
#include "builder/Lines.h"

namespace gridel::builder {

namespace fs = std::filesystem;

namespace {

struct ClassName {
  const char* name;
  ScowlClass cls;
};
const ClassName kClasses[] = {
    {"words", ScowlClass::Words},
    {"upper", ScowlClass::Upper},
    {"proper-names", ScowlClass::ProperNames},
    {"abbreviations", ScowlClass::Abbreviations},
    {"contractions", ScowlClass::Contractions},
};

// "english-words.35" -> Words, 35; false for the other spellings and files.
bool ParseName(const std::string& name, ScowlClass& cls, int& size, int& variant, bool& british) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot + 3 != name.size() || !std::isdigit(name[dot + 1]) ||
      !std::isdigit(name[dot + 2]))
    return false;
  size = std::stoi(name.substr(dot + 1));
  const std::string stem = name.substr(0, dot);
  if (stem == "special-roman-numerals") {
    cls = ScowlClass::RomanNumerals;
    return true;
  }
  variant = 0;
  const char* const spellings[] = {"english-", "british-", "british_variant_1-",
                                   "british_variant_2-"};
  for (int at = 0; at < 4; ++at) {
    const char* spelling = spellings[at];
    if (stem.rfind(spelling, 0) != 0) continue;
    variant = at < 2 ? 0 : at - 1;
    british = at > 0;
    const std::string rest = stem.substr(std::string_view(spelling).size());
    for (const ClassName& c : kClasses)
      if (rest == c.name) {
        cls = c.cls;
        return true;
      }
  }
  return false;
}

}  // namespace

std::vector<ScowlEntry> ReadScowl(const fs::path& dir, int maxSize) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) throw std::runtime_error(dir.string() + ": not a directory");
  std::vector<std::pair<std::string, fs::path>> files;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    files.emplace_back(it->path().filename().string(), it->path());
  if (ec) throw std::runtime_error(dir.string() + ": cannot read the directory: " + ec.message());
  std::sort(files.begin(), files.end());  // the same order on every machine

  std::vector<ScowlEntry> out;
  bool anyWords = false;
  std::u32string scratch;
  for (const auto& [name, path] : files) {
    ScowlClass cls;
    int size = 0, variant = 0;
    bool british = false;
    if (!ParseName(name, cls, size, variant, british)) continue;
    const bool kept =
        cls == ScowlClass::Words || cls == ScowlClass::Upper || cls == ScowlClass::ProperNames;
    if (kept && size > maxSize) continue;
    anyWords = anyWords || cls == ScowlClass::Words;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    if (!in || in.bad()) throw std::runtime_error(path.string() + ": cannot read");
    const std::string text = s.str();
    for (const Line& read : LinesOf(text)) {
      std::string line(read.text);
      if (!DecodeUtf8(line, scratch))
        throw std::runtime_error(path.string() + ":" + std::to_string(read.number) +
                                 ": invalid UTF-8");
      if (!line.empty()) out.push_back({std::move(line), cls, size, variant, british});
    }
  }
  if (!anyWords)
    throw std::runtime_error(dir.string() + ": no SCOWL word lists (english-words.10 ...)");
  return out;
}

int ScoreOfSize(int size) {
  static const int kSizes[][2] = {{10, 100}, {20, 90}, {35, 80}, {40, 75}, {50, 65},
                                  {55, 60},  {60, 55}, {70, 45}, {80, 25}, {95, 5}};
  for (const auto& [s, score] : kSizes)
    if (size <= s) return score;
  return 0;
}

}  // namespace gridel::builder
