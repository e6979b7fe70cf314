#pragma once
// The 80 x 25 text screen, kept in memory. Front ends show it; the program only talks to it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gridel {

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;  // background in the high nibble, foreground in the low one
};

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;
  static constexpr int kStatusRow = 25;   // never scrolls
  static constexpr int kScrollRows = 24;  // rows 1 to 24 scroll
  static constexpr int kZoneWidth = 14;

  Screen();

  void SetColor(int fg, int bg);
  void SetForeground(int fg);
  void SetBackground(int bg);
  int Foreground() const { return fg_; }
  int Background() const { return bg_; }

  // All cells blank in the current colours; cursor to row 1, column 1.
  void Clear();
  void Locate(int row, int col);
  int Row() const { return row_; }
  int Col() const { return col_; }
  void ShowCursor(bool visible);
  bool CursorVisible() const { return cursorVisible_; }
  void SetBlockCursor(bool block);
  bool BlockCursor() const { return blockCursor_; }

  // Writes at the cursor in the current colours, advancing it. Past column 80 the text goes on
  // at column 1 of the next row; past row 24 rows 1 to 24 scroll up. On row 25 the text stops
  // at column 80. The wrap after column 80 waits for the next character, so a box can be drawn
  // into the last cell of row 24 without scrolling.
  void Write(std::string_view bytes);
  void Put(uint8_t ch);
  // Column 1 of the next row (scrolling below row 24).
  void EndLine();
  // The next 14-column print zone (columns 1, 15, 29, 43, 57) with 14 columns free, else column
  // 1 of the next row.
  void NextZone();
  // Moves to the given column of the current row; if the cursor is already past it, to that
  // column of the next row.
  void Tab(int col);

  uint8_t CharAt(int row, int col) const { return cell(row, col).ch; }
  uint8_t AttrAt(int row, int col) const { return cell(row, col).attr; }
  int ForegroundAt(int row, int col) const { return AttrAt(row, col) & 0x0F; }
  int BackgroundAt(int row, int col) const { return AttrAt(row, col) >> 4; }
  const Cell& At(int row, int col) const { return cell(row, col); }
  // The 80 character bytes of a row.
  std::string RowBytes(int row) const;
  // Bytes of a row from a column, count cells.
  std::string Text(int row, int col, int count) const;

  // Goes up on every change, so a front end can tell whether to draw again.
  uint64_t Version() const { return version_; }

 private:
  const Cell& cell(int row, int col) const;
  Cell& cell(int row, int col);
  void ScrollUp();
  void NewLine();

  std::array<std::array<Cell, kCols>, kRows> cells_{};
  int fg_ = 7;
  int bg_ = 0;
  int row_ = 1;
  int col_ = 1;
  bool cursorVisible_ = true;
  bool blockCursor_ = false;
  bool pendingWrap_ = false;
  uint64_t version_ = 0;
};

}  // namespace gridel
