// The searches of the shell prompt. Each runs the same engine as the full-screen program on the
// same vocabulary, but hands every match straight to standard output: no screen, no keys, no
// result list and so no cut at 2048 entries.
#include "shell/ProgramCli.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string_view>

#include "console/DosError.h"
#include "console/Frontend.h"
#include "finders/Programs.h"
#include "results/StoredWord.h"
#include "shell/CommandLine.h"
#include "shell/Globals.h"
#include "wordlists/BuiltinLists.h"
#include "wordlists/ScanPattern.h"

namespace gridel {

namespace {

constexpr int kFound = 0, kNothing = 1, kError = 2;
// What the letter forms of the full-screen program take.
constexpr int kMaxLetters = 7;
// The crossing listing: the right column starts this many columns after the left one.
constexpr size_t kColumnGap = 17;

// A wrong command line; the message names the argument.
struct BadArgument {
  std::string message;
};

const char* const kVocabularyHelp =
    "  --wordlists DIR   directory of the word lists 4LETTER.WLF to 7LETTER.WLF (default:\n"
    "                    $GRIDEL_WORDLISTS, else $XDG_DATA_HOME/gridel/wordlists, where a list\n"
    "                    that is missing is read from the lists built into gridel)\n"
    "  --help            this text\n"
    "\n"
    "Exit status: 0 when something was found, 1 when nothing was, 2 on an error.\n";

const char* const kOutputHelp =
    "  --stored          the entries as stored in the word list (the case of the last three\n"
    "                    letters codes the category, _ comes before the first letter of each\n"
    "                    later part) instead of their display form\n"
    "  --category        a tab and the category name after each entry\n"
    "  --count           only the number of entries found\n";

std::string FindHelp() {
  return std::string(
             "Usage: gridel find PATTERN [--stored] [--category] [--count] [--wordlists DIR]\n"
             "Prints every word that fits PATTERN, one a line, in word-list order, in display\n"
             "form (Paris, ice-cap). PATTERN has 4 to 7 characters: letters, and a full stop for\n"
             "each unknown letter (C..T); at least one letter.\n"
             "\n") +
         kOutputHelp + kVocabularyHelp;
}

std::string AnagramHelp() {
  return std::string(
             "Usage: gridel anagram LETTERS [SEARCH] [--length N] [--stored] [--category]\n"
             "                      [--count] [--wordlists DIR]\n"
             "Prints the entries of one anagram search over 1 to 7 LETTERS (a full stop is a\n"
             "letter that matches nothing), one a line, in word-list order.\n"
             "\n"
             "SEARCH is one of:\n"
             "  --exact           words of exactly these letters (the default); the word length\n"
             "                    is the number of letters, 4 to 7\n"
             "  --sub [--mandatory L] [--length N | --all-lengths]\n"
             "                    words of some of the letters, followed by \" + \" and the\n"
             "                    letters left over; with --mandatory every word uses the letter\n"
             "                    L, given apart from LETTERS; without --length every length\n"
             "                    from 4 up to the number of letters (and 7), shortest first\n"
             "  --super --length N  words of all the letters and more, followed by \" - \" and\n"
             "                    the others\n"
             "  --only --length N  words composed only of these letters, each used any number\n"
             "                    of times\n"
             "  --none --length N  words containing none of these letters\n"
             "  --buried --length N  words in which LETTERS occur together, a full stop standing\n"
             "                    for any letter between (IZ, I.Z); a word is listed once for\n"
             "                    each place the combination fits, grouped by that place\n"
             "A word length N is 4 to 7.\n"
             "\n") +
         kOutputHelp + kVocabularyHelp;
}

std::string CrossHelp() {
  return std::string(
             "Usage: gridel cross PATTERN1 PATTERN2 [--wordlists DIR]\n"
             "Words for two crossing slots. Each PATTERN has 4 to 7 characters: letters, full\n"
             "stops for unknown letters and one ? (or /) on the letter the two words share\n"
             "(C?.T ?..E); at least one letter. For each letter from A to Z that words of both\n"
             "patterns have at the crossing, prints a heading line with the letter under each\n"
             "crossing position, then the words of the first pattern beside those of the\n"
             "second, a \":\" under the crossing where one column runs out. Any word of the\n"
             "left column of a group crosses any word of its right column.\n"
             "\n") +
         kVocabularyHelp;
}

// The words after the search's name: options (flags, or options with a value) and the rest.
struct Parsed {
  std::map<std::string, std::string> options;
  std::vector<std::string> words;
  bool Has(const std::string& name) const { return options.count(name) != 0; }
  const std::string& Value(const std::string& name) const { return options.at(name); }
};

Parsed Parse(const std::vector<std::string>& args, const std::vector<std::string>& flags,
             const std::vector<std::string>& valued, const std::string& command) {
  auto among = [](const std::vector<std::string>& names, const std::string& n) {
    return std::find(names.begin(), names.end(), n) != names.end();
  };
  const std::string hint = " (gridel " + command + " --help)";
  Parsed p;
  bool optionsEnd = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i];
    if (optionsEnd || a.size() < 2 || a[0] != '-') {
      p.words.push_back(a);
      continue;
    }
    if (a == "--") {
      optionsEnd = true;
      continue;
    }
    if (a == "-h") a = "--help";
    std::string value;
    bool hasValue = false;
    if (const size_t eq = a.find('='); eq != std::string::npos) {
      value = a.substr(eq + 1);
      a.resize(eq);
      hasValue = true;
    }
    if (a == "--help" || among(flags, a)) {
      if (hasValue) throw BadArgument{a + " takes no value" + hint};
      p.options[a];
    } else if (among(valued, a)) {
      if (!hasValue) {
        // The next option is not a value (one that begins with "-" can follow "=").
        if (i + 1 >= args.size() || (args[i + 1].size() > 1 && args[i + 1][0] == '-'))
          throw BadArgument{a + " needs a value" + hint};
        value = args[++i];
      }
      if (value.empty()) throw BadArgument{a + " needs a value" + hint};
      p.options[a] = value;
    } else {
      throw BadArgument{"unknown option " + args[i] + hint};
    }
  }
  return p;
}

