#include "finders/LetterForm.h"

#include <utility>

#include "shell/GetKey.h"

namespace gridel {

namespace {

// The character of a text at 1-based position i; a short text reads as blanks beyond its end.
char TextAt(const std::string& text, int i) {
  return i >= 1 && i <= static_cast<int>(text.size()) ? text[i - 1] : ' ';
}

// The line-set member whose arms are exactly the given ones (each junction has at least two).
const std::string& Junction(const LineSetChars& l, bool up, bool down, bool left, bool right) {
  if (up && down && left && right) return l.Cross;
  if (!up && down && left && right) return l.TeeDown;
  if (up && !down && left && right) return l.TeeUp;
  if (up && down && !left && right) return l.TeeRight;
  if (up && down && left && !right) return l.TeeLeft;
  if (right && down) return l.CornerTL;
  if (left && down) return l.CornerTR;
  if (right && up) return l.CornerBL;
  return l.CornerBR;
}

const char* Prompt(int kind) {
  switch (kind) {
    case -1:
      return " Enter word with stops for missing letters and question mark for common letter";
    case -2:
      return " Second word with stops for missing letters and question mark for common letter";
    case 0:
      return "         Enter partial word with full stops for missing letters";
    case 1:
      return "Use letters...";
    case 2:
      return "Type available letters in any order. Do not include any mandatory letter";
    case 3:
      return "Base letters...";
    case 4:
      return "Using letters....";
    case 5:
      return "Excluded letters ";
    case 6:
      return "Give letter combination, with full-stops for intervening letters if any ";
    default:
      return "";
  }
}

}  // namespace

void DrawLetterBoxes(Globals& g, int W, int V, std::string htext, std::string vtext, int X, int Y) {
  Screen& s = g.screen;
  const LineSetChars& l = g.LineSet;
  if (V > 10) {
    if (W > 10) return;
    // The longer word lies horizontally.
    std::swap(W, V);
    std::swap(htext, vtext);
    std::swap(X, Y);
  }
  const int H = 40 - 2 * W;
  const int C = H + 4 * (X - 1);

  s.SetBackground(1);
  if (X == -2) {
    Y = 6;
  } else {
    s.Clear();
  }
  s.SetBackground(0);
  s.ShowCursor(false);

  const std::string run = l.LineH + l.LineH + l.LineH;
  if (V > 0) {
    s.Locate(3, C);
    s.Write(l.CornerTL + run + l.CornerTR);
    for (int i = 1; i <= V; ++i) {
      s.Locate(2 * i + 2, C);
      s.Write(l.LineV + " ");
      s.Put(static_cast<uint8_t>(TextAt(vtext, i)));
      s.Write(" " + l.LineV);
      s.Locate(2 * i + 3, C);
      s.Write(i < V ? l.TeeRight + run + l.TeeLeft : l.CornerBL + run + l.CornerBR);
    }
  }

  s.Locate(2 * Y + 1, H);
  s.Write(l.CornerTL);
  for (int x = 1; x <= W; ++x) s.Write(run + (x < W ? l.TeeDown : l.CornerTR));
  s.Locate(2 * Y + 2, H);
  for (int x = 1; x <= W; ++x) {
    s.Write(l.LineV + " ");
    s.Put(static_cast<uint8_t>(TextAt(htext, x)));
    s.Write(" ");
  }
  s.Write(l.LineV);
  s.Locate(2 * Y + 3, H);
  s.Write(l.CornerBL);
  for (int x = 1; x <= W; ++x) s.Write(run + (x < W ? l.TeeUp : l.CornerBR));

  if (V > 0) {
    const int top = 2 * Y + 1, bottom = 2 * Y + 3;
    const bool left = X > 1, right = X<W, up = Y> 1, down = Y < V;
    s.Locate(top, C);
    s.Write(Junction(l, up, true, left, true));
    s.Locate(top, C + 4);
    s.Write(Junction(l, up, true, true, right));
    s.Locate(bottom, C);
    s.Write(Junction(l, true, down, left, true));
    s.Locate(bottom, C + 4);
    s.Write(Junction(l, true, down, true, right));
  }
  s.ShowCursor(false);
}

void LetterForm(Globals& g, std::string& text, int& count, int kind, int& crossAt) {
  Screen& s = g.screen;
  constexpr int kMax = Globals::WordLengthMax;
  const bool twoWord = kind == -1 || kind == -2;
  const int row = kind == -2 ? 14 : 6;

  crossAt = 0;
  DrawLetterBoxes(g, kMax, 0, std::string(15, ' '), "", kind, 2);
  count = 0;
  text.clear();
  ClearStatusLine(g);
  s.Write(Prompt(kind));
  s.SetBlockCursor(true);
  s.ShowCursor(true);

  for (;;) {
    const int col = 4 * count + 28;
    if (col > 52) {
      s.ShowCursor(false);
      s.SetColor(7, 1);
    } else {
      s.ShowCursor(true);
      s.SetColor(7, 0);
    }
    s.Locate(row, col);
    s.Put(' ');
    s.Locate(row, col);

    const KeyCode key = GetKey(g);
    if (key == Key::Esc) {
      text.clear();
      count = 0;
      return;
    }
    if (key == Key::BkSp || key == Key::Left) {
      if (count == crossAt) crossAt = 0;
      if (count > 0) {
        --count;
        text.pop_back();
      }
      continue;
    }
    if (key == Key::Enter) {
      if (count == 0) return;
      if (!twoWord) {
        s.ShowCursor(false);
        return;
      }
      if (crossAt != 0) return;
      ClearStatusLine(g);
      s.Write("Intersection point not specified (use <?>)");
      continue;
    }
    // 0 comes back after an empty memo line: the user typed nothing for the form.
    if (key == 0 || key >= 97) continue;

    // A full form drops the key whole, so a crossing mark never points past the text.
    if (count >= kMax) continue;
    char ch = static_cast<char>(key);
    if (key <= 63) {
      if (twoWord && crossAt == 0 && (key == '/' || key == '?')) {
        ch = '?';
        crossAt = count + 1;
      } else {
        ch = '.';
      }
    }
    text += ch;
    ++count;
    s.Put(static_cast<uint8_t>(ch));
  }
}

}  // namespace gridel
