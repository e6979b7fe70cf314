#pragma once
// The project's own short lists (data/curated): phrases setters use that no package holds,
// clipped words SCOWL files among its abbreviations, and the slurs and obscenities left out of
// every source; and the headwords of the thesaurus of Debian's mythes-en-us.
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

namespace gridel::builder {

// The entries of a curated list: one a line, UTF-8; blank lines and lines starting with "#"
// (the comments that give the reasons) are skipped. Throws std::runtime_error for an
// unreadable file or invalid UTF-8.
std::vector<std::string> ReadCuratedList(const std::filesystem::path& file);

// The keys (letters in lower case, "_" between parts) of the headwords of a MyThes thesaurus
// file (th_en_US_v2.dat: an encoding line, then "headword|n" followed by n meaning lines).
std::unordered_set<std::string> ReadThesaurusHeadwords(const std::filesystem::path& file);

// The curated lists of a directory: phrases.txt, clipped.txt and offensive.txt.
struct CuratedLists {
  std::vector<std::string> phrases;
  std::unordered_set<std::string> clipped;    // as SCOWL writes them ("maths")
  std::unordered_set<std::string> offensive;  // their letters ("niggers" also blocks by "+s")
};
CuratedLists ReadCuratedDirectory(const std::filesystem::path& dir);

// True when the letters are an offensive entry of the list, or one with an "s" added.
bool IsBlocked(const std::unordered_set<std::string>& offensive, const std::string& letters);

}  // namespace gridel::builder
