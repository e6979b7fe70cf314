#include "frame/ClueEditor.h"

#include <algorithm>

#include "frame/FrameModel.h"
#include "frame/SideFiles.h"
#include "puzzle/ClueLines.h"
#include "shell/GetKey.h"

namespace gridel {

namespace {
constexpr int kRows = 23;  // list lines on screen (rows 2 to 24)
constexpr int kTextWidth = puzzle::kClueLineText;
}  // namespace

void ClueEditor(Globals& g, int& n) {
  Screen& s = g.screen;
  FrameTables& tables = *g.Frame.Tables;
  auto& clues = tables.ClueList;
  auto& proof = tables.ProofList;
  constexpr int kLines = static_cast<int>(decltype(tables.ClueList)::kSize);

  s.SetColor(7, 0);
  s.Clear();
  s.SetColor(3, 1);
  s.Locate(1, 1);
  s.Write(std::string(80, ' '));
  s.Locate(1, 30);
  s.Write("GRIDEL Clue Editor");
  s.SetColor(7, 0);
  BuildClueLists(g, n);
  NoteClueLines(g, n);

  int r = 1, t = 0, x = 1, e = 0;
  KeyCode last = 0;
  auto isClue = [&](int line) {
    return line >= 1 && line <= kLines && static_cast<unsigned char>(clues[line][0]) > ' ';
  };
  // Nothing to write when the frame has no word at all.
  bool any = false;
  for (int line = 1; line <= n; ++line) any = any || isClue(line);
  if (!any) return;

  auto drawRow = [&](int row) {
    const int line = t + row;
    std::string p = line <= kLines ? proof.Trimmed(line) : std::string();
    if (p.size() > 19) p.resize(19);
    s.Locate(row + 1, 1);
    s.Write(std::string(19 - p.size(), ' ') + p + " ");
    if (line > kLines) {
      s.Write(std::string(kTextWidth, ' '));
      return;
    }
    if (line > e && static_cast<unsigned char>(proof[line][0]) > ' ') s.SetColor(15, 1);
    s.Write(clues[line].substr(4, kTextWidth));
  };
  auto redrawAll = [&] {
    s.SetColor(7, 0);
    for (int row = 1; row <= kRows; ++row) drawRow(row);
  };

  for (;;) {
    x = std::clamp(x, 1, kTextWidth);
    if (t + r > n) {
      if (t > 0)
        --t;
      else
        --r;
    }
    if (r < 1) {
      t = std::max(t - 1, 0);
      redrawAll();
      r = 1;
    } else if (r > kRows) {
      ++t;
      redrawAll();
      r = kRows;
    }
    const int line = t + r;
    ClearStatusLine(g);
    if (line > e) {
      s.Write("Enter clue");
      if (t == 0) drawRow(r);
    } else {
      s.Write("Edit line");
      if (line == n) s.Write(" or <F7> to Save/Print these clues");
    }

    if (!isClue(line)) {
      // A heading takes no key. At the end of the list it passes the cursor upwards, so the
      // editor never settles on a line where no key is read.
      if (last != Key::Up && last != Key::Down && line > e) ++e;
      if (line == n)
        --r;
      else if (last == Key::Up)
        r += line > 2 ? -1 : 1;
      else
        ++r;
      continue;
    }

    std::string text(clues[line]);
    s.Locate(r + 1, 21);
    s.Write(text.substr(4, kTextWidth));
    s.Locate(r + 1, x + 20);
    s.ShowCursor(true);
    const KeyCode k = g.frontend->WaitKey(s);
    s.ShowCursor(false);
    last = k;
    const size_t at = static_cast<size_t>(x) + 3;  // character x + 4
    if (k >= 32 && k <= 124) {
      text[at] = static_cast<char>(k);
      ++x;
    } else if (k == Key::BkSp) {
      if (x > 1) {
        text.erase(at - 1, 1);
        text += ' ';
        --x;
      }
    } else if (k == Key::Del) {
      text.erase(at, 1);
      text += ' ';
    } else if (k == Key::Ins) {
      text.insert(at, 1, ' ');
      text.pop_back();
    } else if (k == Key::Left) {
      --x;
    } else if (k == Key::Right) {
      ++x;
    } else if (k == Key::Up) {
      s.SetColor(7, 0);
      --r;
    } else if (k == Key::Down) {
      if (line < e + 1) ++r;
      if (t + r == e + 1) s.SetColor(7, 1);
    } else if (k == Key::Enter) {
      if (line > e) {
        s.Locate(r + 1, 21);
        s.SetColor(7, 0);
        s.Write(text.substr(4, kTextWidth));
        s.SetColor(7, 1);
        ++e;
        ++r;
        x = 1;
      }
    } else if (k == Key::F7) {
      if (e >= n) return;
    } else if (k == Key::Esc) {
      if (WaitKey(g, "Hit <Y> to save Frame without any clues or ") == 'Y') {
        for (int i = 1; i <= n; ++i) clues.Set(i, "");
        n = 0;
        return;
      }
    }
    clues.Set(line, text);
  }
}

}  // namespace gridel
