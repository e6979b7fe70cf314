#pragma once
// F9: the open cells of the frame filled from the vocabulary by the grid filler, steered by
// the setter: the minimum score of Shift+F9, the never-use and preferred lists, the stem rule.
#include <string>
#include <vector>

#include "fill/Filler.h"
#include "frame/FrameModel.h"

namespace gridel {

struct FilledCell {
  int row = 0, col = 0;
  char letter = ' ';
};

// Fills every open cell of the frame that lies in a slot of three or more cells with words of
// the vocabulary (lists of every length the slots need, scored at least the session's minimum,
// none of the never-use list). Row 25 shows the progress and Esc stops it. A fill is drawn cell
// by cell and returned, and row 25 says after the key how many words it has and the weakest
// ("Filled: 78 words, lowest LATRIA 25"). A fill that fails or is stopped changes no cell,
// returns nothing and says why ("No fill: 35 down: 67 words fit .N....L.., none agrees with 34
// across and 40 across; fills at minimum 20", "Fill stopped").
std::vector<FilledCell> FillFrame(Globals& g, EditorState& st);

// The lowest score a word needs for F9, F2 and F12 (and "/" once Shift+F9 has set it): the
// default until Shift+F9 sets it.
int SessionMinScore(const Globals& g);

// Whether the slot through (r, c) in direction d is a theme entry: three cells or more, each
// holding a letter, none of them placed by the fill (g.Frame.PlacedByFill). Letters typed,
// copied from a search window or read from a file are the setter's.
bool ThemeEntryAt(const Globals& g, int r, int c, int d);

// The frame as the filler's grid.
fill::Grid GridOf(const Globals& g);

// The filler's options for this frame: the session's minimum, the user's never-use and
// preferred lists (fill/FillLists.h).
fill::FillOptions SteeredOptions(Globals& g);

// The words of every length that a slot of the grid has (only those with open cells unless
// every is set), the preferred words among them; false (and the reason in the notice, after
// what) when a list cannot be read.
bool IndexFor(Globals& g, EditorState& st, const fill::Grid& grid, const fill::FillOptions& opt,
              bool every, fill::WordIndex& index, const std::string& what);

}  // namespace gridel
