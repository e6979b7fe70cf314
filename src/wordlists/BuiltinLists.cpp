#include "wordlists/BuiltinLists.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "console/Ascii.h"
#include "console/Files.h"

namespace gridel {

// The bundled lists and their scores, built in from data/wordlists (empty for other lengths).
std::string_view EmbeddedWordListText(int n);
std::string_view EmbeddedScoreText(int n);

namespace fs = std::filesystem;

namespace {

// "5LETTER.WLF" -> 5, kind 'W'; "12LETTER.SCO" -> 12, kind 'S'; 0 for any other name.
int LengthOf(const std::string& upperName, char& kind) {
  const size_t digits = upperName.find_first_not_of("0123456789");
  if (digits == 0 || digits > 2 || digits == std::string::npos) return 0;
  const std::string rest = upperName.substr(digits);
  if (rest == "LETTER.WLF") {
    kind = 'W';
  } else if (rest == "LETTER.SCO") {
    kind = 'S';
  } else {
    return 0;
  }
  if (upperName[0] == '0') return 0;
  return std::stoi(upperName.substr(0, digits));
}

// Writes text as dir/name through a temporary file, so that no half-written list is ever seen
// under the real name. False on any failure, leaving nothing behind.
bool WriteWhole(const fs::path& dir, const std::string& name, std::string_view text) {
  std::string tmp = (dir / ("." + name + ".XXXXXX")).string();
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) return false;
  bool ok = true;
  for (size_t done = 0; ok && done < text.size();) {
    ssize_t w = ::write(fd, text.data() + done, text.size() - done);
    if (w < 0 && errno == EINTR) continue;
    ok = w > 0;
    if (ok) done += static_cast<size_t>(w);
  }
  ok = ::fchmod(fd, 0644) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(tmp.c_str(), (dir / name).c_str()) == 0;
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

// FNV-1a over the bytes: tells an untouched copy of a list an earlier GRIDEL put in the folder.
uint64_t Fingerprint(std::string_view bytes) {
  uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char b : bytes) h = (h ^ b) * 0x100000001b3ULL;
  return h;
}

// The lists earlier versions wrote into the default folder: 4 to 7 letters, made from the flat
// British English list before the vocabulary of every length. A copy still exactly so was never
// edited and is brought up to date; one the user changed (F10, an editor) is left alone.
constexpr uint64_t kEarlierBundled[] = {0x345d138490749887ULL, 0x699b71e91d289311ULL,
                                        0xcb92030301c5b1d9ULL, 0x1ef79808eaea218dULL};

// Their sizes, so that a list of any other size is known to be none of them unread.
constexpr uintmax_t kEarlierBundledSizes[] = {31466, 69244, 127655, 202049};

bool IsEarlierBundledSize(uintmax_t size) {
  for (uintmax_t known : kEarlierBundledSizes)
    if (size == known) return true;
  return false;
}

bool IsEarlierBundled(std::string_view bytes) {
  const uint64_t h = Fingerprint(bytes);
  for (uint64_t known : kEarlierBundled)
    if (h == known) return true;
  return false;
}

// A regular file's bytes, or nullopt.
std::optional<std::string> FileBytes(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

// The files of the folder by their names in upper case (names are matched without regard to
// case), from one listing.
std::map<std::string, fs::path> FolderFiles(const fs::path& dir) {
  std::map<std::string, fs::path> found;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    found.emplace(UpperAscii(it->path().filename().string()), it->path());
  return found;
}

// The scores of a bundled list beside it, unless they are there already. False on failure.
bool PutScores(const std::map<std::string, fs::path>& folder, const fs::path& dir, int n) {
  const std::string name = std::to_string(n) + "LETTER.SCO";
  const auto scores = BuiltinWordList(name);
  if (!scores) return true;
  if (const auto it = folder.find(name); it != folder.end()) {
    if (FileBytes(it->second) == std::optional<std::string>(std::string(*scores))) return true;
    return WriteWhole(dir, it->second.filename().string(), *scores);
  }
  return WriteWhole(dir, name, *scores);
}

}  // namespace

bool RefreshBundledCopies(Files& files) {
  const fs::path dir = files.GetPlaces().wordListDir;
  std::error_code ec;
  if (dir.empty() || !fs::is_directory(dir, ec)) return true;
  const auto folder = FolderFiles(dir);
  bool ok = true;
  for (int n = kMinBuiltinLength; n <= kMaxBuiltinLength; ++n) {
    const std::string name = std::to_string(n) + "LETTER.WLF";
    const auto text = BuiltinWordList(name);
    const auto it = folder.find(name);
    if (!text || it == folder.end()) continue;
    const fs::path& path = it->second;
    // Sizes first: this runs before every command-line search, and reading every list would
    // cost more than the search.
    const uintmax_t size = fs::file_size(path, ec);
    if (ec) continue;
    const bool current = size == text->size();
    if (current && folder.count(std::to_string(n) + "LETTER.SCO")) continue;
    if (!current && !IsEarlierBundledSize(size)) continue;
    const auto bytes = FileBytes(path);
    if (!bytes) continue;
    if (*bytes == *text) {
      ok = PutScores(folder, dir, n) && ok;
    } else if (IsEarlierBundled(*bytes)) {
      ok = WriteWhole(dir, path.filename().string(), *text) && PutScores(folder, dir, n) && ok;
    }
  }
  return ok;
}

std::optional<std::string_view> BuiltinWordList(const std::string& upperName) {
  char kind = 0;
  const int n = LengthOf(upperName, kind);
  if (n < kMinBuiltinLength || n > kMaxBuiltinLength) return std::nullopt;
  std::string_view text = kind == 'S' ? EmbeddedScoreText(n) : EmbeddedWordListText(n);
  if (text.empty()) return std::nullopt;
  return text;
}

void PrepareVocabulary(Files& files, bool isDefaultDir) {
  // A directory the user named is used as it is: a list missing there is not found.
  if (!isDefaultDir) return;
  const fs::path dir = files.GetPlaces().wordListDir;
  bool complete = !dir.empty();
  std::error_code ec;
  if (complete) {
    fs::create_directories(dir, ec);
    complete = fs::is_directory(dir, ec);
  }
  if (complete) complete = RefreshBundledCopies(files);
  for (int n = kMinBuiltinLength; complete && n <= kMaxBuiltinLength; ++n) {
    const std::string name = std::to_string(n) + "LETTER.WLF";
    if (files.Exists(name)) continue;
    auto text = BuiltinWordList(name);
    if (!text) continue;
    complete = WriteWhole(dir, name, *text);
    // Scores go only beside the list they were made for, never beside a list of the user's.
    if (auto s = BuiltinWordList(std::to_string(n) + "LETTER.SCO"); complete && s)
      complete = WriteWhole(dir, std::to_string(n) + "LETTER.SCO", *s);
  }
  // Where the lists could not be put in place, searches read the built-in ones instead; the
  // add-word key still writes to the directory and reports there why it cannot.
  if (!complete) files.SetBuiltinSource(BuiltinWordList);
}

}  // namespace gridel
