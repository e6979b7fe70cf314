#pragma once
// The words that fit a slot of the frame, in the search window beside it.
#include <string>

#include "frame/FrameModel.h"
#include "shell/Globals.h"

namespace gridel {

// "/" or "?": searches the slot under the cursor and lets the user copy a word into it.
void SearchSlot(Globals& g, EditorState& st);
// F5: loads a saved result file into the window.
void LoadResultFile(Globals& g, EditorState& st);
// Tab: the window as the user left it; the chosen word goes into the slot at the cursor.
void ReenterWindow(Globals& g, EditorState& st);

// The common tail of the three: fills and runs the window, or says why there is none.
void ShowSearchResults(Globals& g, EditorState& st, int found);
// A fill view's window: the words (at most 1024, whole) with what row 25 says of each; Enter
// copies the word into the slot at the cursor, or with movesCursor takes the cursor to the
// entry's cell.
void ShowNotedList(Globals& g, EditorState& st, const std::vector<std::string>& words,
                   std::vector<WindowNote> notes, bool movesCursor);
// The window until the user leaves it: st.ChosenWord is the word chosen (right-trimmed), or a
// single blank after Tab or Esc.
void RunSearchWindow(Globals& g, EditorState& st);
// The entry's display form and category on row 25; a too short entry is emptied.
void ShowEntryInfo(Globals& g, std::string& entry, int patternLength);
void ShowSearchMessage(Globals& g, const EditorState& st);

// The window's two boxes and its key summary.
void DrawSearchPanel(Globals& g);
// The window's entries on a full redraw of the editor.
void RedrawSearchList(Globals& g, const EditorState& st);

}  // namespace gridel
