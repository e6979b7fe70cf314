// The built binary in a pseudo-terminal: what the terminal is sent around the command shell.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "support/TestKit.h"

namespace gridel::test {
namespace {

// The program on an 80 x 25 xterm, with SHELL set to shell; keys are written as the terminal
// would send them.
class Terminal {
 public:
  Terminal(const TempDir& dir, const fs::path& shell) {
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    pid_ = forkpty(&fd_, nullptr, nullptr, &ws);
    if (pid_ == 0) {
      setenv("TERM", "xterm", 1);
      setenv("SHELL", shell.c_str(), 1);
      const std::string work = dir.path().string();
      const std::string words = (dir / "words").string();
      execl(GRIDEL_BINARY, GRIDEL_BINARY, "--dir", work.c_str(), "--wordlists", words.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Terminal() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (fd_ >= 0) close(fd_);
  }
  bool Started() const { return pid_ > 0; }
  void Send(const std::string& bytes) {
    ASSERT_EQ(write(fd_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // Reads until text has come after offset from (true), or the program ended (false).
  bool WaitFor(const std::string& text, size_t from = 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (out_.find(text, from) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char buf[4096];
      ssize_t n = read(fd_, buf, sizeof buf);
      if (n <= 0) return false;
      out_.append(buf, static_cast<size_t>(n));
    }
    return true;
  }
  int Wait() {
    int st = 0;
    waitpid(pid_, &st, 0);
    pid_ = -1;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  const std::string& Output() const { return out_; }

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
  std::string out_;
};

TEST(TerminalFrontend, CommandShellRunsOnTheProgramsScreen) {
  TempDir dir;
  fs::create_directories(dir / "words");
  const fs::path shell = dir / "shell.sh";
  WriteFile(shell, "#!/bin/sh\necho SHELL-RAN\n");
  fs::permissions(shell, fs::perms::owner_all);
  Terminal t(dir, shell);
  ASSERT_TRUE(t.Started());
  ASSERT_TRUE(t.WaitFor("One word program"));
  t.Send("\033[1;5P");  // Ctrl+F1
  ASSERT_TRUE(t.WaitFor("SHELL-RAN"));
  const std::string& out = t.Output();
  const size_t notice = out.find("Type <exit> to return to GRIDEL");
  const size_t ran = out.find("SHELL-RAN");
  ASSERT_NE(notice, std::string::npos);
  EXPECT_LT(notice, ran);
  // The screen is not given up for the shell: no leaving of the alternate screen before it ran.
  EXPECT_EQ(out.substr(notice, ran - notice).find("\033[?1049l"), std::string::npos);
  // Back from the shell the menu is drawn again, and "X" ends the program.
  ASSERT_TRUE(t.WaitFor("One word program", ran));
  t.Send("x");
  EXPECT_EQ(t.Wait(), 0);
}

TEST(TerminalFrontend, CtrlZAndCtrlYReachTheFrameEditorAsKeys) {
  // The terminal is raw: Ctrl+Z suspends nothing and comes in as the undo key, Ctrl+Y as redo,
  // Ctrl+S as save. A, B, two undos and one redo leave A; the saved frame shows it.
  TempDir dir;
  fs::create_directories(dir / "words");
  Terminal t(dir, "/bin/true");
  ASSERT_TRUE(t.Started());
  ASSERT_TRUE(t.WaitFor("One word program"));
  t.Send("f6ab\x1a\x1a\x19\x13");
  ASSERT_TRUE(t.WaitFor("Give name for this file"));
  t.Send("t1\r");
  // Six rows of six cells and CR LF.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (ReadFile(dir / "t1.GRD").size() < 48 && std::chrono::steady_clock::now() < deadline)
    usleep(20000);
  EXPECT_EQ(ReadFile(dir / "t1.GRD").substr(0, 8), "A     \r\n");
}

}  // namespace
}  // namespace gridel::test
