#pragma once
// What the searches of the shell prompt share: the vocabulary of the full-screen program read
// through a source with no progress and an error policy that ends the search, the checks of
// patterns and letters, and the printing of found entries.
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "cli/Options.h"
#include "cli/VerbIo.h"
#include "console/Files.h"
#include "wordlists/ListScores.h"
#include "wordlists/ListSource.h"

namespace gridel {

// The help lines every search ends with, and those of the entry printing options.
extern const char* const kVocabularyHelp;
extern const char* const kOutputHelp;

// A search pattern in upper case: 3 to 15 letters and full stops (full stops only for every
// word of the length). A crossing pattern has at least one letter and one "?" or "/" (returned
// as "?"), whose position goes to crossAt.
std::string CheckPattern(const std::string& text, bool crossing, int* crossAt = nullptr);

// The letters of an anagram search in upper case: 1 to 15 letters and full stops.
std::string CheckLetters(const std::string& text);

// A word length given to --length: 3 to 15.
int CheckLength(const std::string& text);

// How found entries are printed.
struct Printing {
  bool stored = false;
  bool category = false;
  bool count = false;
  bool score = false;  // a tab and the score after each entry
  int minScore = -1;   // entries scored below it are left out (-1: no minimum)
};

Printing PrintingOf(const ParsedOptions& a);

// One search's world: the vocabulary's file layer; the lists read from the current drive with
// nothing to show while they are read; and the verbs' error policy, which lets the failure
// through to end the search (RunSearchSession says in one line which list failed, and the verb
// exits with 2).
class SearchSession final : public ListErrors, public ListProgress {
 public:
  Files files;
  // The list a failure concerns: the one opened last, or the one a failure named.
  std::string list;
  // The opt-in classes --classes takes in (wordlists/WordClasses.h); none by default.
  unsigned classes = 0;

  // Valid while the session lives.
  ListSource Source();
  std::string ListName(int n) const { return std::to_string(n) + "LETTER.WLF"; }

  ListRecovery Failed(const DosError& e, std::string_view name) override;
  void Opening(std::string_view fileName) override;

 private:
  std::string drive_;  // always the current one
};

// Counts the entries handed to it and prints each, unless only the number is wanted. A match
// handler that takes every match: a search of the shell prompt has no cut. Scores are read, per
// length, only when printed or asked for; a score file that does not fit its list is said once
// on io.Err().
struct EntryLines {
  VerbIo& io;
  const SearchSession& session;
  Printing how;
  long found = 0;
  std::map<int, ListScores> scores{};
  // Lines not yet written: the first `used` bytes, in a buffer never cleared, so that a short
  // answer touches only the pages it fills.
  std::unique_ptr<char[]> pending = {};
  size_t used = 0;
  std::string line = {};  // one line put together

  ~EntryLines();
  bool operator()(std::string_view entry);
  void Flush();
  int Finish();
  int ScoreOf(std::string_view entry);

 private:
  void Put(std::string_view text);
};

// Runs a search in a fresh session on the vocabulary that --wordlists (or the defaults) name; a
// failing file ends it with a message that names the file.
int RunSearchSession(const ParsedOptions& a, VerbIo& io,
                     const std::function<int(SearchSession&)>& search);

}  // namespace gridel
