#include "cli/PuzzleFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>

#include "cli/Options.h"
#include "console/Ascii.h"
#include "console/Printable.h"
#include "formats/Puzzle.h"

namespace gridel {

namespace fs = std::filesystem;

namespace {

// Writes bytes to a fresh temporary file beside target; its path, or nullopt.
std::optional<fs::path> WriteTemporary(const fs::path& target, const std::string& bytes,
                                       std::string& problem) {
  const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::string pattern = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = mkstemp(pattern.data());
  if (fd < 0) {
    problem = "cannot write in " + dir.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      problem = "cannot write " + target.string() + ": " + std::strerror(errno);
      close(fd);
      unlink(pattern.c_str());
      return std::nullopt;
    }
    done += static_cast<size_t>(n);
  }
  // New files get the usual permissions, as the umask gives them.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  if (close(fd) != 0) {
    problem = "cannot write " + target.string() + ": " + std::strerror(errno);
    unlink(pattern.c_str());
    return std::nullopt;
  }
  return fs::path(pattern);
}

}  // namespace

std::optional<fs::path> FindCaseless(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  const fs::path exact = dir / name;
  if (fs::symlink_status(exact, ec).type() != fs::file_type::not_found && !ec) return exact;
  const std::string wanted = UpperAscii(name);
  std::optional<fs::path> found;
  for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (UpperAscii(entry) == wanted && (!found || entry < found->filename().string()))
      found = dir / entry;
  }
  return found;
}

std::optional<std::string> ReadWholeFile(const fs::path& p) {
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool HasExtension(const fs::path& p, const std::string& upperExtension) {
  return UpperAscii(p.extension().string()) == upperExtension;
}

void WriteAllOrNone(const std::vector<NewFile>& files, bool replace) {
  std::string problem;
  std::vector<fs::path> temporaries;
  auto dropTemporaries = [&] {
    for (const fs::path& t : temporaries) unlink(t.c_str());
  };
  for (const NewFile& f : files) {
    const auto t = WriteTemporary(f.path, f.bytes, problem);
    if (!t) {
      dropTemporaries();
      throw formats::FormatError(problem);
    }
    temporaries.push_back(*t);
  }
  std::vector<fs::path> placed;
  for (size_t i = 0; i < files.size(); ++i) {
    const fs::path& target = files[i].path;
    // A link fails on an existing name, so nothing that appeared meanwhile is replaced.
    const int rc = replace ? rename(temporaries[i].c_str(), target.c_str())
                           : link(temporaries[i].c_str(), target.c_str());
    if (rc != 0) {
      problem = errno == EEXIST ? target.string() + " exists"
                                : "cannot write " + target.string() + ": " + std::strerror(errno);
      for (const fs::path& p : placed) unlink(p.c_str());
      dropTemporaries();
      throw formats::FormatError(problem);
    }
    placed.push_back(target);
  }
  dropTemporaries();
}

void ReportWarnings(const std::string& verb, const std::vector<std::string>& warnings,
                    std::ostream& err) {
  for (const std::string& w : warnings)
    err << "gridel " << verb << ": warning: " << Printable(w) << "\n";
}

int RunReportingRefusals(const std::string& verb, std::ostream& err,
                         const std::function<int()>& run) {
  try {
    return run();
  } catch (const formats::FormatError& e) {
    err << "gridel " << verb << ": " << Printable(e.what()) << "\n";
  }
  return kExitError;
}

}  // namespace gridel
