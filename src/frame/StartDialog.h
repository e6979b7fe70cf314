#pragma once
// The frame program's first dialog: a new frame of a given size, or a frame or puzzle file
// read back from disk.
#include <string>

#include "frame/FrameModel.h"
#include "shell/Globals.h"

namespace gridel {

// False when the user left with Esc. Otherwise FrameSize, the grid, PuzzleMode and, for a
// puzzle, the ClueList are set.
bool StartDialog(Globals& g, EditorState& st);

// Reads the file DrivePrefix + FileName into the grid (and, for a puzzle, its clue lines into
// ClueList). FrameSize is 0 when nothing was read. A frame wider than the screen can show is
// refused with a message.
void ReadFrameFile(Globals& g, bool puzzle);

}  // namespace gridel
