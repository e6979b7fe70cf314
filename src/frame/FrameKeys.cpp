/*
 * Turns one key press of the frame editor into a change of the grid, the cursor or the screen.
 * HandleFrameKey looks the key up in kKeys and runs that row's action; a key without a row is
 * taken as typing. The actions share the EditorState, moving its cursor and setting ClueNumber to
 * 0 once the number may no longer fit the word there. They answer through key, set to Key::PgUp
 * when the whole frame must be drawn again, and through the result, which is true only when the
 * exit menu ends the program.
 */
#include "frame/FrameKeys.h"

#include <algorithm>

#include "frame/AddedKeysPage.h"
#include "frame/ClueEditor.h"
#include "frame/FillFrame.h"
#include "frame/FillKeys.h"
#include "frame/FrameFiles.h"
#include "frame/SlotCheck.h"
#include "frame/SlotSearch.h"
#include "frame/Symmetry.h"
#include "shell/GetKey.h"
#include "shell/HelpScreen.h"
#include "shell/LineSet.h"

namespace gridel {

namespace {

// Moves along the writing direction without looking at the frame's edge: from column 15 of a
// 15-wide frame CursorCol becomes 16. A caller that touches a cell after stepping must bound its
// steps first, as DeleteWord does with the pattern length.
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
  // A blank (32) and a block (43) are not above '+', so neither counts as a letter; the unsigned
  // compare takes in characters with the high bit set.
  auto letter = [&](int rr, int cc) {
    return static_cast<unsigned char>(g.Frame.Cell(rr, cc)) > '+';
  };
  if (st.CursorDir == Down) {
    // Words crossing a Down word run left and right, so a letter on either side keeps the cell.
    // The column tests come first so that no cell outside the frame is read.
    if ((c > 1 && letter(r, c - 1)) || (c < n && letter(r, c + 1))) return;
  } else {
    if ((r > 1 && letter(r - 1, c)) || (r < n && letter(r + 1, c))) return;
  }
  ClearCell(g, r, c);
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
    // Read before ClearCell, after which the cell no longer shows that it was a block. Only
    // removing a block changes which cells start words, so emptying a letter keeps the clue number
    // and needs no mirroring.
    const bool block = IsBlock(g, r, c);
    if (block) st.ClueNumber = 0;
    ClearCell(g, r, c);
    if (block) MirrorBlock(g, st, r, c);
  }
  // The cursor moves on in each case, also past a block that puzzle mode left in place.
  Step(st, 1);
}

// The exit menu; true when the user leaves the frame program. Otherwise key is what to do
// instead: save, print, or Key::PgUp (redraw and stay).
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
  // S and P become the editor's own save and print keys, so the same table rows serve the menu.
  if (key == 'S') key = Key::F7;
  if (key == 'P') key = Key::ShiftF7;
  if (key == 'X') return true;
  // Any other key, F included, becomes a redraw, because the menu has cleared the screen. This
  // also keeps Esc, Ctrl+Q and Ctrl+X from reaching Leave again and reopening the menu.
  if (key != Key::F7 && key != Key::Ctrl('s') && key != Key::ShiftF7 && key != Key::Ctrl('p'))
    key = Key::PgUp;
  return false;
}

// The actions, one a row of the table below.

bool MoveUp(Globals&, EditorState& st, KeyCode&) {
  --st.CursorRow;
  // A step across the writing direction leaves the word, so its number is dropped; a step along it
  // keeps the number.
  if (st.CursorDir == Across) st.ClueNumber = 0;
  return false;
}

bool MoveDown(Globals&, EditorState& st, KeyCode&) {
  ++st.CursorRow;
  if (st.CursorDir == Across) st.ClueNumber = 0;
  return false;
}

bool MoveRight(Globals&, EditorState& st, KeyCode&) {
  ++st.CursorCol;
  if (st.CursorDir == Down) st.ClueNumber = 0;
  return false;
}

bool MoveLeft(Globals&, EditorState& st, KeyCode&) {
  --st.CursorCol;
  if (st.CursorDir == Down) st.ClueNumber = 0;
  return false;
}

bool TurnCursor(Globals&, EditorState& st, KeyCode&) {
  st.CursorDir = st.CursorDir == Across ? Down : Across;
  st.ClueNumber = 0;
  return false;
}

bool GoToWordStart(Globals& g, EditorState& st, KeyCode&) {
  std::string pattern;
  // ReadSlot takes the cursor by reference and moves it to the slot's first cell, which is the
  // move this key asks for.
  ReadSlot(g, st.CursorRow, st.CursorCol, st.CursorDir, pattern);
  st.ClueNumber = 0;
  if (pattern.size() <= 1) return false;
  // Looked up after the move, since numbers belong to the cells that start words. A slot of one
  // cell is no word and keeps the 0.
  st.ClueNumber = ShownNumber(g, puzzle::NumberAt(NumberFrame(g), st.CursorRow, st.CursorCol));
  return false;
}

