// gridel anagram: the six letter searches of the anagram programs.
#include <ostream>

#include "cli/SearchSession.h"
#include "cli/Verbs.h"
#include "console/Ascii.h"
#include "console/DosError.h"
#include "wordlists/AnagramMatcher.h"
#include "wordlists/BuiltinLists.h"
#include "wordlists/ScanWordList.h"

namespace gridel {

namespace {

std::string AnagramHelp() {
  return std::string(
             "Usage: gridel anagram LETTERS [SEARCH] [--length N] [--stored] [--category]\n"
             "                      [--count] [--min-score N] [--score] [--wordlists DIR]\n"
             "Prints the entries of one anagram search over 1 to 15 LETTERS (a full stop is a\n"
             "letter that matches nothing), one a line, in word-list order.\n"
             "\n"
             "SEARCH is one of:\n"
             "  --exact           words of exactly these letters (the default); the word\n"
             "                    length is the number of letters, 3 to 15 (a --length must\n"
             "                    agree)\n"
             "  --sub [--mandatory L] [--length N | --all-lengths]\n"
             "                    words of some of the letters, followed by \" + \" and the\n"
             "                    letters left over; with --mandatory every word uses the\n"
             "                    letter L, given apart from LETTERS; N is at most the number\n"
             "                    of letters; without --length every length from 3 up to the\n"
             "                    number of letters (and 15), shortest first\n"
             "  --super --length N  words of all the letters and more, followed by \" - \"\n"
             "                    and the others; N is more than the number of letters\n"
             "  --only --length N  words composed only of these letters, each used any\n"
             "                    number of times\n"
             "  --none --length N  words containing none of these letters\n"
             "  --buried --length N  words in which LETTERS occur together, a full stop\n"
             "                    standing for any letter between (IZ, I.Z); a word is listed\n"
             "                    once for each place the combination fits, grouped by that\n"
             "                    place\n"
             "A word length N is 3 to 15.\n"
             "\n") +
         kOutputHelp + kVocabularyHelp;
}

enum Search { kExact = 1, kSub, kSuper, kOnly, kNone, kBuried };

const std::vector<std::string> kSearches = {"--exact", "--sub",  "--super",
                                            "--only",  "--none", "--buried"};

// One search as the command line asks for it.
struct Request {
  int mode = kExact;
  std::string modeName = "--exact";
  std::string letters;  // upper case, the mandatory letter first when there is one
  int k = 0;            // the letters given as LETTERS
  bool mandatory = false;
  int n = 0;  // the word length, the first of them with allLengths
  bool allLengths = false;
};

void ChooseSearch(const ParsedOptions& a, Request& r) {
  int chosen = 0;
  for (size_t i = 0; i < kSearches.size(); ++i) {
    if (!a.Has(kSearches[i])) continue;
    if (++chosen > 1)
      throw BadArgument{"choose one search, not " + r.modeName + " and " + kSearches[i]};
    r.mode = static_cast<int>(i) + 1;
    r.modeName = kSearches[i];
  }
}

void TakeLetters(const ParsedOptions& a, Request& r) {
  if (a.words.empty()) throw BadArgument{"no letters given (gridel anagram TTREA --sub)"};
  if (a.words.size() > 1)
    throw BadArgument{"one set of letters only; extra argument " + a.words[1]};
  r.letters = CheckLetters(a.words[0]);
  r.k = static_cast<int>(r.letters.size());
  if (a.Has("--mandatory")) {
    const std::string& m = a.Value("--mandatory");
    if (r.mode != kSub) throw BadArgument{"--mandatory goes with --sub only"};
    if (m.size() != 1 || !IsAsciiLetter(m[0]))
      throw BadArgument{"--mandatory " + m + ": one letter"};
    // The mandatory letter is given letter 1, as the full-screen form puts it.
    r.letters.insert(r.letters.begin(), UpperAscii(m[0]));
    r.mandatory = true;
  }
  if (a.Has("--all-lengths") && r.mode != kSub)
    throw BadArgument{"--all-lengths goes with --sub only"};
  if (a.Has("--all-lengths") && a.Has("--length"))
    throw BadArgument{"--length and --all-lengths: choose one"};
}

void ChooseLength(const ParsedOptions& a, Request& r) {
  const int given = static_cast<int>(r.letters.size());  // the mandatory letter included
  const std::string lettersText = std::to_string(given) + (given == 1 ? " letter" : " letters");
  if (r.mode == kExact) {
    if (a.Has("--length") && CheckLength(a.Value("--length")) != r.k)
      throw BadArgument{"--exact --length " + a.Value("--length") + ": the " + lettersText +
                        " make words of " + std::to_string(r.k) + "; leave --length out"};
    if (r.k < kMinBuiltinLength)
      throw BadArgument{"letters " + a.words[0] + ": --exact needs 3 to 15 letters"};
    r.n = r.k;
  } else if (a.Has("--length")) {
    r.n = CheckLength(a.Value("--length"));
    // Some of the letters cannot make a longer word, and all of them and more not a shorter one.
    if (r.mode == kSub && r.n > given)
      throw BadArgument{"--sub --length " + a.Value("--length") + ": longer than the " +
                        lettersText + "; words of all the letters and more are --super"};
    if (r.mode == kSuper && r.n <= given)
      throw BadArgument{"--super --length " + a.Value("--length") + ": not longer than the " +
                        lettersText + "; words of some of the letters are --sub" +
                        (r.n == given ? ", of all of them --exact" : "")};
  } else if (r.mode == kSub) {
    r.allLengths = true;
    r.n = kMinBuiltinLength;
  } else {
    throw BadArgument{r.modeName + " needs --length N (3 to 15)"};
  }
  if (r.mode == kBuried) {
    if (r.letters.find_first_not_of('.') == std::string::npos)
      throw BadArgument{"combination " + a.words[0] + ": no letter in it"};
    if (r.k >= r.n)
      throw BadArgument{"combination " + a.words[0] + ": not shorter than the word length " +
                        std::to_string(r.n)};
  }
}

// The combination at every offset, full stops around it.
void FindBuried(const ListSource& src, const Request& r, EntryLines& lines) {
  for (int j = 1; j <= r.n - r.k + 1; ++j) {
    std::string pattern = std::string(static_cast<size_t>(j) - 1, '.') + r.letters +
                          std::string(static_cast<size_t>(r.n - r.k - j + 1), '.');
    ScanWordList(src, pattern, std::ref(lines));
  }
}

// One matcher pass per length; all lengths go up to the smaller of the number of letters (the
// mandatory one included) and the longest list.
void FindAnagrams(const ListSource& src, const Request& r, EntryLines& lines) {
  AnagramQuery query{r.letters, r.n, AnagramOperation::Anagram, r.mandatory};
  if (r.mode == kOnly) query.operation = AnagramOperation::ComposedOnly;
  if (r.mode == kNone) query.operation = AnagramOperation::NoneOf;
  const int given = static_cast<int>(r.letters.size());
  // Every length means every length with a list: the lists beyond those of the full-screen
  // programs (3, and 8 to 15 letters) may be missing from a vocabulary directory.
  for (int n = r.n;; ++n) {
    bool open = false;
    try {
      open = OpenList(src, n);
    } catch (const DosError& e) {
      const bool missing = e.code == ErrorCode::FileNotFound || e.code == ErrorCode::PathNotFound;
      const bool optional = n < kScreenListMin || n > kScreenListMax;
      if (!r.allLengths || !missing || !optional) throw;
    }
    if (open) {
      query.length = n;
      AnagramMatcher(src, query, std::ref(lines));
    }
    if (!r.allLengths || n >= given || n >= kMaxBuiltinLength) break;
  }
}

}  // namespace

int RunAnagram(const std::vector<std::string>& args, VerbIo& io) {
  std::vector<std::string> flags = kSearches;
  for (const char* f : {"--all-lengths", "--stored", "--category", "--count", "--score"})
    flags.push_back(f);
  const ParsedOptions a = ParseOptions(
      VerbWords(args), flags,
      {"--mandatory", "--length", "--wordlists", "--min-score", "--classes"}, "anagram");
  if (a.Has("--help")) {
    io.Out() << AnagramHelp();
    return kExitFound;
  }
  Request r;
  ChooseSearch(a, r);
  TakeLetters(a, r);
  ChooseLength(a, r);
  const Printing how = PrintingOf(a);
  return RunSearchSession(a, io, [&](SearchSession& s) {
    const ListSource src = s.Source();
    EntryLines lines{io, s, how};
    if (r.mode == kBuried)
      FindBuried(src, r, lines);
    else
      FindAnagrams(src, r, lines);
    return lines.Finish();
  });
}

}  // namespace gridel
