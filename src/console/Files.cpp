#include "console/Files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "console/Ascii.h"
#include "console/DosError.h"
#include "console/FileSet.h"
#include "console/LineSplit.h"
#include "console/Printer.h"
#include "console/Screen.h"

namespace fs = std::filesystem;

namespace gridel {

namespace {

bool IsWordListName(std::string_view name) {
  std::string u = UpperAscii(name);
  size_t i = 0;
  while (i < u.size() && std::isdigit(static_cast<unsigned char>(u[i]))) ++i;
  return i > 0 && u.substr(i) == "LETTER.WLF";
}

int CodeOfErrno(int err) {
  switch (err) {
    case ENOENT:
      return ErrorCode::FileNotFound;
    case ENOTDIR:
      return ErrorCode::PathNotFound;
    case EIO:
      return ErrorCode::DeviceIo;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ErrorCode::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return ErrorCode::PermissionDenied;
    case ENAMETOOLONG:
    case EISDIR:
    case EINVAL:
    case EILSEQ:
    case ELOOP:
    case ENXIO:  // a FIFO without a reader, a device that is not there
      return ErrorCode::BadFileName;
    default:
      return ErrorCode::DeviceIo;
  }
}

[[noreturn]] void Fail(int code) {
  throw DosError{code};
}

// Opens a regular file. The open does not block, so a FIFO cannot hang the program; a FIFO, a
// device or a directory is refused (as a name that cannot be used). -1 with errno on failure.
int OpenRegular(const fs::path& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

struct ParsedName {
  enum Kind { File, Printer, ScreenDevice } kind = File;
  fs::path dir;
  std::string base;
};

}  // namespace

std::optional<fs::path> DriveFromEnvironment(char letter) {
  std::string var = "GRIDEL_DRIVE_";
  var += UpperAscii(letter);
  const char* v = std::getenv(var.c_str());
  if (!v || !*v) return std::nullopt;
  return fs::path(v);
}

namespace {
constexpr size_t kMaxLines = 1024;  // lines ReadLines gives at once
// A mapped read sees this much of its file at a time: what it keeps resident stays small.
constexpr size_t kMapWindow = 1024 * 1024;

// A mapped file cut short under a read would stop the program with no word of why.
void OnLostMapping(int) {
  static const char text[] = "gridel: a word list was cut short while it was read\n";
  [[maybe_unused]] const ssize_t w = ::write(STDERR_FILENO, text, sizeof text - 1);
  ::_exit(2);
}
}  // namespace

struct Files::Channel {
  enum Kind { DiskIn, DiskOut, DiskAppend, Memory, PrinterDev, ScreenDev } kind = DiskIn;
  int fd = -1;
  fs::path target;          // the file a replacement takes the place of
  fs::path temporary;       // the replacement being written
  std::string_view memory;  // built-in text, which outlives the channel
  size_t memoryPos = 0;
  std::vector<char> buffer;  // taken when first read into: a mapped read needs none
  size_t readSize = Files::kBufferSize;
  void Reserve() {
    if (buffer.size() < readSize) buffer.resize(readSize);
  }
  // Reading through a window of the file mapped instead of the buffer: bytes [bufferOffset,
  // bufferOffset + len) at mapped, which ends at fileSize.
  const char* mapped = nullptr;
  size_t mappedSize = 0;
  uint64_t fileSize = 0;
  const char* Data() const { return mapped ? mapped : buffer.data(); }
  ~Channel() {
    if (mapped) ::munmap(const_cast<char*>(mapped), mappedSize);
  }
  std::string joined;  // a viewed line that ran across a refill of the buffer
  size_t pos = 0;
  size_t len = 0;
  bool eof = false;
  bool tailChecked = false;     // appending: the old last line was looked at
  std::string lineEnd;          // appending: ends an unterminated old last line before new text
  uint64_t limit = UINT64_MAX;  // where the lines ReadLines gives end, within a range
  uint64_t readTo = 0;          // where a read within a range may go on to
  uint64_t checkedTo = 0;       // bytes before it hold no end-of-text byte starting a line
  uint64_t fileOffset = 0;      // where the next read starts
  uint64_t bufferOffset = 0;    // where buffer[0] came from
  fs::path path;
  // Lines read at once: room for kMaxLines, never cleared, so that the pages a few lines need
  // are all a short read touches.
  struct FreeViews {
    void operator()(std::string_view* p) const {
      std::allocator<std::string_view>().deallocate(p, kMaxLines);
    }
  };
  std::unique_ptr<std::string_view, FreeViews> views;
};

Files::Files() {
  places_.drive = DriveFromEnvironment;
}

Files::~Files() {
  try {
    CloseAll(true);
  } catch (...) {
  }
}

Files::Channel& Files::channel(int n) {
  if (n < 1 || n > kChannels || !channels_[n - 1]) Fail(ErrorCode::BadFileMode);
  return *channels_[n - 1];
}

const Files::Channel& Files::channel(int n) const {
  if (n < 1 || n > kChannels || !channels_[n - 1]) Fail(ErrorCode::BadFileMode);
  return *channels_[n - 1];
}

bool Files::IsOpen(int n) const {
  return n >= 1 && n <= kChannels && channels_[n - 1] != nullptr;
}

namespace {

ParsedName Parse(const Places& places, const std::string& name) {
  ParsedName p;
  std::string u = UpperAscii(name);
  if (u == "LPT1:" || u == "LPT1" || u == "PRN") {
    p.kind = ParsedName::Printer;
    return p;
  }
  if (u == "SCRN:") {
    p.kind = ParsedName::ScreenDevice;
    return p;
  }
  std::string rest = name;
  std::optional<char> drive;
  if (rest.size() >= 2 && rest[1] == ':') {
    if (!std::isalpha(static_cast<unsigned char>(rest[0]))) Fail(ErrorCode::BadFileName);
    drive = UpperAscii(rest[0]);
    rest = rest.substr(2);
  }
  // The name is one file name: no directories, nothing the file system would read as a path.
  if (rest.empty() || rest == "." || rest == ".." || rest.size() > 255 ||
      rest.find_first_of(std::string("/\\:\0", 4)) != std::string::npos) {
    Fail(ErrorCode::BadFileName);
  }
  for (unsigned char c : rest)
    if (c < 32) Fail(ErrorCode::BadFileName);
  if (drive) {
    auto dir = places.drive ? places.drive(*drive) : std::nullopt;
    if (!dir) Fail(ErrorCode::NoSuchDevice);
    std::error_code ec;
    if (!fs::is_directory(*dir, ec)) Fail(ErrorCode::DiskNotReady);
    p.dir = *dir;
  } else {
    p.dir =
        IsWordListName(rest) && !places.wordListDir.empty() ? places.wordListDir : places.workDir;
    if (p.dir.empty()) p.dir = ".";
  }
  p.base = rest;
  return p;
}

// The existing entry of dir whose name equals base ignoring case (the exact spelling first, else
// the first in byte order, so always the same one), else base itself.
fs::path Match(const fs::path& dir, const std::string& base) {
  return CaselessTarget(dir, base);
}

// The file a link names (through every link); the path itself when it is no link.
fs::path ThroughLink(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
  const fs::path real = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return ec ? path : real;
}

void CheckDirectory(const fs::path& dir) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0)
    Fail(errno == ENOENT ? ErrorCode::PathNotFound : CodeOfErrno(errno));
  if (!S_ISDIR(st.st_mode)) Fail(ErrorCode::PathNotFound);
}

}  // namespace

