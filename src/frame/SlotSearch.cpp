#include "frame/SlotSearch.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "results/ScanPattern.h"
#include "results/StoredWord.h"
#include "shell/ErrorHandler.h"
#include "shell/GetKey.h"
#include "shell/ScreenLists.h"
#include "wordlists/BuiltinLists.h"
#include "wordlists/ListFormat.h"
#include "wordlists/ListScores.h"
#include "wordlists/WordClasses.h"

namespace gridel {

namespace {

constexpr int kRows = 22;  // list rows 2 to 23
constexpr int kListCol = Globals::PanelWidth + 3;
constexpr int kInfoCol = Globals::PanelWidth + 2;
constexpr int kWindowMax = 1024;  // ShortList entries
constexpr int kChannel = 2;
// Row 25's score of the highlighted word, right of its display form and category.
constexpr int kScoreCol = 48;
constexpr size_t kScoreWidth = 24;

// A box with left column `left` and inner width w over rows 1 to 24.
void PanelBox(Globals& g, int left, int w) {
  Screen& s = g.screen;
  const LineSetChars& l = g.LineSet;
  std::string run;
  for (int i = 0; i < w; ++i) run += l.LineH;
  s.Locate(1, left);
  s.Write(l.CornerTL + run + l.CornerTR);
  for (int row = 2; row <= 23; ++row) {
    s.Locate(row, left);
    s.Write(l.LineV);
    s.Locate(row, left + w + 1);
    s.Write(l.LineV);
  }
  s.Locate(24, left);
  s.Write(l.CornerBL + run + l.CornerBR);
}

// The slot lengths the search serves: those of the full-screen lists on a lattice frame, every
// length of the vocabulary on a large frame.
int SlotLengthMin(const Globals& g) {
  return CompactFrame(g) ? kMinBuiltinLength : Globals::WordLengthMin;
}
int SlotLengthMax(const Globals& g) {
  return CompactFrame(g) ? kMaxBuiltinLength : Globals::WordLengthMax;
}

// The search window's entry i; a large frame and a fill view keep whole words, a lattice
// frame's search the 8 characters of ShortList.
bool WideWindow(const Globals& g, const EditorState& st) {
  return (CompactFrame(g) || !st.WindowNotes.empty()) && g.Frame.Tables;
}
std::string WindowEntry(const Globals& g, const EditorState& st, int i) {
  if (WideWindow(g, st)) return std::string(g.Frame.Tables->WideWindowList[i]);
  return std::string(g.ShortList[i]);
}

// Why a slot search of a large frame listed nothing. A lattice frame keeps its one message for
// every refusal, as it always had.
std::string WhyNoWord(const Globals& g, const std::string& pattern) {
  const int n = static_cast<int>(pattern.size());
  const std::string lengths = "(" + std::to_string(SlotLengthMin(g)) + "-" +
                              std::to_string(SlotLengthMax(g)) + " letters) ";
  if (n < SlotLengthMin(g)) return " Slot too short " + lengths;
  if (n > SlotLengthMax(g)) return " Slot too long " + lengths;
  if (pattern.find_first_not_of('.') == std::string::npos) return " No letter in the slot ";
  return " No word fits " + pattern + " ";
}

// Enter in the window: the word into the slot at the cursor, or the cursor to the entry.
void PlaceChosenWord(Globals& g, EditorState& st) {
  if (st.ChosenWord <= kNoWord) return;
  const int i = st.ChosenIndex - 1;
  if (st.WindowMovesCursor && i >= 0 && i < static_cast<int>(st.WindowNotes.size())) {
    const WindowNote& n = st.WindowNotes[static_cast<size_t>(i)];
    st.CursorRow = n.row;
    st.CursorCol = n.col;
    st.CursorDir = n.dir;
    st.ClueNumber = 0;
    st.ChosenWord = std::string(kNoWord);
    return;
  }
  PlaceWord(g, st.CursorRow, st.CursorCol, st.CursorDir, st.ChosenWord);
}

// Row 25 beside the highlighted word of a search under the setter's minimum: its score.
void ShowScore(Globals& g, const EditorState& st, int i) {
  if (i < 1 || i > static_cast<int>(st.WindowScores.size())) return;
  std::string text = "score " + std::to_string(st.WindowScores[static_cast<size_t>(i - 1)]) +
                     ", minimum " + std::to_string(g.Frame.FillMinScore);
  text.resize(kScoreWidth, ' ');
  g.screen.SetColor(7, 0);
  g.screen.Locate(25, kScoreCol);
  g.screen.Write(text);
  g.screen.SetColor(15, 1);
}

// The slot search beyond the plain list, on a large frame or once the setter has chosen a
// minimum (minScore >= 0): the words that fit, in list order, each spelling once (the first
// that is kept: two entries of the same letters look alike in the window), those scored under
// the minimum left out and counted. The plain search on a lattice frame lists every stored
// word, as it always did.
int SteeredScan(Globals& g, EditorState& st, int minScore) {
  const int n = st.PatternLength;
  ListScores scores;
  if (minScore >= 0) {
    try {
      scores = LoadListScores(
          g.files, g.DrivePrefix + std::to_string(n) + "LETTER" + g.WordListExtension, n);
    } catch (const FormatError&) {
      // Every word counts at the default score; the scan reads the list through its own path.
    }
    for (const ClassEntry& e : ClassEntries(g.OptInClasses, n))
      scores.byWord.emplace(e.stored, e.score);
  }
  std::unordered_set<std::string> spelled;
  int count = 0;
  ScanWordList(g, st.SearchPattern, [&](std::string_view word) {
    const int score = minScore >= 0 ? scores.Of(word) : 0;
    if (score < minScore) {
      ++st.BelowMinimum;
      return true;
    }
    std::string letters(word);
    for (char& c : letters) c = static_cast<char>(static_cast<unsigned char>(c) & 95u);
    if (!spelled.insert(letters).second) return true;
    g.ResultList.Set(++count, word);
    if (minScore >= 0) st.WindowScores.push_back(score);
    return count < kResultMax;
  });
  return count;
}

// A fill view's line on row 25 for the highlighted entry.
void ShowNote(Globals& g, const EditorState& st, int i) {
  std::string text = i >= 1 && i <= static_cast<int>(st.WindowNotes.size())
                         ? st.WindowNotes[static_cast<size_t>(i - 1)].info
                         : std::string();
  text.resize(80 - kInfoCol, ' ');
  g.screen.Locate(25, kInfoCol);
  g.screen.Write(text);
  g.screen.SetColor(15, 1);
}

}  // namespace

void DrawSearchPanel(Globals& g) {
  Screen& s = g.screen;
  s.SetColor(3, 1);
  PanelBox(g, 1, Globals::PanelWidth - 1);
  const std::array<std::string, 22> texts = {"   GRI-DEL    ",
                                             "Search Window ",
                                             std::string(14, ' '),
                                             "Use <TAB> to  ",
                                             "move between  ",
                                             "window and    ",
                                             "frame.        ",
                                             std::string(14, ' '),
                                             "Move highlight",
                                             "with <" + g.ArrowUp + ">      ",
                                             "     <" + g.ArrowDown + ">      ",
                                             "    <PgUp>    ",
                                             "    <PgDn>    ",
                                             "    <Home>    ",
                                             "    <End>     ",
                                             std::string(14, ' '),
                                             "<Enter> copies",
                                             "highlighted   ",
                                             "word to frame ",
                                             "<Esc> to exit ",
                                             "with Print and",
                                             "Save options  "};
  for (size_t i = 0; i < texts.size(); ++i) {
    const int row = 2 + static_cast<int>(i);
    s.SetColor(row <= 3 ? 7 : 3, 1);
    s.Locate(row, 2);
    s.Write(texts[i]);
  }
  s.SetColor(7, 0);
  PanelBox(g, Globals::PanelWidth + 2, Globals::PanelWidth);
  // The list box is drawn empty, so nothing of the help panel shows through it.
  ClearListColumn(g);
  s.SetColor(7, 0);
}

void ShowEntryInfo(Globals& g, std::string& entry, int patternLength) {
  Screen& s = g.screen;
  const size_t first = entry.find_first_not_of(' ');
  const size_t last = entry.find_last_not_of(' ');
  const size_t trimmed = first == std::string::npos ? 0 : last - first + 1;
  std::string text, category;
  // Shorter entries are no words of a slot (a result file may hold them); a large frame has
  // slots of 3.
  if (static_cast<int>(trimmed) >= SlotLengthMin(g)) {
    const int code = CategoryCode(entry, patternLength);
    category =
        code >= 1 && code <= 7 ? g.CategoryName[static_cast<size_t>(code)] : std::string(12, ' ');
    text = DisplayForm(entry) +
           std::string(static_cast<size_t>(std::max(0, Globals::PanelWidth - patternLength)), ' ');
  } else {
    text = std::string(30, ' ');
    entry.clear();
  }
  s.Locate(25, kInfoCol);
  s.Write(text);
  s.Write(category);
  s.SetColor(15, 1);
}

void ShowSearchMessage(Globals& g, const EditorState& st) {
  Screen& s = g.screen;
  s.SetColor(4, 1);
  s.Locate(24, 2);
  if (st.WindowCount != kNoSearchYet && st.BelowMinimum > 0) {
    // Words fit, but none reaches the setter's minimum.
    s.Write(std::string(31, ' '));
    s.Locate(24, 2);
    s.Write(" No word scores " + std::to_string(g.Frame.FillMinScore) + " or more ");
  } else if (st.WindowCount != kNoSearchYet && CompactFrame(g)) {
    s.Write(std::string(31, ' '));
    s.Locate(24, 2);
    s.Write(WhyNoWord(g, st.SearchPattern));
  } else if (st.WindowCount != kNoSearchYet) {
    s.Write(" Search " + std::to_string(SlotLengthMin(g)) + "-" + std::to_string(SlotLengthMax(g)) +
            " letters only ");
  } else {
    s.Write(std::string(31, ' '));
    s.Locate(24, 2);
    s.Write(" " + st.SearchPattern + " " + g.NotFoundNotice);
  }
  s.SetColor(7, 0);
}

namespace {

// The window's page from entry top + 1, the entry on row `row` highlighted and told on row 25.
void DrawWindowPage(Globals& g, EditorState& st, int top, int row) {
  for (int i = 1; i <= kRows && top + i <= st.WindowCount; ++i) {
    std::string e = WindowEntry(g, st, top + i);
    if (i == row) {
      if (st.WindowNotes.empty()) {
        ShowEntryInfo(g, e, st.PatternLength);
        ShowScore(g, st, top + i);
      } else {
        ShowNote(g, st, top + i);
      }
      st.LastHighlighted = e;
      g.screen.SetColor(15, 1);
      ShowListEntry(g, e.empty() ? std::string(Globals::PanelWidth, ' ') : e, i + 1, kListCol);
    } else {
      g.screen.SetColor(7, 0);
      ShowListEntry(g, e, i + 1, kListCol);
    }
  }
}

}  // namespace

void RunSearchWindow(Globals& g, EditorState& st) {
  Screen& s = g.screen;
  int& top = g.Frame.WindowTop;
  int& row = g.Frame.WindowRow;
  st.ChosenWord = kNoWord;
  DrawSearchPanel(g);
  if (st.FreshFill == WindowStart::FirstEntry) {
    st.FreshFill = WindowStart::AsLeft;
    row = 1;
    top = 0;
  }
  ClearStatusLine(g);
  if (st.WindowCount == kNoSearchYet) return;
  const int count = st.WindowCount;
  auto entry = [&](int i) { return WindowEntry(g, st, i); };
  bool cancelled = false;
  for (;;) {
    if (row < 1) {
      --top;
      row = 1;
    } else if (row > kRows) {
      row = kRows;
      ++top;
    }
    if (top < 0) {
      top = 0;
      row = 1;
    }
    DrawWindowPage(g, st, top, row);
    const KeyCode k = GetKey(g);
    if (k == Key::Up || k == '8') {
      --row;
    } else if (k == Key::Down || k == '2') {
      ++row;
      if (top + row < count && st.WindowNotes.empty() &&
          static_cast<int>(RTrim(entry(top + row)).size()) < SlotLengthMin(g))
        ++row;
      if (top + row > count) --row;
    } else if (k == Key::PgUp) {
      top -= 20;
    } else if (k == Key::PgDn) {
      top = std::min(top + kRows, count - kRows);
    } else if (k == Key::Home) {
      top = 0;
      row = 1;
    } else if (k == Key::End) {
      top = count - kRows;
      row = count - top;
    } else if (k == Key::Enter) {
      st.ChosenWord = count > 0 ? st.LastHighlighted : std::string(kNoWord);
      st.ChosenIndex = top + row;
      break;
    } else if (k == Key::Tab || k == Key::Esc) {
      cancelled = true;
      break;
    }
  }
  if (row != 0 && top + row >= 1 && top + row <= count) {
    s.SetColor(7, 0);
    ShowListEntry(g, entry(top + row), row + 1, kListCol);
  }
  if (cancelled)
    st.ChosenWord = kNoWord;
  else
    st.ChosenWord = RTrim(st.ChosenWord);
}

void ShowSearchResults(Globals& g, EditorState& st, int found) {
  if (found <= 0) {
    ShowSearchMessage(g, st);
    return;
  }
  st.WindowCount = std::min(found, kWindowMax);
  st.WindowNotes.clear();
  st.WindowMovesCursor = false;
  DrawSearchPanel(g);
  for (int i = 1; i <= st.WindowCount; ++i) {
    if (CompactFrame(g) && g.Frame.Tables)
      g.Frame.Tables->WideWindowList.Set(i, g.ResultList[i]);
    else
      g.ShortList.Set(i, g.ResultList[i].substr(0, 8));
  }
  if (!FrameOnScreen(g)) DrawFrame(g);
  st.FreshFill = WindowStart::FirstEntry;
  ClearListColumn(g);
  RunSearchWindow(g, st);
  PlaceChosenWord(g, st);
}

void ShowNotedList(Globals& g, EditorState& st, const std::vector<std::string>& words,
                   std::vector<WindowNote> notes, bool movesCursor) {
  if (!g.Frame.Tables) return;
  st.WindowCount = std::min(static_cast<int>(words.size()), kWindowMax);
  st.WindowScores.clear();
  notes.resize(static_cast<size_t>(st.WindowCount));
  st.WindowNotes = std::move(notes);
  st.WindowMovesCursor = movesCursor;
  st.PatternLength = 0;
  for (int i = 1; i <= st.WindowCount; ++i)
    g.Frame.Tables->WideWindowList.Set(i, words[static_cast<size_t>(i - 1)]);
  DrawSearchPanel(g);
  if (!FrameOnScreen(g)) DrawFrame(g);
  st.FreshFill = WindowStart::FirstEntry;
  ClearListColumn(g);
  RunSearchWindow(g, st);
  PlaceChosenWord(g, st);
}

void SearchSlot(Globals& g, EditorState& st) {
  ReadSlot(g, st.CursorRow, st.CursorCol, st.CursorDir, st.SearchPattern);
  ShowCursor(g, st.CursorRow, st.CursorCol, st.CursorDir);
  st.PatternLength = static_cast<int>(st.SearchPattern.size());
  st.WindowCount = kSlotFoundNothing;
  st.WindowScores.clear();
  st.BelowMinimum = 0;
  int found = 0;
  if (st.PatternLength >= SlotLengthMin(g) && st.PatternLength <= SlotLengthMax(g)) {
    struct Wide {
      Globals& g;
      ~Wide() { g.WideListLengths = false; }
    } wide{g};
    g.WideListLengths = CompactFrame(g);
    if (g.Frame.FillMinScore >= 0 || CompactFrame(g))
      found = SteeredScan(g, st, g.Frame.FillMinScore);
    else
      ScanPattern(g, st.PatternLength, st.SearchPattern, false, found);
  }
  ShowSearchResults(g, st, found);
}

void LoadResultFile(Globals& g, EditorState& st) {
  st.PatternLength = 0;
  st.WindowScores.clear();
  st.BelowMinimum = 0;
  ClearStatusLine(g);
  g.FileName = LineInput(g, "Give name of file to retrieve (DO NOT include extension .SEQ) ");
  if (g.FileName.empty()) return;
  const bool opened = Attempt(g, [&] {
    g.files.Abandon(kChannel);
    g.files.Open(kChannel, g.DrivePrefix + g.FileName + ".SEQ", OpenMode::Input);
  });
  if (!opened) {
    g.files.Abandon(kChannel);
    return;
  }
  ClearStatusLine(g);
  g.screen.Write("loading " + g.DrivePrefix + g.FileName + ".SEQ");
  st.WindowCount = 0;
  while (st.WindowCount < kWindowMax) {
    // A read the user chose to skip ends the file like its end.
    if (!Attempt(g, [&] { g.LineBuffer = g.files.ReadLine(kChannel); })) g.LineBuffer.clear();
    if (g.LineBuffer.empty()) break;
    ++st.WindowCount;
    g.ResultList.Set(st.WindowCount, g.LineBuffer);
  }
  if (!Attempt(g, [&] { g.files.Close(kChannel); })) g.files.Abandon(kChannel);
  ShowSearchResults(g, st, st.WindowCount);
}

void ReenterWindow(Globals& g, EditorState& st) {
  RunSearchWindow(g, st);
  PlaceChosenWord(g, st);
}

void RedrawSearchList(Globals& g, const EditorState& st) {
  Screen& s = g.screen;
  for (int i = 1; i <= kRows && i <= st.WindowCount; ++i) {
    const std::string e = WindowEntry(g, st, i);
    const bool last = e == st.LastHighlighted && static_cast<unsigned char>(e[0]) > 64;
    s.SetColor(7, last ? 1 : 0);
    ShowListEntry(g, e, i + 1, kListCol);
  }
  s.SetColor(7, 0);
}

}  // namespace gridel
