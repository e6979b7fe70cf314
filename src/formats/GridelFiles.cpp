#include "formats/GridelFiles.h"

#include "console/Ascii.h"
#include "console/TextLines.h"
#include "formats/Text.h"
#include "puzzle/ClueLines.h"

namespace gridel::formats {

namespace {

// The clue list's heading lines as the clue editor writes them, trailing blanks removed.
const std::string kAcrossHeading = "     ACROSS";
const std::string kDownHeading = "      DOWN";
// Lines the frame program's clue list holds: 128 on frames up to 15 x 15, 512 on larger ones.
size_t ClueListLines(size_t side) {
  return side <= 15 ? 128 : 512;
}

// The lines as strings, for the checks that quote them.
std::vector<std::string> LineStrings(std::string_view bytes) {
  std::vector<std::string> lines;
  for (const Line& line : LinesOf(bytes)) lines.emplace_back(line.text);
  return lines;
}

std::string Quoted(const std::string& cp437) {
  return "\"" + Cp437ToText(cp437) + "\"";
}

std::string LineName(const std::string& file, size_t index) {
  return file + " line " + std::to_string(index + 1);
}

std::vector<std::string> ReadRows(const std::vector<std::string>& lines, const std::string& name,
                                  bool frameFile) {
  if (lines.empty() || lines[0].empty()) throw FormatError(name + " is empty");
  const size_t side = lines[0].size();
  if (side < static_cast<size_t>(kMinSide) || side > static_cast<size_t>(kMaxSide))
    throw FormatError(name + " line 1: a frame row of " + std::to_string(side) +
                      " cells; frames are " + std::to_string(kMinSide) + " to " +
                      std::to_string(kMaxSide) + " cells wide");
  if (lines.size() < side)
    throw FormatError(name + " ends after " + std::to_string(lines.size()) + " of its " +
                      std::to_string(side) + " frame rows");
  std::vector<std::string> rows(lines.begin(), lines.begin() + static_cast<long>(side));
  for (size_t r = 0; r < side; ++r) {
    std::string& row = rows[r];
    if (row.size() != side)
      throw FormatError(LineName(name, r) + ": a frame row of " + std::to_string(row.size()) +
                        " cells, not " + std::to_string(side));
    for (size_t c = 0; c < side; ++c) {
      char& ch = row[c];
      const std::string cell =
          name + " " + CellName(static_cast<int>(r) + 1, static_cast<int>(c) + 1);
      ch = UpperAscii(ch);
      if (ch == kBlock || (ch >= 'A' && ch <= 'Z')) continue;
      if (ch == ' ' || ch == '.') {
        if (frameFile) throw FormatError(cell + " is open: the frame is not complete");
        continue;
      }
      throw FormatError(cell + " holds " + Quoted(std::string(1, ch)) +
                        ", neither a letter nor a block");
    }
  }
  return rows;
}

}  // namespace

Puzzle ReadGridel(std::string_view grd, std::string_view puz, const std::string& grdName,
                  const std::string& puzName) {
  Puzzle p;
  const std::vector<std::string> grdLines = LineStrings(grd);
  p.grid = ReadRows(grdLines, grdName, true);
  const size_t side = p.grid.size();

  const std::vector<std::string> lines = LineStrings(puz);
  const std::vector<std::string> blank = ReadRows(lines, puzName, false);
  if (blank.size() != side)
    throw FormatError(puzName + " holds a frame of " + std::to_string(blank.size()) + " x " +
                      std::to_string(blank.size()) + " cells, " + grdName + " one of " +
                      std::to_string(side) + " x " + std::to_string(side));
  for (size_t r = 0; r < side; ++r)
    for (size_t c = 0; c < side; ++c)
      if ((blank[r][c] == kBlock) != (p.grid[r][c] == kBlock))
        throw FormatError(
            puzName + " " + CellName(static_cast<int>(r) + 1, static_cast<int>(c) + 1) +
            (p.grid[r][c] == kBlock ? " is open, a block in " : " is a block, open in ") + grdName);

  const Numbered numbered = NumberGrid(p.grid);
  size_t at = side;
  auto expectHeading = [&](const std::string& heading, const std::string& what) {
    if (at >= lines.size())
      throw FormatError(puzName + " has no clue list: it ends before the " + what + " heading");
    if (lines[at] != heading)
      throw FormatError(LineName(puzName, at) + ": the " + what + " heading expected, found " +
                        Quoted(lines[at]));
    ++at;
  };
  auto readClues = [&](const std::vector<Slot>& slots, std::vector<Clue>& clues) {
    for (const Slot& s : slots) {
      if (at >= lines.size())
        throw FormatError(puzName + " ends before the clue of " + SlotName(s));
      const std::string& line = lines[at];
      const std::string number = std::to_string(s.number);
      const std::string prefix = puzzle::ClueLinePrefix(s.number).substr(0, 4);
      if (line != number && line.compare(0, 4, prefix) != 0)
        throw FormatError(LineName(puzName, at) + ": the clue of " + SlotName(s) +
                          " expected, found " + Quoted(line));
      clues.push_back({s, Cp437ToText(RightTrimmed(line.size() > 4 ? line.substr(4) : ""))});
      ++at;
    }
  };
  expectHeading(kAcrossHeading, "ACROSS");
  readClues(numbered.across, p.across);
  expectHeading(kDownHeading, "DOWN");
  readClues(numbered.down, p.down);
  for (; at < lines.size(); ++at)
    if (!lines[at].empty())
      throw FormatError(LineName(puzName, at) +
                        ": a clue line after the last word of the grid: " + Quoted(lines[at]));
  return p;
}

void CheckGridelGrid(const std::vector<std::string>& grid) {
  const size_t side = grid.size();
  for (size_t r = 0; r < side; ++r) {
    if (grid[r].size() != side)
      throw FormatError("the grid is " + std::to_string(grid[r].size()) + " cells wide and " +
                        std::to_string(side) + " high; GRIDEL frames are square");
  }
  if (side < static_cast<size_t>(kMinSide) || side > static_cast<size_t>(kMaxSide))
    throw FormatError("the grid is " + std::to_string(side) + " x " + std::to_string(side) +
                      "; GRIDEL frames are " + std::to_string(kMinSide) + " x " +
                      std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) + " x " +
                      std::to_string(kMaxSide));
  for (size_t r = 0; r < side; ++r)
    for (size_t c = 0; c < side; ++c) {
      const char ch = grid[r][c];
      if (ch != kBlock && (ch < 'A' || ch > 'Z'))
        throw FormatError(CellName(static_cast<int>(r) + 1, static_cast<int>(c) + 1) +
                          " holds a character other than a letter A to Z");
    }
}

