#include "console/FileSet.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <random>

#include "console/Ascii.h"

namespace fs = std::filesystem;

namespace gridel {

namespace {

constexpr std::string_view kPrefix = ".gridel-";
constexpr size_t kTokenLength = 8;
constexpr std::string_view kListHead = "gridel file set 1\n";
constexpr std::string_view kListEnd = "end\n";
constexpr size_t kNameMax = 255;

struct TempName {
  pid_t pid = 0;
  std::string token;
  bool list = false;  // the list of a set, not a file's temporary
};

std::optional<TempName> ParseTemp(std::string_view n) {
  if (n.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
  n.remove_prefix(kPrefix.size());
  size_t digits = 0;
  while (digits < n.size() && digits < 10 && n[digits] >= '0' && n[digits] <= '9') ++digits;
  if (digits == 0 || digits >= n.size() || n[digits] != '-') return std::nullopt;
  TempName t;
  t.pid = static_cast<pid_t>(std::stol(std::string(n.substr(0, digits))));
  n.remove_prefix(digits + 1);
  if (n.size() < kTokenLength) return std::nullopt;
  for (size_t i = 0; i < kTokenLength; ++i)
    if (!((n[i] >= 'a' && n[i] <= 'z') || (n[i] >= '0' && n[i] <= '9'))) return std::nullopt;
  t.token = std::string(n.substr(0, kTokenLength));
  n.remove_prefix(kTokenLength);
  if (n.empty()) {
    t.list = true;
    return t;
  }
  if (n[0] != '-' || n.size() < 2) return std::nullopt;
  return t;
}

bool WriterRunning(pid_t pid) {
  if (pid == ::getpid()) return true;
  if (pid <= 0) return false;
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

std::string Stem(pid_t pid, const std::string& token) {
  return std::string(kPrefix) + std::to_string(pid) + "-" + token;
}

// The temporary of target in a set: the target's name cut so that the whole fits a file name.
fs::path TempFor(const fs::path& target, pid_t pid, const std::string& token) {
  std::string name = Stem(pid, token) + "-" + target.filename().string();
  if (name.size() > kNameMax) name.resize(kNameMax);
  return target.parent_path() / name;
}

std::string NewToken() {
  static std::mt19937_64 rng{std::random_device{}()};
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string t;
  for (size_t i = 0; i < kTokenLength; ++i) t += kAlphabet[rng() % (sizeof kAlphabet - 1)];
  return t;
}

fs::path FolderOf(const fs::path& p) {
  return p.parent_path().empty() ? fs::path(".") : p.parent_path();
}

// What a target was when its set was committed: "-" for none, else its identity and time.
std::string StateOf(const fs::path& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return "-";
  return std::to_string(st.st_dev) + "." + std::to_string(st.st_ino) + "." +
         std::to_string(st.st_size) + "." + std::to_string(st.st_mtim.tv_sec) + "." +
         std::to_string(st.st_mtim.tv_nsec);
}

void SyncFolder(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The advisory locks of the folders a write touches, taken in one order (no two writers wait
// for each other) and let go on every way out.
class FolderLocks {
 public:
  explicit FolderLocks(std::vector<fs::path> dirs) {
    std::vector<std::string> keys;
    for (const fs::path& d : dirs) {
      std::error_code ec;
      const fs::path c = fs::weakly_canonical(d, ec);
      keys.push_back(ec ? d.string() : c.string());
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (const std::string& k : keys) {
      // A folder that cannot be opened cannot be written in either: the write says why.
      const int fd = ::open(k.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd < 0) continue;
      while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
      }
      fds_.push_back(fd);
    }
  }
  ~FolderLocks() {
    for (int fd : fds_) ::close(fd);  // closing lets the lock go
  }
  FolderLocks(const FolderLocks&) = delete;
  FolderLocks& operator=(const FolderLocks&) = delete;

 private:
  std::vector<int> fds_;
};

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Creates path afresh (never over an existing entry) with the bytes, synced; errno and false on
// failure, with nothing left behind. An existing file's permissions carry over to its
// replacement.
bool WriteFresh(const fs::path& path, std::string_view bytes, const fs::path& replaced) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct stat old {};
  if (::stat(replaced.c_str(), &old) == 0 && S_ISREG(old.st_mode))
    ::fchmod(fd, old.st_mode & 07777);
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    ::unlink(path.c_str());
    errno = err;
    return false;
  }
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(path.c_str());
    errno = err;
    return false;
  }
  return true;
}

// Renames without replacing an existing entry.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
  if (::link(from.c_str(), to.c_str()) != 0) return -1;
  ::unlink(from.c_str());
  return 0;
}

std::optional<std::string> ReadSmall(const fs::path& p) {
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    bytes.append(buf, static_cast<size_t>(n));
    if (bytes.size() > (1u << 20)) break;
  }
  ::close(fd);
  return bytes;
}

struct ListEntry {
  std::string state;
  fs::path target;
};

std::string ListText(const std::vector<ListEntry>& entries) {
  std::string text(kListHead);
  for (const ListEntry& e : entries) {
    const std::string t = e.target.string();
    text += e.state + " " + std::to_string(t.size()) + ":" + t + "\n";
  }
  text += kListEnd;
  return text;
}

// The entries of a list; nullopt when it was not written to its end (not committed).
std::optional<std::vector<ListEntry>> ParseList(std::string_view text) {
  if (text.substr(0, kListHead.size()) != kListHead || text.size() < kListEnd.size() ||
      text.substr(text.size() - kListEnd.size()) != kListEnd)
    return std::nullopt;
  text.remove_prefix(kListHead.size());
  text.remove_suffix(kListEnd.size());
  std::vector<ListEntry> entries;
  while (!text.empty()) {
    const size_t space = text.find(' ');
    const size_t colon = text.find(':', space);
    if (space == std::string_view::npos || colon == std::string_view::npos) return std::nullopt;
    const std::string_view len = text.substr(space + 1, colon - space - 1);
    if (len.empty() || len.size() > 5 || len.find_first_not_of("0123456789") != len.npos)
      return std::nullopt;
    const size_t n = std::stoul(std::string(len));
    if (colon + 1 + n >= text.size() || text[colon + 1 + n] != '\n') return std::nullopt;
    entries.push_back({std::string(text.substr(0, space)), fs::path(text.substr(colon + 1, n))});
    text.remove_prefix(colon + 2 + n);
  }
  return entries;
}

// Finishes the committed set of a writer that is gone: the targets it had not renamed yet are
// renamed, in order, while each is as it was at the commit; past a target that changed
// meanwhile, the rest of the set is dropped.
void FinishSet(const fs::path& list, const TempName& t) {
  const auto text = ReadSmall(list);
  const auto entries = text ? ParseList(*text) : std::nullopt;
  if (entries) {
    bool dropping = false;
    for (const ListEntry& e : *entries) {
      const fs::path temp = TempFor(e.target, t.pid, t.token);
      struct stat st {};
      if (::lstat(temp.c_str(), &st) != 0) continue;  // renamed before the writer went
      if (!dropping && StateOf(e.target) == e.state &&
          ::rename(temp.c_str(), e.target.c_str()) == 0) {
        SyncFolder(FolderOf(e.target));
        continue;
      }
      dropping = true;
      ::unlink(temp.c_str());
    }
  }
  ::unlink(list.c_str());
}

// Finishes or removes what writers that are gone left in dir (the caller holds its lock).
void Tidy(const fs::path& dir) {
  std::vector<std::pair<fs::path, TempName>> lists, temps;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string n = it->path().filename().string();
    const auto t = ParseTemp(n);
    if (!t || WriterRunning(t->pid)) continue;
    (t->list ? lists : temps).push_back({it->path(), *t});
  }
  for (const auto& [path, t] : lists) FinishSet(path, t);
  for (const auto& [path, t] : temps) {
    struct stat st {};
    // A list finished above may have renamed it already.
    if (::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(path.c_str());
  }
}

bool SameFile(const fs::path& a, const struct stat& b) {
  struct stat st {};
  return ::stat(a.c_str(), &st) == 0 && st.st_dev == b.st_dev && st.st_ino == b.st_ino;
}

fs::path MatchIn(const fs::path& given, const std::string& name,
                 const std::vector<fs::path>& notTargets) {
  // A name without a folder stays without one.
  const fs::path dir = given.empty() ? fs::path(".") : given;
  const fs::path exact = given / name;
  struct stat st {};
  if (::lstat(exact.c_str(), &st) == 0) return exact;
  std::vector<struct stat> excluded;
  for (const fs::path& p : notTargets)
    if (::stat(p.c_str(), &st) == 0) excluded.push_back(st);
  const std::string wanted = UpperAscii(name);
  std::optional<std::string> found;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (UpperAscii(entry) != wanted || (found && entry >= *found)) continue;
    if (std::any_of(excluded.begin(), excluded.end(),
                    [&](const struct stat& x) { return SameFile(it->path(), x); }))
      continue;
    found = entry;
  }
  return found ? given / *found : exact;
}

