#include "puzzle/SideFile.h"

#include <nlohmann/json.hpp>

namespace gridel::puzzle {

namespace {

using nlohmann::json;

constexpr int kVersion = 1;

json ClueJson(const Clue& c) {
  return {{"number", c.slot.number}, {"direction", c.slot.across ? "across" : "down"},
          {"row", c.slot.row},       {"col", c.slot.col},
          {"text", c.text},          {"answer", c.answer}};
}

const json& Field(const json& doc, const char* name, json::value_t type) {
  static const json kNull;
  const auto it = doc.find(name);
  if (it == doc.end()) return kNull;
  const bool numberWanted = type == json::value_t::number_integer;
  if (numberWanted ? !it->is_number_integer() : it->type() != type)
    throw SideFileError(std::string("\"") + name + "\" is not " +
                        (numberWanted                    ? "a whole number"
                         : type == json::value_t::string ? "a string"
                         : type == json::value_t::array  ? "a list"
                                                         : "an object"));
  return *it;
}

std::string Text(const json& doc, const char* name) {
  const json& f = Field(doc, name, json::value_t::string);
  return f.is_null() ? std::string() : f.get<std::string>();
}

int Number(const json& doc, const char* name) {
  const json& f = Field(doc, name, json::value_t::number_integer);
  if (f.is_null()) throw SideFileError(std::string("a clue has no \"") + name + "\"");
  return f.get<int>();
}

Grid ReadRows(const json& doc) {
  const json& rows = Field(doc, "rows", json::value_t::array);
  std::vector<std::string> texts;
  for (const json& row : rows) {
    if (!row.is_string()) throw SideFileError("a row of \"rows\" is not a string");
    texts.push_back(row.get<std::string>());
  }
  if (texts.empty() || static_cast<int>(texts.size()) > kMaxSide)
    throw SideFileError("\"rows\" holds " + std::to_string(texts.size()) + " rows");
  for (const std::string& t : texts)
    if (t.size() != texts.size()) throw SideFileError("the rows of \"rows\" are not a square");
  return Grid::FromRows(texts);
}

// A list of [row, column] cells, each inside the grid: what "circles" and "filled" hold.
template <class Mark>
void ReadCells(const json& doc, const char* name, const char* what, Grid& g, Mark mark) {
  for (const json& cell : Field(doc, name, json::value_t::array)) {
    if (!cell.is_array() || cell.size() != 2 || !cell[0].is_number_integer() ||
        !cell[1].is_number_integer())
      throw SideFileError(std::string("a ") + what + " is not [row, column]");
    const int r = cell[0].get<int>(), c = cell[1].get<int>();
    if (!g.Inside(r, c))
      throw SideFileError(std::string("the ") + what + " [" + std::to_string(r) + ", " +
                          std::to_string(c) + "] lies outside the grid");
    mark(r, c);
  }
}

// The circled cells and the letters the fill placed.
void ReadMarks(const json& doc, Grid& g) {
  ReadCells(doc, "circles", "circle", g, [&](int r, int c) { g.SetCircled(r, c, true); });
  ReadCells(doc, "filled", "filled cell", g, [&](int r, int c) { g.SetFillPlaced(r, c, true); });
}

void ReadClues(const json& doc, Puzzle& p) {
  for (const json& c : Field(doc, "clues", json::value_t::array)) {
    if (!c.is_object()) throw SideFileError("a clue is not an object");
    Clue clue;
    clue.slot.number = Number(c, "number");
    clue.slot.row = Number(c, "row");
    clue.slot.col = Number(c, "col");
    const std::string d = Text(c, "direction");
    if (d != "across" && d != "down")
      throw SideFileError("clue " + std::to_string(clue.slot.number) + " has the direction \"" + d +
                          "\"");
    clue.slot.across = d == "across";
    clue.text = Text(c, "text");
    if (clue.text.size() > static_cast<size_t>(4 * kClueTextMax))
      throw SideFileError("the clue " + NameOf(clue.slot) + " is too long");
    clue.answer = Text(c, "answer");
    clue.slot.length = static_cast<int>(clue.answer.size());
    (clue.slot.across ? p.across : p.down).push_back(std::move(clue));
  }
}

}  // namespace

std::string EncodeSideFile(const Puzzle& p) {
  json circles = json::array(), filled = json::array();
  for (int r = 1; r <= p.grid.Rows(); ++r)
    for (int c = 1; c <= p.grid.Cols(); ++c) {
      if (p.grid.Circled(r, c)) circles.push_back({r, c});
      if (p.grid.FillPlaced(r, c)) filled.push_back({r, c});
    }
  json clues = json::array();
  for (const auto* list : {&p.across, &p.down})
    for (const Clue& c : *list) clues.push_back(ClueJson(c));
  json doc = {{"gridel", kVersion},
              {"rows", p.grid.RowTexts()},
              {"title", p.credits.title},
              {"author", p.credits.author},
              {"copyright", p.credits.copyright},
              {"notes", p.credits.notes},
              {"circles", circles},
              {"clues", clues}};
  // Side files of frames never filled stay as they were.
  if (!filled.empty()) doc["filled"] = filled;
  // Text that is not UTF-8 is replaced, never refused: the side file must always be written.
  return doc.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}

Puzzle DecodeSideFile(std::string_view bytes) {
  json doc;
  try {
    doc = json::parse(bytes);
  } catch (const json::exception& e) {
    throw SideFileError(std::string("not JSON: ") + e.what());
  }
  if (!doc.is_object()) throw SideFileError("not a JSON object");
  const json& version = Field(doc, "gridel", json::value_t::number_integer);
  if (version.is_null() || version.get<int>() != kVersion)
    throw SideFileError("not a GRIDEL side file of version " + std::to_string(kVersion));
  Puzzle p;
  p.grid = ReadRows(doc);
  p.credits = {Text(doc, "title"), Text(doc, "author"), Text(doc, "copyright"), Text(doc, "notes")};
  ReadMarks(doc, p.grid);
  ReadClues(doc, p);
  return p;
}

bool SameBlocks(const Grid& a, const Grid& b) {
  if (a.Rows() != b.Rows() || a.Cols() != b.Cols()) return false;
  for (int r = 1; r <= a.Rows(); ++r)
    for (int c = 1; c <= a.Cols(); ++c)
      if ((a.At(r, c) == kBlock) != (b.At(r, c) == kBlock)) return false;
  return true;
}

Merged MergeSideFile(const Puzzle& base, const Puzzle& side, const PuzzleFileForm& form) {
  Merged m;
  m.puzzle = base;
  Puzzle& p = m.puzzle;
  p.credits = side.credits;
  for (int r = 1; r <= std::min(p.grid.Rows(), side.grid.Rows()); ++r)
    for (int c = 1; c <= std::min(p.grid.Cols(), side.grid.Cols()); ++c) {
      if (side.grid.Circled(r, c) && p.grid.At(r, c) != kBlock) p.grid.SetCircled(r, c, true);
      // A letter changed since the fill placed it is the setter's.
      if (side.grid.FillPlaced(r, c) && p.grid.IsLetter(r, c) &&
          p.grid.At(r, c) == side.grid.At(r, c))
        p.grid.SetFillPlaced(r, c, true);
    }
  if (base.across.empty() && base.down.empty()) {
    if (SameBlocks(base.grid, side.grid)) {
      const Puzzle placed = Renumbered(
          p.grid,
          [&] {
            std::vector<Clue> all = side.across;
            all.insert(all.end(), side.down.begin(), side.down.end());
            return all;
          }(),
          p.credits);
      p.across = placed.across;
      p.down = placed.down;
    }
    return m;
  }
  auto take = [&](std::vector<Clue>& clues, const std::vector<Clue>& from) {
    for (Clue& clue : clues) {
      const Clue* match = nullptr;
      for (const Clue& s : from)
        if (s.slot.row == clue.slot.row && s.slot.col == clue.slot.col) match = &s;
      if (match && form(match->text) == form(clue.text)) {
        clue.text = match->text;
        clue.answer = match->answer;
      } else if (match) {
        ++m.gaveWay;
      }
    }
  };
  take(p.across, side.across);
  take(p.down, side.down);
  return m;
}

}  // namespace gridel::puzzle
