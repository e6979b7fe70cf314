#include "wordlists/ListScores.h"

#include <fstream>
#include <iterator>

#include "console/DosError.h"
#include "console/Files.h"
#include "wordlists/BuiltinLists.h"

namespace gridel {

namespace fs = std::filesystem;

namespace {

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}

// The score file beside a list on disk, any case of its name; empty when there is none.
std::string ScoreFileBeside(const fs::path& list, std::string& name) {
  std::error_code ec;
  fs::path wanted = list.filename();
  wanted.replace_extension(".SCO");
  const std::string upper = Upper(wanted.string());
  for (fs::directory_iterator it(list.parent_path(), ec), end; !ec && it != end; it.increment(ec))
    if (Upper(it->path().filename().string()) == upper && it->is_regular_file(ec)) {
      name = it->path().filename().string();
      return FileBytes(it->path());
    }
  name = wanted.string();
  return {};
}

}  // namespace

ListScores LoadListScores(const Files& files, const std::string& listName, int n) {
  ListScores out;
  std::string list, scores;
  std::error_code ec;
  fs::path path;
  try {
    path = files.Resolve(listName);
  } catch (const DosError&) {
  }
  const std::string base = Upper(fs::path(listName.substr(listName.find(':') + 1)).string());
  if (!path.empty() && fs::is_regular_file(path, ec)) {
    list = FileBytes(path);
    scores = ScoreFileBeside(path, out.scoreFile);
  } else if (auto builtIn = BuiltinWordList(base)) {
    list = std::string(*builtIn);
    fs::path sco = base;
    out.scoreFile = sco.replace_extension(".SCO").string();
    if (auto s = BuiltinWordList(out.scoreFile)) scores = std::string(*s);
  }
  out.table = ReadScores(list, scores);
  // The words line by line, as the scan puts them together.
  const auto len = static_cast<size_t>(n);
  std::string word(len, ' ');
  bool started = false;
  size_t index = 0;
  for (size_t pos = 0; pos < list.size(); ++index) {
    size_t end = list.find('\n', pos);
    if (end == std::string::npos) end = list.size();
    std::string_view line(list.data() + pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) break;
    if (line.size() > len) line.remove_prefix(line.size() - len);
    if (line.size() == len) started = true;
    if (!started) continue;
    std::copy(line.begin(), line.end(), word.begin() + static_cast<long>(len - line.size()));
    out.byWord.emplace(word, ScoreOf(out.table, index));
  }
  return out;
}

}  // namespace gridel
