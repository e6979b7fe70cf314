/*
 * Carries out the editor keys that steer a fill or deal with its words. The two list keys build
 * grid, options and index with the same helpers as FillFrame, then pass ShowNotedList two vectors,
 * words and notes, that must stay in step. Banning and emptying a word share EmptySlot, which
 * decides what crossing theme entries keep. Results and refusals are left in st.Notice.text, which
 * the editor loop shows before it waits for the next key.
 */
#include "frame/FillKeys.h"

#include <algorithm>
#include <cstdio>

#include "fill/Filler.h"
#include "frame/FillFrame.h"
#include "frame/FillLists.h"
#include "frame/SlotSearch.h"
#include "shell/GetKey.h"

namespace gridel {

namespace {

// The viable words listed at most: each costs a propagation over the whole grid.
constexpr int kViableMax = 200;
constexpr int kMinSlot = 3;

// The slot through the cursor in its direction, as an index into FindSlots, or -1.
int SlotAtCursor(const Globals& g, const EditorState& st, const std::vector<fill::Slot>& slots) {
  // Copies, because ReadSlot moves them to the slot's first cell and the cursor must stay where it
  // is. That cell and the direction identify the slot: first cell (4, 7) of the frame matches row
  // 3, col 6 of the filler's slots.
  int r = st.CursorRow, c = st.CursorCol;
  std::string pattern;
  ReadSlot(g, r, c, st.CursorDir, pattern);
  for (size_t k = 0; k < slots.size(); ++k)
    if (slots[k].row == r - 1 && slots[k].col == c - 1 &&
        slots[k].across == (st.CursorDir == Across))
      return static_cast<int>(k);
  return -1;
}

// Empties the cells of the slot at the cursor, but for those of a crossing theme entry, and puts
// the cursor on its first cell; the number of cells spared.
int EmptySlot(Globals& g, EditorState& st, size_t length) {
  // ReadSlot gets the cursor itself here, and this is what moves it to the first cell.
  std::string pattern;
  ReadSlot(g, st.CursorRow, st.CursorCol, st.CursorDir, pattern);
  const int crossing = st.CursorDir == Down ? Across : Down;
  int spared = 0;
  for (size_t i = 0; i < std::min(length, pattern.size()); ++i) {
    const int k = static_cast<int>(i);
    const int r = st.CursorDir == Down ? st.CursorRow + k : st.CursorRow;
    const int c = st.CursorDir == Down ? st.CursorCol : st.CursorCol + k;
    // A crossing slot shares just this one cell with the slot being emptied, so the cells cleared
    // earlier in the loop cannot change the answer.
    if (pattern[i] != '.' && ThemeEntryAt(g, r, c, crossing)) {
      ++spared;
      continue;
    }
    ClearCell(g, r, c);
  }
  return spared;
}

std::string Spared(int spared) {
  return spared == 1 ? "theme entries keep 1 letter"
                     : "theme entries keep " + std::to_string(spared) + " letters";
}

}  // namespace

void AskMinimumScore(Globals& g, EditorState& st) {
  const int now = SessionMinScore(g);
  ClearStatusLine(g);
  g.screen.Locate(25, 1);
  const std::string text =
      LineInput(g, "Minimum score for F9, F2, F12 and /, 0 to 100: ", std::to_string(now));
  ClearStatusLine(g);
  // The checks come before stoi so that it cannot throw: "", "-5" and "1000" become -1, while
  // "101" is converted and then refused by the range.
  const bool digits = !text.empty() && text.size() <= 3 &&
                      text.find_first_not_of("0123456789") == std::string::npos;
  const int value = digits ? std::stoi(text) : -1;
  if (value < 0 || value > 100) {
    st.Notice.text = "Minimum score stays " + std::to_string(now) + " (0 to 100)";
    return;
  }
  g.Frame.FillMinScore = value;
  st.Notice.text = "Minimum score " + std::to_string(value) + " for F9, F2, F12 and /";
}

void ShowFillEntries(Globals& g, EditorState& st) {
  const fill::Grid grid = GridOf(g);
  const fill::FillOptions opt = SteeredOptions(g);
  fill::WordIndex index;
  // Lists for full slots are needed too (every is true): without them a length with no open cell
  // left would have no scores, and its words would show as not in the vocabulary.
  if (!IndexFor(g, st, grid, opt, true, index, "Shift+F2: ")) return;
  struct Entry {
    int score;
    std::string word;
    WindowNote note;
  };
  std::vector<Entry> entries;
  for (const fill::Slot& s : fill::FindSlots(grid)) {
    const std::string word = fill::SlotText(grid, s);
    if (word.find(fill::kOpen) != std::string::npos) continue;
    const int score = index.ScoreOf(word);
    const std::string info =
        word + "  " +
        (score < 0 ? std::string("not in the vocabulary") : "score " + std::to_string(score)) +
        "  " + fill::SlotName(s);
    entries.push_back({score, word, {info, s.row + 1, s.col + 1, s.across ? Across : Down}});
  }
  if (entries.empty()) {
    st.Notice.text = "Shift+F2: no entry is written in full yet";
    return;
  }
  // Words outside the vocabulary have a negative score and come first; equal scores keep the order
  // of FindSlots. Scores 40, -1, 25, 25 are listed as -1, 25, 25, 40.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.score < b.score; });
  std::vector<std::string> words;
  std::vector<WindowNote> notes;
  for (Entry& e : entries) {
    words.push_back(e.word);
    notes.push_back(std::move(e.note));
  }
  ShowNotedList(g, st, words, std::move(notes), true);
}

void ShowViableWords(Globals& g, EditorState& st) {
  const fill::Grid grid = GridOf(g);
  const auto slots = fill::FindSlots(grid);
  // Looked up before the lists are read, so that a cursor on no usable slot costs no file access.
  const int slot = SlotAtCursor(g, st, slots);
  if (slot < 0) {
    st.Notice.text = "F12: no slot of 3 cells or more at the cursor";
    return;
  }
  fill::FillOptions opt = SteeredOptions(g);
  fill::WordIndex index;
  if (!IndexFor(g, st, grid, opt, false, index, "F12: ")) return;
  const fill::SuggestResult r = fill::Suggest(grid, index, opt, slot, kViableMax);
  if (r.words.empty()) {
    st.Notice.text = ("No viable word: " + r.reason).substr(0, 79);
    return;
  }
  std::vector<std::string> words;
  std::vector<WindowNote> notes;
  const std::string of = " of " + std::to_string(r.fitting) +
                         (r.complete ? "" : ", the best " + std::to_string(kViableMax));
  for (size_t i = 0; i < r.words.size(); ++i) {
    const fill::Suggestion& s = r.words[i];
    words.push_back(s.word);
    char choice[32];
    std::snprintf(choice, sizeof choice, "%.1f", s.choice);
    // Gives a line such as "score 60, choice 2.4  1 of 450, the best 200". The zeros name no frame
    // cell, since Enter here copies a word instead of moving the cursor.
    notes.push_back({"score " + std::to_string(s.score) + ", choice " + choice + "  " +
                         std::to_string(i + 1) + of,
                     0, 0, 0});
  }
  ShowNotedList(g, st, words, std::move(notes), false);
}

void BanWordAtCursor(Globals& g, EditorState& st) {
  // Copies again: a refused key leaves the cursor in place, and EmptySlot moves it once the ban is
  // written.
  int r = st.CursorRow, c = st.CursorCol;
  std::string word;
  ReadSlot(g, r, c, st.CursorDir, word);
  if (static_cast<int>(word.size()) < kMinSlot || word.find('.') != std::string::npos) {
    st.Notice.text = "Ctrl+N: the word at the cursor is not written in full";
    return;
  }
  // The word is saved before its cells are emptied, so a list that cannot be written leaves the
  // frame as it was.
  if (!AppendWord(NeverUsePath(), word)) {
    st.Notice.text = ("Ctrl+N: " + NeverUsePath().string() + " cannot be written").substr(0, 79);
    return;
  }
  const int spared = EmptySlot(g, st, word.size());
  st.Notice.text = spared == 0 ? word + " is on the never-use list: no fill places it again"
                               : word + " is on the never-use list; " + Spared(spared);
  // The min keeps resize from padding a shorter message with null characters up to 79.
  st.Notice.text.resize(std::min<size_t>(st.Notice.text.size(), 79));
}

void EmptyWordAtCursor(Globals& g, EditorState& st) {
  // No slot is longer than the frame, so this length sets no limit and the whole slot is emptied,
  // whether written in full or not.
  const int spared = EmptySlot(g, st, static_cast<size_t>(g.Frame.FrameSize));
  st.ClueNumber = 0;
  if (spared > 0) st.Notice.text = "Ctrl+D: " + Spared(spared);
}

}  // namespace gridel
