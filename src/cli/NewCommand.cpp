// gridel new: an empty frame file of any size the frame program opens, so that a frame larger
// than its start dialog offers can be begun from the shell.
#include <ostream>

#include "cli/Options.h"
#include "cli/Verbs.h"
#include "console/Ascii.h"
#include "console/DosError.h"
#include "console/Files.h"
#include "console/Printable.h"
#include "frame/FrameModel.h"

namespace gridel {

namespace {

constexpr int kNewSizeMin = 6;

std::string NewHelp() {
  return "Usage: gridel new NAME --size N [--dir DIR] [--force]\n"
         "Writes NAME.GRD, an empty frame of N x N open cells (N from 6 to 21), in the working\n"
         "directory (DIR, else the current one). The frame program opens it with Edit old\n"
         "frame. An existing frame file of that name is kept unless --force is given.\n"
         "\n"
         "  --size N          the frame's side, 6 to 21\n"
         "  --dir DIR         the working directory\n"
         "  --force           replace an existing NAME.GRD\n"
         "  --help            this text\n"
         "\n"
         "Exit status: 0 written, 2 on an error.\n";
}

int SizeOf(const std::string& text) {
  const bool digits = !text.empty() && text.size() <= 2 &&
                      text.find_first_not_of("0123456789") == std::string::npos;
  const int n = digits ? std::stoi(text) : 0;
  if (!digits) throw BadArgument{"--size " + text + ": not a number"};
  if (n < kNewSizeMin || n > kFrameSizeMax)
    throw BadArgument{"--size " + text + ": a frame is 6 to 21 cells a side"};
  return n;
}

// The name as the frame program's save dialog takes it: up to 8 letters or digits.
std::string FrameName(const std::string& text) {
  if (text.empty() || text.size() > 8)
    throw BadArgument{"name " + text + ": 1 to 8 letters or digits, without extension"};
  std::string name;
  for (unsigned char c : text) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok) throw BadArgument{"name " + text + ": 1 to 8 letters or digits, without extension"};
    name += UpperAscii(static_cast<char>(c));
  }
  return name + ".GRD";
}

}  // namespace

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

  Files files;
  Places places;
  std::error_code ec;
  places.workDir =
      a.Has("--dir") ? std::filesystem::path(a.Value("--dir")) : std::filesystem::current_path(ec);
  places.wordListDir = places.workDir;
  places.drive = [](char) { return std::optional<std::filesystem::path>(); };
  files.SetPlaces(places);
  const std::string where = Printable((places.workDir / name).string());
  try {
    if (files.Exists(name) && !a.Has("--force")) {
      err << "gridel new: " << where << " exists; --force replaces it\n";
      return kExitError;
    }
    constexpr int kChannel = 1;
    files.Open(kChannel, name, OpenMode::Output);
    for (int r = 1; r <= n; ++r)
      files.WriteLine(kChannel, std::string(static_cast<size_t>(n), ' '));
    files.Close(kChannel);
  } catch (const DosError& e) {
    files.CloseAll(true);
    err << "gridel new: cannot write " << where << " (error code " << e.code << ")\n";
    return kExitError;
  }
  out << "gridel new: " << where << ", " << n << " x " << n << "\n";
  return kExitFound;
}

}  // namespace gridel
