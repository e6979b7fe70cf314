#include "shell/ErrorHandler.h"

#include "shell/GetKey.h"
#include "shell/LineSet.h"

namespace gridel {

namespace {

// Releases what the main menu does not keep: open files (half-written replacements dropped)
// and the frame program's tables.
void UnwindToMenu(Globals& g) {
  g.Frame.Tables.reset();
  g.files.CloseAll(true);
  throw ReturnToMainMenu{};
}

std::string Message(Globals& g, int code) {
  switch (code) {
    case ErrorCode::PrinterTimeout:
      g.PrinterFaultFlag = -2;
      return "Timeout (Offline?)";
    case ErrorCode::PrinterFault:
      g.PrinterFaultFlag = -2;
      return "Printer Fault";
    case ErrorCode::PaperOut:
      g.PrinterFaultFlag = -2;
      return "Paper or connection fault";
    case ErrorCode::FileNotFound:
    case ErrorCode::PathNotFound:
      if (g.FileName.empty()) g.FileName = "File";
      return g.DrivePrefix + g.FileName + g.NotFoundNotice;
    case ErrorCode::DeviceIo:
      return "Disk fault";
    case ErrorCode::DiskFull:
      return "Disk full";
    case ErrorCode::BadFileName:
      return "Bad name " + g.FileName;
    case ErrorCode::NoSuchDevice:
      g.DrivePrefix.clear();
      return "No such drive";
    case ErrorCode::PermissionDenied:
      return "Write Protected disk";
    case ErrorCode::DiskNotReady:
      return "Disk not inserted";
    default:
      return {};
  }
}

bool IsKnown(int code) {
  switch (code) {
    case ErrorCode::PrinterTimeout:
    case ErrorCode::PrinterFault:
    case ErrorCode::PaperOut:
    case ErrorCode::FileNotFound:
    case ErrorCode::DeviceIo:
    case ErrorCode::DiskFull:
    case ErrorCode::BadFileName:
    case ErrorCode::NoSuchDevice:
    case ErrorCode::PermissionDenied:
    case ErrorCode::DiskNotReady:
    case ErrorCode::PathNotFound:
      return true;
    default:
      return false;
  }
}

}  // namespace

Recovery ErrorHandler(Globals& g, int code, std::string_view detail) {
  if (code == ErrorCode::PastEnd) {
    g.LineBuffer.clear();
    return Recovery::Skip;
  }
  Screen& s = g.screen;
  ClearStatusLine(g);
  s.SetColor(7, 6);
  DrawBox(g, {9, 15, 9});
  s.Locate(11, 28);
  if (!IsKnown(code)) {
    g.AbortFlag = true;
    s.Write("Error Code " + std::to_string(code) + " ");
    s.EndLine();
    const char* lines[] = {"Please make a note of", "circumstanes leading", "to this condition and",
                           "advise the author"};
    for (int i = 0; i < 4; ++i) {
      s.Locate(13 + i, 28);
      s.Write(lines[i]);
    }
    s.SetColor(7, 0);
    WaitKey(g, "");
    ExitProgram(g);
  }
  std::string msg = Message(g, code);
  s.Locate(11, 28);
  s.Write(msg);
  if (!detail.empty()) {
    // The end of the line says most ("...: not found"); the box holds 27 columns of it.
    constexpr size_t kRoom = 27;
    std::string shown(detail);
    if (shown.size() > kRoom) shown = ".." + shown.substr(shown.size() - (kRoom - 2));
    s.Locate(12, 28);
    s.Write(shown);
  }
  s.Locate(13, 28);
  s.Write("Hit <Enter> when ready or");
  if (code > 27) {
    s.Locate(14, 28);
    s.Write("<A> = Change to A: Drive");
    s.Locate(15, 28);
    s.Write("<B> = Change to B: Drive");
  }
  s.Locate(16, 28);
  s.Write("<M> = Return to Main Menu");
  if (!g.AbortFlag) {
    s.Locate(17, 28);
    s.Write("<R> = Return to Program");
  } else {
    s.Locate(17, 34);
    s.Write("<X> = EXIT");
  }
  s.ShowCursor(false);
  KeyCode k = GetKey(g);
  s.SetColor(7, 0);
  s.Clear();
  if (k >= 'A' && k <= 'E') {
    g.DrivePrefix = std::string(1, static_cast<char>(k)) + ":";
    return Recovery::Retry;
  }
  if (k == 'M') UnwindToMenu(g);
  if (k == 'R') return g.AbortFlag ? Recovery::Retry : Recovery::Skip;
  if (k == Key::Esc || k == 'X') {
    g.AbortFlag = true;
    ExitProgram(g);
  }
  return Recovery::Retry;
}

void ExitProgram(Globals&) {
  throw EndProgram{};
}

std::string RescueFileText(const Globals& g) {
  std::string text;
  for (int r = 1; r <= g.Frame.FrameSize; ++r) {
    for (int c = 1; c <= g.Frame.FrameSize; ++c) text += g.Frame.Cell(r, c);
    text += "\r\n";
  }
  return text;
}

void FinishProgram(Globals& g, bool interactive) {
  g.files.CloseAll(true);
  // A rescue file with no frame in it would only replace a frame rescued earlier.
  const bool keepOld = g.Frame.FrameSize == 0 && g.files.Exists(g.DrivePrefix + "swansong.grd");
  if (g.AbortFlag && !keepOld) {
    auto write = [&] {
      g.files.Abandon(1);
      g.files.Open(1, g.DrivePrefix + "swansong.grd", OpenMode::Output);
      g.files.Write(1, RescueFileText(g));
      g.files.Close(1);
    };
    if (interactive) {
      Attempt(g, write);
    } else {
      try {
        write();
      } catch (const DosError&) {
        g.files.CloseAll(true);
      }
    }
  }
  g.screen.SetColor(7, 0);
  g.screen.Clear();
}

}  // namespace gridel
