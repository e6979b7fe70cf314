#include "support/TestKit.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "console/Cp437.h"
#include "shell/GetKey.h"

namespace gridel::test {

TempDir::TempDir() {
  std::random_device rd;
  for (;;) {
    path_ = fs::temp_directory_path() /
            ("gridel-test-" + std::to_string(getpid()) + "-" + std::to_string(rd() % 100000000));
    std::error_code ec;
    if (fs::create_directory(path_, ec)) break;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  // Read-only folders made by a test must not stop the clean-up.
  for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::end(it);
       it.increment(ec))
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

FileSizeLimit::FileSizeLimit(long bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit r{};
  getrlimit(RLIMIT_FSIZE, &r);
  old_ = r.rlim_cur;
  r.rlim_cur = static_cast<rlim_t>(bytes);
  setrlimit(RLIMIT_FSIZE, &r);
}

void FileSizeLimit::Lift() {
  if (lifted_) return;
  lifted_ = true;
  rlimit r{};
  getrlimit(RLIMIT_FSIZE, &r);
  r.rlim_cur = static_cast<rlim_t>(old_);
  setrlimit(RLIMIT_FSIZE, &r);
}

FileSizeLimit::~FileSizeLimit() {
  Lift();
}

void WriteFilledFile(const fs::path& p, long bytes) {
  std::string text(static_cast<size_t>(bytes), 'x');
  for (size_t i = 63; i < text.size(); i += 64) {
    text[i - 1] = '\r';
    text[i] = '\n';
  }
  if (bytes >= 2) {
    text[text.size() - 2] = '\r';
    text[text.size() - 1] = '\n';
  }
  WriteFile(p, text);
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

std::vector<std::string> Compress(const std::vector<std::string>& words) {
  std::vector<std::string> lines;
  std::string prev;
  for (const std::string& w : words) {
    size_t shared = 0;
    while (!prev.empty() && shared + 1 < w.size() && w[shared] == prev[shared]) ++shared;
    lines.push_back(w.substr(shared));
    prev = w;
  }
  return lines;
}

World::World(const std::string& keys) {
  fs::create_directories(work());
  fs::create_directories(words());
  Places p;
  p.workDir = work();
  p.wordListDir = words();
  const fs::path base = root.path();
  // Drives A: and B: are folders of the test; others are not mapped.
  p.drive = [base](char letter) -> std::optional<fs::path> {
    if (letter == 'A' || letter == 'B') return base / std::string(1, letter);
    return std::nullopt;
  };
  g.files.SetPlaces(p);
  g.printer.SetDestination(printerFile().string());
  g.frontend = &frontend;
  Keys(keys);
}

std::string World::Printed() const {
  return ReadFile(printerFile());
}

void World::Keys(const std::string& script) {
  frontend.SetSteps(ParseKeyScript(script));
}

bool World::Run(const std::function<void()>& fn) {
  try {
    fn();
    return false;
  } catch (const KeysExhausted&) {
    return true;
  }
}

void World::WordList(int n, const std::vector<std::string>& lines) {
  WriteFile(words() / (std::to_string(n) + "LETTER.WLF"), Lines(lines));
}

std::string World::RowUtf8(int row) const {
  return Cp437ToUtf8(Row(row));
}

std::string World::ScreenDump() const {
  return Snapshot(g.screen, false);
}

int CodeOf(const std::function<void()>& op) {
  try {
    op();
  } catch (const DosError& e) {
    return e.code;
  }
  return 0;
}

KeyCode Get(World& w) {
  KeyCode k = 0;
  w.Run([&] { k = GetKey(w.g); });
  return k;
}

ReplayRun Replay(const TempDir& dir, const std::string& keys, const std::string& extra) {
  WriteFile(dir / "keys.txt", keys);
  fs::create_directories(dir / "words");
  std::string cmd = "cd '" + dir.path().string() + "' && GRIDEL_PRINTER='" +
                    (dir / "printer.out").string() + "' '" + GRIDEL_BINARY +
                    "' --replay keys.txt --wordlists '" + (dir / "words").string() + "' " + extra +
                    " 2>stderr.txt";
  ReplayRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  size_t pos = 0;
  while (pos < out.size()) {
    size_t e = out.find('\n', pos);
    if (e == std::string::npos) e = out.size();
    r.lines.push_back(out.substr(pos, e - pos));
    pos = e + 1;
  }
  return r;
}

std::vector<std::string> ReplayRun::Snap(int k) const {
  int seen = -1;
  for (size_t i = 0; i + 25 < lines.size(); ++i) {
    if (lines[i] == "screen" && ++seen == k)
      return std::vector<std::string>(lines.begin() + static_cast<long>(i) + 1,
                                      lines.begin() + static_cast<long>(i) + 26);
  }
  return {};
}

}  // namespace gridel::test
