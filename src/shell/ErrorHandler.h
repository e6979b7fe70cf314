#pragma once
// The one error handler: every failing console operation runs through Attempt, which shows the
// error window and retries, skips, or unwinds to the main menu or the exit.
#include <string_view>

#include "console/DosError.h"
#include "shell/Globals.h"

namespace gridel {

// Unwinds to the start of a main menu pass (files closed, frame tables released).
struct ReturnToMainMenu {};
// Unwinds to the exit path.
struct EndProgram {};

enum class Recovery { Retry, Skip };

// Shows the error window for code and returns what the user chose; throws ReturnToMainMenu or
// EndProgram for those choices. Code 62 empties LineBuffer and skips without a window. A
// detail (what a failing print command said) goes on the row under the message.
Recovery ErrorHandler(Globals& g, int code, std::string_view detail = {});

// Runs one operation under the error handler. Retry runs it again (its expressions, such as
// g.DrivePrefix + g.FileName, are worked out afresh); Skip goes on after it. False when skipped.
// With g.Batch, nobody answers the window: the error goes on to the caller. A template, so that
// the scan engines' line reads are inlined.
template <class Op>
bool Attempt(Globals& g, Op&& op) {
  for (;;) {
    try {
      op();
      return true;
    } catch (const DosError& e) {
      if (g.Batch && e.code != ErrorCode::PastEnd) throw;
      if (ErrorHandler(g, e.code, e.detail) == Recovery::Skip) return false;
    }
  }
}

// Leaves the program: unwinds to the exit path, which FinishProgram carries out.
[[noreturn]] void ExitProgram(Globals& g);

// The exit steps: close all files; with AbortFlag set, write the rescue file; clear the screen.
// An error while doing so comes back through the handler (which may throw ReturnToMainMenu);
// when nobody can answer (the program was ended by a signal), it is given up instead.
void FinishProgram(Globals& g, bool interactive = true);

// The rescue file's contents: FrameSize lines of the grid, each ended by CR LF.
std::string RescueFileText(const Globals& g);

}  // namespace gridel
