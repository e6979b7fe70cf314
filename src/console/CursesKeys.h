#pragma once
// The terminal's keys as ncurses reports them, turned into the program's key codes: tables, so
// that they are read (and tested) apart from the terminal.
#include <span>

#include "console/Keys.h"

namespace gridel {

// An escape sequence that terminfo often leaves out (xterm and tmux modifiers, other
// terminals' function keys), with the curses key code it is defined as.
struct KeySequence {
  const char* sequence;
  int cursesCode;
};
std::span<const KeySequence> ExtraKeySequences();

// The program's key for a curses key code; 0 for a code that is none of them.
KeyCode MapCursesKey(int cursesCode);

}  // namespace gridel