GridelFiles WriteGridel(const Puzzle& p, std::vector<std::string>& warnings) {
  CheckGridelGrid(p.grid);
  const Numbered n = NumberGrid(p.grid);
  auto sameSlots = [](const std::vector<Slot>& slots, const std::vector<Clue>& clues) {
    if (slots.size() != clues.size()) return false;
    for (size_t i = 0; i < slots.size(); ++i)
      if (slots[i].number != clues[i].slot.number) return false;
    return true;
  };
  if (!sameSlots(n.across, p.across) || !sameSlots(n.down, p.down))
    throw FormatError("the clues do not match the words of the grid");
  // The frame program takes a clue list that ends before its fifth line for no clues at all.
  if (n.across.size() + n.down.size() < 3)
    throw FormatError("the grid has fewer than three words; a GRIDEL clue list needs three");
  const size_t lines = ClueListLines(p.grid.size());
  if (2 + n.across.size() + n.down.size() > lines)
    throw FormatError("the grid has " + std::to_string(n.across.size() + n.down.size()) +
                      " words; a GRIDEL clue list holds " + std::to_string(lines - 2));

  GridelFiles f;
  for (const std::string& row : p.grid) {
    f.grd += row + "\r\n";
    std::string blank = row;
    for (char& ch : blank)
      if (ch != kBlock) ch = ' ';
    f.puz += blank + "\r\n";
  }
  auto clueLines = [&](const std::vector<Clue>& clues) {
    for (const Clue& clue : clues) {
      bool lossy = false;
      std::string text = RightTrimmed(Utf8ToCp437(clue.text, lossy));
      if (lossy)
        warnings.push_back("clue " + SlotName(clue.slot) +
                           ": characters code page 437 lacks written as \"?\"");
      if (text.size() > static_cast<size_t>(puzzle::kClueLineText)) {
        text = RightTrimmed(text.substr(0, puzzle::kClueLineText));
        // The side file written with the pair keeps the whole text.
        warnings.push_back("clue " + SlotName(clue.slot) + " has its first " +
                           std::to_string(puzzle::kClueLineText) +
                           " characters in the puzzle file, the whole clue in the side file: \"" +
                           Cp437ToText(text) + "\"");
      }
      f.puz += RightTrimmed(puzzle::ClueLinePrefix(clue.slot.number).substr(0, 4) + text) + "\r\n";
    }
  };
  f.puz += kAcrossHeading + "\r\n";
  clueLines(p.across);
  f.puz += kDownHeading + "\r\n";
  clueLines(p.down);
  return f;
}

}  // namespace gridel::formats
