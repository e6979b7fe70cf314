/*
 * Finds the word through a cell, fills it in, shows its clue and paints the word list beside the
 * frame. ReadSlot moves a position to the first cell of its slot; PlaceWord writes from there, and
 * ShowClue looks for that cell while counting words in clue-list order.
 */
#include "frame/FrameModel.h"

#include "console/Ascii.h"
#include "frame/ClueNumbers.h"
#include "puzzle/Numbering.h"

namespace gridel {

bool WordStart(const Globals& g, int r, int c, int d) {
  // Cells outside the frame count as blocks; InFrame is asked first so that none of them is read.
  return puzzle::StartsWord(
      r, c, d == Across, [&](int rr, int cc) { return !InFrame(g, rr, cc) || IsBlock(g, rr, cc); });
}

// On a block it takes the slot ending just before it: with CAT+ and c at 4, c becomes 1 and the
// pattern CAT. Without such a slot the pattern is empty.
void ReadSlot(const Globals& g, int& r, int& c, int d, std::string& pattern) {
  pattern.clear();
  if (d == Down) {
    while (r > 1 && !IsBlock(g, r - 1, c)) --r;
  } else {
    while (c > 1 && !IsBlock(g, r, c - 1)) --c;
  }
  const int n = g.Frame.FrameSize;
  for (int i = d == Down ? r : c; i <= n; ++i) {
    const char cell = d == Down ? g.Frame.Cell(i, c) : g.Frame.Cell(r, i);
    if (cell == '+') break;
    pattern += cell < 'A' ? '.' : cell;
  }
}

void PlaceWord(Globals& g, int& r, int& c, int d, std::string& word) {
  word = RTrim(word);
  std::string pattern;
  ReadSlot(g, r, c, d, pattern);
  // A shorter word leaves the slot's remaining cells as they were; a longer one changes no cell.
  if (pattern.size() >= word.size()) {
    for (size_t i = 0; i < word.size(); ++i) {
      const char ch = static_cast<char>(static_cast<unsigned char>(word[i]) & 0x7F);
      const int k = static_cast<int>(i);
      if (d == Down)
        PutCell(g, ch, r + k, c);
      else
        PutCell(g, ch, r, c + k);
    }
  }
  word = " ";
}

void ShowClue(Globals& g, int r, int c, int d, int& index) {
  if (IsBlock(g, r, c)) return;
  int R = r, C = c;
  std::string pattern;
  ReadSlot(g, R, C, d, pattern);
  if (pattern.size() < 2) return;
  const int n = g.Frame.FrameSize;
  bool found = false;
  index = 1;
  for (int rr = 1; rr <= n && !found; ++rr)
    for (int cc = 1; cc <= n && !found; ++cc)
      if (WordStart(g, rr, cc, Across)) {
        ++index;
        found = d == Across && rr == R && cc == C;
      }
  if (!found) {
    ++index;
    for (int rr = 1; rr <= n - 1 && !found; ++rr)
      for (int cc = 1; cc <= n && !found; ++cc)
        if (WordStart(g, rr, cc, Down)) {
          ++index;
          found = rr == R && cc == C;
        }
  }
  if (!found || !g.Frame.Tables) return;
  if (index > ClueLineLimit(g)) return;
  g.screen.Write(g.Frame.Tables->ClueList[index]);
}

void ShowListEntry(Globals& g, std::string word, int row, int col) {
  Screen& s = g.screen;
  s.Locate(row, col);
  word = RTrim(word);
  // List words mark the first letter of a later part with the high bit; show it plainly.
  for (size_t i = 1; i < word.size(); ++i) {
    const unsigned char ch = static_cast<unsigned char>(word[i]);
    if (ch > 122) {
      // The mask clears the high bit and the lower-case bit: 0xED becomes 0x4D, 'M'.
      word[i] = static_cast<char>(ch & 0x5F);
      break;
    }
  }
  // The padding wipes what a longer word left there.
  word.resize(Globals::PanelWidth, ' ');
  s.Write(UpperAscii(word));
  s.EndLine();
  s.SetColor(7, 0);
}

void ClearListColumn(Globals& g) {
  for (int row = 2; row <= 23; ++row) {
    g.screen.Locate(row, Globals::PanelWidth + 3);
    g.screen.Write(std::string(Globals::PanelWidth, ' '));
  }
}

}  // namespace gridel
