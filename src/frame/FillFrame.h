#pragma once
// F9: the open cells of the frame filled from the vocabulary by the grid filler.
#include <vector>

#include "frame/FrameModel.h"

namespace gridel {

struct FilledCell {
  int row = 0, col = 0;
  char letter = ' ';
};

// Fills every open cell of the frame that lies in a slot of three or more cells with words of
// the vocabulary (lists of every length the slots need, scored at least the default minimum).
// Row 25 shows the progress and Esc stops it. A fill is drawn cell by cell and returned; a fill
// that fails or is stopped changes no cell, returns nothing and says why on row 25 after the
// key ("No fill: 7 across has no word", "Fill stopped").
std::vector<FilledCell> FillFrame(Globals& g, EditorState& st);

}  // namespace gridel
