#pragma once
// The word-list builder's commands: build lists from word files and WordNet, expand a list,
// count a directory's words.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "builder/Entry.h"

namespace gridel::builder {

// A failure of a command, its message naming the file (and line) at fault.
struct BuildError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class WordNet;

// Words per length and per category code (0 to 8).
using CategoryCounts = std::map<int, std::array<long, 9>>;

struct BuildOptions {
  std::vector<std::filesystem::path> wordFiles;   // plain lists, one entry a line
  std::optional<std::filesystem::path> scowlDir;  // /usr/share/dict/scowl
  int scowlMaxSize = 80;                          // the rarest SCOWL size taken
  std::optional<std::filesystem::path> wordNetDir;
  std::optional<std::filesystem::path> thesaurus;   // th_en_US_v2.dat of mythes-en-us
  std::optional<std::filesystem::path> curatedDir;  // phrases.txt, clipped.txt, offensive.txt
  bool keepOffensive = false;
  // The opt-in classes taken into the lists, coded 3 (both off by default).
  bool contractions = false;  // isnt, dont, theyre
  bool acronyms = false;      // tnt, atm, nasa
  int minLength = 3;
  int maxLength = 15;
  std::filesystem::path outDir;
};

// Why an entry that reads well was still left out of the vocabulary.
enum class Removal {
  None,
  Abbreviation,   // SCOWL's abbreviations, and WordNet lemmas written as one of them
  Contraction,    // don't, they're
  RomanNumeral,   // xxxv, clxv
  NoVowel,        // bldg: no a, e, i, o, u or y, and no SCOWL word
  Acronym,        // NATO, and Nato where NATO is the acronym
  Brand,          // eBay, iPod, PlayStation
  Offensive,      // marked so by WordNet or the curated list (kept with keepOffensive)
  Taxonomic,      // WordNet's labels "genus Felis", "family Felidae" (Felis itself stays)
  UnitSymbol,     // Mibit, Gibit: a capitalised lemma that is only a unit of measure
  Regnal,         // Pius V, Henry VIII: a name and a Roman numeral
  FamilyGroup,    // rose family: a taxonomic group by its family
  LetterInitial,  // T-bill, X-ray tube: a phrase whose first part is one letter
  Binomial,       // Felis catus: genus and epithet, which the list format cannot show rightly
  RareName,       // Zionville: a name of SCOWL's common lists at size 80 that WordNet lacks
  Descriptive,    // capital of Oregon, bird of Jove: a description with a name inside
  DoublePlural,   // stratas, estimablenesses, hims: plurals no one writes
};
inline constexpr int kRemovalKinds = 17;
const char* RemovalName(Removal r);

struct BuildReport {
  long entriesRead = 0;  // lines and lemmas looked at
  long leftOut = 0;      // digits or other characters
  long possessives = 0;  // ending in 's
  // Entries of the lengths built left out by the cleaning rules, by rule: each set of letters
  // once, and only where no kept entry has them.
  std::array<long, kRemovalKinds> removed{};
  std::vector<std::pair<std::string, Removal>> removedEntries;  // those entries, as written
  CategoryCounts written;                                       // words per length and category
};

// The category the rules give an entry: 4 to 7 for a capitalised one (WordNet deciding 5 to
// 7; the builder makes a capitalised WordNet lemma without name evidence ordinary); 1 for an
// inflected plural of a noun (by WordNet's morphology; without WordNet, an ordinary word whose stem
// without s or es is an ordinary entry); 2 for one with accents; else 0 (which a multi-part word
// stores as 8).
int CategoryFor(const Entry& e, const WordNet* wordNet,
                const std::unordered_set<std::string>& ordinaryKeys);

// Reads the word files (and SCOWL, WordNet, the thesaurus and the curated lists), codes and
// scores every entry, keeps one entry per set of letters (the best scored; entries of plain
// lists are kept as written) and writes nLETTER.WLF and nLETTER.SCO for each length asked. The
// files appear together or not at all.
BuildReport Build(const BuildOptions& options);

// Prints each stored word of a word-list file: its notation ("new_yORk"), category code,
// display form and, where a fitting score file lies beside the list, its score, separated by
// tabs. Such lines read back by Build give the same files.
void Expand(const std::filesystem::path& file, std::ostream& out);

// Counts the words of every nLETTER.WLF (3 to 15) in dir, and with scores, the words per score
// band of each length (from nLETTER.SCO; a list without a fitting one counts as unscored).
struct DirectoryCounts {
  CategoryCounts categories;
  std::map<int, std::array<long, 6>> bands;  // 0-19, 20-39, 40-59, 60-79, 80-100, unscored
};
DirectoryCounts CountDirectory(const std::filesystem::path& dir);
void PrintCounts(const CategoryCounts& counts, std::ostream& out);
void PrintBands(const std::map<int, std::array<long, 6>>& bands, std::ostream& out);
void PrintRemovals(const BuildReport& report, std::ostream& out);

// "4-7" or "5": the lengths, each 3 to 15; false for anything else.
bool ParseLengths(const std::string& text, int& lo, int& hi);

}  // namespace gridel::builder
