// gridel fill: fills the open cells of a grid with words of the vocabulary (or of a plain list)
// that cross correctly.
#include <chrono>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>

#include "cli/FillSteering.h"
#include "cli/SearchSession.h"
#include "cli/Verbs.h"
#include "fill/Filler.h"
#include "fill/GridText.h"
#include "wordlists/BuiltinLists.h"
#include "wordlists/ListFormat.h"
#include "wordlists/ListText.h"

namespace gridel {

namespace {

constexpr double kDefaultTimeout = 60;

std::string FillHelp() {
  return "Usage: gridel fill FILE [-o FILE] [--min-score N] [--seed N] [--timeout SECONDS]\n"
         "                   [--count N] [--words FILE | --wordlists DIR] [--stats]\n"
         "                   [--ban FILE] [--prefer FILE] [--allow-stems] [--report]\n"
         "                   [--suggest SLOT]\n"
         "Fills every open cell of the grid in FILE that lies in a slot (an across or down run of\n"
         "3 or more cells) with words that cross correctly: letters already in the grid stay, no\n"
         "word is used twice, no word scores below the minimum, no two entries are of one stem.\n"
         "A slot whose letters are all given is the setter's and is kept as it stands, whatever\n"
         "its score. Prints the filled grid in the form of FILE. When no fill exists, standard\n"
         "error names the slot and the crossings that rule its words out, and the highest lower\n"
         "minimum that fills (\"fills at minimum 20\").\n"
         "\n"
         "FILE is a frame or puzzle file (name ending .GRD or .PUZ: \"+\" a block, a blank an\n"
         "open cell, a letter; of a puzzle only its rows) or a plain grid text (\"#\" a block,\n"
         "\".\" an open cell, a letter a fixed one), one row a line, at most 21 x 21 cells.\n"
         "\n"
         "  -o FILE, --output FILE  write the fill to FILE instead of standard output\n"
         "  --min-score N     leave out words scored below N, 0 to 100 (default " +
         std::to_string(kDefaultMinScore) +
         ", which keeps\n"
         "                    the obscure words out)\n"
         "  --seed N          the seed of the search's random choices (default 1): the same\n"
         "                    seed, grid and words give the same fill\n"
         "  --timeout SECONDS give up after this long (default " +
         std::to_string(static_cast<int>(kDefaultTimeout)) +
         ")\n"
         "  --count N         up to N different fills, an empty line between them; with -o the\n"
         "                    second goes to FILE-2, the third to FILE-3, ...\n"
         "  --words FILE      a plain word list instead of the vocabulary: one word a line,\n"
         "                    optionally followed by blanks and a score from 0 to 100 (a word\n"
         "                    without one scores " +
         std::to_string(kDefaultScore) +
         ")\n"
         "  --wordlists DIR   directory of the word lists 3LETTER.WLF to 15LETTER.WLF and\n"
         "                    their scores nLETTER.SCO (default: $GRIDEL_WORDLISTS, else\n"
         "                    $XDG_DATA_HOME/gridel/wordlists, where a list that is missing is\n"
         "                    read from the lists built into gridel)\n"
         "  --stats           a line on standard error: words, index and search times, memory\n" +
         FillSteeringHelp() +
         "  --help            this text\n"
         "\n"
         "Exit status: 0 filled, 1 no fill exists or the time ran out (the reason on standard\n"
         "error), 2 on an error.\n";
}

long Number(const ParsedOptions& a, const std::string& name, long lo, long hi, long otherwise) {
  if (!a.Has(name)) return otherwise;
  const std::string& text = a.Value(name);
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
  double s = -1;
  try {
    s = std::stod(text, &used);
  } catch (const std::exception&) {
  }
  if (used != text.size() || !(s > 0) || s > 1e7)
    throw BadArgument{"--timeout " + text + ": a number of seconds above 0"};
  return s;
}

std::optional<std::string> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool IsFrameFile(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  // A puzzle file's rows are a frame's; the clue lines after them are not read.
  return ext == ".GRD" || ext == ".PUZ";
}

// FILE, FILE-2, FILE-3 ...: the k-th (from 1) output name.
std::string OutputName(const std::string& path, size_t k) {
  if (k == 1) return path;
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  const size_t at =
      dot != std::string::npos && (slash == std::string::npos || dot > slash) ? dot : path.size();
  return path.substr(0, at) + "-" + std::to_string(k) + path.substr(at);
}

// The lengths of the slots that have cells to fill.
std::set<int> LengthsToFill(const fill::Grid& grid) {
  std::set<int> lengths;
  for (const fill::Slot& s : fill::FindSlots(grid))
    if (fill::SlotText(grid, s).find(fill::kOpen) != std::string::npos) lengths.insert(s.length);
  return lengths;
}

}  // namespace

int RunFill(const std::vector<std::string>& args, VerbIo& io) {
  std::ostream& out = io.Out();
  std::ostream& err = io.Err();
  std::vector<std::string> words = VerbWords(args);
  for (std::string& w : words)
    if (w == "-o") w = "--output";
  const ParsedOptions a = ParseOptions(words, {"--stats", "--report", "--allow-stems"},
                                       {"--output", "--min-score", "--seed", "--timeout", "--count",
                                        "--words", "--wordlists", "--ban", "--prefer", "--suggest"},
                                       "fill");
  if (a.Has("--help")) {
    out << FillHelp();
    return kExitFound;
  }
  if (a.words.empty()) throw BadArgument{"no grid file given (gridel fill GRID.TXT)"};
  if (a.words.size() > 1) throw BadArgument{"one grid file only; extra argument " + a.words[1]};
  if (a.Has("--words") && a.Has("--wordlists"))
    throw BadArgument{"--words and --wordlists: choose one"};
  fill::FillOptions opt;
  opt.minScore = static_cast<int>(Number(a, "--min-score", 0, kMaxScore, kDefaultMinScore));
  opt.seed = static_cast<uint64_t>(Number(a, "--seed", 0, 999999999999999999L, 1));
  opt.count = static_cast<int>(Number(a, "--count", 1, 100000, 1));
  opt.timeoutSeconds = Seconds(a);
  if (!SteerFill(a, opt, err)) return kExitError;

  const std::string& file = a.words[0];
  const auto text = ReadBytes(file);
  if (!text) {
    err << "gridel fill: " << file << ": cannot be read\n";
    return kExitError;
  }
  const bool frame = IsFrameFile(file);
  std::string problem;
  const auto grid =
      frame ? fill::ReadFrameGrid(*text, problem) : fill::ReadPlainGrid(*text, problem);
  if (!grid) {
    err << "gridel fill: " << file << ": " << problem << "\n";
    return kExitError;
  }

  const auto t0 = std::chrono::steady_clock::now();
  fill::WordIndex index;
  if (a.Has("--words")) {
    const auto list = ReadBytes(a.Value("--words"));
    if (!list) {
      err << "gridel fill: " << a.Value("--words") << ": cannot be read\n";
      return kExitError;
    }
    fill::AddPlainList(index, *list, kDefaultScore);
  } else {
    const int status = RunSearchSession(a, io, [&](SearchSession& s) {
      for (int n : LengthsToFill(*grid)) {
        if (n < kMinBuiltinLength || n > kMaxBuiltinLength) continue;
        s.list = s.ListName(n);
        const auto list = ReadListText(s.Source(), n);
        if (!list) continue;
        if (list->scores.stale)
          err << "gridel fill: warning: the scores beside " << list->name << " do not fit it ("
              << list->scores.problem << "); its words score " << kDefaultScore << "\n";
        try {
          fill::AddStoredList(index, n, list->text,
                              [&](size_t line) { return ScoreOf(list->scores, line); });
        } catch (const FormatError& e) {
          err << "gridel fill: " << list->name << " line " << e.line << ": " << e.what() << "\n";
          return kExitError;
        }
      }
      return kExitFound;
    });
    if (status != kExitFound) return status;
  }
  AddPreferredWords(index, opt);
  index.Finish();
  const auto t1 = std::chrono::steady_clock::now();
  if (a.Has("--suggest"))
    return PrintSuggestions(*grid, index, opt, a.Value("--suggest"), out, err);

  const fill::FillResult r = fill::Fill(*grid, index, opt);
  if (a.Has("--stats"))
    err << "gridel fill: " << index.WordCount() << " words indexed in "
        << std::chrono::duration<double>(t1 - t0).count() * 1000 << " ms ("
        << index.MemoryBytes() / 1024 << " KiB); search " << r.seconds * 1000 << " ms, "
        << r.choices << " choices, " << r.failures << " failures, " << r.restarts << " restarts\n";
  for (size_t k = 0; k < r.fills.size(); ++k) {
    const std::string rows =
        frame ? fill::WriteFrameGrid(r.fills[k]) : fill::WritePlainGrid(r.fills[k]);
    if (a.Has("--output")) {
      const std::string name = OutputName(a.Value("--output"), k + 1);
      std::ofstream o(name, std::ios::binary | std::ios::trunc);
      o << rows;
      o.close();
      if (!o) {
        err << "gridel fill: " << name << ": cannot be written\n";
        return kExitError;
      }
    } else {
      if (k > 0) out << (frame ? "\r\n" : "\n");
      out << rows;
    }
    if (a.Has("--report")) out << "\n" << FillReport(*grid, r.fills[k], index);
  }
  if (r.status == fill::FillStatus::Filled) {
    if (static_cast<int>(r.fills.size()) < opt.count) err << "gridel fill: " << r.reason << "\n";
    return kExitFound;
  }
  err << "gridel fill: no fill: " << fill::NoFillMessage(r) << "\n";
  return kExitNothing;
}

}  // namespace gridel
