#include "finders/LetterForm.h"
#include "finders/Programs.h"
#include "results/CategoryBins.h"
#include "results/ScanPattern.h"
#include "shell/GetKey.h"

namespace gridel {

void OneWordProgram(Globals& g) {
  Screen& s = g.screen;
  s.Clear();
  std::string pattern;
  int length = 0, crossAt = 0;
  LetterForm(g, pattern, length, 0, crossAt);
  // A cancelled or too short form leaves the previous search, its results and its pattern alone.
  // A form left full leaves grey on blue; the menu's screen clear must not turn blue.
  if (length <= 3) {
    s.SetColor(7, 0);
    return;
  }
  g.Pattern = pattern;
  g.PatternLength = length;

  DrawLetterBoxes(g, length, 0, pattern, "", 0, 2);
  s.Locate(1, 1);
  ScanPattern(g, g.PatternLength, g.Pattern, true, g.ResultCount);
  for (int i = 1; i <= g.ResultCount; ++i) FileWord(g, g.ResultList.Trimmed(i), g.PatternLength);
  if (g.ResultCount != 0) {
    WaitKey(g, "");
  } else {
    g.ResultCount = kNothingFound;
  }
}

}  // namespace gridel
