#include "formats/PageRequest.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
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
  std::string out, err;
};

// Runs the drawer with input on its standard input; its output and errors are read as they
// come, so that neither side waits for the other. The input goes through a socket written with
// MSG_NOSIGNAL: a drawer that stops reading must not end this program with SIGPIPE.
Outcome Run(const fs::path& drawer, const std::string& input) {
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
  if (rc != 0) {
    for (int fd : {in[0], out[0], err[0]}) ::close(fd);
    throw FormatError("cannot start " + path + ": " + std::strerror(rc));
  }

  Outcome o;
  size_t written = 0;
  pollfd fds[3] = {{in[0], POLLOUT, 0}, {out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* into[3] = {nullptr, &o.out, &o.err};
  if (input.empty()) {
    ::close(in[0]);
    fds[0].fd = -1;
  }
  char buffer[65536];
  while (fds[0].fd >= 0 || fds[1].fd >= 0 || fds[2].fd >= 0) {
    if (::poll(fds, 3, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[0].fd >= 0 && fds[0].revents != 0) {
      const ssize_t n = ::send(in[0], input.data() + written, input.size() - written,
                               MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) written += static_cast<size_t>(n);
      if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
        ::close(in[0]);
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
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  o.status = status;
  return o;
}

}  // namespace

std::filesystem::path& PageDrawer() {
  static std::filesystem::path drawer;
  return drawer;
}

std::string EncodePageRequest(const PageRequest& r) {
  std::string out(kMagic);
  const Puzzle& p = r.puzzle;
  Put(out, r.format == PageFormat::Pdf ? "pdf" : "svg");
  Put(out, r.withSolution ? 1 : 0);
  for (const std::string* text : {&p.title, &p.author, &p.copyright, &p.notes}) Put(out, *text);
  Put(out, static_cast<int>(p.grid.size()));
  for (const std::string& row : p.grid) Put(out, row);
  PutClues(out, p.across);
  PutClues(out, p.down);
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
  if (!in.AtEnd()) Reader::Damaged();
  return r;
}

std::string DrawPages(const PageRequest& r) {
  const fs::path drawer = FindDrawer();
  const Outcome o = Run(drawer, EncodePageRequest(r));
  if (WIFEXITED(o.status) && WEXITSTATUS(o.status) == 0) return o.out;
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
