/*
 * Turns the frame into a grid for the filler, loads the word lists its slots need, runs the search
 * and writes the letters found back into the frame. FillFrame takes GridOf, SteeredOptions and
 * IndexFor in turn before it calls fill::Fill, and the frame stays untouched until a fill has
 * succeeded. Progress goes straight to row 25 through Status, while the outcome is left in
 * st.Notice.text for the editor to show later. The PlacedByFill marks set here are what
 * ThemeEntryAt uses to tell the setter's letters from the fill's.
 */
#include "frame/FillFrame.h"

#include <set>
#include <string>

#include "console/DosError.h"
#include "console/Frontend.h"
#include "fill/Filler.h"
#include "frame/EditorNotice.h"
#include "frame/FillLists.h"
#include "shell/GetKey.h"
#include "shell/ScreenLists.h"
#include "wordlists/ListFormat.h"
#include "wordlists/ListText.h"
#include "wordlists/Scores.h"

namespace gridel {

namespace {

// A fill that has not finished by then is given up.
constexpr double kFrameFillTimeout = 30;
// After a fill that failed, each search at a lower minimum is given this long.
constexpr double kLowerMinimumSeconds = 3;

void Status(Globals& g, const std::string& text) {
  ClearStatusLine(g);
  g.screen.Locate(25, 1);
  g.screen.Write(text.substr(0, 79));
  g.Working();
}

// "1 word", "78 words".
std::string Count(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "Filled: 78 words, lowest LATRIA 25; 3 theme entries kept".
std::string FilledMessage(const fill::Grid& before, const fill::Grid& after,
                          const fill::WordIndex& index, int given) {
  // Starts above 100 so that a score from 0 to 100 replaces it; of equal scores the first slot's
  // word stays.
  int words = 0, lowest = 101;
  std::string weakest;
  for (const fill::Slot& s : fill::FindSlots(before)) {
    ++words;
    // A slot already full before the fill counts as a word but not for the lowest: its word may be
    // missing from the index, and the negative score for that would always win.
    if (fill::SlotText(before, s).find(fill::kOpen) == std::string::npos) continue;
    const std::string word = fill::SlotText(after, s);
    const int score = index.ScoreOf(word);
    if (score < lowest) {
      lowest = score;
      weakest = word;
    }
  }
  std::string text = "Filled: " + Count(words, "word", "words");
  if (!weakest.empty()) text += ", lowest " + weakest + " " + std::to_string(lowest);
  if (given > 0)
    text +=
        "; " + std::to_string(given) + (given == 1 ? " theme entry kept" : " theme entries kept");
  return text;
}

}  // namespace

// ReadSlot moves r and c back to the slot's first cell, so the offsets below run from there. One
// open cell, or one letter the fill placed, is enough to make the answer false.
bool ThemeEntryAt(const Globals& g, int r, int c, int d) {
  std::string pattern;
  ReadSlot(g, r, c, d, pattern);
  if (static_cast<int>(pattern.size()) < fill::kMinSlot) return false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const int k = static_cast<int>(i);
    if (pattern[i] == '.' || g.Frame.PlacedByFill(d == Down ? r + k : r, d == Down ? c : c + k))
      return false;
  }
  return true;
}

fill::Grid GridOf(const Globals& g) {
  const int n = g.Frame.FrameSize;
  fill::Grid grid(n, n);
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) {
      const char ch = g.Frame.Cell(r, c);
      // The frame counts from 1 and the grid from 0, so cell (1, 1) lands at (0, 0). Whatever is
      // neither "+" nor a capital letter counts as open.
      grid.At(r - 1, c - 1) = ch == '+' ? fill::kBlock : ch >= 'A' && ch <= 'Z' ? ch : fill::kOpen;
    }
  return grid;
}

// The set makes each length load once: slots of 3, 5 and 5 cells read two lists. On a failure the
// index is left without its Finish, so a caller must give up when this returns false.
bool IndexFor(Globals& g, EditorState& st, const fill::Grid& grid, const fill::FillOptions& opt,
              bool every, fill::WordIndex& index, const std::string& what) {
  std::set<int> lengths;
  for (const fill::Slot& s : fill::FindSlots(grid))
    if (every || fill::SlotText(grid, s).find(fill::kOpen) != std::string::npos)
      lengths.insert(s.length);
  for (int n : lengths) {
    std::string name = std::to_string(n) + "LETTER" + g.WordListExtension;
    try {
      const auto list = ReadListText(ScreenLists(g).Source(), n);
      if (!list) continue;  // the fill names the slot that has no list
      fill::AddStoredList(index, n, list->text,
                          [&](size_t line) { return ScoreOf(list->scores, line); });
    } catch (const DosError& e) {
      g.files.Abandon(1);
      st.Notice.text =
          what + g.DrivePrefix + name + " cannot be read (error " + std::to_string(e.code) + ")";
      return false;
    } catch (const FormatError& e) {
      st.Notice.text = what + g.DrivePrefix + name + " line " + std::to_string(e.line) +
                       " is not a word-list line";
      return false;
    }
  }
  // Preferred words go in at score 0, even those the lists lack, but not those of a length no slot
  // asked for. They must be added before Finish.
  for (const std::string& w : opt.preferred)
    if (lengths.count(static_cast<int>(w.size()))) index.Add(w, 0);
  index.Finish();
  return true;
}

