#include "wordlists/ScanWordList.h"

#include <cstdint>

#include "console/Ascii.h"
#include "shell/ErrorHandler.h"
#include "shell/GetKey.h"
#include "wordlists/ListLines.h"
#include "wordlists/WordOverlay.h"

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
      folded[m - 1] = static_cast<unsigned char>(c & 95u);  // case and part marks never count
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

  WordOverlay word;
  // The words a run of ordinary lines finds, handed on after the run.
  WordOverlay::Finds finds;
  // Lines before the first complete one (not in a valid file) have no word to extend.
  bool started = false;
  bool stopped = false;
  int step = 0;

  // Lines are looked at where the file layer holds them, a batch at a time.
  ListLines lines(g, n);
  if (g.Batch) lines.Narrow(PatternClauses(pattern, n));
  std::string_view text;
  for (auto batch = lines.Next(); !batch.empty() && !stopped; batch = lines.Next()) {
    // The terminal hears from a long scan at least once a batch, complete lines or not.
    g.Working();
    word.SetHeld(lines.Held());
    finds.Reserve(batch.size());
    WordOverlay::Found* found = finds.Words();
    const uint32_t* at = finds.At();
    for (size_t i = 0; i < batch.size() && !stopped;) {
      size_t k = 0;
      if (started) i = word.Run(batch.data(), i, batch.size(), n, want, found, finds.At(), k);
      for (size_t j = 0; j < k; ++j) {
        ++count;
        if (!onMatch(std::string_view(found[j].word, static_cast<size_t>(n)))) {
          text = batch[at[j]];
          stopped = true;
          break;
        }
      }
      if (stopped || i == batch.size()) break;
      // A line the run did not take: a complete one, an empty one, one before the first
      // complete one, one from elsewhere.
      text = batch[i++];
      const char* line = text.data();
      int h = static_cast<int>(text.size());
      if (h == 0) {
        stopped = true;
        break;
      }
      // Valid files have no longer lines; such a line counts as its last n characters.
      if (h >= n) {
        line += h - n;
        h = n;
        started = true;
        ++step;
        ProgressMark(g, step);
        s.SetColor(7, 0);
      }
      if (!started) continue;
      word.Put(line, h, n);
      if (!want(word.Word())) continue;
      ++count;
      word.CopyTo(found[0].word);
      if (!onMatch(std::string_view(found[0].word, static_cast<size_t>(n)))) stopped = true;
    }
  }
  if (!stopped) text = {};    // the end of the file
  g.LineBuffer.assign(text);  // the last line read: empty at the end of the file
  finish();
  return count;
}

}  // namespace gridel
