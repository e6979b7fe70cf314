#include "frame/FrameFiles.h"

#include "frame/ClueEditor.h"
#include "frame/FrameModel.h"
#include "shell/ErrorHandler.h"
#include "shell/GetKey.h"
#include "shell/LineSet.h"

namespace gridel {

namespace {

constexpr int kChannel = 2;

// Writes one file as a whole: a retry starts it again, and a file given up is dropped, so the
// previous file of that name stays in place unless the new one was completed.
bool WriteFrameFile(Globals& g, const std::string& extension, bool blankLetters, int clueLines) {
  const bool written = Attempt(g, [&] {
    g.files.Abandon(kChannel);
    g.files.Open(kChannel, g.DrivePrefix + g.FileName + extension, OpenMode::Output);
    for (int r = 1; r <= g.Frame.FrameSize; ++r)
      g.files.WriteLine(kChannel, FrameRowText(g, r, blankLetters));
    for (int i = 1; i <= clueLines; ++i)
      g.files.WriteLine(kChannel, g.Frame.Tables->ClueList.Trimmed(i));
    g.files.Close(kChannel);
  });
  if (!written) g.files.Abandon(kChannel);
  return written;
}

void SaveFrame(Globals& g, int& n, bool complete) {
  ClearStatusLine(g);
  g.FileName = LineInput(g, "Give name for this file (max 8 letters) ");
  if (g.FileName.empty()) return;
  // A puzzle being solved and not yet complete goes straight back into its puzzle file.
  if (complete || n == 0) {
    if (!WriteFrameFile(g, ".GRD", false, 0)) return;
    if (!complete) return;
  }
  if (n == 0) {
    ClueEditor(g, n);
    if (n == 0) return;
  }
  WriteFrameFile(g, ".PUZ", complete, n);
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

void SaveOrPrintFrame(Globals& g, int& mode) {
  if (!g.Frame.Tables) g.Frame.Tables = std::make_unique<FrameTables>();
  LineSetRestore restore{g};
  if (g.PlainLineSetRequested) SetLineSet(g, 0);
  FrameTables& t = *g.Frame.Tables;
  for (int k = 1; k <= TopNumber(g); ++k) {
    t.AcrossWords.Set(k, "");
    t.DownWords.Set(k, "");
  }
  int n = ClueLineCount(g);
  bool complete = FrameComplete(g);
  if (complete && !CluesFit(g)) {
    // Numbering such a frame would give several words one number or drop clue lines: it is
    // kept as a frame only.
    WaitKey(g, "Too many words to number: no clues.");
    complete = false;
  }
  if (complete) NumberWords(g);
  if (mode == PrintMode)
    PrintFrame(g, n, complete);
  else
    SaveFrame(g, n, complete);
  g.screen.SetColor(7, 0);
  g.screen.Clear();
}

}  // namespace gridel
