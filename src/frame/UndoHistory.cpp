#include "frame/UndoHistory.h"

#include "frame/FrameModel.h"

namespace gridel {

namespace {

// One character a cell in reading order: its content, or one of its marks.
template <class Of>
std::string EachCell(const Globals& g, Of of) {
  const int n = g.Frame.FrameSize;
  std::string cells;
  cells.reserve(static_cast<size_t>(n * n));
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) cells += of(r, c);
  return cells;
}

std::string Cells(const Globals& g) {
  return EachCell(g, [&](int r, int c) { return g.Frame.Cell(r, c); });
}

std::string FillMarks(const Globals& g) {
  return EachCell(g, [&](int r, int c) { return g.Frame.PlacedByFill(r, c) ? '1' : '0'; });
}

std::string Circles(const Globals& g) {
  return EachCell(g, [&](int r, int c) { return g.Frame.CircledAt(r, c) ? '1' : '0'; });
}

}  // namespace

void RestoreCell(Globals& g, int r, int c, char content, bool circled) {
  g.Frame.Circled[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] = circled;
  if (content == '+') {
    PutCell(g, '+', r, c);
    return;
  }
  // ClearCell redraws the borders a block leaves behind; a letter, or a "." read from a frame
  // file, then goes in as it was, not as PutCell would normalise it, in the colour of a circled
  // cell when it is one.
  ClearCell(g, r, c);
  g.Frame.Cell(r, c) = content;
  RedrawCell(g, r, c);
}

void UndoHistory::BeginStep(const Globals& g, int cursorRow, int cursorCol) {
  if (depth_++ > 0) return;
  snapshot_ = Cells(g);
  fillSnapshot_ = FillMarks(g);
  circles_ = Circles(g);
  size_ = g.Frame.FrameSize;
  focusRow_ = cursorRow;
  focusCol_ = cursorCol;
}

void UndoHistory::EndStep(const Globals& g) {
  if (depth_ == 0 || --depth_ > 0) return;
  if (g.Frame.FrameSize != size_) return;
  const std::string now = Cells(g), marks = FillMarks(g), circles = Circles(g);
  Step step;
  bool focusChanged = false, cellsChanged = false;
  int firstRow = 0, firstCol = 0;  // the first cell whose letter or circle changed
  for (int i = 0; i < static_cast<int>(now.size()); ++i) {
    const auto k = static_cast<size_t>(i);
    if (now[k] == snapshot_[k] && marks[k] == fillSnapshot_[k] && circles[k] == circles_[k])
      continue;
    const int r = i / size_ + 1, c = i % size_ + 1;
    step.cells.push_back({r, c, snapshot_[k], now[k], fillSnapshot_[k] == '1', marks[k] == '1',
                          circles_[k] == '1', circles[k] == '1'});
    if (now[k] == snapshot_[k] && circles[k] == circles_[k]) continue;
    if (!cellsChanged) {
      firstRow = r;
      firstCol = c;
    }
    cellsChanged = true;
    if (r == focusRow_ && c == focusCol_) focusChanged = true;
  }
  // A letter typed over the same letter the fill placed changes nothing to undo.
  if (!cellsChanged) return;
  step.focusRow = focusChanged ? focusRow_ : firstRow;
  step.focusCol = focusChanged ? focusCol_ : firstCol;
  done_.push_back(std::move(step));
  // The oldest steps go; erased in blocks, so the cost stays small per step.
  if (done_.size() > kMaxSteps + kMaxSteps / 8)
    done_.erase(done_.begin(), done_.begin() + static_cast<long>(done_.size() - kMaxSteps));
  undone_.clear();
}

void UndoHistory::Resnapshot(const Globals& g) {
  // Undo and redo run inside the editor's step for their key: they are no new change.
  if (depth_ == 0) return;
  snapshot_ = Cells(g);
  fillSnapshot_ = FillMarks(g);
  circles_ = Circles(g);
}

void UndoHistory::Apply(Globals& g, const Step& step, bool forward, int& cursorRow,
                        int& cursorCol) {
  for (const CellChange& ch : step.cells) {
    RestoreCell(g, ch.row, ch.col, forward ? ch.after : ch.before,
                forward ? ch.circledAfter : ch.circledBefore);
    g.Frame.PlacedByFill(ch.row, ch.col) = forward ? ch.fillAfter : ch.fillBefore;
  }
  // Borders between blocks are drawn from both sides: redraw blocks next to changed cells.
  for (const CellChange& ch : step.cells)
    for (auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
      if (BlockAt(g, ch.row + dr, ch.col + dc)) PutCell(g, '+', ch.row + dr, ch.col + dc);
  cursorRow = step.focusRow;
  cursorCol = step.focusCol;
  Resnapshot(g);
}

bool UndoHistory::Move(std::vector<Step>& from, std::vector<Step>& to, bool forward, Globals& g,
                       int& cursorRow, int& cursorCol) {
  if (from.empty()) return false;
  Step step = std::move(from.back());
  from.pop_back();
  Apply(g, step, forward, cursorRow, cursorCol);
  to.push_back(std::move(step));
  return true;
}

bool UndoHistory::Undo(Globals& g, int& cursorRow, int& cursorCol) {
  return Move(done_, undone_, false, g, cursorRow, cursorCol);
}

bool UndoHistory::Redo(Globals& g, int& cursorRow, int& cursorCol) {
  return Move(undone_, done_, true, g, cursorRow, cursorCol);
}

}  // namespace gridel