bool IsLetter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char Upper(unsigned char c) {
  return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
}

// A search pattern in upper case: 4 to 7 letters and full stops, with at least one letter. A
// crossing pattern also has one "?" or "/" (returned as "?"), whose position goes to crossAt.
std::string CheckPattern(const std::string& text, bool crossing, int* crossAt = nullptr) {
  const std::string what = "pattern " + text + ": ";
  const int n = static_cast<int>(text.size());
  if (n < Globals::WordLengthMin || n > Globals::WordLengthMax)
    throw BadArgument{what + std::to_string(n) + " characters; a pattern has 4 to 7"};
  std::string p;
  bool letter = false;
  int cross = 0;
  for (int i = 1; i <= n; ++i) {
    const auto c = static_cast<unsigned char>(text[static_cast<size_t>(i) - 1]);
    if (IsLetter(c)) {
      letter = true;
      p += Upper(c);
    } else if (c == '.') {
      p += '.';
    } else if (crossing && (c == '?' || c == '/')) {
      if (cross != 0) throw BadArgument{what + "more than one crossing mark"};
      cross = i;
      p += '?';
    } else {
      throw BadArgument{what + "\"" + std::string(1, static_cast<char>(c)) + "\" is not " +
                        (crossing ? "a letter, a full stop or ?" : "a letter or a full stop")};
    }
  }
  if (!letter) throw BadArgument{what + "no letter in it"};
  if (crossing && cross == 0) throw BadArgument{what + "no crossing letter (mark it with ? or /)"};
  if (crossAt) *crossAt = cross;
  return p;
}

// The letters of an anagram search in upper case: 1 to 7 letters and full stops.
std::string CheckLetters(const std::string& text) {
  const std::string what = "letters " + text + ": ";
  const int n = static_cast<int>(text.size());
  if (n < 1 || n > kMaxLetters)
    throw BadArgument{what + std::to_string(n) + " characters; give 1 to 7"};
  std::string letters;
  for (unsigned char c : text) {
    if (!IsLetter(c) && c != '.')
      throw BadArgument{what + "\"" + std::string(1, static_cast<char>(c)) +
                        "\" is not a letter or a full stop"};
    letters += Upper(c);
  }
  return letters;
}

