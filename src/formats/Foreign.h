#pragma once
// Puzzles from outside: an ipuz or an Across Lite file, told apart by content.
#include <string>
#include <string_view>
#include <vector>

#include "formats/Puzzle.h"

namespace gridel::formats {

enum class ForeignKind { Ipuz, AcrossLite };

struct ForeignPuzzle {
  ForeignKind kind;
  Puzzle puzzle;
};

// The checksums of an Across Lite file are checked (a mismatch throws unless ignoreChecksums,
// which turns it into a warning). Throws FormatError for anything else.
ForeignPuzzle ReadForeign(std::string_view bytes, bool ignoreChecksums,
                          std::vector<std::string>& warnings);

}  // namespace gridel::formats
