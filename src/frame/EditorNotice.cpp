/*
 * Shows a message and coloured cells for the time of one key. ShowNotice uses up the pending marks
 * and text of st.Notice and records the cells it coloured in drawn; ClearNotice works from that
 * record, so the two run as a pair around the wait for a key. FitRow shortens a message at a name
 * boundary.
 */
#include "frame/EditorNotice.h"

#include "frame/FrameModel.h"
#include "shell/GetKey.h"

namespace gridel {

void ShowNotice(Globals& g, EditorState& st) {
  EditorNotice& n = st.Notice;
  if (n.marks.empty() && n.text.empty()) return;
  Screen& s = g.screen;
  for (const EditorNotice::Mark& m : n.marks) {
    const int row = CellScreenRow(g, m.row), col = CellScreenCol(m.col);
    const uint8_t ch = s.CharAt(row, col), old = s.AttrAt(row, col);
    s.SetColor(m.fg, m.bg);
    s.Locate(row, col);
    s.Put(ch);
    // The attribute is read back after Put, so that ClearNotice later compares with what the
    // screen really held.
    n.drawn.push_back({row, col, ch, s.AttrAt(row, col), old});
  }
  n.marks.clear();
  s.SetColor(7, 0);
  if (n.text.empty()) return;
  ClearStatusLine(g);
  // A message made of names read from a file can be of any length: it never runs past the row.
  s.Write(FitRow(n.text, static_cast<size_t>(Screen::kCols) - 1));
  n.text.clear();
  if (st.PuzzleMode) st.ClueNumber = 0;
}

void ClearNotice(Globals& g, EditorState& st) {
  if (st.Notice.drawn.empty()) return;
  Screen& s = g.screen;
  const int row = s.Row(), col = s.Col();
  const int fg = s.Foreground(), bg = s.Background();
  // Backwards: a cell marked twice gets its first colour back last.
  const auto& drawn = st.Notice.drawn;
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    const EditorNotice::Drawn& d = *it;
    if (s.CharAt(d.row, d.col) != d.ch || s.AttrAt(d.row, d.col) != d.attr) continue;
    s.SetColor(d.oldAttr & 0x0F, d.oldAttr >> 4);
    s.Locate(d.row, d.col);
    s.Put(d.ch);
  }
  st.Notice.drawn.clear();
  s.SetColor(fg, bg);
  s.Locate(row, col);
}

std::string FitRow(const std::string& text, size_t room) {
  if (text.size() <= room) return text;
  const std::string more = " ...";
  if (room <= more.size()) return text.substr(0, room);
  const size_t last = room - more.size();
  // A cut at last or before leaves room for the four characters of more: "ADA, BEN and CARL" in
  // room 16 has last 12, is cut at the " and " at 8 and gives "ADA, BEN ...".
  size_t cut = text.rfind(", ", last);
  const size_t andAt = text.rfind(" and ", last);
  if (andAt != std::string::npos && (cut == std::string::npos || andAt > cut)) cut = andAt;
  if (cut == std::string::npos) cut = text.rfind(' ', last);
  if (cut == std::string::npos) return text.substr(0, room);
  return text.substr(0, cut) + more;
}

}  // namespace gridel
