// gridel new: an empty frame file of any size the frame program opens, so that a frame larger
// than its start dialog offers can be begun from the shell.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>

#include "cli/Options.h"
#include "cli/Verbs.h"
#include "console/Ascii.h"
#include "console/FileName.h"
#include "console/FileSet.h"
#include "console/Printable.h"
#include "frame/FrameModel.h"

namespace gridel {

namespace {

namespace fs = std::filesystem;

// The help and the messages below spell out 6 and 21, so they have to change together with this
// limit or kFrameSizeMax.
constexpr int kNewSizeMin = 6;

std::string NewHelp() {
  return "Usage: gridel new NAME --size N [--dir DIR] [--force]\n"
         "Writes NAME.GRD, an empty frame of N x N open cells (N from 6 to 21), in the\n"
         "working directory (DIR, else the current one). The frame program opens it with\n"
         "Edit old frame. An existing frame file of that name is kept unless --force is\n"
         "given.\n"
         "\n"
         "  --size N          the frame's side, 6 to 21\n"
         "  --dir DIR         the working directory\n"
         "  --force           replace an existing NAME.GRD\n"
         "  --help            this text\n"
         "\n"
         "Exit status: 0 written, 2 on an error.\n";
}

// Gives the side as a number or throws BadArgument. "15" gives 15; "05" gives 5 and is refused as
// too small.
int SizeOf(const std::string& text) {
  // Only one or two digits get as far as std::stoi, which therefore can neither overflow nor
  // throw.
  const bool digits = !text.empty() && text.size() <= 2 &&
                      text.find_first_not_of("0123456789") == std::string::npos;
  const int n = digits ? std::stoi(text) : 0;
  if (!digits) throw BadArgument{"--size " + text + ": not a number"};
  if (n < kNewSizeMin || n > kFrameSizeMax)
    throw BadArgument{"--size " + text + ": a frame is 6 to 21 cells a side"};
  return n;
}

// The name by the one rule of GRIDEL's file names, in upper case as its files are written.
std::string FrameName(const std::string& text) {
  if (!IsFileName(text))
    throw BadArgument{"name " + Printable(text) + ": " + std::string(kFileNameRule) +
                      ", without extension"};
  return UpperAscii(text) + ".GRD";
}

}  // namespace

// Wrong arguments leave as BadArgument, while a failed write is reported here with status 2. Size
// and name are both checked before the disk is touched.
int RunNew(const std::vector<std::string>& args, VerbIo& io) {
  std::ostream& out = io.Out();
  std::ostream& err = io.Err();
  const ParsedOptions a = ParseOptions(VerbWords(args), {"--force"}, {"--size", "--dir"}, "new");
  if (a.Has("--help")) {
    out << NewHelp();
    return kExitFound;
  }
  if (a.words.empty()) throw BadArgument{"no name given (gridel new NAME --size 15)"};
  if (a.words.size() > 1) throw BadArgument{"one name only; extra argument " + a.words[1]};
  if (!a.Has("--size")) throw BadArgument{"--size N is needed (6 to 21)"};
  const int n = SizeOf(a.Value("--size"));
  const std::string name = FrameName(a.words[0]);

  std::error_code ec;
  // If the current directory cannot be found, the path is empty and the file name stands alone,
  // still relative to the working directory.
  const fs::path dir = a.Has("--dir") ? fs::path(a.Value("--dir")) : fs::current_path(ec);
  const std::string where = Printable((dir / name).string());
  std::string rows;
  // Each row is n blanks, one for each open cell, and a CR LF: a frame of side 6 has 6 rows of 8
  // bytes, 48 in all.
  for (int r = 1; r <= n; ++r) rows += std::string(static_cast<size_t>(n), ' ') + "\r\n";
  SetOptions o;
  // Without --force an existing file makes the write fail with EEXIST, so no separate check is
  // needed beforehand, which another program could outrun.
  o.replace = a.Has("--force");
  try {
    WriteFileSet({{dir / name, rows}}, o);
  } catch (const FileSetError& e) {
    // Only this case has --force as its remedy. With --force already given, or for any other
    // error, the system's own message is shown instead.
    if (e.err == EEXIST && !o.replace)
      err << "gridel new: " << Printable(e.path.string()) << " exists; --force replaces it\n";
    else
      err << "gridel new: cannot write " << Printable(e.path.string()) << ": "
          << std::strerror(e.err) << "\n";
    return kExitError;
  }
  out << "gridel new: " << where << ", " << n << " x " << n << "\n";
  return kExitFound;
}

}  // namespace gridel
