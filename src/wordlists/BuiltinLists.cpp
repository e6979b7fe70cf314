#include "wordlists/BuiltinLists.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>

#include "console/Files.h"

namespace gridel {

// The bundled lists, compiled in from data/wordlists at build time (empty for other lengths).
std::string_view EmbeddedWordListText(int n);

namespace fs = std::filesystem;

namespace {

// "5LETTER.WLF" -> 5; 0 for any other name.
int LengthOf(const std::string& upperName) {
  if (upperName.size() != 11 || !std::isdigit(static_cast<unsigned char>(upperName[0])) ||
      upperName.compare(1, std::string::npos, "LETTER.WLF") != 0)
    return 0;
  return upperName[0] - '0';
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

}  // namespace

std::optional<std::string_view> BuiltinWordList(const std::string& upperName) {
  const int n = LengthOf(upperName);
  if (n < 4 || n > 7) return std::nullopt;
  std::string_view text = EmbeddedWordListText(n);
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
  for (int n = 4; complete && n <= 7; ++n) {
    const std::string name = std::to_string(n) + "LETTER.WLF";
    if (files.Exists(name)) continue;
    auto text = BuiltinWordList(name);
    complete = text && WriteWhole(dir, name, *text);
  }
  // Where the lists could not be put in place, searches read the built-in ones instead; the
  // add-word key still writes to the directory and reports there why it cannot.
  if (!complete) files.SetBuiltinSource(BuiltinWordList);
}

}  // namespace gridel
