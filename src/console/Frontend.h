#pragma once
// What differs between a terminal and a test: where keys come from and where the screen goes.
#include <functional>
#include <string>

#include "console/Keys.h"
#include "console/Screen.h"

namespace gridel {

class Frontend {
 public:
  virtual ~Frontend() = default;
  // Blocks until the next key; the screen is shown first. May throw KeysExhausted (a script
  // ran out) or Interrupted (a signal asked the program to end).
  virtual KeyCode WaitKey(Screen& screen) = 0;
  // The program is busy; a front end may show the screen now and then.
  virtual void Working(const Screen&) {}
  // Whether Esc was pressed while the program was busy, without waiting: for a long operation
  // the user may stop. Other keys pressed meanwhile are dropped.
  virtual bool EscapePressed() { return false; }
  // Runs the user's interactive command shell and waits for it.
  virtual void RunShell(Screen& screen) = 0;
};

// Keys from a parsed script; snapshots go to a sink. When the keys are used up, the next wait
// takes a last snapshot and throws KeysExhausted.
class ScriptFrontend : public Frontend {
 public:
  using SnapSink = std::function<void(const Screen&)>;
  explicit ScriptFrontend(std::vector<ScriptStep> steps, SnapSink sink = {});
  void SetSteps(std::vector<ScriptStep> steps);
  void Append(std::vector<ScriptStep> steps);
  KeyCode WaitKey(Screen& screen) override;
  // A script's next key, when it is Esc, is pressed while the program works (and used up).
  bool EscapePressed() override;
  void RunShell(Screen& screen) override;
  size_t Remaining() const { return steps_.size() - next_; }
  int ShellRuns() const { return shellRuns_; }
  // Shell command run by RunShell, with no input and its output discarded; empty runs nothing.
  void SetShellCommand(std::string cmd) { shellCommand_ = std::move(cmd); }

 private:
  std::vector<ScriptStep> steps_;
  size_t next_ = 0;
  SnapSink sink_;
  int shellRuns_ = 0;
  std::string shellCommand_;
};

// A snapshot: "screen", 25 lines of 80 glyphs in UTF-8, optionally "attrs" and 25 lines of 160
// hex digits (background then foreground per cell), then "cursor ROW COL on|off".
std::string Snapshot(const Screen& screen, bool withAttrs);

}  // namespace gridel
