#include <algorithm>

#include "finders/LetterForm.h"
#include "finders/Programs.h"
#include "finders/TwoWordCorrelation.h"
#include "results/ScanPattern.h"
#include "shell/GetKey.h"
#include "shell/ScreenLists.h"

namespace gridel {

namespace {

constexpr int kListingRows = static_cast<int>(ListingColumn::kSize);

// The letter of a stored word at a 1-based position, its case and part mark folded away;
// 0 when the word is too short to have one.
int CrossingLetter(const std::string& word, int pos) {
  if (pos < 1 || pos > static_cast<int>(word.size())) return 0;
  return static_cast<unsigned char>(word[static_cast<size_t>(pos) - 1]) & 95;
}

// The words ScanPattern left in ResultList entries 1 to count, first 8 characters each.
std::vector<std::string> FoundWords(const Globals& g, int count) {
  std::vector<std::string> words;
  const int n = std::min(count, static_cast<int>(decltype(g.ResultList)::kSize));
  words.reserve(static_cast<size_t>(std::max(n, 0)));
  for (int i = 1; i <= n; ++i) words.push_back(RTrim(g.ResultList[i].substr(0, 8)));
  return words;
}

// Scans the word list of the pattern's length; the count stays 0 for a pattern the scan
// refuses (too short, too long, no letter).
int Scan(Globals& g, const std::string& pattern) {
  int length = 0, count = 0;
  std::string p = pattern;
  ScanPattern(g, length, p, false, count);
  return count;
}

// Reads both word lists once and builds the listing; the number of rows.
int Correlation(Globals& g) {
  const int count1 = Scan(g, g.Pattern1);
  if (count1 <= 0) return 0;
  // The second scan reuses ResultList, so the first list is kept aside.
  const std::vector<std::string> first = FoundWords(g, count1);
  const int count2 = Scan(g, g.Pattern2);
  if (count2 <= 0) return 0;
  const std::vector<std::string> second = FoundWords(g, count2);

  ClearStatusLine(g);
  g.screen.Write("Correlating files");
  return CorrelateWords(first, second, g.Cross1, g.Cross2, g.WorkList, g.ShortList, [&](int c) {
    int step = c - 60;  // columns 45 (A) to 70 (Z)
    ProgressMark(g, step);
    g.Working();
  });
}

}  // namespace

int CorrelateWords(const std::vector<std::string>& first, const std::vector<std::string>& second,
                   int cross1, int cross2, ListingColumn& left, ListingColumn& right,
                   const std::function<void(int letter)>& onLetter) {
  // Crossing positions lie inside an 8-character entry.
  if (cross1 < 1 || cross1 > 8 || cross2 < 1 || cross2 > 8) return 0;
  const std::string lead1(static_cast<size_t>(cross1) - 1, ' ');
  const std::string lead2(static_cast<size_t>(cross2) - 1, ' ');
  const std::string filler1 = lead1 + ":";
  const std::string filler2 = lead2 + ":";

  int b = 1;  // the next heading row
  for (int c = 'A'; c <= 'Z'; ++c) {
    if (onLetter) onLetter(c);
    // Left column, with the right one filled beside it until the right words come.
    int i = 0;
    for (const auto& w : first) {
      if (b + i >= kListingRows) break;
      if (CrossingLetter(w, cross1) != c) continue;
      ++i;
      left.Set(b + i, w);
      right.Set(b + i, filler2);
    }
    if (i == 0) continue;
    int j = 0;
    for (const auto& w : second) {
      if (b + j >= kListingRows) break;
      if (CrossingLetter(w, cross2) != c) continue;
      ++j;
      right.Set(b + j, w);
      if (j > i) left.Set(b + j, filler1);
    }
    // Left rows written for a letter the right list lacks lie past the rows in use; a later
    // group overwrites them.
    if (j == 0) continue;
    left.Set(b, lead1 + static_cast<char>(c));
    right.Set(b, lead2 + static_cast<char>(c));
    const int tallest = std::max(i, j);
    b += tallest + 1;
    if (b + tallest + 1 > kListingRows) break;
  }
  return b - 1;
}

void TwoWordProgram(Globals& g) {
  g.screen.Clear();
  g.ResultCount = 0;
  // A form left full leaves grey on blue; a cancelled search hands back grey on black.
  LetterForm(g, g.Pattern1, g.Length1, -1, g.Cross1);
  if (g.Length1 == 0) {
    g.screen.SetColor(7, 0);
    return;
  }
  LetterForm(g, g.Pattern2, g.Length2, -2, g.Cross2);
  if (g.Length2 == 0) {
    g.screen.SetColor(7, 0);
    return;
  }
  DrawLetterBoxes(g, g.Length1, g.Length2, g.Pattern1, g.Pattern2, g.Cross1, g.Cross2);
  const int rows = Correlation(g);
  g.ResultCount = rows > 0 ? rows : kNothingFound;
}

}  // namespace gridel
