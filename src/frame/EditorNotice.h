#pragma once
// What the editor shows for one key only: a message on row 25 and cells in a colour of their
// own, both gone when the next key comes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/Globals.h"

namespace gridel {

struct EditorState;

struct EditorNotice {
  struct Mark {
    int row = 0, col = 0;  // frame cell
    int fg = 7, bg = 0;
  };
  std::string text;
  std::vector<Mark> marks;
  // Screen cells drawn by ShowNotice, with their colour before.
  struct Drawn {
    int row = 0, col = 0;
    uint8_t ch = 0, attr = 0, oldAttr = 0;
  };
  std::vector<Drawn> drawn;
};

// Writes the pending message on row 25 and colours the marked cells; called just before the
// editor waits for a key. In puzzle mode the clue comes back on the next pass.
void ShowNotice(Globals& g, EditorState& st);
// After the key: the cells take their colour back (unless something drew over them since), and
// the notice is done.
void ClearNotice(Globals& g, EditorState& st);

// Text for row 25 cut to room characters: a list of names loses its last names whole, with
// " ..." in their place, rather than ending in half a word.
std::string FitRow(const std::string& text, size_t room);

}  // namespace gridel
