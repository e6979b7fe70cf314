// The side file reader on any bytes: a puzzle or a SideFileError; a puzzle read comes back the
// same from the bytes it is written as, and merged with itself keeps its credits and circles.
#include <cstdlib>

#include "FuzzKit.h"
#include "puzzle/SideFile.h"

using namespace gridel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  puzzle::Puzzle p;
  try {
    p = puzzle::DecodeSideFile(fuzz::AsText(data, size));
  } catch (const puzzle::SideFileError&) {
    return 0;
  }
  const std::string bytes = puzzle::EncodeSideFile(p);
  puzzle::Puzzle again;
  try {
    again = puzzle::DecodeSideFile(bytes);
  } catch (const puzzle::SideFileError&) {
    std::abort();  // what was written must read
  }
  if (puzzle::EncodeSideFile(again) != bytes) std::abort();
  const puzzle::Merged m =
      puzzle::MergeSideFile(again, again, [](const std::string& t) { return t.substr(0, 48); });
  if (m.puzzle.credits != again.credits || m.puzzle.grid != again.grid) std::abort();
  puzzle::CheckMessage(puzzle::CheckClues(again));
  return 0;
}