int SessionMinScore(const Globals& g) {
  // A negative value means that no minimum has been set; 0 is a minimum the user can choose and
  // must not fall back to the default.
  return g.Frame.FillMinScore < 0 ? kDefaultMinScore : g.Frame.FillMinScore;
}

// Both lists are read again at each call, so a word just banned, or a list changed in an editor,
// counts from the next key on.
fill::FillOptions SteeredOptions(Globals& g) {
  fill::FillOptions opt;
  opt.minScore = SessionMinScore(g);
  // A list that cannot be read steers nothing; the fill goes on without it.
  if (auto banned = ReadWordSet(NeverUsePath())) opt.banned = std::move(*banned);
  if (auto preferred = ReadWordSet(PreferredPath())) opt.preferred = std::move(*preferred);
  return opt;
}

std::vector<FilledCell> FillFrame(Globals& g, EditorState& st) {
  Status(g, "Filling the frame: reading the word lists   (Esc stops)");
  const fill::Grid grid = GridOf(g);
  fill::FillOptions opt = SteeredOptions(g);
  fill::WordIndex index;
  if (!IndexFor(g, st, grid, opt, false, index, "No fill: ")) return {};
  opt.lowerMinimumSeconds = kLowerMinimumSeconds;
  opt.lowerMinimumOnTimeout = true;
  // Each F9 of a visit tries other words first.
  opt.seed = static_cast<uint64_t>(++st.FillRuns);
  opt.timeoutSeconds = kFrameFillTimeout;
  opt.searches = fill::DefaultSearches();
  opt.cancel = [&] { return g.frontend && g.frontend->EscapePressed(); };
  opt.progress = [&](const fill::Progress& p) {
    Status(g, "Filling the frame: " + std::to_string(p.slotsDecided) + " of " +
                  Count(p.slots, "word", "words") + " placed, " +
                  Count(p.restarts, "restart", "restarts") + "   (Esc stops)");
  };
  // The callbacks hold opt and g by reference and run during Fill, so opt must live until it
  // returns. opt.minScore is still the minimum first asked for.
  opt.tryingMinimum = [&](int minimum) {
    Status(g, "No fill at minimum " + std::to_string(opt.minScore) + "; trying minimum " +
                  std::to_string(minimum) + "   (Esc stops)");
  };
  Status(g, "Filling the frame   (Esc stops)");
  const fill::FillResult r = fill::Fill(grid, index, opt);
  ClearStatusLine(g);
  if (r.status == fill::FillStatus::Cancelled) {
    st.Notice.text = "Fill stopped";
    return {};
  }
  if (r.status != fill::FillStatus::Filled) {
    // Row 25 holds 79 characters: the reason gives way before the lower minimum does.
    const std::string lower =
        r.fillsAtMinimum >= 0 ? "; fills at minimum " + std::to_string(r.fillsAtMinimum) : "";
    // With "; fills at minimum 20", which is 21 characters, the reason has 58 left.
    const size_t room = 79 - lower.size();
    std::string reason = "No fill: " + r.reason;
    // Out of time at every minimum: say how long each was given.
    if (r.status == fill::FillStatus::TimedOut && r.fillsAtMinimum < 0 && opt.minScore > 0)
      reason = "No fill found in " + std::to_string(static_cast<int>(kFrameFillTimeout)) +
               " s at minimum " + std::to_string(opt.minScore) + ", nor in " +
               std::to_string(static_cast<int>(kLowerMinimumSeconds)) + " s at each lower one";
    if (reason.size() > room && !r.brief.empty()) reason = "No fill: " + r.brief;
    st.Notice.text = FitRow(reason, room) + lower;
    return {};
  }
  std::vector<FilledCell> changed;
  const fill::Grid& filled = r.fills.front();
  for (int row = 1; row <= grid.rows; ++row)
    for (int col = 1; col <= grid.cols; ++col) {
      const char letter = filled.At(row - 1, col - 1);
      // Cells that did not change are skipped, so the setter's letters never get the PlacedByFill
      // mark, and open cells outside the slots stay open.
      if (letter == grid.At(row - 1, col - 1)) continue;
      PutCell(g, letter, row, col);
      g.Frame.PlacedByFill(row, col) = true;
      changed.push_back({row, col, letter});
    }
  st.Notice.text = FilledMessage(grid, filled, index, r.givenEntries).substr(0, 79);
  return changed;
}

}  // namespace gridel
