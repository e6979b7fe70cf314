#pragma once
// The Spell Checker Oriented Word Lists as Debian's scowl package installs them: one file per
// spelling, class and size ("english-words.35", "british-proper-names.80").
#include <filesystem>
#include <string>
#include <vector>

namespace gridel::builder {

enum class ScowlClass { Words, Upper, ProperNames, Abbreviations, Contractions, RomanNumerals };

struct ScowlEntry {
  std::string text;  // as the list writes it (UTF-8)
  ScowlClass cls;
  int size;              // 10 (the commonest words) to 95 (the rarest)
  int variant = 0;       // 1 or 2 for SCOWL's British variant spellings (bureaux, tempi), else 0
  bool british = false;  // from a British list ("british-", "british_variant_")
};

// The entries of the common ("english") and British spellings, British variant spellings
// ("british_variant_1-", "british_variant_2-"), and the Roman numerals: the
// classes of words, upper-case words and proper names up to maxSize, the abbreviations and
// contractions of every size (so that an entry of another source can be recognised as one).
// Throws std::runtime_error for an unreadable directory or file, invalid UTF-8, or a directory
// without the lists.
std::vector<ScowlEntry> ReadScowl(const std::filesystem::path& dir, int maxSize);

// The commonness score (0 to 100) of an entry first found at a SCOWL size.
int ScoreOfSize(int size);

}  // namespace gridel::builder
