#pragma once
// The frame's pure rules: its sizes, the numbering of word starts and the clue-line layout,
// shared by the frame program and the puzzle converters (which have no Globals).
#include <string>

namespace gridel {

// The largest frame a frame file may hold (larger than the lattice drawing shows).
constexpr int kFrameSizeMin = 6;
constexpr int kFrameSizeMax = 15;

// The clue text of a clue line: characters 5 to 52.
constexpr int kClueTextWidth = 48;
// Numbers given to word starts stop here.
constexpr int kMaxClueNumber = 99;

struct StartKind {
  bool down = false;
  bool across = false;
};

// Which words the open cell (r, c) of a frame of side n starts; isBlock(r, c) is asked only for
// cells inside the frame. A word is at least two cells long.
template <class IsBlock>
StartKind WordStartsAt(int r, int c, int n, IsBlock isBlock) {
  StartKind k;
  k.down = r < n && !isBlock(r + 1, c) && (r == 1 || isBlock(r - 1, c));
  k.across = c < n && !isBlock(r, c + 1) && (c == 1 || isBlock(r, c - 1));
  return k;
}

// What stands before the clue text on the clue line of word k: the number and blanks to
// character 4.
inline std::string ClueLinePrefix(int k) {
  const std::string blanks = k < 10 ? "  " : " ";
  return std::to_string(k) + blanks + blanks;
}

}  // namespace gridel
