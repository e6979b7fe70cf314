#pragma once
// The frame's cells, their picture beside the side panel, and the slot routines every frame
// routine shares.
#include <string>
#include <string_view>
#include <vector>

#include "frame/EditorNotice.h"
#include "frame/UndoHistory.h"
#include "puzzle/Grid.h"
#include "shell/Globals.h"

namespace gridel {

// The sizes of frame a frame file may hold (larger than the lattice drawing shows).
constexpr int kFrameSizeMin = puzzle::kMinSide;
constexpr int kFrameSizeMax = puzzle::kMaxSide;
// Frames up to this size keep the limits they always had: clue numbers stop at 99 and a puzzle
// holds 128 clue lines. Larger ones number on and hold a line for every word.
constexpr int kClassicFrameMax = 15;

// Direction codes: also the arrow characters drawn as the cursor.
constexpr int Across = 26;
constexpr int Down = 25;

// WindowCount: the number of entries in the search window, or one of these states.
enum WindowState : int {
  kNoSearchYet = 0,        // no search since the frame program was entered
  kSlotFoundNothing = -1,  // the last slot search found nothing
};

// Where the search window opens its page.
enum class WindowStart {
  AsLeft,      // where the user left it
  FirstEntry,  // at its first entry: the window was filled afresh
};

// The chosen word when the user left the search window without one.
inline constexpr std::string_view kNoWord = " ";

// What row 25 says of one entry of the search window filled by a fill view (Shift+F2, F12),
// and for Shift+F2 the entry's first cell and direction, where Enter takes the cursor.
struct WindowNote {
  std::string info;
  int row = 0, col = 0, dir = 0;
};

// The editor's state for one visit to the frame program.
struct EditorState {
  int CursorRow = 1;
  int CursorCol = 1;
  int CursorDir = Across;
  // Clue number of the word at the cursor (edit mode) or its ClueList index (puzzle mode).
  int ClueNumber = 0;
  bool PuzzleMode = false;
  int WindowCount = kNoSearchYet;
  WindowStart FreshFill = WindowStart::AsLeft;
  std::string ChosenWord;
  std::string LastHighlighted;
  std::string SearchPattern;
  int PatternLength = 0;
  // Changes to the cells since the frame was opened, for Ctrl+Z and Ctrl+Y.
  UndoHistory History;
  // F6: blocks come in pairs rotated half a turn about the centre.
  bool Symmetry = false;
  // Shown until the next key.
  EditorNotice Notice;
  // F9 presses so far: each fill of a visit starts from a seed of its own.
  int FillRuns = 0;
  // A fill view's window: a note per entry (empty for a plain search's window, whose entries
  // row 25 shows by display form and category); its entries are whole words in WideWindowList.
  std::vector<WindowNote> WindowNotes;
  // Enter in the window moves the cursor to the entry instead of copying the word.
  bool WindowMovesCursor = false;
  // The entry Enter chose, from 1.
  int ChosenIndex = 0;
  // A slot search under the setter's minimum (Shift+F9): each entry's score, which row 25 shows
  // beside it; empty for any other window.
  std::vector<int> WindowScores;
  // The words that fit the slot last searched but score under the setter's minimum.
  int BelowMinimum = 0;
};

// Anything that cleared the screen took the frame's corner with it.
inline bool FrameOnScreen(const Globals& g) {
  return g.screen.CharAt(1, 34) >= 33;
}

// Frames up to this size are drawn as a lattice of two screen rows per cell; larger ones, up to
// the largest a frame file may hold, in the compact drawing of one row per cell.
constexpr int kLatticeSizeMax = 11;

inline bool CompactFrame(const Globals& g) {
  return g.Frame.FrameSize > kLatticeSizeMax;
}
// The screen row and column of cell (r, c) in either drawing.
inline int CellScreenRow(const Globals& g, int r) {
  return CompactFrame(g) ? r + 1 : 2 * r;
}
inline int CellScreenCol(int c) {
  return 2 * c + 33;
}

inline bool InFrame(const Globals& g, int r, int c) {
  return r >= 1 && c >= 1 && r <= g.Frame.FrameSize && c <= g.Frame.FrameSize;
}
inline bool IsBlock(const Globals& g, int r, int c) {
  return g.Frame.Cell(r, c) == '+';
}
// A neighbour counts only when it lies inside the frame.
inline bool BlockAt(const Globals& g, int r, int c) {
  return InFrame(g, r, c) && IsBlock(g, r, c);
}

// The empty lattice for FrameSize, then every cell.
void DrawFrame(Globals& g);
// Stores the character (upper case; one without case becomes an open cell; "+" a block) and
// draws it.
void PutCell(Globals& g, char ch, int r, int c);
// Empties the cell and redraws it with its four borders.
void ClearCell(Globals& g, int r, int c);
// Draws the cell again as it is (a circle put on or taken off).
void RedrawCell(Globals& g, int r, int c);
// The colours of a circled cell, in both drawings.
constexpr int kCircledFg = 0;
constexpr int kCircledBg = 3;
void ShowCursor(Globals& g, int r, int c, int d);
void HideCursorArrow(Globals& g, int r, int c, int d);
// Moves (r, c) to the first cell of the slot through it in direction d; the slot's letters,
// with "." for each open cell.
void ReadSlot(const Globals& g, int& r, int& c, int d, std::string& pattern);
// Writes the word into the slot through (r, c) if it fits; the word becomes a single blank.
void PlaceWord(Globals& g, int& r, int& c, int d, std::string& word);
// Prints the ClueList line of the word under (r, c) at the cursor; index gets its line number.
void ShowClue(Globals& g, int r, int c, int d, int& index);
// One search-list word at (row, col), 15 characters wide, in upper case.
void ShowListEntry(Globals& g, std::string word, int row, int col);
void ClearListColumn(Globals& g);

// Whether (r, c) starts a word in direction d.
bool WordStart(const Globals& g, int r, int c, int d);

}  // namespace gridel