bool GoToWordEnd(Globals& g, EditorState& st, KeyCode&) {
  std::string pattern;
  ReadSlot(g, st.CursorRow, st.CursorCol, st.CursorDir, pattern);
  // ReadSlot has put the cursor on the first cell, so a word of 5 from column 3 ends at 3 + 5 - 1
  // = 7. Without the test an empty pattern would step by -1.
  if (!pattern.empty()) Step(st, static_cast<int>(pattern.size()) - 1);
  return false;
}

bool Redraw(Globals&, EditorState&, KeyCode& key) {
  // The '9' key shares this row, so the code has to be set here for the loop to redraw.
  key = Key::PgUp;
  return false;
}

bool LayBlock(Globals& g, EditorState& st, KeyCode&) {
  BlockOrDelete(g, st, true);
  return false;
}

bool EmptyCell(Globals& g, EditorState& st, KeyCode&) {
  BlockOrDelete(g, st, false);
  return false;
}

bool EraseBack(Globals& g, EditorState& st, KeyCode&) {
  // In the first row or column there is no cell behind, so the cursor stays and the cell under it
  // is emptied.
  if (st.CursorDir == Down ? st.CursorRow > 1 : st.CursorCol > 1) Step(st, -1);
  EraseUnlessCrossed(g, st);
  return false;
}

// Ctrl+Home goes back to where the word began, Ctrl+End stays at its end.
bool DeleteWord(Globals& g, EditorState& st, KeyCode& key) {
  std::string pattern;
  ReadSlot(g, st.CursorRow, st.CursorCol, st.CursorDir, pattern);
  const int r0 = st.CursorRow, c0 = st.CursorCol;
  EraseUnlessCrossed(g, st);
  // The first cell is done before the loop, so a word of 5 takes 4 more steps and the cursor stops
  // on its last cell. Cells kept for a crossing word are stepped over all the same.
  for (size_t visited = 1; visited < pattern.size(); ++visited) {
    Step(st, 1);
    EraseUnlessCrossed(g, st);
  }
  if (key == Key::CtrlHome) {
    st.CursorRow = r0;
    st.CursorCol = c0;
  }
  return false;
}

bool Search(Globals& g, EditorState& st, KeyCode&) {
  SearchSlot(g, st);
  return false;
}

bool Window(Globals& g, EditorState& st, KeyCode&) {
  ReenterWindow(g, st);
  return false;
}

bool LoadResults(Globals& g, EditorState& st, KeyCode&) {
  LoadResultFile(g, st);
  return false;
}

bool Save(Globals& g, EditorState& st, KeyCode& key) {
  int mode = SaveMode;
  SaveOrPrintFrame(g, mode, st.PuzzleMode);
  // The save leaves the screen cleared, so the frame has to be drawn again.
  key = Key::PgUp;
  return false;
}

