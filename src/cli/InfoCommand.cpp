// gridel info: the credits of a saved puzzle (its side file NAME.GRX), printed or set.
#include <ostream>

#include "cli/Options.h"
#include "cli/PuzzleFiles.h"
#include "cli/Verbs.h"
#include "console/FileName.h"
#include "console/FileSet.h"
#include "console/InputFile.h"
#include "console/Printable.h"
#include "formats/GridelFiles.h"
#include "formats/ModelPuzzle.h"
#include "formats/Text.h"
#include "puzzle/SideFile.h"

namespace gridel {

namespace {

namespace fs = std::filesystem;
using formats::FormatError;

const char* const kInfoHelp =
    "Usage: gridel info NAME [--title T] [--author A] [--copyright C] [--notes N]\n"
    "         [--dir DIR]\n"
    "Prints the credits of the puzzle NAME (title, author, copyright, notes), kept in\n"
    "its side file NAME.GRX beside NAME.GRD and NAME.PUZ, and how many clues were\n"
    "written for other answers than their words hold now. With any of the options it\n"
    "sets those credits instead (the side file is made when there is none); an empty\n"
    "one (--notes \"\") clears it. gridel export uses them unless its own options say\n"
    "otherwise.\n"
    "\n"
    "  --title T, --author A, --copyright C, --notes N   the credits to set\n"
    "  --dir DIR         where the files are (default: the working directory)\n"
    "  --help            this text\n"
    "Exit status: 0 when the credits were printed or set, 2 on an error.\n";

// Splits a frame file into its rows, with or without a carriage return before the line feed. Only
// lines with nothing in them are dropped; a row of blanks is kept, as a frame of open cells
// consists of such rows. "AB\r\n\r\nCD" gives AB and CD.
std::vector<std::string> FrameRows(const std::string& grd) {
  std::vector<std::string> rows;
  size_t at = 0;
  while (at < grd.size()) {
    size_t end = grd.find('\n', at);
    // A last line without a line feed ends with the text; at then becomes size + 1, which ends the
    // loop.
    if (end == std::string::npos) end = grd.size();
    std::string row = grd.substr(at, end - at);
    if (!row.empty() && row.back() == '\r') row.pop_back();
    if (!row.empty()) rows.push_back(row);
    at = end + 1;
  }
  return rows;
}

// The puzzle as its side file has it, else as its frame file (and its puzzle file, when that
// fits) give it.
puzzle::Puzzle Current(const fs::path& dir, const std::string& base, const fs::path& side) {
  std::error_code ec;
  // A side file that exists but cannot be decoded is refused instead of passed over. Falling back
  // to the frame would let the next change of a credit write over it.
  if (fs::exists(side, ec)) {
    try {
      return puzzle::DecodeSideFile(ReadInput(side, kMaxPuzzleInput));
    } catch (const puzzle::SideFileError& e) {
      throw FormatError(side.string() + ": " + e.what());
    }
  }
  // Without a side file the frame file is a must: ReadInput throws when it cannot be read.
  const fs::path grdPath = CaselessTarget(dir, base + ".GRD");
  const std::string grd = ReadInput(grdPath, kMaxPuzzleInput);
  const fs::path puzPath = CaselessTarget(dir, base + ".PUZ");
  if (fs::exists(puzPath, ec)) {
    try {
      // ReadInput stands inside the try block as well, so a puzzle file that cannot be read leads
      // to the frame alone, just as one that does not fit.
      return formats::ToModel(formats::ReadGridel(grd, ReadInput(puzPath, kMaxPuzzleInput),
                                                  grdPath.filename().string(),
                                                  puzPath.filename().string()));
    } catch (const FormatError&) {
      // A puzzle file that does not fit the frame brings no clues.
    }
  }
  const std::vector<std::string> rows = FrameRows(grd);
  // The number of rows is the test for a frame file, made before the grid is built from them.
  if (rows.size() < static_cast<size_t>(puzzle::kMinSide) ||
      rows.size() > static_cast<size_t>(puzzle::kMaxSide))
    throw FormatError(grdPath.string() + " is no frame file");
  puzzle::Puzzle p;
  p.grid = puzzle::Grid::FromRows(rows);
  return p;
}

void PrintCredits(const puzzle::Puzzle& p, std::ostream& out) {
  // An empty credit still prints its label, without a trailing blank, so the output has the same
  // four lines for every puzzle.
  for (const auto& [label, value] :
       {std::pair{"Title:", &p.credits.title}, std::pair{"Author:", &p.credits.author},
        std::pair{"Copyright:", &p.credits.copyright}, std::pair{"Notes:", &p.credits.notes}})
    out << label << (value->empty() ? "" : " " + *value) << "\n";
  const std::string stale = puzzle::CheckMessage(puzzle::CheckClues(p));
  // The line about clues appears only when the check has something to say.
  if (!stale.empty()) out << stale << "\n";
}

int Info(const std::vector<std::string>& args, std::ostream& out) {
  // An empty credit clears it.
  const ParsedOptions o = ParseOptions(VerbWords(args), {"--help"},
                                       {"--title", "--author", "--copyright", "--notes", "--dir"},
                                       "info", {"--title", "--author", "--copyright", "--notes"});
  if (o.Has("--help")) {
    out << kInfoHelp;
    return kExitFound;
  }
  if (o.words.size() != 1) throw BadArgument{"give one NAME (gridel info --help)"};
  fs::path name = o.words[0];
  // CRUX.GRD and crux.puz are accepted for the puzzle itself. Any other extension stays in the
  // name and goes through the check below.
  if (HasExtension(name, ".GRD") || HasExtension(name, ".PUZ")) name.replace_extension();
  // A folder in NAME counts from --dir: --dir puzzles with old/CRUX looks in puzzles/old. An
  // absolute NAME overrides --dir, as joining paths does.
  const fs::path dir =
      (o.Has("--dir") ? fs::path(o.Value("--dir")) : fs::path(".")) / name.parent_path();
  const std::string base = name.filename().string();
  if (!IsFileName(base))
    throw BadArgument{"NAME " + Printable(base) + ": " + std::string(kFileNameRule)};
  // The one path serves both for reading and for writing, so changed credits go back to the file
  // they came from.
  const fs::path side = CaselessTarget(dir, base + std::string(puzzle::kSideFileExtension));
  // The whole puzzle is needed even to set one credit, because the side file is written anew from
  // p: what the options do not name has to be in it already.
  puzzle::Puzzle p = Current(dir, base, side);

  bool set = false;
  // The pointers lead into p, so an assignment through field changes the puzzle that is encoded
  // below.
  for (const auto& [option, field] :
       {std::pair{"--title", &p.credits.title}, std::pair{"--author", &p.credits.author},
        std::pair{"--copyright", &p.credits.copyright}, std::pair{"--notes", &p.credits.notes}}) {
    // Asks whether the option was given, not whether it has text: --notes "" passes and clears the
    // notes.
    if (!o.Has(option)) continue;
    // Nothing is written until every option has passed, so one bad value leaves the side file
    // untouched, even after good ones.
    if (!formats::ValidUtf8(o.Value(option)))
      throw BadArgument{std::string(option) + " is not UTF-8 text"};
    *field = o.Value(option);
    set = true;
  }
  // Replacing is allowed here because the old contents are already merged into p. Setting credits
  // prints nothing.
  if (set)
    WriteAllOrNone({{side, puzzle::EncodeSideFile(p)}}, true);
  else
    PrintCredits(p, out);
  return kExitFound;
}

}  // namespace

// Refusals end as one line on err and status 2; a BadArgument goes on to the caller.
int RunInfo(const std::vector<std::string>& args, VerbIo& io) {
  std::ostream& out = io.Out();
  std::ostream& err = io.Err();
  return RunReportingRefusals("info", err, [&] { return Info(args, out); });
}

}  // namespace gridel