fs::path Files::Resolve(const std::string& name) const {
  ParsedName p = Parse(places_, name);
  if (p.kind != ParsedName::File) Fail(ErrorCode::BadFileName);
  return Match(p.dir, p.base);
}

void Files::Open(int n, const std::string& name, OpenMode mode) {
  if (n < 1 || n > kChannels) Fail(ErrorCode::BadFileMode);
  if (channels_[n - 1]) Fail(ErrorCode::FileAlreadyOpen);
  auto ch = std::make_unique<Channel>();
  ParsedName p = Parse(places_, name);
  if (p.kind == ParsedName::Printer || p.kind == ParsedName::ScreenDevice) {
    if (mode == OpenMode::Input) Fail(ErrorCode::BadFileMode);
    ch->kind = p.kind == ParsedName::Printer ? Channel::PrinterDev : Channel::ScreenDev;
    channels_[n - 1] = std::move(ch);
    return;
  }
  // A word list of the current drive that is not on disk (its folder may not even exist) is
  // served from the built-in text, when there is one.
  auto openBuiltin = [&]() {
    if (mode != OpenMode::Input || !builtin_ || p.dir != places_.wordListDir ||
        !IsWordListName(p.base))
      return false;
    auto text = builtin_(UpperAscii(p.base));
    if (!text) return false;
    ch->kind = Channel::Memory;
    ch->memory = *text;
    channels_[n - 1] = std::move(ch);
    return true;
  };
  std::error_code dirError;
  if (!fs::is_directory(p.dir, dirError) && openBuiltin()) return;
  CheckDirectory(p.dir);
  fs::path path = Match(p.dir, p.base);
  switch (mode) {
    case OpenMode::Input: {
      int fd = OpenRegular(path, O_RDONLY);
      if (fd < 0) {
        int err = errno;
        if (err == ENOENT && openBuiltin()) return;
        Fail(CodeOfErrno(err));
      }
      ch->kind = Channel::DiskIn;
      ch->fd = fd;
      ch->path = path;
      break;
    }
    case OpenMode::Append: {
      // Read as well, to see how the old last line ends.
      int fd = OpenRegular(path, O_RDWR | O_APPEND | O_CREAT);
      if (fd < 0) Fail(CodeOfErrno(errno));
      ch->kind = Channel::DiskAppend;
      ch->fd = fd;
      break;
    }
    case OpenMode::Output: {
      // A save through a link writes the file the link names.
      path = ThroughLink(path);
      std::error_code ec;
      if (fs::is_directory(path, ec)) Fail(ErrorCode::BadFileName);
      // Written beside the old file; it takes the old one's place only when closed normally.
      fs::path tmp;
      int fd = -1;
      try {
        fd = CreateTemporary(path, tmp);
      } catch (const FileSetError& e) {
        Fail(CodeOfErrno(e.err));
      }
      // A read-only target is refused now, not when the replacement is put in place.
      if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0) {
        int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        Fail(CodeOfErrno(err));
      }
      ch->kind = Channel::DiskOut;
      ch->fd = fd;
      ch->target = path;
      ch->temporary = tmp;
      break;
    }
  }
  channels_[n - 1] = std::move(ch);
}

