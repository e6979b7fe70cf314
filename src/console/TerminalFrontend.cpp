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
#include "console/DosError.h"

namespace gridel {

namespace {

volatile std::sig_atomic_t gSignal = 0;
volatile std::sig_atomic_t gCursesActive = 0;

void OnEndSignal(int sig) {
  gSignal = sig;
}

void OnCrashSignal(int sig) {
  if (gCursesActive) {
    // Leave the alternate screen, show the cursor, reset the attributes.
    const char reset[] = "\033[0m\033[?25h\033[?1049l\r\n";
    ssize_t ignored = write(STDOUT_FILENO, reset, sizeof reset - 1);
    (void)ignored;
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// Key codes for sequences that terminfo often leaves out (xterm and tmux modifiers).
constexpr int kKeyCtrlHome = KEY_MAX + 1;
constexpr int kKeyCtrlEnd = KEY_MAX + 2;
constexpr int kKeyShiftF7 = KEY_MAX + 3;
constexpr int kKeyCtrlF1 = KEY_MAX + 4;

void DefineExtraKeys() {
  const struct {
    const char* seq;
    int code;
  } extra[] = {
      {"\033[1;5H", kKeyCtrlHome}, {"\033[1;5F", kKeyCtrlEnd},  {"\033[7^", kKeyCtrlHome},
      {"\033[8^", kKeyCtrlEnd},    {"\033[18;2~", kKeyShiftF7}, {"\033[18$", kKeyShiftF7},
      {"\033[1;5P", kKeyCtrlF1},   {"\033O5P", kKeyCtrlF1},     {"\033[11^", kKeyCtrlF1},
      {"\033[1~", KEY_HOME},       {"\033[4~", KEY_END},        {"\033[H", KEY_HOME},
      {"\033[F", KEY_END},         {"\033OH", KEY_HOME},        {"\033OF", KEY_END},
      {"\033OM", KEY_ENTER},       {"\033[11~", KEY_F(1)},      {"\033[12~", KEY_F(2)},
      {"\033[13~", KEY_F(3)},      {"\033[14~", KEY_F(4)},      {"\033OP", KEY_F(1)},
      {"\033OQ", KEY_F(2)},        {"\033OR", KEY_F(3)},        {"\033OS", KEY_F(4)},
      {"\033[[A", KEY_F(1)},       {"\033[[C", KEY_F(3)},       {"\033[[E", KEY_F(5)},
  };
  for (const auto& e : extra) define_key(e.seq, e.code);
}

KeyCode MapCursesKey(int k) {
  switch (k) {
    case KEY_F(1):
      return Key::F1;
    case KEY_F(2):
      return Key::F2;
    case KEY_F(3):
      return Key::F3;
    case KEY_F(4):
      return Key::F4;
    case KEY_F(5):
      return Key::F5;
    case KEY_F(6):
      return Key::F6;
    case KEY_F(7):
      return Key::F7;
    case KEY_F(8):
      return Key::F8;
    case KEY_F(9):
      return Key::F9;
    case KEY_F(10):
      return Key::F10;
    case KEY_F(19):
      return Key::ShiftF7;  // xterm: Shift+F7 as F19
    case KEY_F(25):
      return Key::CtrlF1;  // xterm: Ctrl+F1 as F25
    case kKeyShiftF7:
      return Key::ShiftF7;
    case kKeyCtrlF1:
      return Key::CtrlF1;
    case kKeyCtrlHome:
      return Key::CtrlHome;
    case kKeyCtrlEnd:
      return Key::CtrlEnd;
    case KEY_UP:
      return Key::Up;
    case KEY_DOWN:
      return Key::Down;
    case KEY_LEFT:
      return Key::Left;
    case KEY_RIGHT:
      return Key::Right;
    case KEY_HOME:
      return Key::Home;
    case KEY_END:
      return Key::End;
    case KEY_PPAGE:
      return Key::PgUp;
    case KEY_NPAGE:
      return Key::PgDn;
    case KEY_IC:
      return Key::Ins;
    case KEY_DC:
      return Key::Del;
    case KEY_BACKSPACE:
      return Key::BkSp;
    case KEY_ENTER:
      return Key::Enter;
    case KEY_A1:
      return Key::Home;
    case KEY_A3:
      return Key::PgUp;
    case KEY_C1:
      return Key::End;
    case KEY_C3:
      return Key::PgDn;
    default:
      return 0;
  }
}

// DOS colour number to the terminal's: DOS counts blue, green, cyan, red; curses red first.
short CursesColor(int dos) {
  static const short base[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  return static_cast<short>(base[dos & 7] + ((dos & 8) ? 8 : 0));
}

}  // namespace

int PendingSignal() {
  return gSignal;
}

void ThrowIfInterrupted() {
  if (gSignal) throw Interrupted{gSignal};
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

TerminalFrontend::TerminalFrontend() {
  // The line characters are Unicode: use the user's UTF-8 locale, or C.UTF-8 without one.
  std::setlocale(LC_ALL, "");
  if (std::string(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
  setenv("ESCDELAY", "25", 0);
  if (!newterm(nullptr, stdout, stdin)) throw DosError{ErrorCode::NoSuchDevice};
  active_ = true;
  gCursesActive = 1;
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  set_escdelay(25);
  intrflush(stdscr, FALSE);
  DefineExtraKeys();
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
  gCursesActive = 0;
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

KeyCode TerminalFrontend::WaitKey(Screen& screen) {
  Render(screen, true);
  for (;;) {
    ThrowIfInterrupted();
    wint_t ch = 0;
    int rc = get_wch(&ch);
    if (rc == ERR) {
      if (gSignal) throw Interrupted{gSignal};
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
