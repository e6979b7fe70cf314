#pragma once
// The keys that steer the fill from the frame editor: the minimum score (Shift+F9), the fill's
// entries weakest first (Shift+F2), the viable words of the slot at the cursor (F12), a word
// banned for good (Ctrl+N) and a word emptied whole (Ctrl+D).
#include "frame/FrameModel.h"
#include "shell/Globals.h"

namespace gridel {

// Asks on row 25 for the lowest score a word needs (0 to 100, the current value offered); F9,
// F2, F12 and the slot search use it for the rest of the run.
void AskMinimumScore(Globals& g, EditorState& st);

// The entries written in full, weakest first, in the search window; row 25 gives each one's
// score and slot, and Enter takes the cursor to it.
void ShowFillEntries(Globals& g, EditorState& st);

// The words for the slot at the cursor that leave every other slot a word by arc consistency
// at the session's minimum, by score and then by the choice they leave the crossings, in the
// search window; Enter copies one into the slot.
void ShowViableWords(Globals& g, EditorState& st);

// Adds the word at the cursor (every cell a letter) to the never-use list and empties it, but
// for the letters of crossing theme entries (ThemeEntryAt), so that a refill keeps them whole.
void BanWordAtCursor(Globals& g, EditorState& st);

// Empties every cell of the word at the cursor, crossing letters too but for those of theme
// entries; the cursor goes to its first cell. One key, one undo step.
void EmptyWordAtCursor(Globals& g, EditorState& st);

}  // namespace gridel
