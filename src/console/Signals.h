#pragma once
// Signals that end the program: SIGINT, SIGTERM and SIGHUP are noted and turned into Interrupted
// at the next key wait or work step; crash signals give the terminal back first.

namespace gridel {

void InstallSignalHandlers();
// The end signal noted, or 0.
int PendingSignal();
// Throws Interrupted when an end signal was noted.
void ThrowIfInterrupted();
// Whether the terminal is in full-screen mode, for a crash to leave it.
void SetTerminalTaken(bool taken);

}  // namespace gridel
