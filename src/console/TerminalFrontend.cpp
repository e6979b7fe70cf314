#include "console/TerminalFrontend.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/wait.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/Cp437.h"
#include "console/CursesKeys.h"
#include "console/DosError.h"
#include "console/Signals.h"

namespace gridel {

namespace {

// DOS colour number to the terminal's: DOS counts blue, green, cyan, red; curses red first.
short CursesColor(int dos) {
  static const short base[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  return static_cast<short>(base[dos & 7] + ((dos & 8) ? 8 : 0));
}

}  // namespace

TerminalFrontend::TerminalFrontend() {
  // The line characters are Unicode: use the user's UTF-8 locale, or C.UTF-8 without one.
  std::setlocale(LC_ALL, "");
  if (std::string(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
  setenv("ESCDELAY", "25", 0);
  if (!newterm(nullptr, stdout, stdin)) throw DosError{ErrorCode::NoSuchDevice};
  active_ = true;
  SetTerminalTaken(true);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  set_escdelay(25);
  intrflush(stdscr, FALSE);
  for (const KeySequence& e : ExtraKeySequences()) define_key(e.sequence, e.cursesCode);
  if (has_colors()) {
    start_color();
    const int colors = COLORS >= 16 ? 16 : 8;
    for (int bg = 0; bg < 16; ++bg)
      for (int fg = 0; fg < 16; ++fg) {
        int pair = bg * 16 + fg + 1;
        if (pair >= COLOR_PAIRS) continue;
        short f = CursesColor(fg), b = CursesColor(bg);
        if (colors < 16) {
          f = static_cast<short>(f & 7);
          b = static_cast<short>(b & 7);
        }
        init_pair(static_cast<short>(pair), f, b);
      }
  }
}

TerminalFrontend::~TerminalFrontend() {
  Restore();
}

void TerminalFrontend::Restore() {
  if (!active_) return;
  curs_set(1);
  endwin();
  active_ = false;
  SetTerminalTaken(false);
}

void TerminalFrontend::Render(const Screen& screen, bool force) {
  if (!force && screen.Version() == lastVersion_) return;
  lastVersion_ = screen.Version();
  lastRender_ = std::chrono::steady_clock::now();
  int rows = 0, cols = 0;
  getmaxyx(stdscr, rows, cols);
  if (rows < Screen::kRows || cols < Screen::kCols) {
    erase();
    std::string msg = "GRIDEL needs an 80 x 25 terminal; this one is " + std::to_string(cols) +
                      " x " + std::to_string(rows) + ".";
    mvaddnstr(0, 0, msg.c_str(), cols);
    curs_set(0);
    refresh();
    tooSmall_ = true;
    return;
  }
  if (tooSmall_) {
    erase();
    tooSmall_ = false;
  }
  const bool bright16 = COLORS >= 16;
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kCols; ++c) {
      const Cell& cell = screen.At(r, c);
      int fg = cell.attr & 0x0F, bg = cell.attr >> 4;
      attr_t a = A_NORMAL;
      if (!bright16 && (fg & 8)) a |= A_BOLD;
      short pair = static_cast<short>(bg * 16 + fg + 1);
      if (pair >= COLOR_PAIRS || !has_colors()) pair = 0;
      wchar_t wc[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), 0};
      cchar_t cc;
      setcchar(&cc, wc, a, pair, nullptr);
      mvadd_wch(r - 1, c - 1, &cc);
    }
  }
  if (screen.CursorVisible()) {
    curs_set(screen.BlockCursor() ? 2 : 1);
    move(screen.Row() - 1, screen.Col() - 1);
  } else {
    curs_set(0);
  }
  refresh();
}

void TerminalFrontend::Working(const Screen& screen) {
  ThrowIfInterrupted();
  auto now = std::chrono::steady_clock::now();
  if (now - lastRender_ < std::chrono::milliseconds(30)) return;
  Render(screen, false);
}

bool TerminalFrontend::EscapePressed() {
  ThrowIfInterrupted();
  if (!active_) return false;
  bool escape = false;
  nodelay(stdscr, TRUE);
  wint_t ch = 0;
  for (int rc; (rc = get_wch(&ch)) != ERR;)
    if (rc == OK && ch == 27) escape = true;
  nodelay(stdscr, FALSE);
  return escape;
}

KeyCode TerminalFrontend::WaitKey(Screen& screen) {
  Render(screen, true);
  for (;;) {
    ThrowIfInterrupted();
    wint_t ch = 0;
    int rc = get_wch(&ch);
    if (rc == ERR) {
      ThrowIfInterrupted();
      continue;
    }
    if (rc == KEY_CODE_YES) {
      if (ch == KEY_RESIZE) {
        clear();
        Render(screen, true);
        continue;
      }
      if (KeyCode k = MapCursesKey(static_cast<int>(ch))) return k;
      continue;
    }
    // An ordinary character: line feed is Enter, DEL is Backspace; others by code page 437.
    if (ch == '\n' || ch == '\r') return Key::Enter;
    if (ch == 127) return Key::BkSp;
    if (ch < 128) return static_cast<KeyCode>(ch);
    if (auto code = UnicodeToCp437(static_cast<char32_t>(ch))) return *code;
  }
}

void TerminalFrontend::RunShell(Screen& screen) {
  Render(screen, true);
  // The shell runs on the program's own screen, from the cursor, with the line that says how
  // to come back still in view: the terminal modes go back to the user's, the screen stays.
  curs_set(1);
  move(screen.Row() - 1, screen.Col() - 1);
  refresh();
  def_prog_mode();
  reset_shell_mode();
  const char* sh = std::getenv("SHELL");
  if (!sh || !*sh) sh = "/bin/sh";
  // The terminal belongs to the shell until it ends; our end signals wait for it.
  struct sigaction ignore {
  }, oldInt{}, oldQuit{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);
  pid_t pid = fork();
  if (pid == 0) {
    signal(SIGINT, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
    execl(sh, sh, static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid > 0) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  reset_prog_mode();
  clear();
  lastVersion_ = ~0ull;
  Render(screen, true);
}

}  // namespace gridel
