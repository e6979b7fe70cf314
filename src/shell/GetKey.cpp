#include "shell/GetKey.h"

#include <cctype>

#include "console/Ascii.h"
#include "console/LineEntry.h"
#include "shell/ErrorHandler.h"

namespace gridel {

void ClearStatusLine(Globals& g) {
  Screen& s = g.screen;
  s.Locate(25, 1);
  s.ShowCursor(false);
  s.SetColor(7, 0);
  s.Write(std::string(80, ' '));
  s.Locate(25, 1);
}

KeyCode WaitKey(Globals& g, std::string_view message) {
  return WaitKey(g, message, "");
}

KeyCode WaitKey(Globals& g, std::string_view message, std::string_view aside) {
  const int row = g.screen.Row(), col = g.screen.Col();
  ClearStatusLine(g);
  if (!aside.empty()) {
    g.screen.Locate(25, 80 - static_cast<int>(aside.size()));
    g.screen.Write(aside);
    g.screen.Locate(25, 1);
  }
  g.screen.Write(message);
  g.screen.Write(kContinuePrompt);
  KeyCode k = GetKey(g);
  g.screen.Locate(row, col);
  g.screen.SetColor(7, 0);
  return k;
}

std::string LineInput(Globals& g, std::string_view prompt, std::string_view initial) {
  return EnterLine(g.screen, *g.frontend, prompt, initial);
}

std::string EncodeStoredWord(std::string_view typed) {
  std::string word;
  bool newPart = false;
  for (unsigned char c : typed) {
    if (c < 65) {
      newPart = true;
      continue;
    }
    word += static_cast<char>(newPart ? (c | 0x80) : c);
    newPart = false;
  }
  return word;
}

namespace {

// The hot keys' own file channel: they are served at any key wait, an error window's included,
// while the interrupted operation may still hold its channel open for a retry.
constexpr int kHotKeyChannel = 4;

void CommandShell(Globals& g) {
  Screen& s = g.screen;
  s.SetColor(7, 0);
  for (int r = 14; r <= 23; ++r) {
    s.Locate(r, 1);
    s.Write(std::string(80, ' '));
  }
  ClearStatusLine(g);
  s.Write("Type <exit> to return to GRIDEL");
  s.Locate(14, 1);
  g.frontend->RunShell(s);
  s.Clear();
}

// Appends one line to a file of the drive under the error handler; false when the user went on
// without it. The line is written whole or not at all, so a retry or a skip leaves a
// well-formed file.
bool AppendLine(Globals& g, const std::string& name, std::string_view line) {
  return Attempt(g, [&] {
    g.files.Abandon(kHotKeyChannel);
    g.FileName = name;
    g.files.Open(kHotKeyChannel, g.DrivePrefix + name, OpenMode::Append);
    g.files.WriteLine(kHotKeyChannel, line);
    g.files.Close(kHotKeyChannel);
  });
}

// The memo file's lines go to the printer as one job; the file is deleted only when the whole
// copy reached the printer, so a failing printer never loses memos. A retry on another drive
// prints that drive's memos, and only the file that was printed is deleted.
void PrintMemos(Globals& g) {
  std::string printed;
  bool copied = Attempt(g, [&] {
    g.files.Abandon(kHotKeyChannel);
    g.FileName = "message.seq";
    printed = g.DrivePrefix + "message.seq";
    g.files.Open(kHotKeyChannel, printed, OpenMode::Input);
    std::string text;
    while (!g.files.AtEnd(kHotKeyChannel)) {
      text += g.files.ReadLine(kHotKeyChannel);
      text += "\r\n";
    }
    g.files.Close(kHotKeyChannel);
    g.printer.Write(text);
    g.printer.Close();
  });
  if (copied) Attempt(g, [&] { g.files.Delete(printed); });
}

// Returns false after an empty memo line (GetKey then returns 0).
bool MemoPad(Globals& g) {
  ClearStatusLine(g);
  std::string line = LineInput(g, "message:");
  if (line.empty()) return false;
  if (UpperAscii(line) == "PRINT") {
    PrintMemos(g);
    return true;
  }
  // A memo that was not written is not reported as added.
  if (!AppendLine(g, "message.seq", line)) return true;
  ClearStatusLine(g);
  g.screen.Write(
      "Memo added to MESSAGES.SEQ  To print (and erase) anytime hit <F3> and type PRINT");
  return true;
}

void AddWord(Globals& g) {
  ClearStatusLine(g);
  std::string line = LineInput(g, "Add to wordlist (using hyphens where necessary): ");
  ClearStatusLine(g);
  if (line.empty()) return;
  std::string word = EncodeStoredWord(line);
  const int n = static_cast<int>(word.size());
  if (n < Globals::WordLengthMin || n > Globals::WordLengthMax) {
    g.screen.Write("MINIMUM " + std::to_string(Globals::WordLengthMin) + " MAXIMUM " +
                   std::to_string(Globals::WordLengthMax) + " LETTERS");
    return;
  }
  const std::string name = std::to_string(n) + "LETTER" + g.WordListExtension;
  if (!AppendLine(g, name, word)) return;
  ClearStatusLine(g);
  g.screen.Write(word + "  saved to " + name);
}

}  // namespace

KeyCode GetKey(Globals& g) {
  const int row = g.screen.Row(), col = g.screen.Col();
  KeyCode k = 0;
  for (;;) {
    k = g.frontend->WaitKey(g.screen);
    if (k == Key::CtrlF1) {
      CommandShell(g);
      k = Key::PgUp;
      break;
    }
    if (k == Key::F3 || k == Key::F10) {
      // The hot key names its own file for the error window; the caller's name (a file typed
      // for a save that is still to come, or one being retried) must survive it.
      struct KeepFileName {
        Globals& g;
        std::string name;
        ~KeepFileName() { g.FileName = std::move(name); }
      } keep{g, g.FileName};
      if (k == Key::F10) {
        AddWord(g);
      } else if (!MemoPad(g)) {
        return 0;
      }
      continue;
    }
    if (k >= 'a' && k <= 'z') k &= 95;
    break;
  }
  g.screen.Locate(row, col);
  return k;
}

}  // namespace gridel
