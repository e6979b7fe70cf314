// GRIDEL: the entry point. Sets up the console for a terminal or a key script and runs the
// program.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/VerbIo.h"
#include "cli/Verbs.h"
#include "console/DosError.h"
#include "console/InputFile.h"
#include "console/Printable.h"
#include "console/Signals.h"
#include "console/TerminalFrontend.h"
#include "shell/CommandLine.h"
#include "shell/Globals.h"
#include "shell/MainMenu.h"
#include "wordlists/BuiltinLists.h"
#include "wordlists/ListLines.h"

using namespace gridel;

namespace {

// Standard output and error, without the C++ standard streams: their set-up would cost every
// command-line search a tenth of a millisecond.
VerbIo& Standard() {
  static StandardVerbIo io;
  return io;
}

void SetUp(Globals& g, const Options& opts) {
  bool isDefault = false;
  Places places = PlacesFor(opts, isDefault);
  g.printer.SetDestination(PrinterDestination(places));
  g.files.SetPlaces(places);
  g.PlainLineSetRequested = opts.plainLineSet;
  g.OptInClasses = OptInClasses(opts).value_or(0);
  PrepareVocabulary(g.files, isDefault);
}

int RunReplay(const Options& opts) {
  // A folder, a device or a file that cannot be read is no script (not one without keys).
  std::string problem;
  const auto script = ReadInputFile(*opts.replayFile, kMaxPuzzleInput, problem);
  if (!script) {
    Standard().Err() << "gridel: cannot read key script " << Printable(*opts.replayFile) << ": "
                     << problem << "\n";
    return 2;
  }
  std::vector<ScriptStep> steps;
  try {
    steps = ParseKeyScript(*script);
  } catch (const std::invalid_argument& e) {
    Standard().Err() << "gridel: " << Printable(*opts.replayFile) << ": " << e.what() << "\n";
    return 2;
  }
  const bool attrs = opts.snapAttrs;
  ScriptFrontend frontend(std::move(steps), [attrs](const Screen& s) {
    Standard().Out() << Snapshot(s, attrs) << std::flush;
  });
  // Ctrl+F1 runs the user's shell as in a terminal, but with nothing to read and nowhere to
  // write: it ends at once and leaves the snapshots alone.
  frontend.SetShellCommand("exec \"${SHELL:-/bin/sh}\"");
  Globals g;
  g.frontend = &frontend;
  SetUp(g, opts);
  try {
    return RunProgram(g);
  } catch (const KeysExhausted&) {
    g.files.CloseAll(true);  // a file still being replaced was not finished: the old one stays
    return 0;
  }
}

int RunTerminal(const Options& opts) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    Standard().Err() << "gridel: needs a terminal (or --replay FILE)\n";
    return 2;
  }
  InstallSignalHandlers();
  Globals g;
  SetUp(g, opts);
  int status = 0;
  try {
    TerminalFrontend frontend;
    g.frontend = &frontend;
    status = RunProgram(g);
    frontend.Restore();
  } catch (const DosError& e) {
    Standard().Err() << "gridel: cannot use this terminal (TERM="
                     << (getenv("TERM") ? getenv("TERM") : "") << ")\n";
    return 2;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // A file size limit makes a write fail (a full disk, said so) instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  // A verb for the shell prompt: no terminal, and its words are not the program's options.
  if (!args.empty() && IsCommandVerb(args[0])) {
    // A large list's index, missing or stale, is made after the answer, without waiting.
    ListLines::BuildInBackground() = true;
    return RunCommandVerb(args, Standard());
  }
  if (const std::string mistyped = MistypedVerb(args); !mistyped.empty()) {
    Standard().Err() << "gridel: " << mistyped << "\n";
    return 2;
  }
  Options opts = ParseCommandLine(args);
  if (!opts.error.empty()) {
    Standard().Err() << "gridel: " << opts.error << "\n" << UsageText();
    return 2;
  }
  if (!OptInClasses(opts)) {
    Standard().Err() << "gridel: --classes takes contractions, acronyms or both\n" << UsageText();
    return 2;
  }
  if (opts.help) {
    Standard().Out() << UsageText() << "\n" << VerbSummary();
    return 0;
  }
  if (opts.version) {
    Standard().Out() << "gridel " GRIDEL_VERSION "\n";
    return 0;
  }
  return opts.replayFile ? RunReplay(opts) : RunTerminal(opts);
}
