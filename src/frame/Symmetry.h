#pragma once
// Symmetric blocks: with the mode on, a block laid or deleted brings its partner, the cell
// rotated half a turn about the frame's centre.
#include "shell/Globals.h"

namespace gridel {

struct EditorState;

// F6: switches the mode and says which way on row 25.
void ToggleSymmetry(EditorState& st);
// After (r, c) got a block or lost one: the partner cell follows when the mode is on. A letter
// in the partner cell gives way to a block as under Enter; a partner that is no block stays as it
// is when a block is deleted.
void MirrorBlock(Globals& g, const EditorState& st, int r, int c);

}  // namespace gridel
