#include "formats/PageRequest.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <vector>

#include "console/Descriptors.h"

namespace gridel::formats {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMagic = "GRIDEL-PAGES 1\n";
constexpr const char* kDrawerName = "gridel-pages";
// Far more than any puzzle holds: a count beyond it marks bytes that are not a request.
constexpr size_t kMostItems = 100000;

// Each field is its length in decimal, a colon, its bytes and a comma.
void Put(std::string& out, std::string_view field) {
  out += std::to_string(field.size());
  out += ':';
  out += field;
  out += ',';
}
void Put(std::string& out, int value) {
  Put(out, std::to_string(value));
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}
  std::string_view Field() {
    size_t size = 0;
    const auto [end, ec] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), size);
    const size_t digits = static_cast<size_t>(end - rest_.data());
    if (ec != std::errc() || digits == 0 || digits > 9 || digits >= rest_.size() ||
        rest_[digits] != ':' || rest_.size() - digits - 1 <= size ||
        rest_[digits + 1 + size] != ',')
      Damaged();
    const std::string_view field = rest_.substr(digits + 1, size);
    rest_.remove_prefix(digits + 2 + size);
    return field;
  }
  int Number(int lowest, int highest) {
    const std::string_view f = Field();
    int value = 0;
    const auto [end, ec] = std::from_chars(f.data(), f.data() + f.size(), value);
    if (ec != std::errc() || end != f.data() + f.size() || value < lowest || value > highest)
      Damaged();
    return value;
  }
  bool AtEnd() const { return rest_.empty(); }
  [[noreturn]] static void Damaged() { throw FormatError("the page request is damaged"); }

 private:
  std::string_view rest_;
};

void PutClues(std::string& out, const std::vector<Clue>& clues) {
  Put(out, static_cast<int>(clues.size()));
  for (const Clue& c : clues) {
    Put(out, c.slot.number);
    Put(out, c.slot.row);
    Put(out, c.slot.col);
    Put(out, c.slot.length);
    Put(out, c.text);
    Put(out, c.enumeration);
  }
}

// A slot must lie inside the grid: the drawer reads its letters from there.
std::vector<Clue> ReadClues(Reader& in, bool across, int side) {
  std::vector<Clue> clues(static_cast<size_t>(in.Number(0, static_cast<int>(kMostItems))));
  for (Clue& c : clues) {
    c.slot.across = across;
    c.slot.number = in.Number(0, 1000000);
    c.slot.row = in.Number(1, side);
    c.slot.col = in.Number(1, side);
    c.slot.length = in.Number(1, side + 1 - (across ? c.slot.col : c.slot.row));
    c.text = std::string(in.Field());
    c.enumeration = std::string(in.Field());
  }
  return clues;
}

// The first line with something on it.
std::string FirstLine(const std::string& text) {
  const size_t begin = text.find_first_not_of('\n');
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find('\n', begin) - begin);
}

// The drawer's file, from this program's own.
fs::path FindDrawer() {
  if (!PageDrawer().empty()) return PageDrawer();
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  const std::string missing = "cannot find gridel-pages, which draws PDF and SVG pages";
  if (ec) throw FormatError(missing);
  const fs::path beside = self.parent_path() / kDrawerName;
  const fs::path installed = self.parent_path() / GRIDEL_DRAWER_FROM_BIN / kDrawerName;
  for (const fs::path& p : {beside, installed})
    if (::access(p.c_str(), X_OK) == 0) return p;
  throw FormatError(missing + " (looked for " + installed.lexically_normal().string() + ")");
}

struct Outcome {
  int status = 0;
  bool late = false;  // stopped at the time limit
  std::string out, err;
};

using Clock = std::chrono::steady_clock;

// Milliseconds left until deadline, for poll: 0 once it has passed.
int Left(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  return static_cast<int>(std::clamp<int64_t>(left.count(), 0, INT32_MAX));
}

// Starts the drawer on a socket for its input (written with MSG_NOSIGNAL: a drawer that stops
// reading must not end this program with SIGPIPE) and pipes for its output and errors; fds
// gets this side's ends.
pid_t Start(const fs::path& drawer, int (&fds)[3]) {
  int in[2], out[2], err[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0)
    throw FormatError("cannot start gridel-pages: no socket");
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    throw FormatError("cannot start gridel-pages: no pipe");
  }
  std::string path = drawer.string();
  char* argv[] = {path.data(), nullptr};
  pid_t pid = -1;
  const int rc = SpawnOn(pid, path.c_str(), argv, {in[1], out[1], err[1]});
  for (int fd : {in[1], out[1], err[1]}) ::close(fd);
  fds[0] = in[0];
  fds[1] = out[0];
  fds[2] = err[0];
  if (rc != 0) {
    for (int fd : fds) ::close(fd);
    throw FormatError("cannot start " + path + ": " + std::strerror(rc));
  }
  return pid;
}

