#include "frame/HelpPanel.h"

#include <array>

namespace gridel {

void DrawHelpPanel(Globals& g) {
  Screen& s = g.screen;
  const LineSetChars& l = g.LineSet;
  std::string run;
  for (int i = 0; i < 2 * Globals::PanelWidth + 1; ++i) run += l.LineH;
  s.SetColor(3, 1);
  s.Locate(1, 1);
  s.Write(l.CornerTL + run + l.CornerTR);
  for (int row = 2; row <= 23; ++row) {
    s.Locate(row, 1);
    s.Write(l.LineV);
    s.Locate(row, 33);
    s.Write(l.LineV);
  }
  s.Locate(24, 1);
  s.Write(l.CornerBL + run + l.CornerBR);

  s.SetColor(7, 1);
  s.Locate(2, 2);
  s.Write("    GRI-DEL  Frame Program     ");
  const std::string left(1, '\x1b');
  const std::array<std::string, 21> lines = {
      "Cursor Control:                ",
      " Move cursor with <" + g.ArrowUp + "><" + g.ArrowDown + "><" + g.ArrowRight + "><" + left +
          "> ",
      " Rotate cursor with <+> or <5> ",
      " Move to end of word with <End>",
      " Move to word start with <Home>",
      "   (also finds clue number)    ",
      "Block Editing:                 ",
      " (Except in Puzzle mode)       ",
      " Lay block with <Enter>        ",
      " Delete block with <Del>       ",
      "Word Editing:                  ",
      " Delete next letter with <Del> ",
      " Delete prior letter: <BkSp>   ",
      "  Delete word with <Ctrl+End>  ",
      "  or <Ctrl+Home> (These three  ",
      "  don't affect intersect words)",
      "Search:                        ",
      " </> finds words that fit in   ",
      " direction cursor is pointing  ",
      "Exit:                          ",
      " <Esc> (optional save or print)",
  };
  s.SetColor(3, 1);
  for (size_t i = 0; i < lines.size(); ++i) {
    s.Locate(3 + static_cast<int>(i), 2);
    s.Write(lines[i]);
  }
  s.SetColor(7, 0);
}

}  // namespace gridel
