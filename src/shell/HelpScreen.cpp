#include "shell/HelpScreen.h"

#include "shell/GetKey.h"
#include "shell/LineSet.h"

namespace gridel {

namespace {

void DrawHelpPage(Globals& g, const HelpPage& text) {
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
}

}  // namespace

void HelpScreen(Globals& g, int& group) {
  DrawHelpPage(g, HelpText(group));
  group = WaitKey(g, "");
  g.screen.Clear();
}

void HelpScreen(Globals& g, int& group, const HelpPage& more, std::string_view aside) {
  DrawHelpPage(g, HelpText(group));
  KeyCode key = WaitKey(g, "", aside);
  if (key == Key::F1 || key == Key::PgDn) {
    DrawHelpPage(g, more);
    key = WaitKey(g, "");
  }
  group = key;
  g.screen.Clear();
}

}  // namespace gridel
