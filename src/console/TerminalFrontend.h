#pragma once
// The 80 x 25 screen in a real terminal, through ncursesw.
#include <chrono>
#include <memory>

#include "console/Frontend.h"

namespace gridel {

class TerminalFrontend : public Frontend {
 public:
  TerminalFrontend();
  ~TerminalFrontend() override;
  KeyCode WaitKey(Screen& screen) override;
  void Working(const Screen& screen) override;
  bool EscapePressed() override;
  void RunShell(Screen& screen) override;
  // Leaves full-screen mode and gives the terminal back as it was.
  void Restore();

 private:
  void Render(const Screen& screen, bool force);
  std::chrono::steady_clock::time_point lastRender_{};
  uint64_t lastVersion_ = ~0ull;
  bool active_ = false;
  bool tooSmall_ = false;
};

}  // namespace gridel
