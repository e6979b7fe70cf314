#include "frame/FrameModel.h"

namespace gridel {

namespace {

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

void At(Globals& g, int row, int col, const std::string& text) {
  g.screen.Locate(row, col);
  g.screen.Write(text);
}

// A block shows as a solid square whose half blocks reach into the borders; a side touching
// another block is filled, so adjacent blocks join into one bar.
void DrawBlock(Globals& g, int r, int c) {
  const LineSetChars& l = g.LineSet;
  const int row = 2 * r, col = 2 * c + 33;
  At(g, row - 1, col, BlockAt(g, r - 1, c) ? l.BlockFull : l.HalfLower);
  At(g, row, col - 1,
     (BlockAt(g, r, c - 1) ? l.BlockFull : l.HalfRight) + l.BlockFull +
         (BlockAt(g, r, c + 1) ? l.BlockFull : l.HalfLeft));
  At(g, row + 1, col, BlockAt(g, r + 1, c) ? l.BlockFull : l.HalfUpper);
}

void DrawCell(Globals& g, int r, int c) {
  if (IsBlock(g, r, c)) {
    DrawBlock(g, r, c);
  } else {
    g.screen.Locate(2 * r, 2 * c + 33);
    g.screen.Put(static_cast<uint8_t>(g.Frame.Cell(r, c)));
  }
}

}  // namespace

void DrawFrame(Globals& g) {
  const LineSetChars& l = g.LineSet;
  const int n = g.Frame.FrameSize;
  const std::string top = l.CornerTL + Repeat(l.LineH + l.TeeDown, n - 1) + l.LineH + l.CornerTR;
  const std::string cells = l.LineV + Repeat(" " + l.LineV, n);
  const std::string middle = l.TeeRight + Repeat(l.LineH + l.Cross, n - 1) + l.LineH + l.TeeLeft;
  const std::string bottom = l.CornerBL + Repeat(l.LineH + l.TeeUp, n - 1) + l.LineH + l.CornerBR;
  At(g, 1, 34, top);
  for (int r = 1; r <= n; ++r) {
    At(g, 2 * r, 34, cells);
    At(g, 2 * r + 1, 34, middle);
  }
  At(g, 2 * n + 1, 34, bottom);
  At(g, 2 * n + 2, 34, std::string(static_cast<size_t>(2 * n + 1), ' '));
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) DrawCell(g, r, c);
}

void PutCell(Globals& g, char ch, int r, int c) {
  if (ch != '+') {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (ch < 'A' || ch > 'Z') ch = g.BlankMark[0];
  }
  g.Frame.Cell(r, c) = ch;
  if (r >= 1 && r <= 12) DrawCell(g, r, c);
}

void ClearCell(Globals& g, int r, int c) {
  g.Frame.Cell(r, c) = g.BlankMark[0];
  if (r < 1 || r > 12) return;
  const LineSetChars& l = g.LineSet;
  const int row = 2 * r, col = 2 * c + 33;
  At(g, row - 1, col, BlockAt(g, r - 1, c) ? l.HalfUpper : l.LineH);
  At(g, row, col - 1,
     (BlockAt(g, r, c - 1) ? l.HalfLeft : l.LineV) + " " +
         (BlockAt(g, r, c + 1) ? l.HalfRight : l.LineV));
  At(g, row + 1, col, BlockAt(g, r + 1, c) ? l.HalfLower : l.LineH);
}

void ShowCursor(Globals& g, int r, int c, int d) {
  Screen& s = g.screen;
  s.SetColor(15, 0);
  if (d == Down)
    s.Locate(2 * r - 1, 2 * c + 33);
  else
    s.Locate(2 * r, 2 * c + 32);
  s.Put(static_cast<uint8_t>(d));
  s.SetColor(7, 0);
  s.Locate(2 * r, 2 * c + 33);
  s.ShowCursor(!IsBlock(g, r, c));
}

void HideCursorArrow(Globals& g, int r, int c, int d) {
  const LineSetChars& l = g.LineSet;
  const bool block = IsBlock(g, r, c);
  if (d == Down) {
    const bool above = BlockAt(g, r - 1, c);
    At(g, 2 * r - 1, 2 * c + 33,
       block ? (above ? l.BlockFull : l.HalfLower) : (above ? l.HalfUpper : l.LineH));
  } else {
    const bool left = BlockAt(g, r, c - 1);
    At(g, 2 * r, 2 * c + 32,
       block ? (left ? l.BlockFull : l.HalfRight) : (left ? l.HalfLeft : l.LineV));
  }
  g.screen.ShowCursor(true);
}

}  // namespace gridel
