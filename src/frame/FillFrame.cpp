#include "frame/FillFrame.h"

#include <set>

#include "console/DosError.h"
#include "console/Frontend.h"
#include "fill/Filler.h"
#include "shell/GetKey.h"
#include "shell/ScreenLists.h"
#include "wordlists/ListFormat.h"
#include "wordlists/ListText.h"
#include "wordlists/Scores.h"

namespace gridel {

namespace {

// A fill that has not finished by then is given up.
constexpr double kFrameFillTimeout = 30;

void Status(Globals& g, const std::string& text) {
  ClearStatusLine(g);
  g.screen.Locate(25, 1);
  g.screen.Write(text.substr(0, 79));
  g.Working();
}

fill::Grid GridOf(const Globals& g) {
  const int n = g.Frame.FrameSize;
  fill::Grid grid(n, n);
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) {
      const char ch = g.Frame.Cell(r, c);
      grid.At(r - 1, c - 1) = ch == '+' ? fill::kBlock : ch >= 'A' && ch <= 'Z' ? ch : fill::kOpen;
    }
  return grid;
}

// The words of every length that a slot with open cells has; false (and the reason on row 25
// after the key) when a list cannot be read.
bool IndexFor(Globals& g, EditorState& st, const fill::Grid& grid, fill::WordIndex& index) {
  std::set<int> lengths;
  for (const fill::Slot& s : fill::FindSlots(grid))
    if (fill::SlotText(grid, s).find(fill::kOpen) != std::string::npos) lengths.insert(s.length);
  for (int n : lengths) {
    std::string name = std::to_string(n) + "LETTER" + g.WordListExtension;
    try {
      const auto list = ReadListText(ScreenLists(g).Source(), n);
      if (!list) continue;  // the fill names the slot that has no list
      fill::AddStoredList(index, n, list->text,
                          [&](size_t line) { return ScoreOf(list->scores, line); });
    } catch (const DosError& e) {
      g.files.Abandon(1);
      st.Notice.text = "No fill: " + g.DrivePrefix + name + " cannot be read (error " +
                       std::to_string(e.code) + ")";
      return false;
    } catch (const FormatError& e) {
      st.Notice.text = "No fill: " + g.DrivePrefix + name + " line " + std::to_string(e.line) +
                       " is not a word-list line";
      return false;
    }
  }
  index.Finish();
  return true;
}

}  // namespace

std::vector<FilledCell> FillFrame(Globals& g, EditorState& st) {
  Status(g, "Filling the frame: reading the word lists   (Esc stops)");
  const fill::Grid grid = GridOf(g);
  fill::WordIndex index;
  if (!IndexFor(g, st, grid, index)) return {};

  fill::FillOptions opt;
  opt.minScore = kDefaultMinScore;
  // Each F9 of a visit tries other words first.
  opt.seed = static_cast<uint64_t>(++st.FillRuns);
  opt.timeoutSeconds = kFrameFillTimeout;
  opt.cancel = [&] { return g.frontend && g.frontend->EscapePressed(); };
  opt.progress = [&](const fill::Progress& p) {
    Status(g, "Filling the frame: " + std::to_string(p.slotsDecided) + " of " +
                  std::to_string(p.slots) + " words placed, " + std::to_string(p.restarts) +
                  " restarts   (Esc stops)");
  };
  Status(g, "Filling the frame   (Esc stops)");
  const fill::FillResult r = fill::Fill(grid, index, opt);
  ClearStatusLine(g);
  if (r.status == fill::FillStatus::Cancelled) {
    st.Notice.text = "Fill stopped";
    return {};
  }
  if (r.status != fill::FillStatus::Filled) {
    st.Notice.text = "No fill: " + r.reason;
    return {};
  }
  std::vector<FilledCell> changed;
  const fill::Grid& filled = r.fills.front();
  for (int row = 1; row <= grid.rows; ++row)
    for (int col = 1; col <= grid.cols; ++col) {
      const char letter = filled.At(row - 1, col - 1);
      if (letter == grid.At(row - 1, col - 1)) continue;
      PutCell(g, letter, row, col);
      changed.push_back({row, col, letter});
    }
  st.Notice.text = "Frame filled: Ctrl+Z takes the fill back";
  return changed;
}

}  // namespace gridel