int CheckLength(const std::string& text) {
  const bool digits =
      !text.empty() && text.size() <= 2 &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  const int n = digits ? std::stoi(text) : 0;
  if (n < Globals::WordLengthMin || n > Globals::WordLengthMax)
    throw BadArgument{"--length " + text + ": a word length is 4 to 7"};
  return n;
}

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// How found entries are printed.
struct Printing {
  bool stored = false;
  bool category = false;
  bool count = false;
};

Printing PrintingOf(const Parsed& a) {
  return {a.Has("--stored"), a.Has("--category"), a.Has("--count")};
}

// The stored word as the word-list builder writes it out: "_" before a part's first letter.
std::string StoredNotation(std::string_view entry) {
  std::string s;
  for (unsigned char c : entry) {
    if (c & 128) s += '_';
    s += static_cast<char>(c & 127);
  }
  return s;
}

// The category name of an entry's word; codes without one get the heading the category
// display shows them under.
std::string CategoryText(const Globals& g, std::string_view entry) {
  const size_t blank = entry.find(' ');
  const int L = static_cast<int>(blank == std::string_view::npos ? entry.size() : blank);
  const int code = CategoryCode(entry, L);
  if (code == 0) return "STANDARD/other";
  if (code == 8) return "combinations";
  return Trim(g.CategoryName[static_cast<size_t>(code)]);
}

// Counts the entries handed to it and prints each, unless only the number is wanted.
struct EntryLines {
  std::ostream& out;
  const Globals& g;
  Printing how;
  long found = 0;

  void operator()(std::string_view entry) {
    ++found;
    if (how.count) return;
    // The display form's leading blank is not printed.
    const std::string text = how.stored ? StoredNotation(entry) : DisplayForm(entry);
    const std::string_view shown =
        how.stored ? std::string_view(text) : std::string_view(text).substr(1);
    out.write(shown.data(), static_cast<std::streamsize>(shown.size()));
    if (how.category) out << '\t' << CategoryText(g, entry);
    out.put('\n');
  }

  int Finish() {
    if (how.count) out << found << '\n';
    return found > 0 ? kFound : kNothing;
  }
};

// A world for one search: nobody at the keyboard, the vocabulary of the full-screen program.
struct Session {
  ScriptFrontend frontend{{}};
  Globals g;
};

void SetUp(Session& s, const Parsed& a) {
  Options opts;
  if (a.Has("--wordlists")) opts.wordlists = a.Value("--wordlists");
  bool isDefault = false;
  s.g.files.SetPlaces(PlacesFor(opts, isDefault));
  // The default directory is read as it stands: a list it lacks comes from the built-in text
  // instead of being written there first, so a search leaves no files behind.
  if (isDefault) s.g.files.SetBuiltinSource(BuiltinWordList);
  s.g.frontend = &s.frontend;
  s.g.Batch = true;
}

std::string FileFailure(const Globals& g, int code) {
  const std::string name = g.DrivePrefix + g.FileName;
  const std::string dir = g.files.GetPlaces().wordListDir.string();
  switch (code) {
    case ErrorCode::FileNotFound:
    case ErrorCode::PathNotFound:
      return name + " not found in " + dir;
    case ErrorCode::PermissionDenied:
      return name + " in " + dir + ": permission denied";
    case ErrorCode::BadFileName:
      return name + " in " + dir + ": not a file";
    case ErrorCode::DeviceIo:
      return name + " in " + dir + ": read error";
    default:
      return name + " in " + dir + ": error code " + std::to_string(code);
  }
}

// Runs a search in a fresh session; a failing file ends it with a message that names the file.
int RunSession(const std::string& command, const Parsed& a, std::ostream& err,
               const std::function<int(Globals&)>& search) {
  auto s = std::make_unique<Session>();
  SetUp(*s, a);
  try {
    return search(s->g);
  } catch (const DosError& e) {
    err << "gridel: " << FileFailure(s->g, e.code) << "\n";
  } catch (const KeysExhausted&) {
    err << "gridel " << command << ": the search waited for a key\n";
  }
  return kError;
}

