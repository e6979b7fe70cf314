/*
 * Runs the editor's loop: draw what is out of date, show the notice and cursor, wait for a key,
 * carry it out. The notice and the arrow come off right after the key, while the cursor is still
 * where they were drawn and before the handler changes cells. BeginStep and EndStep enclose the
 * handler so that its changes undo together.
 */
#include "frame/FrameEditor.h"

#include <algorithm>

#include "frame/FrameKeys.h"
#include "frame/FrameModel.h"
#include "frame/HelpPanel.h"
#include "frame/SlotSearch.h"
#include "frame/StartDialog.h"
#include "shell/GetKey.h"

namespace gridel {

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
    // PgUp doubles as the order to redraw, given here when the frame is no longer on the screen.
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
      // A cell is two screen columns wide: frame column 1 puts the mark at 35, column 5 at 43.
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
    if (HandleFrameKey(g, st, key)) return;
    st.History.EndStep(g);
  }
}

}  // namespace gridel