namespace {

// Reads up to size bytes at offset, again when a signal interrupts: how many, 0 at the end.
size_t ReadAt(int fd, char* to, size_t size, uint64_t offset) {
  for (;;) {
    const ssize_t r = ::pread(fd, to, size, static_cast<off_t>(offset));
    if (r >= 0) return static_cast<size_t>(r);
    if (errno != EINTR) Fail(CodeOfErrno(errno));
  }
}

}  // namespace

bool Files::FillBuffer(Channel& ch) {
  if (ch.eof) return false;
  ch.Reserve();
  const size_t r = ReadAt(ch.fd, ch.buffer.data(), ch.buffer.size(), ch.fileOffset);
  if (r == 0) {
    ch.eof = true;
    return false;
  }
  ch.pos = 0;
  ch.len = r;
  ch.bufferOffset = ch.fileOffset;
  ch.fileOffset += r;
  return true;
}

namespace {

// A line as read (ended: a line feed followed it) without its line end, the end-of-text byte
// that closes the file, and what passes the length limit.
std::string_view Trimmed(std::string_view line, bool ended) {
  if (!ended && !line.empty() && line.back() == Files::kEndOfText) line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line.substr(0, std::min(line.size(), Files::kLineLimit));
}

// Lines read at once from text[pos, len) into views, up to kMaxLines; start goes to where the
// next line begins. The last line of a file that does not end in a line feed (or the end-of-text
// byte) is a line too. How many lines.
size_t SplitIntoViews(const char* text, size_t pos, size_t len, std::string_view* views,
                      size_t& start) {
  std::string_view* view = views;
  size_t count = ForEachLineFeed(text + pos, len - pos, kMaxLines, [&](uint32_t at) {
    const size_t end = pos + at;
    const size_t cr = end > start && text[end - 1] == '\r' ? 1 : 0;
    std::construct_at(view++, text + start, std::min(end - start - cr, Files::kLineLimit));
    start = end + 1;
  });
  if (count == 0) {
    std::construct_at(views, Trimmed(std::string_view(text + pos, len - pos), false));
    count = 1;
    start = len;
  }
  return count;
}

// Whether an end-of-text byte at the start of a line (pos is one) lies in text[from, len); if
// so, len goes back to it.
bool CutAtEndOfText(const char* text, size_t pos, size_t from, size_t& len) {
  for (const char* z = from < len ? static_cast<const char*>(
                                        std::memchr(text + from, Files::kEndOfText, len - from))
                                  : nullptr;
       z; z = static_cast<const char*>(
              std::memchr(z + 1, Files::kEndOfText, static_cast<size_t>(text + len - z - 1)))) {
    const auto at = static_cast<size_t>(z - text);
    if (at == pos || text[at - 1] == '\n') {
      len = at;
      return true;
    }
  }
  return false;
}

}  // namespace

