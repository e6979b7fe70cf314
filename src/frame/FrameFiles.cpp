#include "frame/FrameFiles.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "console/DosError.h"
#include "console/FileName.h"
#include "frame/ClueEditor.h"
#include "frame/EditorNotice.h"
#include "frame/FrameModel.h"
#include "frame/SideFiles.h"
#include "puzzle/SideFile.h"
#include "shell/ErrorHandler.h"
#include "shell/GetKey.h"
#include "shell/LineSet.h"

namespace gridel {

namespace {

// The file's text: the rows, letters as blanks if asked, then the first clue lines.
std::string FrameFileText(const Globals& g, bool blankLetters, int clueLines) {
  std::string text;
  for (int r = 1; r <= g.Frame.FrameSize; ++r) text += FrameRowText(g, r, blankLetters) + "\r\n";
  for (int i = 1; i <= clueLines; ++i)
    text += std::string(g.Frame.Tables->ClueList.Trimmed(i)) + "\r\n";
  return text;
}

// The files of one save are spelled alike: as one of them exists already, in any case, else as
// the name was typed.
std::string SaveSpelling(Globals& g) {
  for (const char* extension : {".GRD", ".PUZ"}) {
    const std::filesystem::path p = g.files.Resolve(g.DrivePrefix + g.FileName + extension);
    std::error_code ec;
    if (std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found)
      return p.stem().string();
  }
  return g.FileName;
}

// Writes the files of one save all or nothing (the puzzle before the frame, so that a frame
// never appears without its puzzle): a retry starts afresh, and a write given up leaves the
// old files as they were.
bool WriteFrameFiles(Globals& g, const std::vector<std::pair<std::string, std::string>>& files) {
  return Attempt(g, [&] {
    // A name off the rule of GRIDEL's file names is refused as one the disk refuses.
    if (!IsFileName(g.FileName)) throw DosError{ErrorCode::BadFileName};
    const std::string base = SaveSpelling(g);
    std::vector<std::pair<std::string, std::string>> named;
    for (const auto& [extension, text] : files)
      named.push_back({g.DrivePrefix + base + extension, text});
    g.files.WriteSet(named);
  });
}

// The set of files of a save with the side file before its last, when the frame needs one.
std::vector<std::pair<std::string, std::string>> WithSideFile(
    Globals& g, int n, std::vector<std::pair<std::string, std::string>> files) {
  std::string side = SideFileBytes(g, n);
  if (!side.empty())
    files.insert(files.end() - 1, {std::string(puzzle::kSideFileExtension), std::move(side)});
  return files;
}

// The clues' check on row 25 before the key prompt: a long list of names loses whole names
// (" ..." for them), so that the prompt always shows.
void ShowClueCheck(Globals& g, const std::string& check) {
  const size_t room = static_cast<size_t>(Screen::kCols) - kContinuePrompt.size();
  WaitKey(g, check.size() < room ? check + "." : FitRow(check, room));
}

// check: what the clues' check found before they were laid out for this grid (shown after);
// cluesAsked: the clue editor has had its turn already (F8).
void SaveFrame(Globals& g, int& n, bool complete, bool puzzleMode, const std::string& check,
               bool cluesAsked) {
  ClearStatusLine(g);
  g.FileName = LineInput(g, "Give name for this file (max 8 letters) ");
  if (g.FileName.empty()) return;
  // A puzzle being solved goes back into its puzzle file only, with the letters typed so far,
  // complete or not: the frame file of that name holds the answers and is never touched. So
  // does an incomplete frame with clues.
  if (puzzleMode || (!complete && n > 0)) {
    WriteFrameFiles(g, {{".PUZ", FrameFileText(g, false, n)}});
    return;
  }
  const std::string frame = FrameFileText(g, false, 0);
  if (complete && n > 0) {
    if (WriteFrameFiles(
            g, WithSideFile(g, n, {{".PUZ", FrameFileText(g, true, n)}, {".GRD", frame}})) &&
        !check.empty())
      ShowClueCheck(g, check);
    return;
  }
  if (!WriteFrameFiles(g, WithSideFile(g, 0, {{".GRD", frame}})) || !complete || cluesAsked) return;
  ClueEditor(g, n);
  if (n == 0) return;
  WriteFrameFiles(g, WithSideFile(g, n, {{".PUZ", FrameFileText(g, true, n)}}));
}

// The box characters come back on every way out, an unwinding error included.
struct LineSetRestore {
  Globals& g;
  ~LineSetRestore() { SetLineSet(g, 1); }
};

// Whether the clue numbers (at most 99 on a classic frame) and the puzzle's clue lines,
// headings included, hold every word. Only frames over 11 x 11 can have more words than that.
bool CluesFit(const Globals& g) {
  int numbers = 0, words = 0;
  const int n = g.Frame.FrameSize;
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) {
      const bool down = WordStart(g, r, c, Down), across = WordStart(g, r, c, Across);
      numbers += down || across;
      words += down + across;
    }
  return numbers <= TopNumber(g) && words + 2 <= ClueLineLimit(g);
}

}  // namespace

