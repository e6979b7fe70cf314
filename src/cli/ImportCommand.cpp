// gridel import: an ipuz or Across Lite puzzle as GRIDEL's frame and puzzle files.
#include <ostream>

#include "cli/Options.h"
#include "cli/PuzzleFiles.h"
#include "cli/Verbs.h"
#include "console/Ascii.h"
#include "console/FileName.h"
#include "console/InputFile.h"
#include "console/Printable.h"
#include "formats/Foreign.h"
#include "formats/GridelFiles.h"
#include "formats/ModelPuzzle.h"
#include "puzzle/SideFile.h"

namespace gridel {

namespace {

namespace fs = std::filesystem;
using formats::FormatError;

std::string ImportHelp() {
  return "Usage: gridel import FILE [--name NAME] [--dir DIR] [--ignore-checksums]\n"
         "Reads a crossword in ipuz or Across Lite .puz format (told apart by content)\n"
         "and writes NAME.GRD (the frame with its letters) and NAME.PUZ (the blank frame\n"
         "and the clues) for the frame program to edit or to solve.\n"
         "\n"
         "  --name NAME       the name of the two files, 1 to 8 letters or digits\n"
         "                    (default: FILE's name without its extension, and NAME for\n"
         "                    the NAME-al.puz of gridel export)\n"
         "  --dir DIR         where to write them (default: the working directory)\n"
         "  --ignore-checksums  read an Across Lite file whose checksums do not match\n"
         "  --help            this text\n"
         "\n"
         "Refused, with nothing written: grids that are not square or not " +
         std::to_string(formats::kMinSide) + " x " + std::to_string(formats::kMinSide) + " to\n" +
         std::to_string(formats::kMaxSide) + " x " + std::to_string(formats::kMaxSide) +
         ", cells other than one letter A to Z or a block (rebus, bars, missing\n"
         "cells; circles are kept), a missing solution, clues that do not fit the grid's\n"
         "words, checksums that do not match, a FILE that is no regular file or is over\n"
         "16 MiB, and a NAME.GRD or NAME.PUZ that exists already (GRIDEL's files are never\n"
         "replaced; names match without regard to case; FILE itself is never taken for\n"
         "one). The puzzle file is written before the frame file, all or nothing. A clue\n"
         "longer than the clue editor's 48 characters is cut in NAME.PUZ, with a warning\n"
         "naming it; the side file NAME.GRX keeps it whole, with the credits and circles.\n"
         "Exit status: 0 when both files were written, 2 on an error.\n";
}

// The name of the new files: --name, else the input's name without its extension (and
// without the -al of gridel export's Across Lite name).
std::string FilesName(const ParsedOptions& o, const fs::path& file) {
  // A bad --name is a wrong command line (BadArgument), while an unusable name taken from the
  // input file is a refusal (FormatError) that points to --name as the way out.
  if (o.Has("--name")) {
    const std::string& name = o.Value("--name");
    if (!IsFileName(name))
      throw BadArgument{"--name " + Printable(name) + ": " + std::string(kFileNameRule)};
    return name;
  }
  std::string name = file.stem().string();
  const std::string lower = LowerAscii(name);
  // The suffix is matched in any case but the rest keeps its spelling: CRUX-AL.puz has the stem
  // CRUX-AL, 7 characters, and becomes CRUX. A stem that is just "-al" is left alone, since
  // cutting it would leave no name.
  if (lower.size() > 3 && lower.compare(lower.size() - 3, 3, "-al") == 0)
    name.resize(name.size() - 3);
  if (!IsFileName(name))
    throw FormatError(file.string() + ": its name " + name + " is not " +
                      std::string(kFileNameRule) + "; --name NAME names the new files");
  return name;
}

// Why the set was refused, with what to do about it.
[[noreturn]] void RefuseExisting(const fs::path& existing, const fs::path& input) {
  std::error_code ec;
  // With ec a failed comparison gives false instead of throwing, so the general refusal below
  // still follows. Either way this function throws, which the caller relies on.
  if (fs::equivalent(existing, input, ec))
    throw FormatError(existing.string() + " is the file being imported; --name NAME gives the " +
                      "new files another name");
  throw FormatError(existing.string() + " exists; GRIDEL's files are never replaced (--name " +
                    "NAME gives the new files another name)");
}

// Everything is read, named and converted in memory before the first output is written, so a
// refusal at any of those steps leaves no new file behind.
int Import(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParsedOptions o = ParseOptions(VerbWords(args), {"--ignore-checksums", "--help"},
                                       {"--name", "--dir"}, "import");
  if (o.Has("--help")) {
    out << ImportHelp();
    return kExitFound;
  }
  if (o.words.size() != 1) throw BadArgument{"give one FILE (gridel import --help)"};
  const fs::path file = o.words[0];
  // Read whole and limited to kMaxPuzzleInput bytes. ReadInput also completes an interrupted set
  // of files in the input's folder first.
  const std::string bytes = ReadInput(file, kMaxPuzzleInput);
  const std::string name = FilesName(o, file);
  const fs::path dir = o.Has("--dir") ? fs::path(o.Value("--dir")) : fs::path(".");
  std::error_code ec;
  // The directory must exist already; it is not made here. A failed check counts as no directory.
  if (!fs::is_directory(dir, ec)) throw FormatError("no directory " + dir.string());

  std::vector<std::string> warnings;
  // Declared outside the try block because the writing below needs them after the foreign puzzle
  // is gone.
  formats::GridelFiles files;
  std::string side;
  try {
    // The reader and the writer add to the same list of warnings, which is printed in that order
    // at the end.
    const formats::ForeignPuzzle foreign =
        formats::ReadForeign(bytes, o.Has("--ignore-checksums"), warnings);
    files = formats::WriteGridel(foreign.puzzle, warnings);
    side = formats::SideFileFor(foreign.puzzle);
  } catch (const FormatError& e) {
    // The converters' refusals get the input's name in front here. Only the conversion stands in
    // the try block, since the refusals of ReadInput name their path themselves.
    throw FormatError(file.string() + ": " + e.what());
  }

  // The puzzle first and the frame last: a frame never appears without its puzzle. The input
  // is never taken for one of them, whatever the case of its name.
  std::vector<NewFile> outputs{{dir / (name + ".PUZ"), files.puz},
                               {dir / (name + ".GRD"), files.grd}};
  // What the two cannot hold (credits, whole clues, circles) goes beside them.
  if (!side.empty())
    outputs.insert(outputs.begin() + 1,
                   {dir / (name + std::string(puzzle::kSideFileExtension)), side});
  // The set is now .PUZ, the side file if there is one, then .GRD, and the files are renamed in
  // that order. False means that existing files are not replaced. RefuseExisting throws, so its
  // message takes the place of the plain "exists" of WriteAllOrNone.
  WriteAllOrNone(outputs, false, {file},
                 [&](const fs::path& existing) { RefuseExisting(existing, file); });
  // Reached only when the files are written: a refused import prints its refusal without the
  // warnings gathered before it.
  ReportWarnings("import", warnings, err);
  return kExitFound;
}

}  // namespace

// Only refusals become an error line and status 2 here; a BadArgument from the option checks
// passes through to the caller.
int RunImport(const std::vector<std::string>& args, VerbIo& io) {
  std::ostream& out = io.Out();
  std::ostream& err = io.Err();
  return RunReportingRefusals("import", err, [&] { return Import(args, out, err); });
}

}  // namespace gridel
