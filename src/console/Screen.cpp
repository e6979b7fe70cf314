#include "console/Screen.h"

#include <algorithm>
#include <stdexcept>

namespace gridel {

Screen::Screen() {
  Clear();
}

const Cell& Screen::cell(int row, int col) const {
  if (row < 1 || row > kRows || col < 1 || col > kCols) throw std::out_of_range("screen position");
  return cells_[row - 1][col - 1];
}

Cell& Screen::cell(int row, int col) {
  if (row < 1 || row > kRows || col < 1 || col > kCols) throw std::out_of_range("screen position");
  return cells_[row - 1][col - 1];
}

void Screen::SetColor(int fg, int bg) {
  fg_ = fg & 0x0F;
  bg_ = bg & 0x0F;
}
void Screen::SetForeground(int fg) {
  fg_ = fg & 0x0F;
}
void Screen::SetBackground(int bg) {
  bg_ = bg & 0x0F;
}

void Screen::Clear() {
  const uint8_t attr = static_cast<uint8_t>(bg_ << 4 | fg_);
  for (auto& row : cells_)
    for (auto& c : row) c = Cell{' ', attr};
  row_ = 1;
  col_ = 1;
  pendingWrap_ = false;
  ++version_;
}

void Screen::Locate(int row, int col) {
  pendingWrap_ = false;
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
  ++version_;
}

void Screen::ShowCursor(bool visible) {
  cursorVisible_ = visible;
  ++version_;
}

void Screen::SetBlockCursor(bool block) {
  blockCursor_ = block;
  ++version_;
}

void Screen::ScrollUp() {
  for (int r = 0; r + 1 < kScrollRows; ++r) cells_[r] = cells_[r + 1];
  const uint8_t attr = static_cast<uint8_t>(bg_ << 4 | fg_);
  for (auto& c : cells_[kScrollRows - 1]) c = Cell{' ', attr};
}

void Screen::NewLine() {
  pendingWrap_ = false;
  col_ = 1;
  if (row_ == kStatusRow) return;
  if (row_ >= kScrollRows) {
    ScrollUp();
    row_ = kScrollRows;
  } else {
    ++row_;
  }
}

void Screen::Put(uint8_t ch) {
  if (pendingWrap_) NewLine();
  cells_[row_ - 1][col_ - 1] = Cell{ch, static_cast<uint8_t>(bg_ << 4 | fg_)};
  ++version_;
  if (col_ < kCols) {
    ++col_;
  } else if (row_ != kStatusRow) {
    pendingWrap_ = true;
  }
}

void Screen::Write(std::string_view bytes) {
  for (char c : bytes) Put(static_cast<uint8_t>(c));
}

void Screen::EndLine() {
  NewLine();
  ++version_;
}

void Screen::NextZone() {
  if (pendingWrap_) {
    NewLine();
    ++version_;
    return;
  }
  int next = ((col_ - 2) / kZoneWidth + 1) * kZoneWidth + 1;  // first zone start at or after col_
  if (col_ == 1) next = 1;
  if (next + kZoneWidth - 1 > 70) {
    NewLine();
  } else {
    col_ = next;
  }
  ++version_;
}

void Screen::Tab(int col) {
  col = std::clamp(col, 1, kCols);
  if (col_ > col || pendingWrap_) NewLine();
  col_ = col;
  ++version_;
}

std::string Screen::RowBytes(int row) const {
  return Text(row, 1, kCols);
}

std::string Screen::Text(int row, int col, int count) const {
  std::string out;
  for (int c = col; c < col + count && c <= kCols; ++c) out += static_cast<char>(CharAt(row, c));
  return out;
}

}  // namespace gridel
