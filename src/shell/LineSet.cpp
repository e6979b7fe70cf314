#include "shell/LineSet.h"

namespace gridel {

void SetLineSet(Globals& g, int flag) {
  auto ch = [](int code) { return std::string(1, static_cast<char>(code)); };
  LineSetChars& l = g.LineSet;
  if (flag != 0) {
    l = LineSetChars{ch(218), ch(191), ch(192), ch(217), ch(196), ch(179), ch(194), ch(193),
                     ch(195), ch(180), ch(197), ch(219), ch(220), ch(223), ch(221), ch(222)};
  } else {
    const std::string& b = g.BlockMark;
    l = LineSetChars{b, b, b, b, "-", ":", b, b, b, b, b, b, "-", "-", ":", ":"};
  }
}

Box DrawBox(Globals& g, Box box) {
  int& top = box.top;
  int& h = box.height;
  const int w = box.halfWidth;
  Screen& s = g.screen;
  std::string run;
  for (int i = 0; i < 2 * w - 2; ++i) run += g.LineSet.LineH;
  int left = 41 - w;
  if (left <= 0) left = 1;
  if (top + h > 24) {
    top = 1;
    h = 24;
  }
  s.Locate(top, left);
  s.ShowCursor(false);
  s.Write(g.LineSet.CornerTL + run + g.LineSet.CornerTR);
  for (int r = top + 1; r <= top + h - 1; ++r) {
    s.Locate(r, left);
    s.Write(g.LineSet.LineV);
    while (s.Col() < 40 + w) s.Put(' ');
    s.Write(g.LineSet.LineV);
  }
  s.Locate(top + h, left);
  s.Write(g.LineSet.CornerBL + run + g.LineSet.CornerBR);
  return box;
}

}  // namespace gridel
