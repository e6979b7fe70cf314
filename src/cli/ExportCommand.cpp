// gridel export: a frame saved with its clues (NAME.GRD and NAME.PUZ) as ipuz, Across Lite,
// PDF or SVG.
#include <ostream>

#include "cli/Options.h"
#include "cli/PuzzleFiles.h"
#include "cli/Verbs.h"
#include "console/FileName.h"
#include "console/FileSet.h"
#include "console/InputFile.h"
#include "console/Printable.h"
#include "formats/AcrossLite.h"
#include "formats/GridelFiles.h"
#include "formats/Ipuz.h"
#include "formats/ModelPuzzle.h"
#include "formats/PageRequest.h"
#include "formats/Text.h"
#include "puzzle/SideFile.h"

namespace gridel {

namespace {

namespace fs = std::filesystem;
using formats::FormatError;

const char* const kExportHelp =
    "Usage: gridel export NAME --to ipuz|puz|pdf|svg [-o FILE] [--title T]\n"
    "         [--author A] [--copyright C] [--notes N] [--dir DIR] [--solution]\n"
    "         [--paper a4|letter] [--enumerations auto|always|never] [--force]\n"
    "Reads the frame NAME.GRD (the solution) and the puzzle NAME.PUZ (its clues), as\n"
    "the frame program saves them, with the side file NAME.GRX if there is one (the\n"
    "credits, circles and whole clue texts), and writes the puzzle in another format:\n"
    "  ipuz   NAME.ipuz, the open JSON format (version 2, crossword), UTF-8\n"
    "  puz    NAME-al.puz, the Across Lite format with all its checksums, ISO-8859-1\n"
    "  pdf    NAME.pdf, the page of a newspaper: the blank grid with its numbers,\n"
    "         the clues in columns beside and below it, the copyright at the foot\n"
    "  svg    NAME.svg, the same page as an SVG picture, its text as text\n"
    "\n"
    "  --to FORMAT       one of the four above (required)\n"
    "  -o, --output FILE the file to write instead of the default name in DIR;\n"
    "                    - is standard output\n"
    "  --title T         the puzzle's title (default: the side file's, else NAME)\n"
    "  --author A, --copyright C, --notes N   the other text the formats carry\n"
    "                    (default: the side file's)\n"
    "  --strict          refuse, writing nothing, when a clue was written for another\n"
    "                    answer than its word holds now\n"
    "  --dir DIR         where NAME.GRD and NAME.PUZ are, and the default output goes\n"
    "                    (default: the working directory)\n"
    "  --solution        pdf and svg: the filled grid too, on a page of its own\n"
    "                    (in the svg below the puzzle's)\n"
    "  --paper P         pdf and svg: a4 or letter (default: the locale's, LC_PAPER)\n"
    "  --enumerations E  pdf and svg: the word lengths after each clue, \"(5,2,3,5)\":\n"
    "                    auto (default) where the grid has unchecked letters or a\n"
    "                    clue has its own, always, or never\n"
    "  --force           replace an existing output file; a GRIDEL frame or puzzle\n"
    "                    file (.GRD, .PUZ other than Across Lite) is never replaced\n"
    "  --help            this text\n"
    "\n"
    "File names match without regard to case, as in GRIDEL. An incomplete frame or a\n"
    "clue list that does not fit the grid's words is an error naming the first cell\n"
    "or clue at fault; nothing is written then.\n"
    "Exit status: 0 when the file was written, 2 on an error.\n";

// An option left out and one given as empty text both come back empty, so callers ask Has first:
// leaving --author out keeps the side file's author, while an empty --author clears it.
std::string Utf8Option(const ParsedOptions& o, const std::string& name) {
  if (!o.Has(name)) return "";
  const std::string& v = o.Value(name);
  if (!formats::ValidUtf8(v)) throw BadArgument{name + " is not UTF-8 text"};
  return v;
}

// Where the bytes may go: never a GRIDEL file, an existing file only with --force.
fs::path OutputPath(const fs::path& wanted, bool force, bool acrossLite) {
  // A bare file name has an empty parent path, which stands for the working directory but is no
  // directory name that could be tested, hence the full stop.
  const fs::path dir = wanted.parent_path().empty() ? fs::path(".") : wanted.parent_path();
  std::error_code ec;
  // The error code form does not throw: a folder that cannot be examined counts as missing and is
  // refused with the same message.
  if (!fs::is_directory(dir, ec)) throw FormatError("no directory " + dir.string());
  // A file whose name differs only in case is the one that gets replaced. With OUT.PDF in the
  // folder, out.pdf leads to OUT.PDF, and no second file appears beside it.
  const std::optional<fs::path> existing = FindCaseless(dir, wanted.filename().string());
  const fs::path target = existing ? *existing : wanted;
  // A link counts by its own name and by the name it leads to.
  std::vector<fs::path> names{target};
  // With a link out.svg that leads to GAME.GRD, the link's own name would pass the tests below;
  // the name it resolves to is what stops it.
  if (existing && fs::is_symlink(target, ec)) names.push_back(fs::weakly_canonical(target, ec));
  for (const fs::path& n : names) {
    // This refusal and those for .PUZ names stand before the test of force, so --force cannot lift
    // them.
    if (HasExtension(n, ".GRD"))
      throw FormatError(target.string() + ": the name of a GRIDEL frame file; never written");
    // Both GRIDEL puzzles and Across Lite files end in .puz, so the name alone does not tell them
    // apart. Other formats may not use it, and for Across Lite the bytes of an existing file
    // decide.
    if (HasExtension(n, ".PUZ")) {
      if (!acrossLite)
        throw FormatError(target.string() + ": a .puz name is kept for Across Lite files");
      if (existing) {
        std::string problem;
        // A file that cannot be read is treated like a GRIDEL puzzle and kept, because its
        // contents could not be shown to be Across Lite.
        const auto bytes = ReadInputFile(target, kMaxPuzzleInput, problem);
        if (!bytes || !formats::IsPuzFile(*bytes))
          throw FormatError(target.string() +
                            " is a GRIDEL puzzle file (not Across Lite); never replaced");
      }
    }
  }
  if (existing) {
    // A directory is refused whether or not --force was given, and before the message that would
    // suggest --force.
    if (fs::is_directory(target, ec)) throw FormatError(target.string() + " is a directory");
    if (!force) throw FormatError(target.string() + " exists (--force replaces it)");
  }
  return target;
}

// The side file NAME.GRX, when there is one: its credits, circles and whole clue texts; a clue
// written for another answer is a warning, or with strict a refusal.
void TakeSideFile(formats::Puzzle& p, const fs::path& dir, const std::string& base, bool strict,
                  std::vector<std::string>& warnings) {
  // The base name comes from the frame file as spelled on disk, not from what was typed.
  const fs::path path = CaselessTarget(dir, base + std::string(puzzle::kSideFileExtension));
  std::error_code ec;
  // Having no side file is normal: the puzzle stays as read and no warning is made. A path that
  // cannot be examined ends the same way.
  if (!fs::exists(path, ec)) return;
  // Filled in while the side file is taken over and turned into a message afterwards, which is why
  // it is declared outside the try block.
  puzzle::ClueCheck check;
  try {
    // The number of clues for which the puzzle file won over the side file. It is reported as a
    // warning and does not stop the export, even with --strict.
    const int gaveWay =
        formats::TakeSideFile(p, puzzle::DecodeSideFile(ReadInput(path, kMaxPuzzleInput)), check);
    if (gaveWay > 0)
      warnings.push_back(std::to_string(gaveWay) + (gaveWay == 1 ? " clue" : " clues") + " of " +
                         path.filename().string() + " gave way to the puzzle file");
  } catch (const puzzle::SideFileError& e) {
    // A side file that cannot be decoded costs only its extras: the export goes on with the frame
    // and the puzzle. The return skips the stale clue check, as there is nothing to compare.
    warnings.push_back(path.string() + " not read: " + e.what());
    return;
  }
  // An empty message means that no clue was found written for another answer.
  const std::string stale = puzzle::CheckMessage(check);
  if (stale.empty()) return;
  // The throw comes before any output is opened or written, which is what lets the message promise
  // that nothing was written.
  if (strict) throw FormatError(stale + "; nothing written (--strict)");
  warnings.push_back(stale);
}

// The saved puzzle NAME (NAME.GRD and NAME.PUZ in any case), the folder they are in and the name
// they are called by, as their files are spelled whatever the case NAME was given in.
formats::Puzzle ReadSaved(const ParsedOptions& o, fs::path& dir, std::string& called) {
  // NAME may carry a directory and the extension of either file.
  fs::path name = o.words[0];
  // Only these two extensions are taken off. NAME given as GAME.PUZ becomes GAME, while a name
  // such as GAME.v2 keeps its dot and leads to GAME.v2.GRD.
  if (HasExtension(name, ".GRD") || HasExtension(name, ".PUZ")) name.replace_extension();
  // A folder inside NAME is taken below --dir: --dir D with sub/GAME looks in D/sub. An absolute
  // NAME replaces --dir altogether, as the path operator does when its right side is absolute.
  dir = (o.Has("--dir") ? fs::path(o.Value("--dir")) : fs::path(".")) / name.parent_path();
  const std::string base = name.filename().string();
  // NAME may end in a slash or be only a folder step, which leaves no file name to add the
  // extensions to.
  if (base.empty() || base == "." || base == "..") throw BadArgument{"no NAME in " + o.words[0]};
  if (!IsFileName(base))
    throw BadArgument{"NAME " + Printable(base) + ": " + std::string(kFileNameRule)};

  std::string problem;
  // A save killed half way is finished first, so both files come from one write.
  FinishInterruptedSets(dir);
  // Looked up only after interrupted saves are finished, since finishing one may change which
  // files the folder holds.
  const fs::path grdPath = CaselessTarget(dir, base + ".GRD");
  const std::optional<std::string> grd = ReadInputFile(grdPath, kMaxPuzzleInput, problem);
  if (!grd) throw FormatError("cannot read the frame file " + grdPath.string() + ": " + problem);
  const fs::path puzPath = CaselessTarget(dir, base + ".PUZ");
  const std::optional<std::string> puz = ReadInputFile(puzPath, kMaxPuzzleInput, problem);
  if (!puz)
    throw FormatError("cannot read the puzzle file " + puzPath.string() + ": " + problem +
                      " (the frame program writes it when the frame is saved with clues)");
  // The spelling of the frame file wins: typing game where GAME.GRD exists gives GAME, which then
  // names the side file, the default output and, failing another, the title.
  called = grdPath.stem().string();
  return formats::ReadGridel(*grd, *puz, grdPath.filename().string(), puzPath.filename().string());
}

// The values that hold when neither option is given; the parsers in PageChoicesOf overwrite them
// only for an option on the command line.
struct PageChoices {
  formats::Paper paper = formats::Paper::Default;
  formats::EnumerationRule enumerations = formats::EnumerationRule::Auto;
};

// --paper and --enumerations, for the pages only.
PageChoices PageChoicesOf(const ParsedOptions& o, const std::string& to) {
  PageChoices c;
  // A page option with ipuz or puz is refused rather than ignored, and this is tested before its
  // value is looked at.
  for (const char* option : {"--paper", "--enumerations"})
    if (o.Has(option) && to != "pdf" && to != "svg")
      throw BadArgument{std::string(option) + " is for pdf and svg"};
  // The word default is turned away before PaperNamed is asked: that choice is made by leaving the
  // option out. PaperNamed and RuleNamed store their result in c and return false for a name they
  // do not know.
  if (o.Has("--paper") &&
      (o.Value("--paper") == "default" || !formats::PaperNamed(o.Value("--paper"), c.paper)))
    throw BadArgument{"--paper " + o.Value("--paper") + ": the papers are a4 and letter"};
  if (o.Has("--enumerations") && !formats::RuleNamed(o.Value("--enumerations"), c.enumerations))
    throw BadArgument{"--enumerations " + o.Value("--enumerations") +
                      ": choose auto, always or never"};
  return c;
}

// Refusals leave this function as exceptions, so each return in it means success. The format and
// page options are judged before any file is read, and the output is made in full before a byte is
// written.
int Export(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> words = VerbWords(args);
  // The short form is rewritten before parsing, so the option list and all later lookups deal with
  // --output alone.
  for (std::string& w : words)
    if (w == "-o") w = "--output";
  const ParsedOptions o = ParseOptions(words, {"--solution", "--force", "--strict", "--help"},
                                       {"--to", "--output", "--title", "--author", "--copyright",
                                        "--notes", "--dir", "--paper", "--enumerations"},
                                       "export");
  if (o.Has("--help")) {
    out << kExportHelp;
    return kExitFound;
  }
  if (o.words.size() != 1) throw BadArgument{"give one NAME (gridel export --help)"};
  if (!o.Has("--to")) throw BadArgument{"--to ipuz|puz|pdf|svg is required"};
  const std::string to = o.Value("--to");
  if (to != "ipuz" && to != "puz" && to != "pdf" && to != "svg")
    throw BadArgument{"--to " + to + ": the formats are ipuz, puz, pdf and svg"};
  if (o.Has("--solution") && to != "pdf" && to != "svg")
    throw BadArgument{"--solution is for pdf and svg (ipuz and puz always hold the solution)"};
  const PageChoices page = PageChoicesOf(o, to);

  fs::path dir;
  std::string called;
  // ReadSaved also sets dir and called, which the side file and the default output name depend on,
  // so it must run first.
  formats::Puzzle p = ReadSaved(o, dir, called);
  std::vector<std::string> warnings;
  TakeSideFile(p, dir, called, o.Has("--strict"), warnings);
  // The order gives the precedence: the side file has already set its credits, the command line
  // overrides them, and NAME serves as title only if both leave it empty. An empty --title
  // therefore also ends as NAME.
  if (o.Has("--title")) p.title = Utf8Option(o, "--title");
  if (p.title.empty()) p.title = called;
  if (o.Has("--author")) p.author = Utf8Option(o, "--author");
  if (o.Has("--copyright")) p.copyright = Utf8Option(o, "--copyright");
  if (o.Has("--notes")) p.notes = Utf8Option(o, "--notes");

  // Holds the whole output in memory, so a puzzle that a writer refuses leaves no half-written
  // file behind.
  std::string bytes;
  std::string defaultName;
  if (to == "ipuz") {
    bytes = formats::WriteIpuz(p);
    defaultName = called + ".ipuz";
  } else if (to == "puz") {
    // The writer is given the list of warnings too and may add to it, so the list is reported only
    // after this point.
    bytes = formats::WritePuz(p, warnings);
    // The suffix keeps the Across Lite file apart from the puzzle NAME.PUZ, which lies in the same
    // folder and differs from NAME.puz only in case.
    defaultName = called + "-al.puz";
  } else {
    const bool pdf = to == "pdf";
    bytes = formats::DrawPages({p, pdf ? formats::PageFormat::Pdf : formats::PageFormat::Svg,
                                o.Has("--solution"), page.paper, page.enumerations});
    defaultName = called + (pdf ? ".pdf" : ".svg");
  }

  const std::string output = o.Has("--output") ? o.Value("--output") : "";
  // Standard output needs none of the path checks and no --force. The warnings go to the error
  // stream, so they do not mix with the puzzle's bytes.
  if (output == "-") {
    ReportWarnings("export", warnings, err);
    out << bytes;
    return kExitFound;
  }
  // The default name goes into the folder of the frame, but a path given with -o is taken as it
  // stands and is not placed below --dir.
  const fs::path target = OutputPath(output.empty() ? dir / defaultName : fs::path(output),
                                     o.Has("--force"), to == "puz");
  WriteAllOrNone({{target, bytes}}, o.Has("--force"));
  // On this path the warnings are printed only once the file has been written.
  ReportWarnings("export", warnings, err);
  return kExitFound;
}

}  // namespace

// Export throws its refusals, so the call is wrapped: the status is Export's own when it returns,
// and the wrapper deals with refusals, using the error stream it is given.
int RunExport(const std::vector<std::string>& args, VerbIo& io) {
  std::ostream& out = io.Out();
  std::ostream& err = io.Err();
  return RunReportingRefusals("export", err, [&] { return Export(args, out, err); });
}

}  // namespace gridel
