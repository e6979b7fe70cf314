// The ipuz reader on any bytes: a puzzle or a FormatError, and a puzzle read survives GRIDEL's
// files and both exports unchanged.
#include "PuzzleFuzzCheck.h"

using namespace gridel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  formats::Puzzle p;
  try {
    p = formats::ReadIpuz(fuzz::AsText(data, size));
  } catch (const formats::FormatError&) {
    return 0;
  }
  fuzz::CheckPuzzleRead(p);
  return 0;
}
