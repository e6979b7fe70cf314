/*
 * Puts the console's reading and writing of files into the form the puzzle verbs need, with
 * failures thrown as formats::FormatError. A verb runs its work inside RunReportingRefusals, which
 * turns such a throw into one line and an exit status, so code further in can simply throw.
 */
#include "cli/PuzzleFiles.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include "cli/Options.h"
#include "console/Ascii.h"
#include "console/FileSet.h"
#include "console/InputFile.h"
#include "console/Printable.h"
#include "formats/Puzzle.h"

namespace gridel {

namespace fs = std::filesystem;

std::optional<fs::path> FindCaseless(const fs::path& dir, const std::string& name) {
  const fs::path p = CaselessTarget(dir, name);
  std::error_code ec;
  // Looks at the entry itself without following a link, so a link that leads nowhere still counts
  // as found. An error other than a missing file also gives nothing.
  if (fs::symlink_status(p, ec).type() == fs::file_type::not_found || ec) return std::nullopt;
  return p;
}

std::string ReadInput(const fs::path& p, size_t maxBytes) {
  // A set of files whose write was killed half way is finished before any of it is read.
  FinishInterruptedSets(p.parent_path());
  std::string problem;
  auto bytes = ReadInputFile(p, maxBytes, problem);
  if (!bytes) throw formats::FormatError("cannot read " + p.string() + ": " + problem);
  // Moved out of the optional, which would otherwise copy the whole file.
  return std::move(*bytes);
}

bool HasExtension(const fs::path& p, const std::string& upperExtension) {
  // Only the path's side is put in upper case, so the caller must pass the extension in upper case
  // and with its full stop.
  return UpperAscii(p.extension().string()) == upperExtension;
}

void WriteAllOrNone(const std::vector<NewFile>& files, bool replace,
                    const std::vector<fs::path>& inputs,
                    const std::function<void(const fs::path&)>& onExists) {
  std::vector<SetFile> set;
  for (const NewFile& f : files) set.push_back({f.path, f.bytes});
  SetOptions o;
  o.replace = replace;
  o.notTargets = inputs;
  try {
    WriteFileSet(set, o);
  } catch (const FileSetError& e) {
    // The callback comes first so that it can throw a better message; if it returns, the plain
    // refusal below follows.
    if (e.err == EEXIST && onExists) onExists(e.path);
    if (e.err == EEXIST) throw formats::FormatError(e.path.string() + " exists");
    if (e.err == EISDIR) throw formats::FormatError(e.path.string() + " is a directory");
    throw formats::FormatError("cannot write " + e.path.string() + ": " + std::strerror(e.err));
  }
}

void ReportWarnings(const std::string& verb, const std::vector<std::string>& warnings,
                    std::ostream& err) {
  for (const std::string& w : warnings)
    err << "gridel " << verb << ": warning: " << Printable(w) << "\n";
}

int RunReportingRefusals(const std::string& verb, std::ostream& err,
                         const std::function<int()>& run) {
  try {
    // The verb's own status passes through, and so does any exception that is not a FormatError,
    // BadArgument among them.
    return run();
  } catch (const formats::FormatError& e) {
    err << "gridel " << verb << ": " << Printable(e.what()) << "\n";
  }
  return kExitError;
}

}  // namespace gridel