bool ToggleCircle(Globals& g, EditorState& st, KeyCode&) {
  const int r = st.CursorRow, c = st.CursorCol;
  if (st.PuzzleMode || IsBlock(g, r, c)) return false;
  // Cells count from 1 and Circled from 0: row 3, column 5 is Circled[2][4]. The cursor must lie
  // inside the frame.
  bool& circled = g.Frame.Circled[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
  circled = !circled;
  RedrawCell(g, r, c);
  return false;
}

bool EditClues(Globals& g, EditorState& st, KeyCode& key) {
  if (st.PuzzleMode) {
    // Nothing has touched the screen yet, so key stays as it is and no redraw is asked for.
    st.Notice.text = "No clue editing while a puzzle is solved: F8 edits a frame's clues";
    return false;
  }
  EditCluesAndSave(g);
  key = Key::PgUp;
  return false;
}

bool Print(Globals& g, EditorState&, KeyCode& key) {
  int mode = PrintMode;
  SaveOrPrintFrame(g, mode);
  key = Key::PgUp;
  return false;
}

bool Help(Globals& g, EditorState&, KeyCode&) {
  int group = 2;
  HelpScreen(g, group, AddedKeysPage(), CompactFrame(g) ? kAddedKeysAside : "");
  return false;
}

bool Leave(Globals& g, EditorState& st, KeyCode& key) {
  if (ExitMenu(g, key)) return true;
  // ExitMenu has replaced key by save, print or redraw, so this second pass runs one of those rows
  // and cannot come back here.
  return HandleFrameKey(g, st, key);  // what the menu chose instead
}

bool CheckSlots(Globals& g, EditorState& st, KeyCode&) {
  SlotCheck(g, st);
  return false;
}

bool Symmetry(Globals&, EditorState& st, KeyCode&) {
  ToggleSymmetry(st);
  return false;
}

bool Fill(Globals& g, EditorState& st, KeyCode&) {
  // A fill would solve the puzzle being solved.
  if (st.PuzzleMode)
    st.Notice.text = "No fill while a puzzle is solved: F9 fills frames";
  else
    FillFrame(g, st);
  return false;
}

bool MinimumScore(Globals& g, EditorState& st, KeyCode&) {
  AskMinimumScore(g, st);
  return false;
}

bool FillEntries(Globals& g, EditorState& st, KeyCode&) {
  ShowFillEntries(g, st);
  return false;
}

bool ViableWords(Globals& g, EditorState& st, KeyCode&) {
  ShowViableWords(g, st);
  return false;
}

bool BanWord(Globals& g, EditorState& st, KeyCode&) {
  BanWordAtCursor(g, st);
  return false;
}

bool EmptyWord(Globals& g, EditorState& st, KeyCode&) {
  EmptyWordAtCursor(g, st);
  return false;
}

bool Undo(Globals& g, EditorState& st, KeyCode&) {
  // The number is dropped only when the history reports a step undone; otherwise the word at the
  // cursor is unchanged.
  if (st.History.Undo(g, st.CursorRow, st.CursorCol)) st.ClueNumber = 0;
  return false;
}

bool Redo(Globals& g, EditorState& st, KeyCode&) {
  if (st.History.Redo(g, st.CursorRow, st.CursorCol)) st.ClueNumber = 0;
  return false;
}

// A letter or the space bar goes into the cell unless it is a block.
void Type(Globals& g, EditorState& st, KeyCode key) {
  // Keys without a row that are neither A to Z nor the space bar end here without effect, so the
  // cast to char below loses nothing.
  if (key != ' ' && (key < 'A' || key > 'Z')) return;
  if (IsBlock(g, st.CursorRow, st.CursorCol)) return;
  PutCell(g, static_cast<char>(key), st.CursorRow, st.CursorCol);
  Step(st, 1);
}

// The original keys first, then the added ones with their labels.
constexpr FrameKey kKeys[] = {
    {{Key::Up, '8'}, MoveUp, "", "cursor up"},
    {{Key::Down, '2'}, MoveDown, "", "cursor down"},
    {{Key::Right, '6'}, MoveRight, "", "cursor right"},
    {{Key::Left, '4'}, MoveLeft, "", "cursor left"},
    {{'=', '+', '5'}, TurnCursor, "", "cursor across or down"},
    {{Key::Home, '7'}, GoToWordStart, "", "to the start of the word"},
    {{Key::End, '1'}, GoToWordEnd, "", "to the end of the word"},
    {{Key::PgUp, '9'}, Redraw, "", "draw the screen again"},
    {{Key::Enter}, LayBlock, "", "lay a block"},
    {{Key::Del, '.'}, EmptyCell, "", "empty the cell"},
    {{Key::BkSp}, EraseBack, "", "back one cell and empty it"},
    {{Key::CtrlEnd, Key::CtrlHome}, DeleteWord, "", "empty the word"},
    {{'/', '?'}, Search, "", "search the vocabulary for the word"},
    {{Key::Tab}, Window, "", "back into the search window"},
    {{Key::F5}, LoadResults, "", "load a result file into the search window"},
    {{Key::F7, Key::Ctrl('s')}, Save, "", "save the frame"},
    {{Key::ShiftF7, Key::Ctrl('p')}, Print, "", "print the frame"},
    {{Key::F1}, Help, "", "help"},
    {{Key::Esc, Key::Ctrl('q'), Key::Ctrl('x')}, Leave, "", "the exit menu"},
    {{Key::F2}, CheckSlots, "F2", "show in red the slots no word can fill"},
    {{Key::F6}, Symmetry, "F6", "symmetry on or off: blocks come in pairs"},
    {{Key::F9}, Fill, "F9", "fill the open cells from the vocabulary (Esc stops)"},
    {{Key::F8}, EditClues, "F8", "the clue editor on the clues as they stand, then save"},
    {{Key::F4}, ToggleCircle, "F4", "circle the cursor cell, or take its circle off"},
    {{Key::ShiftF9},
     MinimumScore,
     "Shift+F9",
     "the lowest score a word needs for F9, F2, F12 and /"},
    {{Key::ShiftF2}, FillEntries, "Shift+F2", "the entries written in full, weakest first"},
    {{Key::F12}, ViableWords, "F12", "the words for the slot that keep the whole grid fillable"},
    {{Key::Ctrl('n')}, BanWord, "Ctrl+N", "never use the word at the cursor again; empty it"},
    {{Key::Ctrl('d')}, EmptyWord, "Ctrl+D", "empty the whole word at the cursor"},
    {{Key::Ctrl('z')}, Undo, "Ctrl+Z", "undo the last change to the grid"},
    {{Key::Ctrl('y')}, Redo, "Ctrl+Y", "redo what was undone"},
};

}  // namespace

// The table lasts as long as the program, so the span never outlives it.
std::span<const FrameKey> FrameKeys() {
  return kKeys;
}

const FrameKey* FindFrameKey(KeyCode key) {
  // Unused places in a row hold 0, so a key of 0 would match the first row, {Key::Up, '8', 0}, and
  // move the cursor up.
  if (key == 0) return nullptr;
  for (const FrameKey& row : kKeys)
    if (std::find(row.keys.begin(), row.keys.end(), key) != row.keys.end()) return &row;
  return nullptr;
}

bool HandleFrameKey(Globals& g, EditorState& st, KeyCode& key) {
  // The table comes first: a row given to a letter or the space bar would take that key away from
  // typing.
  if (const FrameKey* row = FindFrameKey(key)) return row->action(g, st, key);
  Type(g, st, key);
  return false;
}

}  // namespace gridel
