#include "shell/ScreenLists.h"

#include "console/Ascii.h"
#include "shell/ErrorHandler.h"
#include "shell/GetKey.h"

namespace gridel {

namespace {

constexpr int kProgressMax = 35;
constexpr int kProgressColumn = 40;

}  // namespace

ScreenLists::ScreenLists(Globals& g, int background) : g_(g), background_(background) {}

ListSource ScreenLists::Source() {
  ListSource src{g_.files, g_.DrivePrefix, *this, *this};
  src.extension = g_.WordListExtension;
  src.minLength = MinListLength(g_);
  src.maxLength = MaxListLength(g_);
  src.narrow = g_.Batch;
  src.fullStopsTakeAll = g_.Batch;
  src.classes = g_.OptInClasses;
  return src;
}

ListRecovery ScreenLists::Failed(const DosError& e, std::string_view) {
  if (g_.Batch && e.code != ErrorCode::PastEnd) throw e;
  return ErrorHandler(g_, e.code, e.detail) == Recovery::Skip ? ListRecovery::Skip
                                                              : ListRecovery::Retry;
}

void ScreenLists::Opening(std::string_view fileName) {
  row_ = g_.screen.Row();
  col_ = g_.screen.Col();
  g_.FileName = fileName;
}

void ScreenLists::Opened(std::string_view name) {
  ClearStatusLine(g_);
  g_.screen.Write("Reading from file " + std::string(name));
  g_.screen.Locate(row_, col_);
}

void ScreenLists::Mark(int step) {
  ProgressMark(g_, step);
  g_.screen.SetColor(7, background_);
}

void ScreenLists::Working() {
  g_.Working();
}

int MinListLength(const Globals& g) {
  return g.Batch || g.WideListLengths ? 3 : Globals::WordLengthMin;
}

int MaxListLength(const Globals& g) {
  return g.Batch || g.WideListLengths ? 15 : Globals::WordLengthMax;
}

bool OpenWordList(Globals& g, int length) {
  ScreenLists lists(g);
  return OpenList(lists.Source(), length);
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

int ScanWordList(Globals& g, std::string_view pattern, const MatchHandler& onMatch) {
  const int n = static_cast<int>(pattern.size());
  if (n < MinListLength(g) || n > MaxListLength(g)) return 0;
  // The positions of the pattern's letters, for the programs that show the words.
  auto& pos = g.ScanPositions;
  for (int i = 1; i <= n; ++i) pos[i] = 0;
  int F = 0;
  for (int m = 1; m <= n; ++m)
    if (static_cast<unsigned char>(UpperAscii(pattern[m - 1])) > 64) pos[++F] = m;
  pos[F + 1] = 0;
  ScreenLists lists(g);
  const ScanEnd end = ScanWordList(lists.Source(), pattern, onMatch);
  if (!end.opened) return 0;
  g.LineBuffer = end.lastLine;
  g.screen.SetColor(7, 0);
  return end.count;
}

int AnagramMatcher(Globals& g, const AnagramQuery& query, const MatchHandler& onMatch) {
  ScreenLists lists(g, 1);
  const ScanEnd end = AnagramMatcher(lists.Source(), query, onMatch);
  if (end.opened) g.LineBuffer = end.lastLine;
  return end.count;
}

}  // namespace gridel
