#include "frame/ClueEditor.h"

#include <algorithm>
#include <vector>

#include "frame/ClueNumbers.h"
#include "frame/FrameModel.h"
#include "frame/SideFiles.h"
#include "puzzle/ClueLines.h"
#include "shell/GetKey.h"

namespace gridel {

namespace {

constexpr int kRows = 23;                      // list lines on screen (rows 2 to 24)
constexpr int kShown = puzzle::kClueLineText;  // clue text on screen: 48 characters
constexpr int kStaleForeground = 12;           // a clue written for another answer

// One run of the editor: the current screen row r, the scroll offset t, the text column x, the
// lines entered e and the last key, as the clue editor always had them; the width of a line's
// text (48, or 250 when the line scrolls sideways) and the first character of it shown.
struct Session {
  Session(Globals& globals, int& lines) : g(globals), n(lines) {}
  Globals& g;
  int& n;
  int r = 1, t = 0, x = 1, e = 0;
  KeyCode last = 0;
  int width = kShown;
  int shift = 0;
  std::vector<bool> stale;  // by line: written for an answer the grid no longer has
};

FrameTables& Tables(Session& ss) {
  return *ss.g.Frame.Tables;
}

int Lines(Session&) {
  return static_cast<int>(decltype(FrameTables::ClueList)::kSize);
}

bool IsClue(Session& ss, int line) {
  return line >= 1 && line <= Lines(ss) &&
         static_cast<unsigned char>(Tables(ss).ClueList[line][0]) > ' ';
}

// The text of a line as it is edited: its 48 characters, or its whole text padded to 250.
std::string Body(Session& ss, int line) {
  const std::string shown(Tables(ss).ClueList[line].substr(4, kShown));
  if (ss.width == kShown) return shown;
  const std::string& whole = Tables(ss).ClueNotes[static_cast<size_t>(line)].text;
  std::string body =
      RTrim(whole.substr(0, kShown)) == RTrim(shown) && !whole.empty() ? whole : shown;
  body.resize(static_cast<size_t>(ss.width), ' ');
  return body;
}

// Stores an edited text: the line holds its first 48 characters, the note the whole; a clue
// changed is written for the answer the grid has now.
void StoreBody(Session& ss, int line, const std::string& before, const std::string& body) {
  FrameTables& t = Tables(ss);
  t.ClueList.Set(line, std::string(t.ClueList[line].substr(0, 4)) + body);
  ClueNote& note = t.ClueNotes[static_cast<size_t>(line)];
  if (ss.width != kShown) note.text = RTrim(body);
  if (body == before) return;
  if (ss.width == kShown) note.text.clear();
  NoteAnswer(ss.g, line);
  ss.stale[static_cast<size_t>(line)] = false;
}

void WriteText(Session& ss, const std::string& text, bool stale) {
  Screen& s = ss.g.screen;
  const int fg = s.Foreground();
  if (stale) s.SetForeground(kStaleForeground);
  s.Write(text);
  s.SetForeground(fg);
}

// A row of the list: the proof line right-aligned to column 19, then the clue text; the
// colours of a line not yet entered stay set for the rows drawn after it.
void DrawRow(Session& ss, int row) {
  Screen& s = ss.g.screen;
  FrameTables& tables = Tables(ss);
  const int line = ss.t + row;
  std::string p = line <= Lines(ss) ? tables.ProofList.Trimmed(line) : std::string();
  if (p.size() > 19) p.resize(19);
  s.Locate(row + 1, 1);
  s.Write(std::string(19 - p.size(), ' ') + p + " ");
  if (line > Lines(ss)) {
    s.Write(std::string(kShown, ' '));
    return;
  }
  if (line > ss.e && static_cast<unsigned char>(tables.ProofList[line][0]) > ' ') s.SetColor(15, 1);
  WriteText(ss, std::string(tables.ClueList[line].substr(4, kShown)),
            line <= ss.e && ss.stale[static_cast<size_t>(line)]);
}

void RedrawAll(Session& ss) {
  ss.g.screen.SetColor(7, 0);
  for (int row = 1; row <= kRows; ++row) DrawRow(ss, row);
}

// Keeps the column, the current line and the scroll offset in bounds, and the column within
// the characters shown.
void Settle(Session& ss) {
  ss.x = std::clamp(ss.x, 1, ss.width);
  ss.shift = std::clamp(ss.shift, std::max(0, ss.x - kShown), ss.x - 1);
  if (ss.t + ss.r > ss.n) {
    if (ss.t > 0)
      --ss.t;
    else
      --ss.r;
  }
  if (ss.r < 1) {
    ss.t = std::max(ss.t - 1, 0);
    RedrawAll(ss);
    ss.r = 1;
  } else if (ss.r > kRows) {
    ++ss.t;
    RedrawAll(ss);
    ss.r = kRows;
  }
}

// A heading takes no key. At the end of the list it passes the cursor upwards, so the editor
// never settles on a line where no key is read.
void PassHeading(Session& ss, int line) {
  if (ss.last != Key::Up && ss.last != Key::Down && line > ss.e) ++ss.e;
  if (line == ss.n)
    --ss.r;
  else if (ss.last == Key::Up)
    ss.r += line > 2 ? -1 : 1;
  else
    ++ss.r;
}

// The editing keys on the line's text; false for a key that is none of them.
bool EditText(Session& ss, KeyCode k, std::string& body) {
  const size_t at = static_cast<size_t>(ss.x) - 1;
  if (k >= 32 && k <= 124) {
    body[at] = static_cast<char>(k);
    ++ss.x;
  } else if (k == Key::BkSp) {
    if (ss.x > 1) {
      body.erase(at - 1, 1);
      body += ' ';
      --ss.x;
    }
  } else if (k == Key::Del) {
    body.erase(at, 1);
    body += ' ';
  } else if (k == Key::Ins) {
    body.insert(at, 1, ' ');
    body.pop_back();
  } else {
    return false;
  }
  return true;
}

// The keys that move or end; true when the editor ends.
bool MoveOrEnd(Session& ss, KeyCode k, int line, const std::string& body) {
  Screen& s = ss.g.screen;
  if (k == Key::Left) {
    --ss.x;
  } else if (k == Key::Right) {
    ++ss.x;
  } else if (k == Key::Up) {
    s.SetColor(7, 0);
    --ss.r;
  } else if (k == Key::Down) {
    if (line < ss.e + 1) ++ss.r;
    if (ss.t + ss.r == ss.e + 1) s.SetColor(7, 1);
  } else if (k == Key::Enter) {
    if (line > ss.e) {
      s.Locate(ss.r + 1, 21);
      s.SetColor(7, 0);
      s.Write(body.substr(0, kShown));
      s.SetColor(7, 1);
      ++ss.e;
      ++ss.r;
      ss.x = 1;
    }
  } else if (k == Key::F7) {
    return ss.e >= ss.n;
  } else if (k == Key::Esc) {
    if (WaitKey(ss.g, "Hit <Y> to save Frame without any clues or ") == 'Y') {
      for (int i = 1; i <= ss.n; ++i) Tables(ss).ClueList.Set(i, "");
      ss.n = 0;
      return true;
    }
  }
  return false;
}

// One key on the current clue line; true when the editor ends.
bool EditLine(Session& ss, int line) {
  Screen& s = ss.g.screen;
  const std::string before = Body(ss, line);
  std::string body = before;
  s.Locate(ss.r + 1, 21);
  WriteText(ss, body.substr(static_cast<size_t>(ss.shift), kShown),
            line <= ss.e && ss.stale[static_cast<size_t>(line)]);
  s.Locate(ss.r + 1, ss.x - ss.shift + 20);
  s.ShowCursor(true);
  const KeyCode k = ss.g.frontend->WaitKey(s);
  s.ShowCursor(false);
  ss.last = k;
  const bool ends = !EditText(ss, k, body) && MoveOrEnd(ss, k, line, body);
  if (ends && ss.n == 0) return true;
  StoreBody(ss, line, before, body);
  return ends;
}

void Run(Session& ss) {
  Screen& s = ss.g.screen;
  for (;;) {
    Settle(ss);
    const int line = ss.t + ss.r;
    ClearStatusLine(ss.g);
    if (line > ss.e) {
      s.Write("Enter clue");
      if (ss.t == 0) DrawRow(ss, ss.r);
    } else {
      s.Write("Edit line");
      if (line == ss.n) s.Write(" or <F7> to Save/Print these clues");
    }
    if (!IsClue(ss, line)) {
      PassHeading(ss, line);
      continue;
    }
    if (EditLine(ss, line)) return;
  }
}

void DrawTitle(Globals& g) {
  Screen& s = g.screen;
  s.SetColor(7, 0);
  s.Clear();
  s.SetColor(3, 1);
  s.Locate(1, 1);
  s.Write(std::string(80, ' '));
  s.Locate(1, 30);
  s.Write("GRIDEL Clue Editor");
  s.SetColor(7, 0);
}

}  // namespace

void ClueEditor(Globals& g, int& n) {
  DrawTitle(g);
  BuildClueLists(g, n);
  NoteClueLines(g, n);
  Session ss{g, n};
  ss.stale.assign(static_cast<size_t>(Lines(ss)) + 1, false);
  // Nothing to write when the frame has no word at all.
  bool any = false;
  for (int line = 1; line <= n; ++line) any = any || IsClue(ss, line);
  if (any) Run(ss);
}

void ClueEditorOnClues(Globals& g, int& n) {
  DrawTitle(g);
  Session ss{g, n};
  ss.e = n;
  ss.width = puzzle::kClueTextMax;
  ss.stale = StaleLines(g, n);
  // The proof lines (number and word) beside the clues, laid out for this grid as the clues are.
  int proofLines = 0;
  BuildClueLists(g, proofLines, true);
  RedrawAll(ss);
  Run(ss);
}

}  // namespace gridel
