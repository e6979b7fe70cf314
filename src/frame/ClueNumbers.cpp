/*
 * Numbers the frame's words and turns them into the lines of the proof and clue lists. NumberWords
 * reads the grid and fills AcrossWords and DownWords; BuildClueLists looks only at those tables,
 * so they must be up to date before it runs. TopNumber and ClueLineLimit hold the limits that
 * depend on the frame size.
 */
#include "frame/ClueNumbers.h"

#include <algorithm>

#include "frame/FrameModel.h"
#include "puzzle/ClueLines.h"

namespace gridel {

puzzle::Numbering NumberFrame(const Globals& g) {
  const int n = g.Frame.FrameSize;
  return puzzle::NumberSlots(n, n, [&](int r, int c) { return IsBlock(g, r, c); });
}

int ShownNumber(const Globals& g, int k) {
  // With a top number of 99, word number 103 is shown as 99.
  return std::min(k, TopNumber(g));
}

int ClueLineLimit(int size) {
  constexpr int kClassicLines = 128;
  return size <= kClassicFrameMax ? kClassicLines
                                  : static_cast<int>(decltype(FrameTables::ClueList)::kSize);
}

int ClueLineLimit(const Globals& g) {
  return ClueLineLimit(g.Frame.FrameSize);
}

int TopNumber(const Globals& g) {
  // BuildClueLists uses this number as an index into both word tables, so it must stay within
  // them.
  return g.Frame.FrameSize <= kClassicFrameMax
             ? puzzle::kClueNumberCap
             : static_cast<int>(decltype(FrameTables::AcrossWords)::kSize) - 1;
}

int NumberWords(Globals& g) {
  FrameTables& t = *g.Frame.Tables;
  const puzzle::Numbering words = NumberFrame(g);
  auto store = [&](const std::vector<puzzle::Slot>& slots, int d, auto& list) {
    for (const puzzle::Slot& s : slots) {
      int r = s.row, c = s.col;
      std::string pattern;
      ReadSlot(g, r, c, d, pattern);
      // Only numbers that begin a word are written; the other entries keep what they held.
      list.Set(ShownNumber(g, s.number), pattern);
    }
  };
  store(words.across, Across, t.AcrossWords);
  store(words.down, Down, t.DownWords);
  return ShownNumber(g, words.highest);
}

void BuildClueLists(Globals& g, int& n, bool forProof) {
  FrameTables& t = *g.Frame.Tables;
  const int kLines = ClueLineLimit(g);
  auto add = [&](const std::string& proof, const std::string& clue) {
    // Once the limit is reached further lines are dropped and n stays at the limit.
    if (n >= kLines) return;
    ++n;
    t.ProofList.Set(n, proof);
    // With forProof the clues already written are left alone.
    if (!forProof) t.ClueList.Set(n, clue);
  };
  auto words = [&](const auto& list) {
    for (int k = 1; k <= TopNumber(g); ++k) {
      const char first = list[k][0];
      // An entry that does not begin with a capital letter gets no line, and its number is passed
      // over.
      if (first < 'A' || first > 'Z') continue;
      const std::string prefix = std::to_string(k) + (k < 10 ? "  " : " ");
      add(prefix + list.Trimmed(k), puzzle::ClueLinePrefix(k));
    }
  };
  // The value passed in is discarded. This fixed order of headings and words puts a word's proof
  // and clue on the same line number, even when the two lists are built by separate calls.
  n = 0;
  add(g.AcrossHeading, "  " + g.AcrossHeading);
  words(t.AcrossWords);
  add(g.DownHeading, "  " + g.DownHeading);
  words(t.DownWords);
}

}  // namespace gridel
