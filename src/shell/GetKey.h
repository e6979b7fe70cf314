#pragma once
// The only key reader, with the hot keys it serves itself, and the status-line helpers.
#include <string>
#include <string_view>

#include "console/Keys.h"
#include "shell/Globals.h"

namespace gridel {

// Waits for a key; serves Ctrl+F1 (command shell, then returns PgUp), F3 (memo pad) and F10
// (add a word); folds "a" to "z" to upper case. Returns 0 after an empty memo line.
KeyCode GetKey(Globals& g);

// Row 25 blanked in 7 on 0, cursor hidden at row 25, column 1.
void ClearStatusLine(Globals& g);

// What WaitKey writes after its message.
inline constexpr std::string_view kContinuePrompt = " hit any key to continue";

// Message and " hit any key to continue" on row 25; returns the key. The cursor goes back.
KeyCode WaitKey(Globals& g, std::string_view message);
// The same with an aside written at the right of the status line, ending at column 79.
KeyCode WaitKey(Globals& g, std::string_view message, std::string_view aside);

// Line entry at the cursor after a prompt (no hot keys inside).
std::string LineInput(Globals& g, std::string_view prompt, std::string_view initial = {});

// The stored word of a typed line: characters below "A" dropped, the next kept one marked
// with the high bit as the first letter of a new part.
std::string EncodeStoredWord(std::string_view typed);

}  // namespace gridel
