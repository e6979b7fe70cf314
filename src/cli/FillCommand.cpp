// gridel fill: fills the open cells of a grid with words of the vocabulary (or of a plain list)
// that cross correctly.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <set>

#include "cli/FillSteering.h"
#include "cli/PuzzleFiles.h"
#include "cli/SearchSession.h"
#include "cli/Verbs.h"
#include "console/InputFile.h"
#include "console/Printable.h"
#include "fill/Filler.h"
#include "fill/GridText.h"
#include "formats/Puzzle.h"
#include "wordlists/BuiltinLists.h"
#include "wordlists/ListFormat.h"
#include "wordlists/ListText.h"

namespace gridel {

namespace {

namespace fs = std::filesystem;

// In seconds. The help text prints it cast to int, so a default with a fraction would be shown
// without it.
constexpr double kDefaultTimeout = 60;

// The default scores, the timeout and the search limits are put in from the constants the code
// uses, so those figures follow a change by themselves. Other figures, such as the grid size and
// the range of scores, are plain text and must be kept in step by hand.
std::string FillHelp() {
  return "Usage: gridel fill FILE [-o FILE [--force]] [--min-score N] [--seed N]\n"
         "                   [--timeout SECONDS] [--count N] [--searches N]\n"
         "                   [--words FILE | --wordlists DIR] [--stats] [--classes LIST]\n"
         "                   [--ban FILE] [--prefer FILE] [--allow-stems] [--report]\n"
         "                   [--suggest SLOT]\n"
         "Fills every open cell of the grid in FILE that lies in a slot (an across or down\n"
         "run of 3 or more cells) with words that cross correctly: letters already in the\n"
         "grid stay, no word is used twice, no word scores below the minimum, no two\n"
         "entries are of one stem. A slot whose letters are all given is the setter's and\n"
         "is kept as it stands, whatever its score. Prints the filled grid in the form of\n"
         "FILE. When no fill exists, standard error names the slot and the crossings that\n"
         "rule its words out, and the highest lower minimum that fills (\"fills at\n"
         "minimum 20\").\n"
         "\n"
         "FILE is a frame or puzzle file (name ending .GRD or .PUZ: \"+\" a block, a blank\n"
         "an open cell, a letter; of a puzzle only its rows) or a plain grid text (\"#\" a\n"
         "block, \".\" an open cell, a letter a fixed one), one row a line, at most 21 x 21\n"
         "cells.\n"
         "\n"
         "  -o FILE, --output FILE\n"
         "                    write the fill to FILE instead of standard output, whole or\n"
         "                    not at all; a puzzle file (.PUZ) keeps the clue lines of a\n"
         "                    puzzle FILE; a link at FILE is replaced, the file it names\n"
         "                    stays\n"
         "  --force           with -o, replace an existing frame or puzzle file (.GRD,\n"
         "                    .PUZ)\n"
         "  --min-score N     leave out words scored below N, 0 to 100 (default " +
         std::to_string(kDefaultMinScore) +
         ",\n"
         "                    which keeps the obscure words out)\n"
         "  --seed N          the seed of the search's random choices (default 1): the\n"
         "                    same seed, grid, words and --searches give the same fill\n"
         "  --timeout SECONDS give up after this long (default " +
         std::to_string(static_cast<int>(kDefaultTimeout)) +
         ")\n"
         "  --searches N      searches side by side, 1 to " +
         std::to_string(fill::kMaxSearches) +
         " (default: one per processor,\n"
         "                    at most " +
         std::to_string(fill::kMaxDefaultSearches) +
         "): once the first has failed 2000 times, others\n"
         "                    from other seeds join it, each on a thread; the fill is the\n"
         "                    one found after the fewest failures, so the same seed and\n"
         "                    N give the same fill on any machine, busy or not\n"
         "  --count N         up to N different fills, an empty line between them; with -o\n"
         "                    the second goes to FILE-2, the third to FILE-3, ...\n"
         "  --words FILE      a plain word list instead of the vocabulary: one word a\n"
         "                    line, optionally followed by blanks and a score from 0 to\n"
         "                    100 (a word without one scores " +
         std::to_string(kDefaultScore) +
         ")\n"
         "  --wordlists DIR   directory of the word lists 3LETTER.WLF to 15LETTER.WLF and\n"
         "                    their scores nLETTER.SCO (default: $GRIDEL_WORDLISTS, else\n"
         "                    $XDG_DATA_HOME/gridel/wordlists, where a list that is\n"
         "                    missing is read from the lists built into gridel)\n"
         "  --classes LIST    also the opt-in classes named, each entry with its score:\n"
         "                    contractions (isnt, dont), acronyms (tnt, nasa)\n"
         "  --stats           a line on standard error: words, index and search times,\n"
         "                    memory\n" +
         FillSteeringHelp() +
         "  --help            this text\n"
         "\n"
         "Exit status: 0 filled, 1 no fill exists or the time ran out (the reason on\n"
         "standard error), 2 on an error.\n";
}

// Reads a whole number from lo to hi. Only digits are let through, so a sign, a blank or an empty
// value is refused as not a number. The fallback for a missing option is returned without a range
// check.
long Number(const ParsedOptions& a, const std::string& name, long lo, long hi, long otherwise) {
  if (!a.Has(name)) return otherwise;
  const std::string& text = a.Value(name);
  // At most 18 digits keeps the value below the limit of a 64-bit long, so stol cannot overflow.
  // The highest seed, 18 nines, is the largest number that passes.
  const bool digits = !text.empty() && text.size() <= 18 &&
                      text.find_first_not_of("0123456789") == std::string::npos;
  if (!digits) throw BadArgument{name + " " + text + ": not a number"};
  const long n = std::stol(text);
  if (n < lo || n > hi)
    throw BadArgument{name + " " + text + ": " + std::to_string(lo) + " to " + std::to_string(hi)};
  return n;
}

double Seconds(const ParsedOptions& a) {
  if (!a.Has("--timeout")) return kDefaultTimeout;
  const std::string& text = a.Value("--timeout");
  size_t used = 0;
  // Stays at -1 when stod throws, so text that is no number, even an empty one, whose length
  // equals used, fails the test for a value above 0.
  double s = -1;
  try {
    s = std::stod(text, &used);
  } catch (const std::exception&) {
  }
  // Comparing used with the length catches trailing text: 5s reads 1 character of 2. Writing the
  // test as not above 0 also refuses a NaN, for which every comparison is false, and the upper
  // limit refuses infinity.
  if (used != text.size() || !(s > 0) || s > 1e7)
    throw BadArgument{"--timeout " + text + ": a number of seconds above 0"};
  return s;
}

bool IsFrameFile(const std::string& path) {
  // A puzzle file's rows are a frame's; the clue lines after them are kept aside.
  return HasExtension(path, ".GRD") || HasExtension(path, ".PUZ");
}

// FILE, FILE-2, FILE-3 ...: the k-th (from 1) output name.
std::string OutputName(const std::string& path, size_t k) {
  // The first output keeps the name exactly as given, so a single fill goes to the very file asked
  // for.
  if (k == 1) return path;
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  // The number goes before the extension: out/fill.txt becomes out/fill-2.txt. A dot counts only
  // after the last slash, so out.d/fill becomes out.d/fill-2 and its folder is left alone.
  const size_t at =
      dot != std::string::npos && (slash == std::string::npos || dot > slash) ? dot : path.size();
  return path.substr(0, at) + "-" + std::to_string(k) + path.substr(at);
}

// The lengths of the slots that have cells to fill.
std::set<int> LengthsToFill(const fill::Grid& grid) {
  // A set, so each length comes once however many slots share it, and its list is read only once.
  std::set<int> lengths;
  // A slot whose letters are all given needs no words. A grid whose only 15-letter slot is
  // complete does not cause the 15-letter list to be read.
  for (const fill::Slot& s : fill::FindSlots(grid))
    if (fill::SlotText(grid, s).find(fill::kOpen) != std::string::npos) lengths.insert(s.length);
  return lengths;
}

// What the command line asks for.
struct FillRequest {
  // The parsed command line. With --help only the options in a are set and the other members keep
  // their defaults, so the caller must look for --help before using them.
  ParsedOptions a;
  fill::FillOptions opt;
  std::string file;
  bool frame = false;  // frame rows in and out, not a plain grid text
};

FillRequest ParseFill(const std::vector<std::string>& args) {
  std::vector<std::string> words = VerbWords(args);
  // Done before parsing, so that -o and --output are one option from here on.
  for (std::string& w : words)
    if (w == "-o") w = "--output";
  FillRequest q;
  q.a = ParseOptions(words, {"--stats", "--report", "--allow-stems", "--force"},
                     {"--output", "--min-score", "--seed", "--timeout", "--count", "--searches",
                      "--words", "--wordlists", "--ban", "--prefer", "--suggest", "--classes"},
                     "fill");
  const ParsedOptions& a = q.a;
  // Leaves before the grid file is asked for, so that help works without one.
  if (a.Has("--help")) return q;
  if (a.words.empty()) throw BadArgument{"no grid file given (gridel fill GRID.TXT)"};
  if (a.words.size() > 1) throw BadArgument{"one grid file only; extra argument " + a.words[1]};
  // Each of these pairs would leave it unclear which words are meant, so it is refused rather than
  // settled by a silent order of preference.
  if (a.Has("--words") && a.Has("--wordlists"))
    throw BadArgument{"--words and --wordlists: choose one"};
  if (a.Has("--words") && a.Has("--classes"))
    throw BadArgument{"--classes adds to the vocabulary, not to a --words list"};
  // Number has checked the range before the cast, so the narrowing to int loses nothing: a count,
  // for example, is at most 100000.
  q.opt.minScore = static_cast<int>(Number(a, "--min-score", 0, kMaxScore, kDefaultMinScore));
  q.opt.seed = static_cast<uint64_t>(Number(a, "--seed", 0, 999999999999999999L, 1));
  q.opt.count = static_cast<int>(Number(a, "--count", 1, 100000, 1));
  q.opt.searches =
      static_cast<int>(Number(a, "--searches", 1, fill::kMaxSearches, fill::DefaultSearches()));
  q.opt.timeoutSeconds = Seconds(a);
  q.file = a.words[0];
  // Goes by the name alone, and settles both how the grid is read and how the fills are printed.
  q.frame = IsFrameFile(q.file);
  return q;
}

// The words of the vocabulary for the slots to fill; kExitFound when read.
int AddVocabulary(const ParsedOptions& a, VerbIo& io, const fill::Grid& grid,
                  fill::WordIndex& index) {
  std::ostream& err = io.Err();
  // The callback may end the session early with an error status, which is passed back unchanged as
  // the result.
  return RunSearchSession(a, io, [&](SearchSession& s) {
    for (int n : LengthsToFill(grid)) {
      // There are no built-in lists for lengths outside this range, so such a slot gets no words
      // from the vocabulary.
      if (n < kMinBuiltinLength || n > kMaxBuiltinLength) continue;
      // The session's list name is set anew for each length, before Source is asked for the list
      // to read.
      s.list = s.ListName(n);
      const auto list = ReadListText(s.Source(), n);
      // A list that cannot be had is passed over and the other lengths are still read, so a
      // missing length does not end the run at this point.
      if (!list) continue;
      // Scores that do not fit their list cause a warning and not an error, and the words are
      // still used with the default score.
      if (list->scores.stale)
        err << "gridel fill: warning: the scores beside " << list->name << " do not fit it ("
            << list->scores.problem << "); its words score " << kDefaultScore << "\n";
      try {
        // The scores are looked up by the line a word stands on, so the list text and its scores
        // must keep the same line order.
        fill::AddStoredList(index, n, list->text,
                            [&](size_t line) { return ScoreOf(list->scores, line); });
      } catch (const FormatError& e) {
        // A bad line ends the whole run. Words of lists read earlier are already in the index by
        // then, so an index returned with an error must not be searched.
        err << "gridel fill: " << list->name << " line " << e.line << ": " << e.what() << "\n";
        return kExitError;
      }
    }
    return kExitFound;
  });
}

// The index of the words of the list given or of the vocabulary; kExitFound when made.
int MakeIndex(const FillRequest& q, VerbIo& io, const fill::Grid& grid, fill::WordIndex& index) {
  // With --words the vocabulary is not read at all, and lengths are not picked by slot: the whole
  // file is handed to the index.
  if (q.a.Has("--words")) {
    const std::string& words = q.a.Value("--words");
    std::string problem;
    const auto list = ReadInputFile(words, kMaxListInput, problem);
    if (!list) {
      io.Err() << "gridel fill: " << Printable(words) << ": cannot be read: " << problem << "\n";
      return kExitError;
    }
    // The default score is for the lines that carry no score of their own.
    fill::AddPlainList(index, *list, kDefaultScore);
  } else if (const int status = AddVocabulary(q.a, io, grid, index); status != kExitFound) {
    return status;
  }
  // Preferred words join after the list or vocabulary and before Finish, which must come after the
  // last word is added. The error returns above skip it, so the caller must drop the index then.
  AddPreferredWords(index, q.opt);
  index.Finish();
  return kExitFound;
}

// What follows a puzzle file's rows (its clue lines), kept in a puzzle file written from it.
std::string AfterRows(const std::string& text, int rows) {
  // Steps past one line end for each row, so rows ending in CR LF work as well. With 2 rows, AB,
  // CD and a clue line, the clue line is what is left. A text with fewer line ends than rows gives
  // an empty result.
  size_t at = 0;
  for (int r = 0; r < rows && at != std::string::npos; ++r) {
    at = text.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  return at == std::string::npos ? std::string() : text.substr(at);
}

// The fills into FILE, FILE-2, ... as one set, all or nothing: an existing frame or puzzle file
// is replaced only with --force, a link at a name is replaced by the file (as export does).
void WriteFills(const FillRequest& q, const std::vector<fill::Grid>& fills,
                const std::vector<std::string>& texts, const std::string& input) {
  // All outputs are gathered before any is written, so a refusal of the third name leaves the
  // first two unwritten too.
  std::vector<NewFile> outputs;
  for (size_t k = 0; k < texts.size(); ++k) {
    const fs::path path = OutputName(q.a.Value("--output"), k + 1);
    std::string bytes = texts[k];
    // Clue lines are carried over only from a puzzle file to a puzzle file. Each numbered output
    // gets its own copy, since all fills share the numbering of the one input.
    if (HasExtension(path, ".PUZ") && HasExtension(q.file, ".PUZ"))
      bytes += AfterRows(input, fills[k].rows);
    // Looks for the name in any case, so game.grd does not slip past an existing GAME.GRD. Files
    // of other kinds are replaced without --force.
    const auto existing = FindCaseless(path.parent_path(), path.filename().string());
    if (existing && IsFrameFile(existing->string()) && !q.a.Has("--force"))
      throw formats::FormatError(existing->string() + " is a GRIDEL file; --force replaces it");
    outputs.push_back({path, std::move(bytes)});
  }
  // The flag is fixed to true because the loop above has already refused what needs --force.
  WriteAllOrNone(outputs, true);
}

// The fills to the output files or standard output, and the exit status.
int Filled(const FillRequest& q, const fill::Grid& grid, const fill::WordIndex& index,
           const fill::FillResult& r, const std::string& input, VerbIo& io) {
  std::ostream& out = io.Out();
  std::ostream& err = io.Err();
  std::vector<std::string> texts;
  // Made in the order of the fills, so texts[k] and r.fills[k] belong together in the loops below
  // and in WriteFills.
  for (const fill::Grid& g : r.fills)
    texts.push_back(q.frame ? fill::WriteFrameGrid(g) : fill::WritePlainGrid(g));
  // With no fill at all the output file is left untouched, and the reason is given at the end.
  if (q.a.Has("--output") && !r.fills.empty()) {
    const int status = RunReportingRefusals("fill", err, [&] {
      WriteFills(q, r.fills, texts, input);
      return kExitFound;
    });
    // If the files could not be written, the reports are left out and the status of the refusal is
    // returned.
    if (status != kExitFound) return status;
  }
  for (size_t k = 0; k < texts.size(); ++k) {
    // The empty line between fills uses the line end of the format, CR LF for frame rows. With
    // --output the grids are not printed, but a report still goes to standard output.
    if (!q.a.Has("--output")) out << (k > 0 ? (q.frame ? "\r\n" : "\n") : "") << texts[k];
    if (q.a.Has("--report")) out << "\n" << FillReport(grid, r.fills[k], index);
  }
  if (r.status == fill::FillStatus::Filled) {
    // Finding fewer fills than --count asked for is still a success: 3 of 5 are given out, and the
    // reason there are no more goes to the error stream.
    if (static_cast<int>(r.fills.size()) < q.opt.count) err << "gridel fill: " << r.reason << "\n";
    return kExitFound;
  }
  // Reached when the search did not end as filled. The reason goes to the error stream, so
  // standard output holds grids and reports alone.
  err << "gridel fill: no fill: " << fill::NoFillMessage(r) << "\n";
  return kExitNothing;
}

}  // namespace

// Also called by RunCross for --grid, with --suggest among the arguments. A wrong argument is
// thrown out of ParseFill and not caught here.
int RunFill(const std::vector<std::string>& args, VerbIo& io) {
  std::ostream& err = io.Err();
  FillRequest q = ParseFill(args);
  if (q.a.Has("--help")) {
    io.Out() << FillHelp();
    return kExitFound;
  }
  // The steering options are worked into q.opt before the grid is read. The index needs them as
  // well as the search, since MakeIndex takes the preferred words from there.
  if (!SteerFill(q.a, q.opt, err)) return kExitError;
  std::string problem;
  const auto text = ReadInputFile(q.file, kMaxPuzzleInput, problem);
  if (!text) {
    err << "gridel fill: " << Printable(q.file) << ": cannot be read: " << problem << "\n";
    return kExitError;
  }
  // The reader puts its reason into problem when it returns no grid, and the message below relies
  // on that.
  const auto grid =
      q.frame ? fill::ReadFrameGrid(*text, problem) : fill::ReadPlainGrid(*text, problem);
  if (!grid) {
    err << "gridel fill: " << Printable(q.file) << ": " << problem << "\n";
    return kExitError;
  }

  // The time up to t1 covers reading the word lists as well as building the index. A steady clock
  // is used so that a change of the system time cannot distort it.
  const auto t0 = std::chrono::steady_clock::now();
  fill::WordIndex index;
  if (const int status = MakeIndex(q, io, *grid, index); status != kExitFound) return status;
  const auto t1 = std::chrono::steady_clock::now();
  // Suggestions use the same index and options as a fill but end here: no search for a whole fill
  // is run, and --output, --report and --stats have no effect.
  if (q.a.Has("--suggest"))
    return PrintSuggestions(*grid, index, q.opt, q.a.Value("--suggest"), io.Out(), err);

  const fill::FillResult r = fill::Fill(*grid, index, q.opt);
  // Goes to the error stream and comes before the result is written, so the figures appear even
  // when no fill was found or the output is refused.
  if (q.a.Has("--stats"))
    err << "gridel fill: " << index.WordCount() << " words indexed in "
        << std::chrono::duration<double>(t1 - t0).count() * 1000 << " ms ("
        << index.MemoryBytes() / 1024 << " KiB); search " << r.seconds * 1000 << " ms, "
        << r.choices << (r.choices == 1 ? " choice, " : " choices, ") << r.failures
        << (r.failures == 1 ? " failure, " : " failures, ") << r.restarts
        << (r.restarts == 1 ? " restart\n" : " restarts\n");
  // The input text goes along because WriteFills takes the clue lines of a puzzle file from it.
  return Filled(q, *grid, index, r, *text, io);
}

}  // namespace gridel
