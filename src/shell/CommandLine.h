#pragma once
#include <optional>
#include <string>
#include <vector>

#include "console/Files.h"

namespace gridel {

struct Options {
  std::optional<std::string> replayFile;
  bool snapAttrs = false;
  std::optional<std::string> dir;
  std::optional<std::string> wordlists;
  // --classes: the opt-in classes the searches, F2 and F9 take in ("contractions,acronyms"),
  // read by OptInClasses.
  std::optional<std::string> classes;
  bool help = false;
  bool version = false;
  // A letter S in any word that is not an option or an option's value: the plain line set for
  // the frame's save and print.
  bool plainLineSet = false;
  std::string error;  // non-empty: the command line is wrong
};

Options ParseCommandLine(const std::vector<std::string>& args);

// The opt-in classes --classes names (none without it), or nullopt for a name that is none.
std::optional<unsigned> OptInClasses(const Options& opts);

std::string UsageText();

// Where the files live: the working directory (--dir or the current one) and the vocabulary
// directory (--wordlists, GRIDEL_WORDLISTS, else $XDG_DATA_HOME/gridel/wordlists). isDefault
// tells whether the vocabulary directory is the default one.
Places PlacesFor(const Options& opts, bool& isDefault);

// GRIDEL_PRINTER, else LPT1.PRN in the working directory.
std::string PrinterDestination(const Places& places);

}  // namespace gridel
