#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "console/Cp437.h"
#include "console/DosError.h"
#include "console/Frontend.h"

namespace gridel {

ScriptFrontend::ScriptFrontend(std::vector<ScriptStep> steps, SnapSink sink)
    : steps_(std::move(steps)), sink_(std::move(sink)) {}

void ScriptFrontend::SetSteps(std::vector<ScriptStep> steps) {
  steps_ = std::move(steps);
  next_ = 0;
}

void ScriptFrontend::Append(std::vector<ScriptStep> steps) {
  steps_.insert(steps_.end(), steps.begin(), steps.end());
}

KeyCode ScriptFrontend::WaitKey(Screen& screen) {
  while (next_ < steps_.size()) {
    const ScriptStep& s = steps_[next_++];
    if (!s.snap) return s.key;
    if (sink_) sink_(screen);
  }
  if (sink_) sink_(screen);
  throw KeysExhausted{};
}

bool ScriptFrontend::EscapePressed() {
  if (next_ >= steps_.size() || steps_[next_].snap || steps_[next_].key != Key::Esc) return false;
  ++next_;
  return true;
}

void ScriptFrontend::RunShell(Screen&) {
  ++shellRuns_;
  if (shellCommand_.empty()) return;
  pid_t pid = fork();
  if (pid == 0) {
    int devnull = open("/dev/null", O_RDWR);
    if (devnull >= 0) {
      dup2(devnull, 0);
      dup2(devnull, 1);
      dup2(devnull, 2);
    }
    execl("/bin/sh", "sh", "-c", shellCommand_.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid > 0) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
}

std::string Snapshot(const Screen& screen, bool withAttrs) {
  std::string out = "screen\n";
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kCols; ++c) AppendUtf8(out, Cp437ToUnicode(screen.CharAt(r, c)));
    out += '\n';
  }
  if (withAttrs) {
    static const char* hex = "0123456789abcdef";
    out += "attrs\n";
    for (int r = 1; r <= Screen::kRows; ++r) {
      for (int c = 1; c <= Screen::kCols; ++c) {
        out += hex[screen.BackgroundAt(r, c)];
        out += hex[screen.ForegroundAt(r, c)];
      }
      out += '\n';
    }
  }
  out += "cursor " + std::to_string(screen.Row()) + " " + std::to_string(screen.Col()) +
         (screen.CursorVisible() ? " on\n" : " off\n");
  return out;
}

}  // namespace gridel
