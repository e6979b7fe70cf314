#include "shell/HelpScreen.h"

#include "shell/GetKey.h"
#include "shell/LineSet.h"

namespace gridel {

void HelpScreen(Globals& g, int& group) {
  const auto& text = HelpText(group);
  Screen& s = g.screen;
  DrawBox(g, {1, 40, 23});
  s.Locate(22, 1);
  std::string sep = g.LineSet.TeeRight;
  for (int i = 0; i < 78; ++i) sep += g.LineSet.LineH;
  sep += g.LineSet.TeeLeft;
  s.Write(sep);
  for (int i = 0; i < 20; ++i) {
    s.Locate(2 + i, 2);
    s.Write(text[i]);
  }
  s.Locate(23, 2);
  s.Write(text[20]);
  const int fg = s.Foreground(), bg = s.Background();
  s.SetColor(0, 7);
  s.Locate(1, 32);
  s.Write(text[21]);
  s.Locate(22, 32);
  s.Write(text[22]);
  s.SetColor(fg, bg);
  s.SetColor(7, 0);
  group = WaitKey(g, "");
  s.Clear();
}

}  // namespace gridel
