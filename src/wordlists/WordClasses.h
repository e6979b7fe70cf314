#pragma once
// The opt-in classes of entries (contractions: isnt, dont; well-known acronyms: tnt, atm, nasa):
// left out of the bundled lists, built into the program beside them in CLASSES.TXT, and taken
// into a search, a fill or a session only when asked for. Each entry is coded 3 and keeps the
// score the builder gave it.
//
// CLASSES.TXT: one entry a line, "CLASS<TAB>STORED<TAB>SCORE" (class "contractions" or
// "acronyms", the stored form as gridel-wordlists expand writes it, the fill score 0 to 100),
// written by data/rebuild.sh.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridel {

// A set of opt-in classes, one bit each; 0 is none (the default everywhere).
using WordClasses = unsigned;
inline constexpr WordClasses kContractions = 1, kAcronyms = 2;

// "contractions,acronyms", "acronyms", ...: the classes named, or nullopt for a name that is
// none of them (or an empty list).
std::optional<WordClasses> ParseWordClasses(std::string_view list);

struct ClassEntry {
  std::string stored;  // as a list stores it: a part's first letter with 128 added
  int score = 0;
};

// The built-in entries of those classes with n letters, in their file's order.
const std::vector<ClassEntry>& ClassEntries(WordClasses classes, int n);

// Whether a stored word of the pattern's length fits it: letters match in any case, anything
// else stands for any letter.
bool FitsPattern(std::string_view stored, std::string_view pattern);

}  // namespace gridel