// Moves the unread rest of the buffer to its start and reads more after it. False at the end of
// the file.
bool Files::FillAfterRest(Channel& ch) {
  if (ch.eof) return false;
  ch.Reserve();
  const size_t rest = ch.len - ch.pos;
  std::memmove(ch.buffer.data(), ch.buffer.data() + ch.pos, rest);
  ch.pos = 0;
  ch.len = rest;
  ch.bufferOffset = ch.fileOffset - rest;
  // Within a range, what it still holds: a whole large buffer for a short range would copy
  // most of a file whose ranges lie far apart.
  size_t size = ch.buffer.size() - rest;
  const uint64_t upTo = std::max(ch.limit, ch.readTo);
  if (ch.limit != UINT64_MAX && upTo > ch.fileOffset && upTo - ch.fileOffset < size)
    size = static_cast<size_t>(upTo - ch.fileOffset);
  const size_t r = ReadAt(ch.fd, ch.buffer.data() + rest, size, ch.fileOffset);
  if (r == 0) {
    ch.eof = true;
    return false;
  }
  ch.len += r;
  ch.fileOffset += r;
  return true;
}

std::span<std::string_view> Files::ReadLines(int n) {
  Channel& ch = channel(n);
  if (!ch.views) ch.views.reset(std::allocator<std::string_view>().allocate(kMaxLines));
  const char* text = nullptr;
  size_t pos = 0, len = 0;
  if (ch.kind == Channel::Memory) {
    text = ch.memory.data();
    pos = ch.memoryPos;
    len = ch.memory.size();
  } else {
    if (ch.kind != Channel::DiskIn) Fail(ErrorCode::BadFileMode);
    // At least one whole line in the buffer, or the end of the file or the range.
    while (ch.mapped) {
      const uint64_t room = ch.limit - ch.bufferOffset;
      len = room < ch.len ? static_cast<size_t>(room) : ch.len;
      if (len < ch.len || ch.bufferOffset + ch.len >= std::min(ch.limit, ch.fileSize) ||
          std::memchr(ch.mapped + ch.pos, '\n', ch.len - ch.pos) != nullptr)
        break;
      // The next window, from the page of the line it starts with; a line too long for one
      // window is left to the buffer, which puts such lines together.
      if (!MapWindow(ch, ch.bufferOffset + ch.pos, false)) break;
    }
    for (; !ch.mapped;) {
      const uint64_t room = ch.limit - ch.bufferOffset;
      len = room < ch.len ? static_cast<size_t>(room) : ch.len;
      if (len < ch.len || ch.eof || ch.bufferOffset + ch.len >= ch.limit ||
          (ch.pos < ch.len && std::memchr(ch.buffer.data() + ch.pos, '\n', ch.len - ch.pos)))
        break;
      if (ch.pos == 0 && ch.len > 0 && ch.len == ch.buffer.size()) {
        // A line longer than the buffer: put together as a line read does it.
        std::construct_at(ch.views.get(), ReadLineView(n));
        return {ch.views.get(), 1};
      }
      FillAfterRest(ch);
    }
    text = ch.Data();
    pos = ch.pos;
  }
  // An end-of-text byte at the start of a line ends the file there (a rare byte: one search
  // of the bytes not searched before, then one per such byte).
  const uint64_t base = ch.kind == Channel::Memory ? 0 : ch.bufferOffset;
  const size_t from = ch.checkedTo > base + pos
                          ? static_cast<size_t>(std::min<uint64_t>(len, ch.checkedTo - base))
                          : pos;
  const bool marked = CutAtEndOfText(text, pos, from, len);
  if (!marked) ch.checkedTo = std::max(ch.checkedTo, base + len);
  auto endHere = [&] {
    if (ch.kind == Channel::Memory) {
      ch.memoryPos = ch.memory.size();
    } else {
      ch.pos = ch.len;
      ch.eof = true;
    }
  };
  if (pos >= len) {
    if (marked) endHere();
    return {};
  }
  size_t start = pos;
  const size_t count = SplitIntoViews(text, pos, len, ch.views.get(), start);
  if (marked && start >= len) {
    endHere();
    return {ch.views.get(), count};
  }
  if (ch.kind == Channel::Memory)
    ch.memoryPos = start;
  else
    ch.pos = start;
  return {ch.views.get(), count};
}

