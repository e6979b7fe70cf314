#pragma once
#include "console/Keys.h"
#include "shell/Globals.h"

namespace gridel {

// The frame program: start dialog, then the editor loop until the exit menu's <X>.
void FrameEditor(Globals& g, KeyCode& key);

}  // namespace gridel
