// gridel find: every word that fits a pattern.
#include <ostream>

#include "cli/SearchSession.h"
#include "cli/Verbs.h"
#include "wordlists/ScanWordList.h"

namespace gridel {

namespace {

std::string FindHelp() {
  return std::string(
             "Usage: gridel find PATTERN [--stored] [--category] [--count] [--min-score N]\n"
             "                   [--score] [--wordlists DIR] [--classes LIST]\n"
             "Prints every word that fits PATTERN, one a line, in word-list order, in display\n"
             "form (Paris, ice-cap). PATTERN has 3 to 15 characters: letters, and a full stop\n"
             "for each unknown letter (C..T); full stops alone (.....) give every word of that\n"
             "length.\n"
             "\n") +
         kOutputHelp + kVocabularyHelp;
}

}  // namespace

// The whole command line is checked before a session starts, so a wrong argument throws
// BadArgument before any list is read. A list that fails later is reported by RunSearchSession,
// which then returns status 2.
int RunFind(const std::vector<std::string>& args, VerbIo& io) {
  const ParsedOptions a =
      ParseOptions(VerbWords(args), {"--stored", "--category", "--count", "--score"},
                   {"--wordlists", "--min-score", "--classes"}, "find");
  if (a.Has("--help")) {
    io.Out() << FindHelp();
    return kExitFound;
  }
  if (a.words.empty()) throw BadArgument{"no pattern given (gridel find C..T)"};
  if (a.words.size() > 1) throw BadArgument{"one pattern only; extra argument " + a.words[1]};
  // With false the crossing marks ? and / are refused; letters come back in upper case, so c..t
  // becomes C..T.
  const std::string pattern = CheckPattern(a.words[0], false);
  const Printing how = PrintingOf(a);
  return RunSearchSession(a, io, [&](SearchSession& s) {
    EntryLines lines{io, s, how};
    // Passed by reference, so that the number found and the buffered text are in this object when
    // Finish writes them out and picks status 0 or 1.
    ScanWordList(s.Source(), pattern, std::ref(lines));
    return lines.Finish();
  });
}

}  // namespace gridel
