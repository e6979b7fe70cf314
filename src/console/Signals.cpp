#include "console/Signals.h"

#include <unistd.h>

#include <csignal>

#include "console/DosError.h"

namespace gridel {

namespace {

volatile std::sig_atomic_t gSignal = 0;
volatile std::sig_atomic_t gTerminalTaken = 0;

void OnEndSignal(int sig) {
  gSignal = sig;
}

void OnCrashSignal(int sig) {
  if (gTerminalTaken) {
    // Leave the alternate screen, show the cursor, reset the attributes.
    const char reset[] = "\033[0m\033[?25h\033[?1049l\r\n";
    ssize_t ignored = write(STDOUT_FILENO, reset, sizeof reset - 1);
    (void)ignored;
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

}  // namespace

int PendingSignal() {
  return gSignal;
}

void ThrowIfInterrupted() {
  if (gSignal) throw Interrupted{gSignal};
}

void SetTerminalTaken(bool taken) {
  gTerminalTaken = taken ? 1 : 0;
}

void InstallSignalHandlers() {
  struct sigaction sa {};
  sa.sa_handler = OnEndSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no SA_RESTART: a waiting read must come back
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGHUP, &sa, nullptr);
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(sig, OnCrashSignal);
}

}  // namespace gridel
