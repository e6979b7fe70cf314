#include "frame/StartDialog.h"

#include <algorithm>
#include <vector>

#include "console/Ascii.h"
#include "console/FileSet.h"
#include "frame/ClueNumbers.h"
#include "frame/FrameModel.h"
#include "frame/SideFiles.h"
#include "shell/ErrorHandler.h"
#include "shell/GetKey.h"
#include "shell/LineSet.h"
#include "shell/ReadSmallNumber.h"

namespace gridel {

namespace {

constexpr int kChannel = 2;
constexpr int kSizeMin = 6;
// The largest size the dialog offers; frame files may hold up to kFrameSizeMax.
constexpr int kSizeMax = kLatticeSizeMax;
constexpr int kAnswerCol = 47;

char CellOf(char ch) {
  ch = UpperAscii(ch);
  if ((ch >= 'A' && ch <= 'Z') || ch == '.' || ch == ' ') return ch;
  return '+';
}

// Lists the files of the type, asks for a name and reads that file and its side file; what the
// side file has to say goes on row 25.
void Retrieve(Globals& g, EditorState& st, const std::string& extension, bool puzzle) {
  Screen& s = g.screen;
  g.Frame.FrameSize = 0;
  s.SetColor(7, 0);
  s.Clear();
  g.FileName = "*" + extension;
  Attempt(g, [&] {
    std::vector<std::string> names = g.files.List(g.DrivePrefix + "*" + extension);
    if (names.empty()) throw DosError{ErrorCode::FileNotFound};
    s.Locate(1, 1);
    for (const auto& name : names) {
      s.Write(name);
      s.NextZone();
    }
  });
  s.SetColor(7, 6);
  DrawBox(g, {19, 20, 4});
  ClearStatusLine(g);
  s.Write("Give name of file (max 8 letters). Do not include drive " + g.DrivePrefix +
          " or extension " + extension);
  s.SetColor(7, 6);
  s.Locate(20, 23);
  g.FileName = LineInput(g, "Retrieve file..... ");
  if (g.FileName.empty()) return;
  g.FileName = UpperAscii(g.FileName) + extension;
  s.Locate(20, 23);
  s.Write("Reading file...... " + g.DrivePrefix + g.FileName);
  s.EndLine();
  s.SetColor(7, 0);
  ReadFrameFile(g, puzzle);
  st.Notice.text = ReadSideFile(g, puzzle);
}

}  // namespace

void ReadFrameFile(Globals& g, bool puzzle) {
  int size = 0;
  std::vector<std::string> rows, clues;
  const bool read = Attempt(g, [&] {
    rows.clear();
    clues.clear();
    g.files.Abandon(kChannel);
    // A save killed half way is finished first, so the frame, its puzzle and its side file
    // are read from one write.
    FinishInterruptedSets(g.files.Resolve(g.DrivePrefix + g.FileName).parent_path());
    g.files.Open(kChannel, g.DrivePrefix + g.FileName, OpenMode::Input);
    g.LineBuffer = g.files.ReadLine(kChannel);
    size = static_cast<int>(g.LineBuffer.size());
    if (size >= kSizeMin && size <= kFrameSizeMax) {
      rows.push_back(g.LineBuffer);
      // Rows missing at the end of a short file stay open cells.
      for (int r = 2; r <= size && !g.files.AtEnd(kChannel); ++r) {
        g.LineBuffer = g.files.ReadLine(kChannel);
        rows.push_back(g.LineBuffer);
      }
      // A puzzle's clue lines follow; the list keeps as many as the frame uses.
      const size_t kClueLines = static_cast<size_t>(ClueLineLimit(size));
      while (puzzle && !g.files.AtEnd(kChannel)) {
        g.LineBuffer = g.files.ReadLine(kChannel);
        if (clues.size() < kClueLines) clues.push_back(g.LineBuffer);
      }
    }
    g.files.Close(kChannel);
  });
  g.Frame.FrameSize = 0;
  if (!read) {
    g.files.Abandon(kChannel);
    return;
  }
  if (size > kFrameSizeMax) {
    const std::string most = std::to_string(kFrameSizeMax);
    WaitKey(g, g.DrivePrefix + g.FileName + " refused: frame over " + most + " x " + most + ".");
    return;
  }
  g.Frame.FrameSize = size;
  if (size < kSizeMin) return;
  for (int r = 1; r <= size; ++r)
    for (int c = 1; c <= size; ++c) {
      char ch = ' ';
      if (static_cast<size_t>(r) <= rows.size()) {
        const std::string& row = rows[static_cast<size_t>(r) - 1];
        ch = static_cast<size_t>(c) <= row.size() ? CellOf(row[static_cast<size_t>(c) - 1]) : '+';
      }
      g.Frame.Cell(r, c) = ch;
    }
  if (puzzle) {
    if (!g.Frame.Tables) g.Frame.Tables = std::make_unique<FrameTables>();
    auto& list = g.Frame.Tables->ClueList;
    list.Clear();
    for (size_t i = 0; i < clues.size(); ++i) list.Set(static_cast<int>(i) + 1, clues[i]);
  }
}

bool StartDialog(Globals& g, EditorState& st) {
  Screen& s = g.screen;
  for (int r = 1; r <= 23; ++r)
    for (int c = 1; c <= 23; ++c) g.Frame.Cell(r, c) = g.BlankMark[0];
  // What the side file brought belongs to the frame before.
  g.Frame.Credits = {};
  g.Frame.Circled = {};
  g.Frame.FillPlaced = {};
  if (g.Frame.Tables)
    for (ClueNote& note : g.Frame.Tables->ClueNotes) note = ClueNote{};
  s.SetColor(7, 0);
  s.Clear();
  s.SetColor(7, 6);
  DrawBox(g, {10, 15, 8});
  s.Locate(12, 30);
  s.Write("GRIDEL Frame Program");
  s.Locate(15, 28);
  s.Write("Edit old frame");
  s.Locate(16, 28);
  s.Write("Solve crossword");
  s.Locate(14, 28);
  s.SetBlockCursor(true);
  s.Write("Frame size........ ");

  static const char* const kPrompts[] = {
      "New frame. Give size (6 - 11) or move cursor to choose type of file to retrieve",
      "Type disk drive (<A>,<B> etc or <Enter>) to retrieve any previously saved frame",
      "Type disk drive (<A>,<B> etc or <Enter>) to retrieve a puzzle (with clues)"};
  int line = 14;
  int value = 0;
  for (;;) {
    ClearStatusLine(g);
    s.Write(kPrompts[line - 14]);
    s.Locate(line, kAnswerCol);
    s.SetColor(7, 6);
    value = ReadSmallNumber(g);
    if (value == Key::Up) {
      line = line == 14 ? 16 : line - 1;
      continue;
    }
    if (value == Key::Down) {
      line = line == 16 ? 14 : line + 1;
      continue;
    }
    if (value >= 'A' && value <= 'F') {
      g.DrivePrefix = std::string(1, static_cast<char>(value)) + ":";
      value = 0;
      break;
    }
    // Typed "2" "7" gives the same value as Esc; the echoed digit tells them apart.
    if (value == Key::Esc && s.CharAt(line, kAnswerCol) != '2') {
      s.SetBlockCursor(false);
      s.SetColor(7, 0);
      return false;
    }
    break;
  }
  s.SetBlockCursor(false);
  st.PuzzleMode = false;
  if (value != 0) {
    g.Frame.FrameSize = std::clamp(value, kSizeMin, kSizeMax);
  } else {
    st.PuzzleMode = line == 16;
    Retrieve(g, st, st.PuzzleMode ? ".PUZ" : ".GRD", st.PuzzleMode);
    if (g.Frame.FrameSize == 0) g.Frame.FrameSize = 9;
  }
  s.SetColor(7, 0);
  return true;
}

}  // namespace gridel
