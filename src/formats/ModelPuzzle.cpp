#include "formats/ModelPuzzle.h"

#include "formats/Text.h"
#include "puzzle/ClueLines.h"
#include "puzzle/SideFile.h"

namespace gridel::formats {

puzzle::Puzzle ToModel(const Puzzle& p) {
  puzzle::Puzzle m;
  m.grid = puzzle::Grid::FromRows(p.grid);
  for (const auto& [r, c] : p.circles)
    if (m.grid.Inside(r, c)) m.grid.SetCircled(r, c, true);
  m.credits = {p.title, p.author, p.copyright, p.notes};
  for (const auto* list : {&p.across, &p.down})
    for (const Clue& c : *list)
      (c.slot.across ? m.across : m.down).push_back({c.slot, c.text, Answer(p.grid, c.slot)});
  return m;
}

std::string PuzzleLineForm(const std::string& text) {
  bool lossy = false;
  std::string line = Utf8ToCp437(text, lossy);
  if (line.size() > static_cast<size_t>(puzzle::kClueLineText))
    line.resize(static_cast<size_t>(puzzle::kClueLineText));
  return Cp437ToText(RightTrimmed(line));
}

int TakeSideFile(Puzzle& p, const puzzle::Puzzle& side, puzzle::ClueCheck& check) {
  const puzzle::Merged m = puzzle::MergeSideFile(ToModel(p), side, PuzzleLineForm);
  if (!m.puzzle.credits.title.empty()) p.title = m.puzzle.credits.title;
  if (!m.puzzle.credits.author.empty()) p.author = m.puzzle.credits.author;
  if (!m.puzzle.credits.copyright.empty()) p.copyright = m.puzzle.credits.copyright;
  if (!m.puzzle.credits.notes.empty()) p.notes = m.puzzle.credits.notes;
  p.circles.clear();
  for (int r = 1; r <= m.puzzle.grid.Rows(); ++r)
    for (int c = 1; c <= m.puzzle.grid.Cols(); ++c)
      if (m.puzzle.grid.Circled(r, c)) p.circles.push_back({r, c});
  auto texts = [](std::vector<Clue>& clues, const std::vector<puzzle::Clue>& from) {
    for (size_t i = 0; i < clues.size() && i < from.size(); ++i) clues[i].text = from[i].text;
  };
  texts(p.across, m.puzzle.across);
  texts(p.down, m.puzzle.down);
  check = puzzle::CheckClues(m.puzzle);
  return m.gaveWay;
}

std::string SideFileFor(const Puzzle& p) {
  const puzzle::Puzzle m = ToModel(p);
  bool needed = !m.credits.Empty() || m.grid.AnyCircled();
  for (const auto* list : {&m.across, &m.down})
    for (const puzzle::Clue& c : *list)
      needed = needed || PuzzleLineForm(c.text) != RightTrimmed(c.text);
  return needed ? puzzle::EncodeSideFile(m) : "";
}

}  // namespace gridel::formats
