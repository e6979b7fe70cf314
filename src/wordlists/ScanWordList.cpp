#include "wordlists/ScanWordList.h"

#include <array>
#include <cstring>

#include "console/Ascii.h"
#include "shell/ErrorHandler.h"
#include "shell/GetKey.h"
#include "wordlists/ListLines.h"

namespace gridel {

namespace {

constexpr int kProgressMax = 35;
constexpr int kProgressColumn = 40;
// Per-scan tables: 16 entries (a word is at most 15 letters).
constexpr int kEntries = 16;
// The terminal hears from a long scan at least this often, complete lines or not.
constexpr int kLinesPerWorking = 4096;

// Letters compare in folded form: case and part marks never affect a match.
inline unsigned Fold(char c) {
  return static_cast<unsigned char>(c) & 95u;
}

// Puts a line of 1 to 16 characters in place, without a call for the few bytes.
inline void CopyTail(char* to, const char* from, int h) {
  if (h >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + h - 8, from + h - 8, 8);
  } else if (h >= 4) {
    std::memcpy(to, from, 4);
    std::memcpy(to + h - 4, from + h - 4, 4);
  } else {
    to[0] = from[0];
    to[h / 2] = from[h / 2];
    to[h - 1] = from[h - 1];
  }
}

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

// The engine keeps the current word and the outcome of each pattern letter when last compared;
// a line is decided from what it changes: letters in the shared part are answered by their last
// outcome, a line that only changes letters after the last pattern position inherits the
// previous verdict, and after the first pattern letter failed, short lines that keep it are not
// even looked at. From the command line, the list's index keeps it to the parts that can hold
// the pattern's letters.
int ScanWordList(Globals& g, std::string_view pattern, const MatchHandler& onMatch) {
  const int n = static_cast<int>(pattern.size());
  if (n < MinListLength(g) || n > MaxListLength(g)) return 0;
  int count = 0;

  auto& pos = g.ScanPositions;
  for (int i = 1; i <= n; ++i) pos[i] = 0;
  std::array<unsigned, kEntries + 1> letter{};
  int F = 0, lastPos = 0;
  for (int m = 1; m <= n; ++m) {
    const auto c = static_cast<unsigned char>(UpperAscii(pattern[m - 1]));
    if (c > 64) {
      ++F;
      pos[F] = m;
      letter[F] = c;
      lastPos = m;
    }
  }
  pos[F + 1] = 0;
  // Full stops alone ask the command line for every word of the length; the full-screen
  // programs find nothing for them.
  if (F == 0 && !g.Batch) return 0;

  Screen& s = g.screen;
  auto finish = [&] {
    Attempt(g, [&] { g.files.CloseAll(); });
    s.SetColor(7, 0);
  };
  if (!OpenWordList(g, n)) {
    finish();
    return 0;
  }

  // The current word: the lines processed so far overlaid, as the tails of the full-screen
  // engine would give it. Lines passed over under Skip are not copied in: they change only
  // letters after the first pattern position, which the next processed line rewrites.
  std::array<char, kEntries> word{};
  std::array<bool, kEntries + 1> passed{};
  // The positions in a table of the scan's own: the global one could change under the
  // compiler's eyes with every character stored.
  std::array<int, kEntries + 1> at{};
  for (int i = 1; i <= F + 1; ++i) at[i] = pos[i];
  const int p1 = pos[1];
  const int A = n - p1;       // room before the first pattern position
  const int C = n - lastPos;  // room after the last one
  bool skip = false;
  bool prevMatch = false;
  // Lines before the first complete one (not in a valid file) have no word to extend.
  bool started = false;
  bool stopped = false;
  int step = 0;
  int sinceWorking = 0;

  // Lines are looked at where the file layer holds them, a batch at a time.
  ListLines lines(g, n);
  if (g.Batch) lines.Narrow(PatternClauses(pattern, n));
  std::string_view text;
  for (auto batch = lines.Next(); !batch.empty() && !stopped; batch = lines.Next()) {
    for (const std::string_view view : batch) {
      text = view;
      if (++sinceWorking == kLinesPerWorking) {
        sinceWorking = 0;
        g.Working();
      }
      const char* line = text.data();
      int h = static_cast<int>(text.size());
      // Valid files have no longer lines; such a line counts as its last n characters.
      if (h > n) {
        line += h - n;
        h = n;
      }
      if (h == n) started = true;
      if (!started) {
        if (h == 0) {
          stopped = true;
          break;
        }
        continue;
      }

      int start = 1;
      bool test = true;
      if (h > A) {
        CopyTail(word.data() + (n - h), line, h);
        if (h == n) {
          ++step;
          ProgressMark(g, step);
          s.SetColor(7, 0);
        }
      } else {
        if (h == 0) {
          stopped = true;
          break;
        }
        // The first pattern letter, in the shared part, is still wrong.
        if (skip) continue;
        CopyTail(word.data() + (n - h), line, h);
        if (!prevMatch) {
          start = 2;  // letter 1 lies in the shared part and matched
        } else if (h <= C) {
          // Only letters after the last pattern position change: matches like the previous word.
          test = false;
        }
      }

      if (test) {
        const int D = n - h;  // leading letters shared with the previous word
        bool matched = true;
        for (int i = start; i <= F; ++i) {
          const int m = at[i];
          if (m <= D) {
            if (!passed[i]) {
              prevMatch = false;
              matched = false;
              break;
            }
            continue;
          }
          if (Fold(line[m - D - 1]) == letter[i]) {
            skip = false;
            passed[i] = true;
          } else {
            if (i == 1)
              skip = true;
            else
              passed[i] = false;
            prevMatch = false;
            matched = false;
            break;
          }
        }
        if (!matched) continue;
        prevMatch = true;
      }

      ++count;
      if (!onMatch(std::string_view(word.data(), static_cast<size_t>(n)))) {
        stopped = true;
        break;
      }
    }
  }
  if (!stopped) text = {};    // the end of the file
  g.LineBuffer.assign(text);  // the last line read: empty at the end of the file
  finish();
  return count;
}

}  // namespace gridel