// Writes the input and reads the output and errors as they come, so that neither side waits
// for the other, until the drawer has closed both or the deadline has passed; false then.
bool Exchange(const int (&ends)[3], const std::string& input, Outcome& o,
              Clock::time_point deadline) {
  size_t written = 0;
  pollfd fds[3] = {{ends[0], POLLOUT, 0}, {ends[1], POLLIN, 0}, {ends[2], POLLIN, 0}};
  std::string* into[3] = {nullptr, &o.out, &o.err};
  if (input.empty()) {
    ::close(ends[0]);
    fds[0].fd = -1;
  }
  char buffer[65536];
  bool inTime = true;
  while (fds[0].fd >= 0 || fds[1].fd >= 0 || fds[2].fd >= 0) {
    const int ready = ::poll(fds, 3, Left(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      inTime = ready < 0;  // a failing poll is no time-out: the drawer's status tells
      break;
    }
    if (fds[0].fd >= 0 && fds[0].revents != 0) {
      const ssize_t n = ::send(ends[0], input.data() + written, input.size() - written,
                               MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) written += static_cast<size_t>(n);
      if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
        ::close(ends[0]);
        fds[0].fd = -1;
      }
    }
    for (int i = 1; i < 3; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        into[i]->append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        ::close(fds[i].fd);
        fds[i].fd = -1;
      }
    }
  }
  for (const pollfd& p : fds)
    if (p.fd >= 0) ::close(p.fd);
  return inTime;
}

// The drawer's status once it has ended, waited for until the deadline; then it is killed.
int Reap(pid_t pid, Clock::time_point deadline, bool& late) {
  int status = 0;
  for (;;) {
    const pid_t r = ::waitpid(pid, &status, late ? 0 : WNOHANG);
    if (r == pid) return status;
    if (r < 0 && errno != EINTR) return status;
    if (r == 0 && Left(deadline) == 0) {
      late = true;
      ::kill(pid, SIGKILL);
    } else if (r == 0) {
      ::usleep(1000);  // its output is closed: it is about to end
    }
  }
}

// Runs the drawer with input on its standard input, for at most PageDrawerTimeLimit().
Outcome Run(const fs::path& drawer, const std::string& input) {
  const Clock::time_point deadline = Clock::now() + PageDrawerTimeLimit();
  int ends[3];
  const pid_t pid = Start(drawer, ends);
  Outcome o;
  o.late = !Exchange(ends, input, o, deadline);
  if (o.late) ::kill(pid, SIGKILL);
  o.status = Reap(pid, deadline, o.late);
  return o;
}

// "30 seconds", "0.3 seconds".
std::string Seconds(std::chrono::milliseconds limit) {
  const auto ms = limit.count();
  std::string s = std::to_string(ms / 1000);
  if (ms % 1000 != 0) {
    std::string part = std::to_string(1000 + ms % 1000).substr(1);
    part.erase(part.find_last_not_of('0') + 1);
    s += "." + part;
  }
  return s + (ms == 1000 ? " second" : " seconds");
}

// The number after the last "startxref" of a PDF, and whether a cross-reference starts there
// (a table, or the object of a cross-reference stream).
bool CrossReferenceAtStartxref(std::string_view b) {
  const size_t at = b.rfind("startxref");
  if (at == std::string_view::npos) return false;
  size_t pos = at + 9;
  while (pos < b.size() && (b[pos] == '\r' || b[pos] == '\n' || b[pos] == ' ')) ++pos;
  uint64_t offset = 0;
  const auto [end, ec] = std::from_chars(b.data() + pos, b.data() + b.size(), offset);
  if (ec != std::errc() || end == b.data() + pos || offset >= at) return false;
  const std::string_view there = b.substr(static_cast<size_t>(offset));
  return there.starts_with("xref") || (!there.empty() && there[0] >= '1' && there[0] <= '9');
}

}  // namespace

std::chrono::milliseconds& PageDrawerTimeLimit() {
  static std::chrono::milliseconds limit{30000};
  return limit;
}

bool LooksLikePages(PageFormat format, std::string_view b) {
  std::string_view body = b;
  while (!body.empty() && (body.back() == '\n' || body.back() == '\r' || body.back() == ' '))
    body.remove_suffix(1);
  if (format == PageFormat::Pdf)
    return (b.starts_with("%PDF-1.") || b.starts_with("%PDF-2.")) && body.ends_with("%%EOF") &&
           CrossReferenceAtStartxref(body);
  const size_t svg = b.find("<svg");
  return b.starts_with("<?xml") && svg != std::string_view::npos && svg < 1024 &&
         body.ends_with("</svg>");
}

