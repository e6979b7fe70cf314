// The Across Lite reader on any bytes (the first byte odd: checksums ignored), and the same
// checks of a puzzle read as for ipuz.
#include "PuzzleFuzzCheck.h"

using namespace gridel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool ignoreChecksums = (data[0] & 1) != 0;
  std::vector<std::string> warnings;
  formats::Puzzle p;
  try {
    p = formats::ReadPuz(fuzz::AsText(data + 1, size - 1), ignoreChecksums, warnings);
  } catch (const formats::FormatError&) {
    return 0;
  }
  fuzz::CheckPuzzleRead(p);
  return 0;
}
