#pragma once
// The layout of GRIDEL's own clue lines (the clue editor's list and the puzzle file): the number
// left in a field of 4 characters, then the clue text, 48 characters at most.
#include <string>

namespace gridel::puzzle {

// The clue text of a clue line: characters 5 to 52.
inline constexpr int kClueLineText = 48;
// The numbers the frame program gives on the frames its files of old hold (up to 15 x 15).
inline constexpr int kClueNumberCap = 99;

// What stands before the clue text on the clue line of word k: the number and blanks to
// character 4.
inline std::string ClueLinePrefix(int k) {
  if (k >= 100) return std::to_string(k) + " ";
  const std::string blanks = k < 10 ? "  " : " ";
  return std::to_string(k) + blanks + blanks;
}

}  // namespace gridel::puzzle