int Find(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Parsed a = Parse(args, {"--stored", "--category", "--count"}, {"--wordlists"}, "find");
  if (a.Has("--help")) {
    out << FindHelp();
    return kFound;
  }
  if (a.words.empty()) throw BadArgument{"no pattern given (gridel find C..T)"};
  if (a.words.size() > 1) throw BadArgument{"one pattern only; extra argument " + a.words[1]};
  const std::string pattern = CheckPattern(a.words[0], false);
  return RunSession("find", a, err, [&](Globals& g) {
    EntryLines lines{out, g, PrintingOf(a)};
    g.MatchSink = std::ref(lines);
    int L = 0, count = 0;
    std::string p = pattern;
    ScanPattern(g, L, p, false, count);
    return lines.Finish();
  });
}

enum Search { kExact = 1, kSub, kSuper, kOnly, kNone, kBuried };

int Anagram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::vector<std::string> searches = {"--exact", "--sub",  "--super",
                                             "--only",  "--none", "--buried"};
  std::vector<std::string> flags = searches;
  for (const char* f : {"--all-lengths", "--stored", "--category", "--count"}) flags.push_back(f);
  const Parsed a = Parse(args, flags, {"--mandatory", "--length", "--wordlists"}, "anagram");
  if (a.Has("--help")) {
    out << AnagramHelp();
    return kFound;
  }
  int mode = kExact;
  std::string modeName = "--exact";
  int chosen = 0;
  for (size_t i = 0; i < searches.size(); ++i) {
    if (!a.Has(searches[i])) continue;
    if (++chosen > 1)
      throw BadArgument{"choose one search, not " + modeName + " and " + searches[i]};
    mode = static_cast<int>(i) + 1;
    modeName = searches[i];
  }
  if (a.words.empty()) throw BadArgument{"no letters given (gridel anagram TTREA --sub)"};
  if (a.words.size() > 1)
    throw BadArgument{"one set of letters only; extra argument " + a.words[1]};
  std::string letters = CheckLetters(a.words[0]);
  const int k = static_cast<int>(letters.size());

  bool mandatory = false;
  if (a.Has("--mandatory")) {
    const std::string& m = a.Value("--mandatory");
    if (mode != kSub) throw BadArgument{"--mandatory goes with --sub only"};
    if (m.size() != 1 || !IsLetter(static_cast<unsigned char>(m[0])))
      throw BadArgument{"--mandatory " + m + ": one letter"};
    // The mandatory letter is given letter 1, as the full-screen form puts it.
    letters.insert(letters.begin(), Upper(static_cast<unsigned char>(m[0])));
    mandatory = true;
  }
  if (a.Has("--all-lengths") && mode != kSub)
    throw BadArgument{"--all-lengths goes with --sub only"};
  if (a.Has("--all-lengths") && a.Has("--length"))
    throw BadArgument{"--length and --all-lengths: choose one"};

  int n = 0;
  bool allLengths = false;
  if (mode == kExact) {
    if (a.Has("--length"))
      throw BadArgument{"--exact takes its word length from the letters; no --length"};
    if (k < Globals::WordLengthMin)
      throw BadArgument{"letters " + a.words[0] + ": --exact needs 4 to 7 letters"};
    n = k;
  } else if (a.Has("--length")) {
    n = CheckLength(a.Value("--length"));
  } else if (mode == kSub) {
    allLengths = true;
    n = Globals::WordLengthMin;
  } else {
    throw BadArgument{modeName + " needs --length N (4 to 7)"};
  }
  if (mode == kBuried) {
    if (letters.find_first_not_of('.') == std::string::npos)
      throw BadArgument{"combination " + a.words[0] + ": no letter in it"};
    if (k >= n)
      throw BadArgument{"combination " + a.words[0] + ": not shorter than the word length " +
                        std::to_string(n)};
  }

  return RunSession("anagram", a, err, [&](Globals& g) {
    EntryLines lines{out, g, PrintingOf(a)};
    g.MatchSink = std::ref(lines);
    if (mode == kBuried) {
      // The combination at every offset, full stops around it.
      for (int j = 1; j <= n - k + 1; ++j) {
        std::string pattern = std::string(static_cast<size_t>(j) - 1, '.') + letters +
                              std::string(static_cast<size_t>(n - k - j + 1), '.');
        int L = n, count = 0;
        ScanPattern(g, L, pattern, false, count);
      }
      return lines.Finish();
    }
    // One matcher pass per length; all lengths go up to the smaller of the number of letters
    // (the mandatory one included) and the longest list.
    g.MandatoryLetterFlag = mandatory;
    const int given = static_cast<int>(letters.size());
    g.ResultCount = 0;
    for (;;) {
      if (!OpenWordList(g, n)) break;
      if (mode == kOnly) g.ResultCount = -4;
      if (mode == kNone) g.ResultCount = -5;
      AnagramMatcher(g, letters, n);
      if (!allLengths || n >= given || n >= Globals::WordLengthMax) break;
      ++n;
    }
    g.MandatoryLetterFlag = false;
    return lines.Finish();
  });
}

