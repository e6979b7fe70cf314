#include "wordlists/ScanPattern.h"

namespace gridel {

// Placeholder until the scan engine lands.
bool OpenWordList(Globals&, int) { return false; }
void ProgressMark(Globals&, int&) {}
void ScanPattern(Globals&, int& L, std::string& pattern, bool, int& count) {
  L = static_cast<int>(pattern.size());
  if (L < Globals::WordLengthMin || L > Globals::WordLengthMax) return;
  count = 0;
}

}  // namespace gridel