// The file a link names (through every link), absolute; the path itself when it is no link.
fs::path ThroughLinks(const fs::path& p) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
  const fs::path real = fs::weakly_canonical(fs::absolute(p, ec), ec);
  return ec ? p : real;
}

struct Item {
  fs::path target;
  fs::path temp;
  const std::string* bytes = nullptr;
  std::string state;
  bool done = false;  // holds its bytes already
};

// Where each file goes, with what was there; throws when the set may not be written.
std::vector<Item> Targets(const std::vector<SetFile>& files, const SetOptions& o) {
  std::vector<Item> items;
  for (const SetFile& f : files) {
    Item it;
    it.target = MatchIn(f.path.parent_path(), f.path.filename().string(), o.notTargets);
    if (o.followLinks) it.target = ThroughLinks(it.target);
    it.bytes = &f.bytes;
    struct stat st {};
    if (::lstat(it.target.c_str(), &st) == 0) {
      if (S_ISDIR(st.st_mode)) throw FileSetError(EISDIR, it.target);
      if (!o.replace) {
        const auto held = S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) == f.bytes.size()
                              ? ReadSmall(it.target)
                              : std::nullopt;
        if (!held || *held != f.bytes) throw FileSetError(EEXIST, it.target);
        it.done = true;
      }
    }
    it.state = StateOf(it.target);
    items.push_back(std::move(it));
  }
  return items;
}

