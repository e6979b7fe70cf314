#pragma once
// The cells of a crossword: blocks, open cells and letters, which cells are circled, and which
// letters the grid filler placed. Rows and columns count from 1, as the frame program and
// GRIDEL's files count them.
#include <cstdint>
#include <string>
#include <vector>

namespace gridel::puzzle {

inline constexpr char kBlock = '+';
inline constexpr char kOpen = ' ';
// A puzzle's side: the smallest frame the frame program makes, the largest any part takes.
inline constexpr int kMinSide = 6;
inline constexpr int kMaxSide = 21;

class Grid {
 public:
  Grid() = default;
  // rows x cols open cells, none circled.
  Grid(int rows, int cols);
  // One string a row, all of one length: kBlock, letters, and anything else as it is given
  // (the frame keeps "." apart from kOpen).
  static Grid FromRows(const std::vector<std::string>& rows);

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  bool Inside(int r, int c) const { return r >= 1 && c >= 1 && r <= rows_ && c <= cols_; }
  char At(int r, int c) const { return cells_[Index(r, c)]; }
  void Set(int r, int c, char ch) { cells_[Index(r, c)] = ch; }
  // Outside the grid counts as a block.
  bool IsBlock(int r, int c) const { return !Inside(r, c) || At(r, c) == kBlock; }
  bool IsLetter(int r, int c) const { return Inside(r, c) && At(r, c) >= 'A' && At(r, c) <= 'Z'; }

  bool Circled(int r, int c) const { return circles_[Index(r, c)] != 0; }
  void SetCircled(int r, int c, bool on) { circles_[Index(r, c)] = on ? 1 : 0; }
  bool AnyCircled() const;

  // A letter the grid filler placed, not the setter.
  bool FillPlaced(int r, int c) const { return placed_[Index(r, c)] != 0; }
  void SetFillPlaced(int r, int c, bool on) { placed_[Index(r, c)] = on ? 1 : 0; }
  bool AnyFillPlaced() const;

  // Row r as a string of its cells.
  std::string Row(int r) const;
  std::vector<std::string> RowTexts() const;
  // No cell is open: each is a block or a letter (a byte from "A" up, as the frame tests it).
  bool Complete() const;

  bool operator==(const Grid&) const = default;

 private:
  size_t Index(int r, int c) const { return static_cast<size_t>((r - 1) * cols_ + (c - 1)); }
  int rows_ = 0;
  int cols_ = 0;
  std::vector<char> cells_;
  std::vector<std::uint8_t> circles_;
  std::vector<std::uint8_t> placed_;
};

}  // namespace gridel::puzzle
