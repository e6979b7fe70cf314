#pragma once
#include "shell/Globals.h"

namespace gridel {

// The key summary in the side panel left of the frame (rows 1 to 24, columns 1 to 33).
void DrawHelpPanel(Globals& g);

}  // namespace gridel
