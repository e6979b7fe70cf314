#include "wordlists/ListScores.h"

#include <fstream>
#include <iterator>

#include "console/Ascii.h"
#include "console/DosError.h"
#include "console/Files.h"
#include "wordlists/BuiltinLists.h"
#include "wordlists/ListFormat.h"

namespace gridel {

namespace fs = std::filesystem;

namespace {

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string ScoreFileBeside(const fs::path& list, std::string& name) {
  std::error_code ec;
  fs::path wanted = list.filename();
  wanted.replace_extension(".SCO");
  const std::string upper = UpperAscii(wanted.string());
  for (fs::directory_iterator it(list.parent_path(), ec), end; !ec && it != end; it.increment(ec))
    if (UpperAscii(it->path().filename().string()) == upper && it->is_regular_file(ec)) {
      name = it->path().filename().string();
      return FileBytes(it->path());
    }
  name = wanted.string();
  return {};
}

ListScores LoadListScores(const Files& files, const std::string& listName, int n) {
  ListScores out;
  std::string list, scores;
  std::error_code ec;
  fs::path path;
  try {
    path = files.Resolve(listName);
  } catch (const DosError&) {
  }
  const std::string base = UpperAscii(fs::path(listName.substr(listName.find(':') + 1)).string());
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
  ForEachListWord(list, n, [&](std::string_view word, size_t line) {
    out.byWord.emplace(word, ScoreOf(out.table, line));
  });
  return out;
}

}  // namespace gridel
