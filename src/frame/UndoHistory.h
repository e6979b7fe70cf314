#pragma once
// Undo and redo of changes to the frame's cells: their contents and their circles (F4). A step
// is what changed between BeginStep and EndStep, found by comparing the cells with a copy taken
// at BeginStep, so a routine that writes many cells (a word from the search window, a fill)
// needs no bookkeeping of its own. Whether the fill placed a cell's letter goes back and forth
// with the letter.
#include <cstddef>
#include <string>
#include <vector>

#include "shell/Globals.h"

namespace gridel {

class UndoHistory {
 public:
  // At least this many steps are kept; the oldest go first.
  static constexpr size_t kMaxSteps = 4096;

  struct CellChange {
    int row = 0, col = 0;
    char before = ' ', after = ' ';
    bool fillBefore = false, fillAfter = false;  // the fill placed the letter
    bool circledBefore = false, circledAfter = false;
  };

  // Opens a step; (cursorRow, cursorCol) is the cell the user acted on. Calls nest: an inner
  // BeginStep/EndStep pair joins the outermost step, so a fill run from one key stays one step.
  void BeginStep(const Globals& g, int cursorRow, int cursorCol);
  // Closes the step; when it is the outermost one and cells changed, they become one undo step
  // and anything undone before can no longer be redone.
  void EndStep(const Globals& g);

  // Put the cells of the last step back as they were, or forward again. The cursor goes to the
  // cell the step changed (the one acted on, else its first in reading order). False when there
  // is nothing to undo or redo; then nothing changes.
  bool Undo(Globals& g, int& cursorRow, int& cursorCol);
  bool Redo(Globals& g, int& cursorRow, int& cursorCol);

  size_t UndoCount() const { return done_.size(); }
  size_t RedoCount() const { return undone_.size(); }

 private:
  struct Step {
    std::vector<CellChange> cells;
    int focusRow = 0, focusCol = 0;
  };
  void Apply(Globals& g, const Step& step, bool forward, int& cursorRow, int& cursorCol);
  void Resnapshot(const Globals& g);
  bool Move(std::vector<Step>& from, std::vector<Step>& to, bool forward, Globals& g,
            int& cursorRow, int& cursorCol);

  std::vector<Step> done_;
  std::vector<Step> undone_;
  int depth_ = 0;
  std::string snapshot_;
  std::string fillSnapshot_;  // "1" where the fill placed the letter
  std::string circles_;       // "1" where the cell is circled
  int size_ = 0;
  int focusRow_ = 0, focusCol_ = 0;
};

// Stores a cell's exact content and circle and draws it as the editor would after the same
// change.
void RestoreCell(Globals& g, int r, int c, char content, bool circled);

}  // namespace gridel
