#pragma once
// Line entry after a prompt: echo, Backspace erases, Esc empties the line, Enter ends. The text
// never runs past column 80. Hot keys are not served here.
#include <string>
#include <string_view>

#include "console/Frontend.h"

namespace gridel {

// initial: the text offered, shown after the prompt and edited like typed text.
std::string EnterLine(Screen& screen, Frontend& frontend, std::string_view prompt,
                      std::string_view initial = {});

}  // namespace gridel