// One row of the crossing listing: the two columns' display forms, kColumnGap apart.
void ListingRow(std::ostream& out, std::string_view left, std::string_view right) {
  std::string line = DisplayForm(left).substr(1);
  line.resize(std::max(line.size() + 1, kColumnGap), ' ');
  line += DisplayForm(right).substr(1);
  line = RTrim(line);
  line += '\n';
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

// The words of a list whose letter at a 1-based position folds to c.
std::vector<std::string_view> WithLetter(const std::vector<std::string>& words, int pos, int c) {
  std::vector<std::string_view> found;
  for (const std::string& w : words) {
    if (static_cast<int>(w.size()) >= pos &&
        (static_cast<unsigned char>(w[static_cast<size_t>(pos) - 1]) & 95) == c)
      found.push_back(w);
  }
  return found;
}

int Cross(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Parsed a = Parse(args, {}, {"--wordlists"}, "cross");
  if (a.Has("--help")) {
    out << CrossHelp();
    return kFound;
  }
  if (a.words.size() < 2) throw BadArgument{"two patterns needed (gridel cross C?.T ?..E)"};
  if (a.words.size() > 2) throw BadArgument{"two patterns only; extra argument " + a.words[2]};
  int cross1 = 0, cross2 = 0;
  const std::string pattern1 = CheckPattern(a.words[0], true, &cross1);
  const std::string pattern2 = CheckPattern(a.words[1], true, &cross2);
  return RunSession("cross", a, err, [&](Globals& g) {
    std::vector<std::string> first, second;
    std::vector<std::string>* into = &first;
    g.MatchSink = [&](std::string_view w) { into->emplace_back(w); };
    int L = 0, count = 0;
    std::string p = pattern1;
    ScanPattern(g, L, p, false, count);
    into = &second;
    p = pattern2;
    ScanPattern(g, L, p, false, count);

    // The listing of the full-screen program, every group complete.
    const std::string lead1(static_cast<size_t>(cross1) - 1, ' ');
    const std::string lead2(static_cast<size_t>(cross2) - 1, ' ');
    const std::string filler1 = lead1 + ":", filler2 = lead2 + ":";
    bool any = false;
    for (int c = 'A'; c <= 'Z'; ++c) {
      const auto left = WithLetter(first, cross1, c);
      if (left.empty()) continue;
      const auto right = WithLetter(second, cross2, c);
      if (right.empty()) continue;
      any = true;
      ListingRow(out, lead1 + static_cast<char>(c), lead2 + static_cast<char>(c));
      for (size_t r = 0; r < std::max(left.size(), right.size()); ++r)
        ListingRow(out, r < left.size() ? left[r] : filler1, r < right.size() ? right[r] : filler2);
    }
    return any ? kFound : kNothing;
  });
}

}  // namespace

bool IsSearchCommand(const std::string& word) {
  return word == "find" || word == "anagram" || word == "cross";
}

int RunSearchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string command = args.empty() ? "" : args[0];
  const std::vector<std::string> rest(args.empty() ? args.end() : args.begin() + 1, args.end());
  int status = kError;
  try {
    if (command == "find") {
      status = Find(rest, out, err);
    } else if (command == "anagram") {
      status = Anagram(rest, out, err);
    } else if (command == "cross") {
      status = Cross(rest, out, err);
    } else {
      err << "gridel: no search named " << command << "\n";
      return kError;
    }
  } catch (const BadArgument& e) {
    err << "gridel " << command << ": " << e.message << "\n";
    return kError;
  }
  out.flush();
  if (!out) {
    err << "gridel " << command << ": cannot write the results\n";
    return kError;
  }
  return status;
}

}  // namespace gridel