void Files::ReadRange(int n, uint64_t begin, uint64_t end, uint64_t readTo) {
  Channel& ch = channel(n);
  if (ch.kind != Channel::DiskIn) Fail(ErrorCode::BadFileMode);
  ch.limit = std::max(begin, end);
  ch.readTo = readTo;
  // A range that starts in the bytes already read costs no read: ranges are often close.
  if (begin >= ch.bufferOffset && begin <= ch.bufferOffset + ch.len && ch.len > 0) {
    ch.pos = static_cast<size_t>(begin - ch.bufferOffset);
    return;
  }
  if (ch.mapped && MapWindow(ch, begin, true)) return;
  ReadFrom(ch, begin);
}

// The buffer empty, the next read from byte at.
void Files::ReadFrom(Channel& ch, uint64_t at) {
  ch.pos = ch.len = 0;
  ch.eof = false;
  ch.fileOffset = ch.bufferOffset = at;
}

void Files::MapReads(int n) {
  Channel& ch = channel(n);
  struct stat st {};
  if (ch.kind != Channel::DiskIn || ch.mapped || ::fstat(ch.fd, &st) != 0 || !S_ISREG(st.st_mode))
    return;
  static const bool handled = [] {
    struct sigaction sa {};
    sa.sa_handler = OnLostMapping;
    sigemptyset(&sa.sa_mask);
    return ::sigaction(SIGBUS, &sa, nullptr) == 0;
  }();
  if (!handled) return;
  ch.fileSize = static_cast<uint64_t>(st.st_size);
  MapWindow(ch, ch.bufferOffset + ch.pos, true);
}

// Maps the window of the file from offset at (rounded down to a page) in place of the buffer or
// the last window; false, with the buffer reading on from at, when no window can be mapped or
// (unless fresh) the new one would start where the old one did.
bool Files::MapWindow(Channel& ch, uint64_t at, bool fresh) {
  static const uint64_t page = static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
  const uint64_t start = at - at % page;
  void* p = MAP_FAILED;
  const size_t size = at < ch.fileSize
                          ? static_cast<size_t>(std::min<uint64_t>(kMapWindow, ch.fileSize - start))
                          : 0;
  if (size > 0 && (fresh || !ch.mapped || start != ch.bufferOffset))
    p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, ch.fd, static_cast<off_t>(start));
  if (ch.mapped) ::munmap(const_cast<char*>(ch.mapped), ch.mappedSize);
  ch.mapped = nullptr;
  if (p == MAP_FAILED) {
    ReadFrom(ch, at);
    return false;
  }
  ch.mapped = static_cast<const char*>(p);
  ch.mappedSize = size;
  ch.bufferOffset = start;
  ch.len = size;
  ch.pos = static_cast<size_t>(at - start);
  ch.fileOffset = start + size;
  ch.eof = false;
  return true;
}

