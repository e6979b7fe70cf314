/*
 * Finds, reads and extends the user's own word lists, plain text files in one data folder.
 * ReadWordSet passes a file's text to AddWordLines, which brings the words to one spelling;
 * AppendWord writes its word as given and leaves that to the next reading.
 */
#include "frame/FillLists.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "console/Ascii.h"
#include "console/InputFile.h"
#include "console/TextLines.h"

namespace gridel {

namespace fs = std::filesystem;

fs::path UserDataDir() {
  // A variable that is set but empty counts as missing; with neither usable, the folder lies under
  // the current one.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  const fs::path base = xdg && *xdg     ? fs::path(xdg)
                        : home && *home ? fs::path(home) / ".local" / "share"
                                        : fs::path(".");
  return base / "gridel";
}

fs::path NeverUsePath() {
  return UserDataDir() / "never-use.txt";
}

fs::path PreferredPath() {
  return UserDataDir() / "preferred.txt";
}

void AddWordLines(std::unordered_set<std::string>& words, std::string_view text) {
  for (const Line& read : LinesOf(text)) {
    const std::string_view line = read.text;
    if (line.empty() || line.front() == '#') continue;
    std::string word;
    bool good = true;
    for (char c : line) {
      if (c == '-' || c == '\'' || c == ' ' || c == '\t' || c == '\r') continue;
      if (!IsAsciiLetter(c)) {
        // One foreign character drops the whole line: "ab-c's" gives ABCS, "abc1" gives nothing.
        good = false;
        break;
      }
      word += static_cast<char>(c & ~32);
    }
    if (good && !word.empty()) words.insert(word);
  }
}

std::optional<std::unordered_set<std::string>> ReadWordSet(const fs::path& path) {
  std::unordered_set<std::string> words;
  std::error_code ec;
  if (!fs::exists(path, ec)) return words;
  // A regular file of bounded size, as every input read whole.
  std::string problem;
  const auto text = ReadInputFile(path, kMaxListInput, problem);
  if (!text) return std::nullopt;
  AddWordLines(words, *text);
  return words;
}

bool AppendWord(const fs::path& path, std::string_view word) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  // A last line without its line feed is ended first.
  bool ended = true;
  // Opened at its end, so tellg gives the size; a missing or empty file needs no line feed first.
  if (std::ifstream in(path, std::ios::binary | std::ios::ate); in && in.tellg() > 0) {
    in.seekg(-1, std::ios::end);
    ended = in.get() == '\n';
  }
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) return false;
  if (!ended) out << '\n';
  out << word << '\n';
  // Closed before the test, so that a write failing at the last flush is reported too.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace gridel
