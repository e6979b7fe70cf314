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
             "  --exact           words of exactly these letters (the default); the word length\n"
             "                    is the number of letters, 3 to 15 (a --length must agree)\n"
             "  --sub [--mandatory L] [--length N | --all-lengths]\n"
             "                    words of some of the letters, followed by \" + \" and the\n"
             "                    letters left over; with --mandatory every word uses the letter\n"
             "                    L, given apart from LETTERS; N is at most the number of\n"
             "                    letters; without --length every length from 3 up to the\n"
             "                    number of letters (and 15), shortest first\n"
             "  --super --length N  words of all the letters and more, followed by \" - \" and\n"
             "                    the others; N is more than the number of letters\n"
             "  --only --length N  words composed only of these letters, each used any number\n"
             "                    of times\n"
             "  --none --length N  words containing none of these letters\n"
             "  --buried --length N  words in which LETTERS occur together, a full stop standing\n"
             "                    for any letter between (IZ, I.Z); a word is listed once for\n"
             "                    each place the combination fits, grouped by that place\n"
             "A word length N is 3 to 15.\n"
             "\n") +
         kOutputHelp + kVocabularyHelp;
}

enum Search { kExact = 1, kSub, kSuper, kOnly, kNone, kBuried };

}  // namespace

int RunAnagram(const std::vector<std::string>& args, VerbIo& io) {
  const std::vector<std::string> searches = {"--exact", "--sub",  "--super",
                                             "--only",  "--none", "--buried"};
  std::vector<std::string> flags = searches;
  for (const char* f : {"--all-lengths", "--stored", "--category", "--count", "--score"})
    flags.push_back(f);
  const ParsedOptions a = ParseOptions(
      VerbWords(args), flags, {"--mandatory", "--length", "--wordlists", "--min-score"}, "anagram");
  if (a.Has("--help")) {
    io.Out() << AnagramHelp();
    return kExitFound;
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
    if (m.size() != 1 || !IsAsciiLetter(m[0]))
      throw BadArgument{"--mandatory " + m + ": one letter"};
    // The mandatory letter is given letter 1, as the full-screen form puts it.
    letters.insert(letters.begin(), UpperAscii(m[0]));
    mandatory = true;
  }
  if (a.Has("--all-lengths") && mode != kSub)
    throw BadArgument{"--all-lengths goes with --sub only"};
  if (a.Has("--all-lengths") && a.Has("--length"))
    throw BadArgument{"--length and --all-lengths: choose one"};

  int n = 0;
  bool allLengths = false;
  const int given = static_cast<int>(letters.size());  // the mandatory letter included
  const std::string lettersText = std::to_string(given) + (given == 1 ? " letter" : " letters");
  if (mode == kExact) {
    if (a.Has("--length") && CheckLength(a.Value("--length")) != k)
      throw BadArgument{"--exact --length " + a.Value("--length") + ": the " + lettersText +
                        " make words of " + std::to_string(k) + "; leave --length out"};
    if (k < kMinBuiltinLength)
      throw BadArgument{"letters " + a.words[0] + ": --exact needs 3 to 15 letters"};
    n = k;
  } else if (a.Has("--length")) {
    n = CheckLength(a.Value("--length"));
    // Some of the letters cannot make a longer word, and all of them and more not a shorter one.
    if (mode == kSub && n > given)
      throw BadArgument{"--sub --length " + a.Value("--length") + ": longer than the " +
                        lettersText + "; words of all the letters and more are --super"};
    if (mode == kSuper && n <= given)
      throw BadArgument{"--super --length " + a.Value("--length") + ": not longer than the " +
                        lettersText + "; words of some of the letters are --sub" +
                        (n == given ? ", of all of them --exact" : "")};
  } else if (mode == kSub) {
    allLengths = true;
    n = kMinBuiltinLength;
  } else {
    throw BadArgument{modeName + " needs --length N (3 to 15)"};
  }
  if (mode == kBuried) {
    if (letters.find_first_not_of('.') == std::string::npos)
      throw BadArgument{"combination " + a.words[0] + ": no letter in it"};
    if (k >= n)
      throw BadArgument{"combination " + a.words[0] + ": not shorter than the word length " +
                        std::to_string(n)};
  }

  const Printing how = PrintingOf(a);
  return RunSearchSession(a, io, [&](SearchSession& s) {
    const ListSource src = s.Source();
    EntryLines lines{io, s, how};
    if (mode == kBuried) {
      // The combination at every offset, full stops around it.
      for (int j = 1; j <= n - k + 1; ++j) {
        std::string pattern = std::string(static_cast<size_t>(j) - 1, '.') + letters +
                              std::string(static_cast<size_t>(n - k - j + 1), '.');
        ScanWordList(src, pattern, std::ref(lines));
      }
      return lines.Finish();
    }
    // One matcher pass per length; all lengths go up to the smaller of the number of letters
    // (the mandatory one included) and the longest list.
    AnagramQuery query{letters, n, AnagramOperation::Anagram, mandatory};
    if (mode == kOnly) query.operation = AnagramOperation::ComposedOnly;
    if (mode == kNone) query.operation = AnagramOperation::NoneOf;
    // Every length means every length with a list: the lists beyond those of the full-screen
    // programs (3, and 8 to 15 letters) may be missing from a vocabulary directory.
    for (;;) {
      bool open = false;
      try {
        open = OpenList(src, n);
      } catch (const DosError& e) {
        const bool missing = e.code == ErrorCode::FileNotFound || e.code == ErrorCode::PathNotFound;
        const bool optional = n < kScreenListMin || n > kScreenListMax;
        if (!allLengths || !missing || !optional) throw;
      }
      if (open) {
        query.length = n;
        AnagramMatcher(src, query, std::ref(lines));
      }
      if (!allLengths || n >= given || n >= kMaxBuiltinLength) break;
      ++n;
    }
    return lines.Finish();
  });
}

}  // namespace gridel
