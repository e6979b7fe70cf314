#include "wordlists/ListText.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "console/DosError.h"
#include "wordlists/BuiltinLists.h"
#include "wordlists/ListScores.h"
#include "wordlists/WordClasses.h"

namespace gridel {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> DiskBytes(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DosError{ErrorCode::PermissionDenied};
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw DosError{ErrorCode::DeviceIo};
  return bytes;
}

}  // namespace

std::optional<ListText> ReadListText(const ListSource& src, int n) {
  const std::string base = std::to_string(n) + "LETTER";
  Files& files = src.files;
  ListText list;
  list.name = src.Name(n);
  // Opening it through the file layer tells whether the list exists and, when it is not on
  // disk, whether the built-in one stands in for it.
  files.Abandon(kListChannel);
  try {
    files.Open(kListChannel, list.name, OpenMode::Input);
  } catch (const DosError& e) {
    if (e.code == ErrorCode::FileNotFound || e.code == ErrorCode::PathNotFound) return std::nullopt;
    throw;
  }
  files.Close(kListChannel);
  const fs::path path = files.Resolve(list.name);
  std::string scoreBytes;
  if (auto bytes = DiskBytes(path)) {
    list.text = std::move(*bytes);
    // Found as the searches find it, so that a fill and a search score a word alike.
    std::string scoreName;
    scoreBytes = ScoreFileBeside(path, scoreName);
  } else {
    const auto text = BuiltinWordList(base + ".WLF");
    if (!text) return std::nullopt;
    list.text = std::string(*text);
    if (const auto s = BuiltinWordList(base + ".SCO")) scoreBytes = std::string(*s);
  }
  list.scores = ReadScores(list.text, scoreBytes);
  AddClassEntries(list, src.classes, n);
  return list;
}

void AddClassEntries(ListText& list, unsigned classes, int n) {
  const auto& entries = ClassEntries(classes, n);
  if (entries.empty()) return;
  // Whole words after the list's last line, each with its own score; the list's lines keep
  // theirs (or the default, where it has no score file).
  std::vector<uint8_t>& scores = list.scores.scores;
  scores.resize(CountListLines(list.text), static_cast<uint8_t>(kDefaultScore));
  if (!list.text.empty() && list.text.back() != '\n') list.text += "\r\n";
  for (const ClassEntry& e : entries) {
    list.text += e.stored + "\r\n";
    scores.push_back(static_cast<uint8_t>(e.score));
  }
}

}  // namespace gridel
