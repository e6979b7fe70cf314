#pragma once
#include "shell/Globals.h"

namespace gridel {

// The title screen, shown once at start.
void TitleScreen(Globals& g);
// The menu box for a result count.
void DrawMainMenu(Globals& g, int count);
// One pass of the main menu: draw, read a key, dispatch.
void MainMenuPass(Globals& g);
// The whole program from the title screen to the exit; returns the exit status.
int RunProgram(Globals& g);

}  // namespace gridel