std::filesystem::path& PageDrawer() {
  static std::filesystem::path drawer;
  return drawer;
}

std::string PaperName(Paper p) {
  return p == Paper::A4 ? "a4" : p == Paper::Letter ? "letter" : "default";
}

std::string RuleName(EnumerationRule r) {
  return r == EnumerationRule::Always ? "always" : r == EnumerationRule::Never ? "never" : "auto";
}

bool PaperNamed(std::string_view name, Paper& p) {
  for (const Paper each : {Paper::Default, Paper::A4, Paper::Letter})
    if (name == PaperName(each)) {
      p = each;
      return true;
    }
  return false;
}

bool RuleNamed(std::string_view name, EnumerationRule& r) {
  for (const EnumerationRule each :
       {EnumerationRule::Auto, EnumerationRule::Always, EnumerationRule::Never})
    if (name == RuleName(each)) {
      r = each;
      return true;
    }
  return false;
}

std::string EncodePageRequest(const PageRequest& r) {
  std::string out(kMagic);
  const Puzzle& p = r.puzzle;
  Put(out, r.format == PageFormat::Pdf ? "pdf" : "svg");
  Put(out, r.withSolution ? 1 : 0);
  Put(out, PaperName(r.paper));
  Put(out, RuleName(r.enumerations));
  for (const std::string* text : {&p.title, &p.author, &p.copyright, &p.notes}) Put(out, *text);
  Put(out, static_cast<int>(p.grid.size()));
  for (const std::string& row : p.grid) Put(out, row);
  PutClues(out, p.across);
  PutClues(out, p.down);
  Put(out, static_cast<int>(p.circles.size()));
  for (const auto& [r, c] : p.circles) {
    Put(out, r);
    Put(out, c);
  }
  return out;
}

PageRequest DecodePageRequest(std::string_view bytes) {
  if (bytes.substr(0, kMagic.size()) != kMagic) Reader::Damaged();
  Reader in(bytes.substr(kMagic.size()));
  PageRequest r;
  const std::string_view format = in.Field();
  if (format != "pdf" && format != "svg") Reader::Damaged();
  r.format = format == "pdf" ? PageFormat::Pdf : PageFormat::Svg;
  r.withSolution = in.Number(0, 1) == 1;
  if (!PaperNamed(in.Field(), r.paper) || !RuleNamed(in.Field(), r.enumerations)) Reader::Damaged();
  Puzzle& p = r.puzzle;
  for (std::string* text : {&p.title, &p.author, &p.copyright, &p.notes})
    *text = std::string(in.Field());
  const int side = in.Number(1, kMaxSide);
  for (int i = 0; i < side; ++i) {
    p.grid.emplace_back(in.Field());
    if (static_cast<int>(p.grid.back().size()) != side) Reader::Damaged();
  }
  p.across = ReadClues(in, true, side);
  p.down = ReadClues(in, false, side);
  const int circles = in.Number(0, side * side);
  for (int i = 0; i < circles; ++i) {
    const int r = in.Number(1, side);
    p.circles.push_back({r, in.Number(1, side)});
  }
  if (!in.AtEnd()) Reader::Damaged();
  return r;
}

std::string DrawPages(const PageRequest& r) {
  const fs::path drawer = FindDrawer();
  const Outcome o = Run(drawer, EncodePageRequest(r));
  const char* const format = r.format == PageFormat::Pdf ? "a PDF" : "an SVG";
  if (o.late)
    throw FormatError(drawer.string() + " did not finish within " + Seconds(PageDrawerTimeLimit()) +
                      " and was stopped");
  if (WIFEXITED(o.status) && WEXITSTATUS(o.status) == 0) {
    if (!LooksLikePages(r.format, o.out))
      throw FormatError(drawer.string() + " wrote something that is not " + format);
    return o.out;
  }
  const std::string said = FirstLine(o.err);
  // The loader's words when cairo is missing.
  if (said.find("libcairo") != std::string::npos)
    throw FormatError("cannot load libcairo.so.2 (Debian package libcairo2)");
  if (WIFEXITED(o.status) && WEXITSTATUS(o.status) == 2 && !said.empty()) throw FormatError(said);
  throw FormatError(drawer.string() + " failed: " +
                    (!said.empty() ? said
                     : WIFSIGNALED(o.status)
                         ? "ended by signal " + std::to_string(WTERMSIG(o.status))
                         : "exit status " + std::to_string(WEXITSTATUS(o.status))));
}

}  // namespace gridel::formats
