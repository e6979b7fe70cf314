#pragma once
// Helpers shared by the frame program's tests: a grid from row strings, the box characters by
// name, and the frame program's tables.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/FrameEditor.h"
#include "frame/FrameModel.h"
#include "support/TestKit.h"

namespace gridel::test {

namespace box {
inline const std::string TL = "\xDA", TR = "\xBF", BL = "\xC0", BR = "\xD9", H = "\xC4", V = "\xB3",
                         TD = "\xC2", TU = "\xC1", TRt = "\xC3", TLf = "\xB4", X = "\xC5",
                         FULL = "\xDB", LO = "\xDC", UP = "\xDF", LEFT = "\xDD", RIGHT = "\xDE";
}  // namespace box

inline std::string Rep(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The frame is the rows given (all of one length); the cells around it are blank.
inline void SetGrid(Globals& g, const std::vector<std::string>& rows) {
  if (!g.Frame.Tables) g.Frame.Tables = std::make_unique<FrameTables>();
  for (int r = 1; r <= 23; ++r)
    for (int c = 1; c <= 23; ++c) g.Frame.Cell(r, c) = ' ';
  g.Frame.FrameSize = static_cast<int>(rows.size());
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      g.Frame.Cell(static_cast<int>(r) + 1, static_cast<int>(c) + 1) = rows[r][c];
}

inline std::string GridRow(const Globals& g, int r) {
  std::string s;
  for (int c = 1; c <= g.Frame.FrameSize; ++c) s += g.Frame.Cell(r, c);
  return s;
}

inline std::vector<std::string> GridRows(const Globals& g) {
  std::vector<std::string> rows;
  for (int r = 1; r <= g.Frame.FrameSize; ++r) rows.push_back(GridRow(g, r));
  return rows;
}

// The frame program run on scripted keys until they run out (exhausted) or it returns; setup
// runs first (word lists, files).
struct EditorRun {
  World w;
  bool exhausted = false;
  explicit EditorRun(const std::string& keys, const std::function<void(World&)>& setup = {})
      : w(keys) {
    if (setup) setup(w);
    w.g.Frame.Tables = std::make_unique<FrameTables>();
    KeyCode key = 'F';
    exhausted = w.Run([&] { FrameEditor(w.g, key); });
  }
};

// The frame cell under the text cursor.
inline std::pair<int, int> CursorCell(const Screen& s) {
  return {s.Row() / 2, (s.Col() - 33) / 2};
}

// The blocked 15 x 15 grid of a daily puzzle: blocks as "+", every open cell as `open`.
// Row r of a 15 x 15 frame typed in by the large-frame scripts: the alphabet shifted by r.
inline std::string RowText(int r) {
  const std::string letters = "ABCDEFGHIJKLMNO";
  std::string row;
  for (int c = 0; c < 15; ++c) row += letters[static_cast<size_t>((r + c) % 15)];
  return row;
}

inline std::vector<std::string> DailyGrid(char open) {
  const std::vector<std::string> pattern = {
      "....#.....#....", "....#.....#....", "...............", "......##.......",
      "###.....#......", "............###", ".....#.....#...", "....#.....#....",
      "...#.....#.....", "###............", "......#.....###", ".......##......",
      "...............", "....#.....#....", "....#.....#...."};
  std::vector<std::string> rows;
  for (std::string r : pattern) {
    for (char& ch : r) ch = ch == '#' ? '+' : open;
    rows.push_back(r);
  }
  return rows;
}

}  // namespace gridel::test