void DropTemporaries(const std::vector<Item>& items) {
  for (const Item& it : items)
    if (!it.temp.empty()) ::unlink(it.temp.c_str());
}

}  // namespace

FileSetError::FileSetError(int e, fs::path p)
    : std::runtime_error(p.string() + ": " + std::strerror(e)), err(e), path(std::move(p)) {}

bool IsGridelTemporary(std::string_view name) {
  return ParseTemp(name).has_value();
}

fs::path CaselessTarget(const fs::path& dir, const std::string& name) {
  return MatchIn(dir, name, {});
}

void WriteFileSet(const std::vector<SetFile>& files, const SetOptions& o) {
  if (files.empty()) return;  // nothing to write: no lock, no list
  std::vector<fs::path> dirs;
  for (const SetFile& f : files) {
    dirs.push_back(FolderOf(f.path));
    if (o.followLinks) dirs.push_back(FolderOf(ThroughLinks(f.path)));
  }
  const FolderLocks locks(dirs);
  for (const fs::path& d : dirs) Tidy(d);
  std::vector<Item> items = Targets(files, o);
  const pid_t pid = ::getpid();
  const std::string token = NewToken();
  std::vector<ListEntry> entries;
  for (Item& it : items) {
    if (it.done) continue;
    const fs::path temp = TempFor(it.target, pid, token);
    if (!WriteFresh(temp, *it.bytes, it.target)) {
      const int err = errno;
      DropTemporaries(items);
      throw FileSetError(err, err == EACCES || err == EROFS ? FolderOf(it.target) : it.target);
    }
    it.temp = temp;
    entries.push_back({it.state, fs::absolute(it.target)});
  }
  // The list commits a set of more than one file: from here on a retry finishes it.
  const fs::path list = FolderOf(items.back().target) / Stem(pid, token);
  const bool listed = entries.size() > 1;
  if (listed) {
    if (!WriteFresh(list, ListText(entries), {})) {
      const int err = errno;
      DropTemporaries(items);
      throw FileSetError(err, list);
    }
    SyncFolder(FolderOf(list));
  }
  std::vector<fs::path> placed;
  for (Item& it : items) {
    if (it.done) continue;
    const int rc = o.replace ? ::rename(it.temp.c_str(), it.target.c_str())
                             : RenameNoReplace(it.temp, it.target);
    if (rc != 0) {
      // Only a file that appeared meanwhile (no replacing) or a changed folder gets here.
      const int err = errno;
      for (const fs::path& p : placed) ::unlink(p.c_str());
      DropTemporaries(items);
      if (listed) ::unlink(list.c_str());
      throw FileSetError(err, it.target);
    }
    it.temp.clear();
    if (!o.replace) placed.push_back(it.target);
  }
  for (const Item& it : items) SyncFolder(FolderOf(it.target));
  if (listed) ::unlink(list.c_str());
}

void FinishInterruptedSets(const fs::path& dir) {
  const fs::path d = dir.empty() ? fs::path(".") : dir;
  const FolderLocks lock({d});
  Tidy(d);
}

int CreateTemporary(const fs::path& target, fs::path& temporary) {
  const fs::path dir = FolderOf(target);
  {
    const FolderLocks lock({dir});
    Tidy(dir);
  }
  for (int tries = 0; tries < 20; ++tries) {
    temporary = TempFor(target, ::getpid(), NewToken());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      struct stat old {};
      if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
      return fd;
    }
    if (errno != EEXIST) break;
  }
  throw FileSetError(errno, errno == EACCES || errno == EROFS ? dir : target);
}

void PlaceTemporary(const fs::path& temporary, const fs::path& target) {
  const fs::path dir = FolderOf(target);
  const FolderLocks lock({dir});
  // Another writer may have made the file meanwhile under another spelling.
  const fs::path place = MatchIn(dir, target.filename().string(), {});
  if (::rename(temporary.c_str(), place.c_str()) != 0) {
    const int err = errno;
    ::unlink(temporary.c_str());
    throw FileSetError(err, place);
  }
  SyncFolder(dir);
}

}  // namespace gridel