void Files::SetReadSize(int n, size_t bytes) {
  Channel& ch = channel(n);
  if (ch.kind == Channel::DiskIn && bytes > ch.readSize) ch.readSize = bytes;
}

uint64_t Files::OffsetOf(int n, std::string_view line) const {
  const Channel& ch = channel(n);
  const char* base = ch.kind == Channel::Memory ? ch.memory.data() : ch.Data();
  const size_t size = ch.kind == Channel::Memory ? ch.memory.size() : ch.len;
  if (line.data() < base || line.data() > base + size) return UINT64_MAX;
  return (ch.kind == Channel::Memory ? 0 : ch.bufferOffset) +
         static_cast<uint64_t>(line.data() - base);
}

std::string_view Files::Held(int n) const {
  const Channel& ch = channel(n);
  if (ch.kind == Channel::Memory) return ch.memory;
  if (ch.kind == Channel::DiskIn && ch.mapped) return {ch.mapped, ch.len};
  if (ch.kind == Channel::DiskIn) return {ch.buffer.data(), ch.buffer.size()};
  return {};
}

bool Files::DiskInput(int n, fs::path& path, struct stat& st) const {
  if (!IsOpen(n)) return false;
  const Channel& ch = channel(n);
  if (ch.kind != Channel::DiskIn || ::fstat(ch.fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  path = ch.path;
  return true;
}

// True when nothing is left to read: the end of the file, or the end-of-text byte at the start
// of the next line (the channel then stays at its end).
bool Files::AtEndMark(Channel& ch) {
  if (ch.kind == Channel::Memory) {
    if (ch.memoryPos < ch.memory.size() && ch.memory[ch.memoryPos] == kEndOfText)
      ch.memoryPos = ch.memory.size();
    return ch.memoryPos >= ch.memory.size();
  }
  if (ch.pos >= ch.len && !FillBuffer(ch)) return true;
  if (ch.buffer[ch.pos] != kEndOfText) return false;
  ch.pos = ch.len;
  ch.eof = true;
  return true;
}

std::string_view Files::ReadLineView(int n) {
  Channel& ch = channel(n);
  if (ch.kind != Channel::DiskIn && ch.kind != Channel::Memory) Fail(ErrorCode::BadFileMode);
  if (AtEndMark(ch)) return {};
  std::string_view line;
  bool ended = true;
  if (ch.kind == Channel::Memory) {
    size_t e = ch.memory.find('\n', ch.memoryPos);
    ended = e != std::string::npos;
    if (!ended) e = ch.memory.size();
    line = std::string_view(ch.memory).substr(ch.memoryPos, e - ch.memoryPos);
    ch.memoryPos = e + 1;
    return Trimmed(line, ended);
  }
  // Mostly the whole line is in the buffer.
  const char* start = ch.buffer.data() + ch.pos;
  const auto* stop = static_cast<const char*>(std::memchr(start, '\n', ch.len - ch.pos));
  if (!stop) {
    line = JoinedLine(ch, ended);
  } else {
    line = std::string_view(start, static_cast<size_t>(stop - start));
    ch.pos += line.size() + 1;
  }
  return Trimmed(line, ended);
}

// A line that runs across a refill of the buffer, put together in the channel up to a little
// more than the length limit (the rest is read and dropped).
std::string_view Files::JoinedLine(Channel& ch, bool& ended) {
  static constexpr size_t kKept = kLineLimit + 2;  // room for a CR and an end-of-text byte
  auto keep = [&ch](const char* p, size_t n) {
    ch.joined.append(p, std::min(n, kKept - std::min(kKept, ch.joined.size())));
  };
  ch.joined.clear();
  keep(ch.buffer.data() + ch.pos, ch.len - ch.pos);
  ch.pos = ch.len;
  ended = false;
  while (FillBuffer(ch)) {
    const char* start = ch.buffer.data();
    const auto* stop = static_cast<const char*>(std::memchr(start, '\n', ch.len));
    if (stop) {
      keep(start, static_cast<size_t>(stop - start));
      ch.pos = static_cast<size_t>(stop - start) + 1;
      ended = true;
      break;
    }
    keep(start, ch.len);
    ch.pos = ch.len;
  }
  return ch.joined;
}

bool Files::AtEnd(int n) {
  Channel& ch = channel(n);
  if (ch.kind != Channel::DiskIn && ch.kind != Channel::Memory) return true;
  return AtEndMark(ch);
}

void Files::Write(int n, std::string_view text) {
  Channel& ch = channel(n);
  switch (ch.kind) {
    case Channel::PrinterDev:
      if (!printer_) Fail(ErrorCode::PrinterTimeout);
      printer_->Write(text);
      return;
    case Channel::ScreenDev:
      if (screen_) screen_->Write(text);
      return;
    case Channel::DiskOut:
    case Channel::DiskAppend:
      break;
    default:
      Fail(ErrorCode::BadFileMode);
  }
  WriteDisk(ch, text);
}

void Files::WriteDisk(Channel& ch, std::string_view text) {
  if (text.empty()) return;
  const bool append = ch.kind == Channel::DiskAppend;
  struct stat st {};
  if (append && ::fstat(ch.fd, &st) != 0) Fail(CodeOfErrno(errno));
  off_t before = st.st_size;
  if (append && !ch.tailChecked) {
    // A last byte of end-of-text would hide what follows it: it goes. An unterminated last
    // line (a list edited by hand) is ended before the new text, not glued to it.
    char last = 0;
    if (before > 0 && ::pread(ch.fd, &last, 1, before - 1) == 1 && last == kEndOfText) {
      if (::ftruncate(ch.fd, before - 1) != 0) Fail(CodeOfErrno(errno));
      --before;
      last = 0;
      if (before > 0 && ::pread(ch.fd, &last, 1, before - 1) != 1) Fail(CodeOfErrno(errno));
    }
    if (before > 0 && last != '\n') ch.lineEnd = last == '\r' ? "\n" : "\r\n";
    ch.tailChecked = true;
  }
  std::string joined;
  if (!ch.lineEnd.empty()) {
    joined = ch.lineEnd;
    joined += text;
    text = joined;
  }
  size_t done = 0;
  while (done < text.size()) {
    ssize_t w = ::write(ch.fd, text.data() + done, text.size() - done);
    if (w < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      // All or nothing: a retry or a skip must find the file as it was.
      if (append && done > 0) (void)!::ftruncate(ch.fd, before);
      Fail(CodeOfErrno(err));
    }
    done += static_cast<size_t>(w);
  }
  ch.lineEnd.clear();
}

void Files::WriteLine(int n, std::string_view text) {
  Channel& ch = channel(n);
  if (ch.kind != Channel::DiskOut && ch.kind != Channel::DiskAppend) {
    Write(n, text);
    WriteLineEnd(n);
    return;
  }
  std::string line;
  line.reserve(text.size() + 2);
  line += text;
  line += "\r\n";
  WriteDisk(ch, line);
}

void Files::WriteLineEnd(int n) {
  Channel& ch = channel(n);
  if (ch.kind == Channel::ScreenDev) {
    if (screen_) screen_->EndLine();
    return;
  }
  Write(n, "\r\n");
}

void Files::Close(int n) {
  if (!IsOpen(n)) return;
  std::unique_ptr<Channel> ch = std::move(channels_[n - 1]);
  if (ch->kind == Channel::PrinterDev) {
    if (printer_) printer_->Close();
    return;
  }
  if (ch->fd >= 0) {
    bool ok = true;
    int err = 0;
    if (ch->kind == Channel::DiskOut && ::fsync(ch->fd) != 0) {
      ok = false;
      err = errno;
    }
    if (::close(ch->fd) != 0 && ok && ch->kind != Channel::DiskIn) {
      ok = false;
      err = errno;
    }
    if (ch->kind == Channel::DiskOut) {
      if (ok) {
        try {
          PlaceTemporary(ch->temporary, ch->target);
        } catch (const FileSetError& e) {
          Fail(CodeOfErrno(e.err));
        }
      }
      if (!ok) {
        ::unlink(ch->temporary.c_str());
        Fail(CodeOfErrno(err));
      }
    } else if (!ok) {
      Fail(CodeOfErrno(err));
    }
  }
}

void Files::CloseAll(bool dropReplacements) {
  int failure = 0;
  for (int n = 1; n <= kChannels; ++n) {
    if (!channels_[n - 1]) continue;
    if (dropReplacements && channels_[n - 1]->kind == Channel::DiskOut) {
      auto ch = std::move(channels_[n - 1]);
      ::close(ch->fd);
      ::unlink(ch->temporary.c_str());
      continue;
    }
    try {
      Close(n);
    } catch (const DosError& e) {
      if (!failure) failure = e.code;
    }
  }
  if (printer_) {
    try {
      printer_->Close();
    } catch (const DosError& e) {
      if (!failure) failure = e.code;
    }
  }
  if (failure && !dropReplacements) Fail(failure);
}

void Files::Abandon(int n) {
  if (!IsOpen(n)) return;
  auto ch = std::move(channels_[n - 1]);
  if (ch->fd >= 0) ::close(ch->fd);
  if (ch->kind == Channel::DiskOut) ::unlink(ch->temporary.c_str());
  if (ch->kind == Channel::PrinterDev && printer_) {
    try {
      printer_->Close();
    } catch (const DosError&) {
    }
  }
}

void Files::WriteSet(const std::vector<std::pair<std::string, std::string>>& namesAndBytes) {
  std::vector<SetFile> set;
  for (const auto& [name, bytes] : namesAndBytes) {
    ParsedName p = Parse(places_, name);
    if (p.kind != ParsedName::File) Fail(ErrorCode::BadFileName);
    CheckDirectory(p.dir);
    set.push_back({p.dir / p.base, bytes});
  }
  SetOptions o;
  o.replace = true;
  o.followLinks = true;
  try {
    WriteFileSet(set, o);
  } catch (const FileSetError& e) {
    Fail(e.err == EISDIR ? ErrorCode::BadFileName : CodeOfErrno(e.err));
  }
}

void Files::Delete(const std::string& name) {
  ParsedName p = Parse(places_, name);
  if (p.kind != ParsedName::File) Fail(ErrorCode::BadFileName);
  CheckDirectory(p.dir);
  fs::path path = Match(p.dir, p.base);
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) Fail(ErrorCode::BadFileName);
  if (::unlink(path.c_str()) != 0) Fail(CodeOfErrno(errno));
}

bool Files::Exists(const std::string& name) const {
  try {
    ParsedName p = Parse(places_, name);
    if (p.kind != ParsedName::File) return false;
    std::error_code ec;
    return fs::is_regular_file(Match(p.dir, p.base), ec);
  } catch (const DosError&) {
    return false;
  }
}

bool WildcardMatch(std::string_view pat, std::string_view name) {
  size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  auto eq = [](char a, char b) { return UpperAscii(a) == UpperAscii(b); };
  while (n < name.size()) {
    if (p < pat.size() && (pat[p] == '?' || eq(pat[p], name[n]))) {
      ++p;
      ++n;
    } else if (p < pat.size() && pat[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == '*') ++p;
  return p == pat.size();
}

std::vector<std::string> Files::List(const std::string& wildcard) const {
  std::string pattern = wildcard;
  fs::path dir = places_.workDir.empty() ? fs::path(".") : places_.workDir;
  if (pattern.size() >= 2 && pattern[1] == ':') {
    // Resolve the drive through a placeholder name, so the drive errors are the same.
    ParsedName p = Parse(places_, pattern.substr(0, 2) + "X");
    dir = p.dir;
    pattern = pattern.substr(2);
  } else if (IsWordListName(pattern) && !places_.wordListDir.empty()) {
    dir = places_.wordListDir;
  }
  CheckDirectory(dir);
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string n = it->path().filename().string();
    if (n.empty() || n[0] == '.') continue;
    if (!it->is_regular_file(ec)) continue;
    if (WildcardMatch(pattern, n)) names.push_back(n);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return UpperAscii(a) < UpperAscii(b);
  });
  return names;
}

}  // namespace gridel
