#include "wordlists/ScanWordList.h"

#include <cstdint>

#include "console/Ascii.h"
#include "wordlists/ListLines.h"
#include "wordlists/OverlayScan.h"
#include "wordlists/WordClasses.h"

namespace gridel {

namespace {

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

bool OpenList(const ListSource& src, int n) {
  if (n < src.minLength || n > src.maxLength) return false;
  Files& files = src.files;
  src.progress.Opening(src.FileName(n));
  RunUnder(src, n, [&] {
    files.Abandon(kListChannel);
    files.Open(kListChannel, src.Name(n), OpenMode::Input);
  });
  if (!files.IsOpen(kListChannel)) return false;
  src.progress.Opened(src.Name(n));
  return true;
}

// The engine keeps the current word, the lines read so far overlaid, in a vector register and
// compares all the pattern's letters with it at once: a line costs the same whatever it changes.
// From the command line, the list's index keeps it to the parts that can hold the pattern's
// letters.
ScanEnd ScanWordList(const ListSource& src, std::string_view pattern, const MatchHandler& onMatch) {
  const int n = static_cast<int>(pattern.size());
  ScanEnd end;
  if (n < src.minLength || n > src.maxLength) return end;
  unsigned char folded[WordOverlay::kMax] = {};
  uint32_t mask = 0;
  for (int m = 1; m <= n; ++m) {
    const auto c = static_cast<unsigned char>(UpperAscii(pattern[m - 1]));
    if (c > 64) {
      // Compared with the word's letters folded (case and part marks never count); a byte that
      // is no folded letter (96 or above) matches none, as the list's index has it.
      folded[m - 1] = c;
      mask |= 1u << (m - 1);
    }
  }
  if (mask == 0 && !src.fullStopsTakeAll) return end;
  const PatternLetters want(folded, mask);

  end.opened = true;
  auto close = [&] { RunUnder(src, n, [&] { src.files.CloseAll(); }); };
  if (!OpenList(src, n)) {
    close();
    return end;
  }
  // Lines are looked at where the file layer holds them, a batch at a time.
  ListLines lines(src, n);
  if (src.narrow) lines.Narrow(PatternClauses(pattern, n));
  const OverlayScanEnd scan =
      OverlayScan(src.progress, lines, n, want, [&](const char* word, auto) {
        ++end.count;
        return onMatch(std::string_view(word, static_cast<size_t>(n)));
      });
  if (scan.stopped) end.lastLine.assign(scan.line);
  lines.Finish();
  close();
  // The opt-in classes asked for follow the list's own words.
  for (const ClassEntry& e : ClassEntries(src.classes, n)) {
    if (scan.stopped || !FitsPattern(e.stored, pattern)) continue;
    ++end.count;
    if (!onMatch(e.stored)) break;
  }
  return end;
}

}  // namespace gridel
