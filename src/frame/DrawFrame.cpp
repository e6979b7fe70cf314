#include "console/Ascii.h"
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

// An open or lettered cell's character, a circled one in a colour of its own.
void PutLetter(Globals& g, int r, int c) {
  Screen& s = g.screen;
  const int fg = s.Foreground(), bg = s.Background();
  if (g.Frame.CircledAt(r, c)) s.SetColor(kCircledFg, kCircledBg);
  s.Put(static_cast<uint8_t>(g.Frame.Cell(r, c)));
  s.SetColor(fg, bg);
}

void DrawCell(Globals& g, int r, int c) {
  if (IsBlock(g, r, c)) {
    DrawBlock(g, r, c);
  } else {
    g.screen.Locate(2 * r, 2 * c + 33);
    PutLetter(g, r, c);
  }
}

// The compact drawing: one screen row per cell row between a top and a bottom border, each cell
// its letter and a separator; blocks and the separators between two blocks are solid, so a run
// of blocks shows as one bar.
std::string CompactSeparator(const Globals& g, int r, int c) {
  const LineSetChars& l = g.LineSet;
  if (c == g.Frame.FrameSize) return l.LineV;
  return BlockAt(g, r, c) && BlockAt(g, r, c + 1) ? l.BlockFull : " ";
}

void DrawCompactCell(Globals& g, int r, int c) {
  const int row = r + 1, col = CellScreenCol(c);
  if (IsBlock(g, r, c)) {
    At(g, row, col, g.LineSet.BlockFull);
  } else {
    g.screen.Locate(row, col);
    PutLetter(g, r, c);
  }
  if (c > 1) At(g, row, col - 1, CompactSeparator(g, r, c - 1));
  At(g, row, col + 1, CompactSeparator(g, r, c));
}

void DrawCompactFrame(Globals& g) {
  const LineSetChars& l = g.LineSet;
  const int n = g.Frame.FrameSize;
  const std::string run = Repeat(l.LineH, 2 * n - 1);
  At(g, 1, 34, l.CornerTL + run + l.CornerTR);
  for (int r = 1; r <= n; ++r) At(g, r + 1, 34, l.LineV + Repeat(" ", 2 * n - 1) + l.LineV);
  At(g, n + 2, 34, l.CornerBL + run + l.CornerBR);
  At(g, n + 3, 34, std::string(static_cast<size_t>(2 * n + 1), ' '));
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) DrawCompactCell(g, r, c);
}

// Where the compact drawing shows the direction of entry: the left border of the cursor's row
// for across, the top border above its column for down.
void CompactArrowPlace(int r, int c, int d, int& row, int& col) {
  row = d == Down ? 1 : r + 1;
  col = d == Down ? CellScreenCol(c) : 34;
}

}  // namespace

void DrawFrame(Globals& g) {
  if (CompactFrame(g)) {
    DrawCompactFrame(g);
    return;
  }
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
    ch = UpperAscii(ch);
    if (ch < 'A' || ch > 'Z') ch = g.BlankMark[0];
  }
  g.Frame.Cell(r, c) = ch;
  // Whatever is put here is the setter's until the fill says otherwise.
  g.Frame.PlacedByFill(r, c) = false;
  if (CompactFrame(g)) {
    if (InFrame(g, r, c)) DrawCompactCell(g, r, c);
  } else if (r >= 1 && r <= 12) {
    DrawCell(g, r, c);
  }
}

void ClearCell(Globals& g, int r, int c) {
  g.Frame.Cell(r, c) = g.BlankMark[0];
  g.Frame.PlacedByFill(r, c) = false;
  if (CompactFrame(g)) {
    if (InFrame(g, r, c)) DrawCompactCell(g, r, c);
    return;
  }
  if (r < 1 || r > 12) return;
  const LineSetChars& l = g.LineSet;
  const int row = 2 * r, col = 2 * c + 33;
  At(g, row - 1, col, BlockAt(g, r - 1, c) ? l.HalfUpper : l.LineH);
  At(g, row, col - 1,
     (BlockAt(g, r, c - 1) ? l.HalfLeft : l.LineV) + " " +
         (BlockAt(g, r, c + 1) ? l.HalfRight : l.LineV));
  At(g, row + 1, col, BlockAt(g, r + 1, c) ? l.HalfLower : l.LineH);
  if (g.Frame.CircledAt(r, c)) DrawCell(g, r, c);
}

void RedrawCell(Globals& g, int r, int c) {
  if (!InFrame(g, r, c)) return;
  if (CompactFrame(g))
    DrawCompactCell(g, r, c);
  else if (r <= 12)
    DrawCell(g, r, c);
}

void ShowCursor(Globals& g, int r, int c, int d) {
  Screen& s = g.screen;
  if (CompactFrame(g)) {
    // One row per cell leaves no border beside a cell for the arrow: the arrow goes into the
    // frame's border and the cell itself is shown in reverse.
    int row = 0, col = 0;
    CompactArrowPlace(r, c, d, row, col);
    s.SetColor(15, 0);
    s.Locate(row, col);
    s.Put(static_cast<uint8_t>(d));
    s.SetColor(0, 7);
    s.Locate(r + 1, CellScreenCol(c));
    s.Put(IsBlock(g, r, c) ? static_cast<uint8_t>(g.LineSet.BlockFull[0])
                           : static_cast<uint8_t>(g.Frame.Cell(r, c)));
    s.SetColor(7, 0);
    s.Locate(r + 1, CellScreenCol(c));
    s.ShowCursor(!IsBlock(g, r, c));
    return;
  }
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
  if (CompactFrame(g)) {
    int row = 0, col = 0;
    CompactArrowPlace(r, c, d, row, col);
    At(g, row, col, d == Down ? l.LineH : l.LineV);
    if (InFrame(g, r, c)) DrawCompactCell(g, r, c);
    g.screen.ShowCursor(true);
    return;
  }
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
