#include "frame/SideFiles.h"

#include <cstdlib>

#include "console/Ascii.h"
#include "console/DosError.h"
#include "formats/Text.h"
#include "frame/ClueNumbers.h"
#include "frame/FrameFiles.h"
#include "frame/FrameModel.h"
#include "puzzle/ClueLines.h"
#include "puzzle/SideFile.h"
#include "shell/ErrorHandler.h"

namespace gridel {

namespace {

constexpr int kChannel = 2;

bool IsClueLine(const Globals& g, int k) {
  return static_cast<unsigned char>(g.Frame.Tables->ClueList[k][0]) > ' ';
}

// The clue text of a clue line: characters 5 on.
std::string LineText(const Globals& g, int k) {
  return RTrim(g.Frame.Tables->ClueList[k].substr(4));
}

int LineNumber(const Globals& g, int k) {
  return std::atoi(std::string(g.Frame.Tables->ClueList[k].substr(0, 4)).c_str());
}

// What a clue line holds of a whole text (code page 437).
std::string LineForm(const std::string& text) {
  return RTrim(text.substr(0, static_cast<size_t>(puzzle::kClueLineText)));
}

std::string ToCp437(const std::string& utf8) {
  bool lossy = false;
  return formats::Utf8ToCp437(utf8, lossy);
}

const puzzle::Slot* StartingAt(const std::vector<puzzle::Slot>& slots, int row, int col) {
  for (const puzzle::Slot& s : slots)
    if (s.row == row && s.col == col) return &s;
  return nullptr;
}

const puzzle::Slot* Numbered(const std::vector<puzzle::Slot>& slots, int number) {
  for (const puzzle::Slot& s : slots)
    if (s.number == number) return &s;
  return nullptr;
}

puzzle::Grid FrameGrid(const Globals& g) {
  std::vector<std::string> rows;
  for (int r = 1; r <= g.Frame.FrameSize; ++r) rows.push_back(FrameRowText(g, r, false));
  puzzle::Grid grid = puzzle::Grid::FromRows(rows);
  for (int r = 1; r <= g.Frame.FrameSize; ++r)
    for (int c = 1; c <= g.Frame.FrameSize; ++c) {
      if (g.Frame.CircledAt(r, c) && !IsBlock(g, r, c)) grid.SetCircled(r, c, true);
      if (g.Frame.PlacedByFill(r, c) && grid.IsLetter(r, c)) grid.SetFillPlaced(r, c, true);
    }
  return grid;
}

// Calls f(line, across) for each clue line of 1 to n.
template <class F>
void ForEachClueLine(const Globals& g, int n, F&& f) {
  bool across = true;
  for (int k = 1; k <= n; ++k) {
    if (!IsClueLine(g, k)) {
      if (k > 1) across = false;
      continue;
    }
    f(k, across);
  }
}

// Puts each clue on the line of its word (lines noted by NoteClueLines).
void PutClues(Globals& g, int n, const std::vector<puzzle::Clue>& clues) {
  FrameTables& t = *g.Frame.Tables;
  ForEachClueLine(g, n, [&](int k, bool across) {
    ClueNote& note = t.ClueNotes[static_cast<size_t>(k)];
    for (const puzzle::Clue& c : clues) {
      if (c.slot.across != across || c.slot.row != note.row || c.slot.col != note.col) continue;
      const std::string text = ToCp437(c.text);
      t.ClueList.Set(k, puzzle::ClueLinePrefix(LineNumber(g, k)).substr(0, 4) + LineForm(text));
      note.text = text;
      note.answer = c.answer;
    }
  });
}

bool Exists(Globals& g, const std::string& name) {
  try {
    const size_t colon = name.size() >= 2 && name[1] == ':' ? 2 : 0;
    for (const std::string& found : g.files.List(name))
      if (UpperAscii(found) == UpperAscii(name.substr(colon))) return true;
  } catch (const DosError&) {
  }
  return false;
}

std::string BaseName(const Globals& g) {
  std::string base = g.FileName;
  const std::string upper = UpperAscii(base);
  if (upper.size() > 4 && (upper.ends_with(".GRD") || upper.ends_with(".PUZ")))
    base.resize(base.size() - 4);
  return base;
}

// An edited frame takes the clue lines of its puzzle file when that has the frame's blocks.
void BringPuzzleClues(Globals& g) {
  const std::string name = g.DrivePrefix + BaseName(g) + ".PUZ";
  if (!Exists(g, name)) return;
  const int size = g.Frame.FrameSize;
  std::vector<std::string> rows, clues;
  const bool read = Attempt(g, [&] {
    rows.clear();
    clues.clear();
    g.files.Abandon(kChannel);
    g.files.Open(kChannel, name, OpenMode::Input);
    while (!g.files.AtEnd(kChannel)) {
      std::string line = g.files.ReadLine(kChannel);
      if (static_cast<int>(rows.size()) < size)
        rows.push_back(std::move(line));
      else if (static_cast<int>(clues.size()) < ClueLineLimit(g))
        clues.push_back(std::move(line));
    }
    g.files.Close(kChannel);
  });
  if (!read) {
    g.files.Abandon(kChannel);
    return;
  }
  if (static_cast<int>(rows.size()) != size) return;
  for (int r = 1; r <= size; ++r)
    for (int c = 1; c <= size; ++c) {
      const std::string& row = rows[static_cast<size_t>(r - 1)];
      const bool block =
          static_cast<size_t>(c) > row.size() || row[static_cast<size_t>(c - 1)] == '+';
      if (block != IsBlock(g, r, c)) return;
    }
  auto& list = g.Frame.Tables->ClueList;
  list.Clear();
  for (size_t i = 0; i < clues.size(); ++i) list.Set(static_cast<int>(i) + 1, clues[i]);
  NoteClueLines(g, ClueLineCount(g));
}

// The side file's text, or "" when there is none.
std::string ReadWhole(Globals& g, const std::string& name) {
  std::string bytes;
  const bool read = Attempt(g, [&] {
    bytes.clear();
    g.files.Abandon(kChannel);
    g.files.Open(kChannel, name, OpenMode::Input);
    while (!g.files.AtEnd(kChannel)) bytes += g.files.ReadLine(kChannel) + "\n";
    g.files.Close(kChannel);
  });
  if (!read) g.files.Abandon(kChannel);
  return bytes;
}

// Whether the puzzle holds what only a side file keeps: credits, circles, the fill's letters, a
// clue longer than its line, a clue written for another answer.
bool BeyondTheFiles(const puzzle::Puzzle& p) {
  if (!p.credits.Empty() || p.grid.AnyCircled() || p.grid.AnyFillPlaced() ||
      !puzzle::CheckClues(p).Clean())
    return true;
  for (const auto* list : {&p.across, &p.down})
    for (const puzzle::Clue& c : *list)
      if (ToCp437(c.text).size() > static_cast<size_t>(puzzle::kClueLineText)) return true;
  return false;
}

}  // namespace

std::vector<puzzle::Clue> FrameClues(const Globals& g, int n) {
  const puzzle::Numbering now = NumberFrame(g);
  const puzzle::Grid grid = FrameGrid(g);
  std::vector<puzzle::Clue> clues;
  ForEachClueLine(g, n, [&](int k, bool across) {
    const ClueNote& note = g.Frame.Tables->ClueNotes[static_cast<size_t>(k)];
    const auto& slots = across ? now.across : now.down;
    const puzzle::Slot* s =
        note.row ? StartingAt(slots, note.row, note.col) : Numbered(slots, LineNumber(g, k));
    puzzle::Clue c;
    c.slot = s ? *s
               : puzzle::Slot{LineNumber(g, k), note.row, note.col,
                              static_cast<int>(note.answer.size()), across};
    const std::string line = LineText(g, k);
    c.text =
        formats::Cp437ToText(!note.text.empty() && LineForm(note.text) == line ? note.text : line);
    c.answer = !note.answer.empty() ? note.answer : s ? puzzle::SlotCells(grid, *s) : "";
    clues.push_back(std::move(c));
  });
  return clues;
}

puzzle::Puzzle FramePuzzle(const Globals& g, int n) {
  puzzle::Puzzle p;
  p.grid = FrameGrid(g);
  p.credits = g.Frame.Credits;
  if (g.Frame.Tables)
    for (puzzle::Clue& c : FrameClues(g, n)) (c.slot.across ? p.across : p.down).push_back(c);
  return p;
}

puzzle::ClueCheck CheckFrameClues(const Globals& g, int n) {
  return puzzle::CheckClues(FramePuzzle(g, n));
}

void NoteClueLines(Globals& g, int n) {
  FrameTables& t = *g.Frame.Tables;
  const puzzle::Numbering now = NumberFrame(g);
  const puzzle::Grid grid = FrameGrid(g);
  for (ClueNote& note : t.ClueNotes) note = ClueNote{};
  ForEachClueLine(g, n, [&](int k, bool across) {
    const puzzle::Slot* s = Numbered(across ? now.across : now.down, LineNumber(g, k));
    if (s) t.ClueNotes[static_cast<size_t>(k)] = {"", puzzle::SlotCells(grid, *s), s->row, s->col};
  });
}

void RelayClues(Globals& g, int& n) {
  const std::vector<puzzle::Clue> clues = FrameClues(g, n);
  // The lines as they are, when each is already the line of its word in number order.
  const puzzle::Numbering now = NumberFrame(g);
  std::vector<puzzle::Slot> words = now.across;
  words.insert(words.end(), now.down.begin(), now.down.end());
  std::vector<int> lines;
  ForEachClueLine(g, n, [&](int k, bool) { lines.push_back(k); });
  bool same = clues.size() == words.size();
  for (size_t i = 0; same && i < clues.size(); ++i)
    same = clues[i].slot == words[i] && LineNumber(g, lines[i]) == words[i].number;
  if (same) return;
  FrameTables& t = *g.Frame.Tables;
  for (int k = 1; k <= TopNumber(g); ++k) {
    t.AcrossWords.Set(k, "");
    t.DownWords.Set(k, "");
  }
  NumberWords(g);
  t.ClueList.Clear();
  BuildClueLists(g, n);
  NoteClueLines(g, n);
  PutClues(g, n, clues);
}

void NoteAnswer(Globals& g, int line) {
  const puzzle::Numbering now = NumberFrame(g);
  const puzzle::Grid grid = FrameGrid(g);
  ClueNote& note = g.Frame.Tables->ClueNotes[static_cast<size_t>(line)];
  ForEachClueLine(g, line, [&](int k, bool across) {
    if (k != line) return;
    const auto& slots = across ? now.across : now.down;
    const puzzle::Slot* s =
        note.row ? StartingAt(slots, note.row, note.col) : Numbered(slots, LineNumber(g, k));
    if (s) note.answer = puzzle::SlotCells(grid, *s);
  });
}

std::vector<bool> StaleLines(const Globals& g, int n) {
  std::vector<bool> stale(decltype(FrameTables::ClueList)::kSize + 1, false);
  const std::vector<puzzle::Clue> clues = FrameClues(g, n);
  const puzzle::Grid grid = FrameGrid(g);
  const puzzle::Numbering now = NumberFrame(g);
  size_t i = 0;
  ForEachClueLine(g, n, [&](int k, bool across) {
    const puzzle::Clue& c = clues[i++];
    const puzzle::Slot* s = StartingAt(across ? now.across : now.down, c.slot.row, c.slot.col);
    stale[static_cast<size_t>(k)] = s && puzzle::SlotCells(grid, *s) != c.answer;
  });
  return stale;
}

std::string SideFileName(const Globals& g) {
  return g.DrivePrefix + BaseName(g) + std::string(puzzle::kSideFileExtension);
}

std::string SideFileBytes(Globals& g, int n) {
  const puzzle::Puzzle p = FramePuzzle(g, n);
  // A frame with nothing beyond its two files saves as it always did, with no side file (one
  // that is there already is kept in step).
  if (!Exists(g, SideFileName(g)) && !BeyondTheFiles(p)) return "";
  return puzzle::EncodeSideFile(p);
}

std::string ReadSideFile(Globals& g, bool puzzleMode) {
  if (g.Frame.FrameSize < kFrameSizeMin || !g.Frame.Tables) return "";
  if (!puzzleMode && ClueLineCount(g) == 0) BringPuzzleClues(g);
  const std::string name = SideFileName(g);
  if (!Exists(g, name)) return "";
  puzzle::Puzzle side;
  try {
    side = puzzle::DecodeSideFile(ReadWhole(g, name));
  } catch (const puzzle::SideFileError& e) {
    return name + " not read: " + e.what();
  }
  int n = ClueLineCount(g);
  if (puzzleMode) NoteClueLines(g, n);
  const puzzle::Puzzle base = FramePuzzle(g, n);
  const puzzle::Merged m = puzzle::MergeSideFile(
      base, side, [](const std::string& text) { return LineForm(ToCp437(text)); });
  g.Frame.Credits = m.puzzle.credits;
  for (int r = 1; r <= g.Frame.FrameSize; ++r)
    for (int c = 1; c <= g.Frame.FrameSize; ++c) {
      g.Frame.Circled[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] =
          m.puzzle.grid.Circled(r, c);
      g.Frame.PlacedByFill(r, c) = m.puzzle.grid.FillPlaced(r, c);
    }
  std::vector<puzzle::Clue> clues = m.puzzle.across;
  clues.insert(clues.end(), m.puzzle.down.begin(), m.puzzle.down.end());
  if (n == 0 && !clues.empty() && !puzzleMode) {
    NumberWords(g);
    BuildClueLists(g, n);
    NoteClueLines(g, n);
  }
  PutClues(g, n, clues);
  // A solver's letters are checked against nothing.
  if (puzzleMode)
    for (ClueNote& note : g.Frame.Tables->ClueNotes) note.answer.clear();
  if (m.gaveWay == 0) return "";
  return std::to_string(m.gaveWay) + (m.gaveWay == 1 ? " clue" : " clues") + " of " + name +
         " gave way to " + g.DrivePrefix + BaseName(g) + ".PUZ";
}

}  // namespace gridel
