#include "FuzzKit.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "console/DosError.h"
#include "shell/ErrorHandler.h"

namespace fs = std::filesystem;

namespace gridel::fuzz {

namespace {

void RemoveScratch() {
  std::error_code ec;
  fs::remove_all(Scratch(), ec);
}

// The first lines of a real list: enough words for every search, few enough for fast runs.
void CopyHead(const fs::path& from, const fs::path& to, int lines) {
  std::ifstream in(from, std::ios::binary);
  std::ofstream out(to, std::ios::binary);
  std::string line;
  for (int i = 0; i < lines && std::getline(in, line); ++i) out << line << '\n';
}

}  // namespace

// The scratch folders of fuzz processes that are gone (a fuzzer ends its runs without the exit
// handlers).
void RemoveStaleScratch() {
  std::error_code ec;
  const std::string prefix = "gridel-fuzz-";
  for (fs::directory_iterator it(fs::temp_directory_path(), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const std::string pid = name.substr(prefix.size());
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    if (::kill(static_cast<pid_t>(std::stol(pid)), 0) != 0 && errno == ESRCH) {
      std::error_code rc;
      fs::remove_all(it->path(), rc);
    }
  }
}

const fs::path& Scratch() {
  static const fs::path dir = [] {
    RemoveStaleScratch();
    fs::path d = fs::temp_directory_path() / ("gridel-fuzz-" + std::to_string(getpid()));
    fs::create_directories(d / "work");
    fs::create_directories(d / "words");
    fs::create_directories(d / "A");
    for (int n = 4; n <= 7; ++n) {
      const std::string name = std::to_string(n) + "LETTER.WLF";
      CopyHead(fs::path(GRIDEL_SOURCE_DIR) / "data" / "wordlists" / name, d / "words" / name, 400);
    }
    std::atexit(RemoveScratch);
    return d;
  }();
  return dir;
}

void ClearWork() {
  std::error_code ec;
  for (const auto& dir : {Scratch() / "work", Scratch() / "A"}) {
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
  }
}

void WriteBytes(const fs::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

World::World(std::vector<ScriptStep> keys, bool batch) : frontend(std::move(keys)) {
  Places p;
  p.workDir = Scratch() / "work";
  p.wordListDir = Scratch() / "words";
  const fs::path base = Scratch();
  p.drive = [base](char letter) -> std::optional<fs::path> {
    if (letter == 'A') return base / "A";
    return std::nullopt;
  };
  g.files.SetPlaces(p);
  g.printer.SetDestination((Scratch() / "work" / "printer.out").string());
  g.frontend = &frontend;
  g.Batch = batch;
}

void Survive(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const KeysExhausted&) {
  } catch (const DosError&) {
  } catch (const ReturnToMainMenu&) {
  } catch (const EndProgram&) {
  }
}

std::pair<std::string_view, std::string_view> SplitHeader(std::string_view data) {
  const size_t e = data.find('\n');
  if (e == std::string_view::npos) return {data, {}};
  return {data.substr(0, e), data.substr(e + 1)};
}

void Broken(const std::string& what) {
  std::fprintf(stderr, "broken: %s\n", what.c_str());
  std::abort();
}

}  // namespace gridel::fuzz