bool FrameComplete(const Globals& g) {
  for (int r = 1; r <= g.Frame.FrameSize; ++r)
    for (int c = 1; c <= g.Frame.FrameSize; ++c) {
      const char ch = g.Frame.Cell(r, c);
      if (ch < 'A' && ch != '+') return false;
    }
  return true;
}

int ClueLineCount(const Globals& g) {
  const auto& clues = g.Frame.Tables->ClueList;
  for (int i = static_cast<int>(clues.kSize); i >= 1; --i)
    if (static_cast<unsigned char>(clues[i][0]) > ' ') return i < 5 ? 0 : i;
  return 0;
}

std::string FrameRowText(const Globals& g, int r, bool blankLetters) {
  std::string row;
  for (int c = 1; c <= g.Frame.FrameSize; ++c) {
    const char ch = g.Frame.Cell(r, c);
    row += blankLetters && ch != '+' ? ' ' : ch;
  }
  return row;
}

namespace {

// The preparation of a save or a printout: the word lists blanked, the clue lines counted, the
// frame's completeness, a complete frame numbered, and clues written for another grid put on
// their words (check: what their check found before, "" for nothing). Returns the line count.
int PrepareClues(Globals& g, bool& complete, bool puzzleMode, std::string& check) {
  FrameTables& t = *g.Frame.Tables;
  for (int k = 1; k <= TopNumber(g); ++k) {
    t.AcrossWords.Set(k, "");
    t.DownWords.Set(k, "");
  }
  int n = ClueLineCount(g);
  complete = FrameComplete(g);
  if (complete && !CluesFit(g)) {
    // Numbering such a frame would give several words one number or drop clue lines: it is
    // kept as a frame only.
    WaitKey(g, "Too many words to number: no clues.");
    complete = false;
  }
  if (complete) NumberWords(g);
  check.clear();
  if (complete && n != 0 && !puzzleMode) {
    check = puzzle::CheckMessage(CheckFrameClues(g, n));
    RelayClues(g, n);
  }
  return n;
}

}  // namespace

void SaveOrPrintFrame(Globals& g, int& mode, bool puzzleMode) {
  if (!g.Frame.Tables) g.Frame.Tables = std::make_unique<FrameTables>();
  LineSetRestore restore{g};
  if (g.PlainLineSetRequested) SetLineSet(g, 0);
  bool complete = false;
  std::string check;
  int n = PrepareClues(g, complete, puzzleMode, check);
  if (mode == PrintMode)
    PrintFrame(g, n, complete);
  else
    SaveFrame(g, n, complete, puzzleMode, check, false);
  g.screen.SetColor(7, 0);
  g.screen.Clear();
}

void EditCluesAndSave(Globals& g) {
  if (!g.Frame.Tables) g.Frame.Tables = std::make_unique<FrameTables>();
  LineSetRestore restore{g};
  if (g.PlainLineSetRequested) SetLineSet(g, 0);
  bool complete = false;
  std::string check;
  int n = PrepareClues(g, complete, false, check);
  if (!complete) {
    WaitKey(g, "Clues are written for a complete frame.");
    return;
  }
  if (!check.empty()) ShowClueCheck(g, check);
  if (n == 0)
    ClueEditor(g, n);
  else
    ClueEditorOnClues(g, n);
  check = n == 0 ? "" : puzzle::CheckMessage(CheckFrameClues(g, n));
  SaveFrame(g, n, complete, false, check, true);
  g.screen.SetColor(7, 0);
  g.screen.Clear();
}

}  // namespace gridel
