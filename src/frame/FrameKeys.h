#pragma once
// The frame editor's keys as one table: a row a key (or a few keys that do the same), its
// action, and for the keys added to the frame program's own a label and a line of help. The
// editor loop, the second help page and the docs' tests all read this table; a new key is one
// row and one action.
#include <array>
#include <span>
#include <string_view>

#include "console/Keys.h"
#include "frame/FrameModel.h"
#include "shell/Globals.h"

namespace gridel {

// Acts on the key; may change it (Key::PgUp asks the loop to redraw the whole frame). True when
// the frame program ends.
using FrameKeyAction = bool (*)(Globals& g, EditorState& st, KeyCode& key);

struct FrameKey {
  std::array<KeyCode, 3> keys;  // the codes that run the action; unused places are 0
  FrameKeyAction action;
  std::string_view label;  // the key as a help page names it ("Shift+F9"); empty for the
                           // frame program's original keys
  std::string_view help;   // one line saying what the key does
};

// Every row, in the order a help page lists them.
std::span<const FrameKey> FrameKeys();

// The row of a key, or nullptr (letters and the space bar have none: they are typed).
const FrameKey* FindFrameKey(KeyCode key);

// Acts on one key of the editor loop; true when the frame program ends.
bool HandleFrameKey(Globals& g, EditorState& st, KeyCode& key);

}  // namespace gridel
