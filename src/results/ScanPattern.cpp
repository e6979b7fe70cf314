#include "results/ScanPattern.h"

#include "console/Ascii.h"
#include "results/StoredWord.h"
#include "shell/ScreenLists.h"

namespace gridel {

void ScanPattern(Globals& g, int& L, std::string& pattern, bool show, int& count) {
  L = static_cast<int>(pattern.size());
  if (L < MinListLength(g) || L > MaxListLength(g)) return;
  count = 0;
  pattern = UpperAscii(pattern);
  Screen& s = g.screen;
  // The count grows with each word stored, so that a search left through the error window
  // leaves the words it stored counted.
  ScanWordList(g, pattern, [&](std::string_view word) {
    g.ResultList.Set(++count, word);
    if (show) {
      s.SetColor(7, 1);
      s.Write(DisplayForm(word));
      s.NextZone();
    }
    return count < kResultMax;
  });
}

}  // namespace gridel
