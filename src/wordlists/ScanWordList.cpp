#include "wordlists/ScanWordList.h"

#include <cstdint>

#include "console/Ascii.h"
#include "shell/ErrorHandler.h"
#include "shell/GetKey.h"
#include "wordlists/ListLines.h"
#include "wordlists/OverlayScan.h"

namespace gridel {

namespace {

constexpr int kProgressMax = 35;
constexpr int kProgressColumn = 40;

// The pattern's letters as the index takes them: each one a word must have.
LetterClauses PatternClauses(std::string_view pattern, int n) {
  LetterClauses clauses;
  for (int m = 1; m <= n; ++m) {
    const auto c = static_cast<unsigned char>(UpperAscii(pattern[static_cast<size_t>(m) - 1]));
    if (c > 64) clauses.push_back({{m, c}});
  }
  return clauses;
}

}  // namespace

int MinListLength(const Globals& g) {
  return g.Batch || g.WideListLengths ? 3 : Globals::WordLengthMin;
}

int MaxListLength(const Globals& g) {
  return g.Batch || g.WideListLengths ? 15 : Globals::WordLengthMax;
}

bool OpenWordList(Globals& g, int length) {
  if (length < MinListLength(g) || length > MaxListLength(g)) return false;
  Screen& s = g.screen;
  const int row = s.Row(), col = s.Col();
  g.FileName = std::to_string(length) + "LETTER" + g.WordListExtension;
  Attempt(g, [&] {
    g.files.Abandon(1);
    g.files.Open(1, g.DrivePrefix + g.FileName, OpenMode::Input);
  });
  if (!g.files.IsOpen(1)) return false;
  ClearStatusLine(g);
  s.Write("Reading from file " + g.DrivePrefix + g.FileName);
  s.Locate(row, col);
  return true;
}

void ProgressMark(Globals& g, int& step) {
  Screen& s = g.screen;
  const int row = s.Row(), col = s.Col();
  s.SetColor(4, 0);
  if (step > kProgressMax) step = kProgressMax;
  s.Locate(Screen::kStatusRow, kProgressColumn + step);
  s.Write(g.ProgressGlyph);
  s.Locate(row, col);
  s.SetColor(7, 0);
  g.Working();
}

// The engine keeps the current word, the lines read so far overlaid, in a vector register and
// compares all the pattern's letters with it at once: a line costs the same whatever it changes.
// From the command line, the list's index keeps it to the parts that can hold the pattern's
// letters.
int ScanWordList(Globals& g, std::string_view pattern, const MatchHandler& onMatch) {
  const int n = static_cast<int>(pattern.size());
  if (n < MinListLength(g) || n > MaxListLength(g)) return 0;
  int count = 0;

  auto& pos = g.ScanPositions;
  for (int i = 1; i <= n; ++i) pos[i] = 0;
  unsigned char folded[WordOverlay::kMax] = {};
  uint32_t mask = 0;
  int F = 0;
  for (int m = 1; m <= n; ++m) {
    const auto c = static_cast<unsigned char>(UpperAscii(pattern[m - 1]));
    if (c > 64) {
      ++F;
      pos[F] = m;
      // Compared with the word's letters folded (case and part marks never count); a byte that
      // is no folded letter (96 or above) matches none, as the list's index has it.
      folded[m - 1] = c;
      mask |= 1u << (m - 1);
    }
  }
  pos[F + 1] = 0;
  // Full stops alone ask the command line for every word of the length; the full-screen
  // programs find nothing for them.
  if (F == 0 && !g.Batch) return 0;
  const PatternLetters want(folded, mask);

  Screen& s = g.screen;
  auto finish = [&] {
    Attempt(g, [&] { g.files.CloseAll(); });
    s.SetColor(7, 0);
  };
  if (!OpenWordList(g, n)) {
    finish();
    return 0;
  }

  // Lines are looked at where the file layer holds them, a batch at a time.
  ListLines lines(g, n);
  if (g.Batch) lines.Narrow(PatternClauses(pattern, n));
  const OverlayScanEnd end = OverlayScan(g, lines, n, want, 0, [&](const char* word, auto) {
    ++count;
    return onMatch(std::string_view(word, static_cast<size_t>(n)));
  });
  // The last line read: empty at the end of the file.
  g.LineBuffer.assign(end.stopped ? end.line : std::string_view());
  finish();
  return count;
}

}  // namespace gridel
