#include "frame/FrameEditor.h"

#include <algorithm>

#include "frame/ClueEditor.h"
#include "frame/FillFrame.h"
#include "frame/FrameFiles.h"
#include "frame/FrameModel.h"
#include "frame/HelpPanel.h"
#include "frame/SlotCheck.h"
#include "frame/SlotSearch.h"
#include "frame/StartDialog.h"
#include "frame/Symmetry.h"
#include "shell/GetKey.h"
#include "shell/HelpScreen.h"
#include "shell/LineSet.h"

namespace gridel {

namespace {

void Step(EditorState& st, int by) {
  if (st.CursorDir == Down)
    st.CursorRow += by;
  else
    st.CursorCol += by;
}

// Empties the cursor cell unless it is a block or shares its letter with a crossing word.
void EraseUnlessCrossed(Globals& g, const EditorState& st) {
  const int r = st.CursorRow, c = st.CursorCol, n = g.Frame.FrameSize;
  if (IsBlock(g, r, c)) return;
  auto letter = [&](int rr, int cc) {
    return static_cast<unsigned char>(g.Frame.Cell(rr, cc)) > '+';
  };
  if (st.CursorDir == Down) {
    if ((c > 1 && letter(r, c - 1)) || (c < n && letter(r, c + 1))) return;
  } else {
    if ((r > 1 && letter(r - 1, c)) || (r < n && letter(r + 1, c))) return;
  }
  ClearCell(g, r, c);
}

void DeleteWord(Globals& g, EditorState& st, bool backToStart) {
  std::string pattern;
  ReadSlot(g, st.CursorRow, st.CursorCol, st.CursorDir, pattern);
  const int r0 = st.CursorRow, c0 = st.CursorCol;
  EraseUnlessCrossed(g, st);
  for (size_t visited = 1; visited < pattern.size(); ++visited) {
    Step(st, 1);
    EraseUnlessCrossed(g, st);
  }
  if (backToStart) {
    st.CursorRow = r0;
    st.CursorCol = c0;
  }
}

void GoToWordStart(Globals& g, EditorState& st) {
  std::string pattern;
  ReadSlot(g, st.CursorRow, st.CursorCol, st.CursorDir, pattern);
  st.ClueNumber = 0;
  if (pattern.size() <= 1) return;
  for (int r = 1; r <= st.CursorRow; ++r)
    for (int c = 1; c <= g.Frame.FrameSize; ++c) {
      NumberCell(g, r, c, st.ClueNumber);
      if (r == st.CursorRow && c == st.CursorCol) return;
    }
}

void GoToWordEnd(Globals& g, EditorState& st) {
  std::string pattern;
  ReadSlot(g, st.CursorRow, st.CursorCol, st.CursorDir, pattern);
  if (!pattern.empty()) Step(st, static_cast<int>(pattern.size()) - 1);
}

// Enter lays a block, Del and "." empty the cell; in puzzle mode both empty, blocks stay.
void BlockOrDelete(Globals& g, EditorState& st, bool enter) {
  const int r = st.CursorRow, c = st.CursorCol;
  if (st.PuzzleMode) enter = false;
  if (st.PuzzleMode && IsBlock(g, r, c)) {
    // blocks belong to the puzzle
  } else if (enter) {
    st.ClueNumber = 0;
    PutCell(g, '+', r, c);
    MirrorBlock(g, st, r, c);
  } else {
    const bool block = IsBlock(g, r, c);
    if (block) st.ClueNumber = 0;
    ClearCell(g, r, c);
    if (block) MirrorBlock(g, st, r, c);
  }
  Step(st, 1);
}

// The exit menu; true when the user leaves the frame program.
bool ExitMenu(Globals& g, KeyCode& key) {
  Screen& s = g.screen;
  s.SetColor(7, 1);
  DrawBox(g, {9, 13, 5});
  const char* const lines[] = {"<S> = Save current work", "<P> = Print current work",
                               "<F> = Remain in Frame", "<X> = Exit to Main Menu"};
  for (int i = 0; i < 4; ++i) {
    s.Locate(10 + i, 29);
    s.Write(lines[i]);
  }
  key = GetKey(g);
  s.SetColor(7, 0);
  s.Clear();
  if (key == 'S') key = Key::F7;
  if (key == 'P') key = Key::ShiftF7;
  if (key == 'X') return true;
  if (key != Key::F7 && key != Key::Ctrl('s') && key != Key::ShiftF7 && key != Key::Ctrl('p'))
    key = Key::PgUp;
  return false;
}

// Acts on one key; true when the frame program ends.
bool HandleKey(Globals& g, EditorState& st, KeyCode& key) {
  if (key == Key::Esc || key == Key::Ctrl('q') || key == Key::Ctrl('x')) {
    if (ExitMenu(g, key)) return true;
  }
  switch (key) {
    case Key::Up:
    case '8':
      --st.CursorRow;
      if (st.CursorDir == Across) st.ClueNumber = 0;
      break;
    case Key::Down:
    case '2':
      ++st.CursorRow;
      if (st.CursorDir == Across) st.ClueNumber = 0;
      break;
    case Key::Right:
    case '6':
      ++st.CursorCol;
      if (st.CursorDir == Down) st.ClueNumber = 0;
      break;
    case Key::Left:
    case '4':
      --st.CursorCol;
      if (st.CursorDir == Down) st.ClueNumber = 0;
      break;
    case '=':
    case '+':
    case '5':
      st.CursorDir = st.CursorDir == Across ? Down : Across;
      st.ClueNumber = 0;
      break;
    case Key::Home:
    case '7':
      GoToWordStart(g, st);
      break;
    case Key::End:
    case '1':
      GoToWordEnd(g, st);
      break;
    case Key::PgUp:
    case '9':
      key = Key::PgUp;
      break;
    case Key::Enter:
      BlockOrDelete(g, st, true);
      break;
    case Key::Del:
    case '.':
      BlockOrDelete(g, st, false);
      break;
    case Key::BkSp:
      if (st.CursorDir == Down ? st.CursorRow > 1 : st.CursorCol > 1) Step(st, -1);
      EraseUnlessCrossed(g, st);
      break;
    case Key::CtrlEnd:
    case Key::CtrlHome:
      DeleteWord(g, st, key == Key::CtrlHome);
      break;
    case '/':
    case '?':
      SearchSlot(g, st);
      break;
    case Key::Tab:
      ReenterWindow(g, st);
      break;
    case Key::F5:
      LoadResultFile(g, st);
      break;
    case Key::F7:
    case Key::Ctrl('s'): {
      int mode = SaveMode;
      SaveOrPrintFrame(g, mode);
      key = Key::PgUp;
      break;
    }
    case Key::ShiftF7:
    case Key::Ctrl('p'): {
      int mode = PrintMode;
      SaveOrPrintFrame(g, mode);
      key = Key::PgUp;
      break;
    }
    case Key::Ctrl('z'):
      if (st.History.Undo(g, st.CursorRow, st.CursorCol)) st.ClueNumber = 0;
      break;
    case Key::Ctrl('y'):
      if (st.History.Redo(g, st.CursorRow, st.CursorCol)) st.ClueNumber = 0;
      break;
    case Key::F2:
      SlotCheck(g, st);
      break;
    case Key::F6:
      ToggleSymmetry(st);
      break;
    case Key::F9:
      FillFrame(g, st);
      break;
    case Key::F1: {
      int group = 2;
      HelpScreen(g, group);
      break;
    }
    default:
      if (key == ' ' || (key >= 'A' && key <= 'Z')) {
        if (!IsBlock(g, st.CursorRow, st.CursorCol)) {
          PutCell(g, static_cast<char>(key), st.CursorRow, st.CursorCol);
          Step(st, 1);
        }
      }
      break;
  }
  return false;
}

}  // namespace

void FrameEditor(Globals& g, KeyCode& key) {
  if (!g.Frame.Tables) g.Frame.Tables = std::make_unique<FrameTables>();
  EditorState st;
  if (!StartDialog(g, st)) return;
  Screen& s = g.screen;
  s.SetColor(7, 0);
  s.Clear();
  const int n = g.Frame.FrameSize;
  for (;;) {
    st.CursorRow = std::clamp(st.CursorRow, 1, n);
    st.CursorCol = std::clamp(st.CursorCol, 1, n);
    if (!FrameOnScreen(g)) key = Key::PgUp;
    if (key == Key::PgUp) {
      DrawFrame(g);
      if (st.WindowCount != kNoSearchYet)
        DrawSearchPanel(g);
      else
        DrawHelpPanel(g);
      RedrawSearchList(g, st);
      // The status line went with the screen: show the clue again.
      if (st.PuzzleMode) st.ClueNumber = 0;
    }
    if (IsBlock(g, st.CursorRow, st.CursorCol)) st.ClueNumber = 0;
    if (!st.PuzzleMode) {
      ClearStatusLine(g);
      s.Locate(25, 2 * st.CursorCol + 33);
      s.Write(st.ClueNumber != 0 ? std::to_string(st.ClueNumber) : "^");
    } else if (st.ClueNumber == 0) {
      ClearStatusLine(g);
      ShowClue(g, st.CursorRow, st.CursorCol, st.CursorDir, st.ClueNumber);
    }
    ShowNotice(g, st);
    ShowCursor(g, st.CursorRow, st.CursorCol, st.CursorDir);
    key = GetKey(g);
    ClearNotice(g, st);
    HideCursorArrow(g, st.CursorRow, st.CursorCol, st.CursorDir);
    // Whatever the key changes in the cells is one step of the undo history.
    st.History.BeginStep(g, st.CursorRow, st.CursorCol);
    if (HandleKey(g, st, key)) return;
    st.History.EndStep(g);
  }
}

}  // namespace gridel
