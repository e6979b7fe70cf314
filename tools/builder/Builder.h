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
  std::vector<std::filesystem::path> wordFiles;
  std::optional<std::filesystem::path> wordNetDir;
  int minLength = 4;
  int maxLength = 7;
  std::filesystem::path outDir;
};

struct BuildReport {
  long entriesRead = 0;    // lines and lemmas looked at
  long leftOut = 0;        // digits or other characters
  long possessives = 0;    // ending in 's
  CategoryCounts written;  // words per length and category
};

// The category the rules give an entry: 4 to 7 for a capitalised one (WordNet deciding 5 to
// 7), 1 for an ordinary word whose stem without s or es is an ordinary entry, 2 for one with
// accents, else 0 (which a multi-part word stores as 8).
int CategoryFor(const Entry& e, const WordNet* wordNet,
                const std::unordered_set<std::string>& ordinaryKeys);

// Reads the word files (and WordNet), codes every entry and writes nLETTER.WLF for each length
// asked. The files appear together or not at all.
BuildReport Build(const BuildOptions& options);

// Prints each stored word of a word-list file: its notation ("new_yORk"), category code and
// display form, separated by tabs. Such lines read back by Build give the same file.
void Expand(const std::filesystem::path& file, std::ostream& out);

// Counts the words of every nLETTER.WLF (4 to 15) in dir.
CategoryCounts CountDirectory(const std::filesystem::path& dir);
void PrintCounts(const CategoryCounts& counts, std::ostream& out);

// "4-7" or "5": the lengths, each 4 to 15; false for anything else.
bool ParseLengths(const std::string& text, int& lo, int& hi);

}  // namespace gridel::builder
