#include "formats/Ipuz.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "console/Ascii.h"
#include "console/Cp437.h"
#include "formats/Text.h"

namespace gridel::formats {

namespace {

using Json = nlohmann::ordered_json;

const char* const kVersion = "http://ipuz.org/v2";
const char* const kKind = "http://ipuz.org/crossword#1";

std::string Cell(size_t r, size_t c) {
  return CellName(static_cast<int>(r) + 1, static_cast<int>(c) + 1);
}

// Whether a URI names ipuz.org's path that starts so; some writers spell it with https.
bool IpuzUri(const std::string& uri, const std::string& path) {
  for (const char* scheme : {"http://ipuz.org/", "https://ipuz.org/"})
    if (uri.rfind(scheme + path, 0) == 0) return true;
  return false;
}

// A cell's value for a message: a list or an object is not spelt out (it may be deep).
std::string Shown(const Json& v) {
  if (v.is_array()) return "a list";
  if (v.is_object()) return "an object";
  return v.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A value that must be a string of HTML, or absent.
std::string TextField(const Json& doc, const char* key) {
  if (!doc.contains(key) || doc[key].is_null()) return "";
  if (!doc[key].is_string()) throw FormatError(std::string("\"") + key + "\" is not text");
  return HtmlToText(doc[key].get<std::string>());
}

// A cell's value as a string, or the empty string for 0 and "0" ("empty" by default).
std::string CellText(const Json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  return "\x01";  // neither: never equal to a block, a number or a letter
}

int Dimension(const Json& doc, const char* key) {
  const Json& d = doc["dimensions"];
  if (!d.is_object() || !d.contains(key) || !d[key].is_number_integer())
    throw FormatError(std::string("\"dimensions\" lacks a whole-number \"") + key + "\"");
  const long long v = d[key].get<long long>();
  if (v < 1 || v > 1000)
    throw FormatError(std::string("\"dimensions\" ") + key + " is out of range");
  return static_cast<int>(v);
}

// The style keys that change a cell's shape or borders, which GRIDEL frames cannot show.
void CheckStyle(const Json& cell, size_t r, size_t c) {
  if (!cell.is_object() || !cell.contains("style")) return;
  const Json& style = cell["style"];
  if (style.is_string()) throw FormatError(Cell(r, c) + " has a named style GRIDEL cannot hold");
  if (!style.is_object()) return;
  for (const char* key : {"shapebg", "barred", "divided", "mark", "imagebg", "image", "dot"})
    if (style.contains(key))
      throw FormatError(Cell(r, c) + " has a \"" + key +
                        "\" style; GRIDEL cells are letters or blocks");
}

std::vector<const Json*> Rows(const Json& doc, const char* key, int w, int h) {
  const Json& rows = doc[key];
  if (!rows.is_array() || rows.size() != static_cast<size_t>(h))
    throw FormatError(std::string("\"") + key + "\" does not have " + std::to_string(h) + " rows");
  std::vector<const Json*> out;
  for (size_t r = 0; r < rows.size(); ++r) {
    if (!rows[r].is_array() || rows[r].size() != static_cast<size_t>(w))
      throw FormatError(std::string("\"") + key + "\" row " + std::to_string(r + 1) +
                        " does not have " + std::to_string(w) + " cells");
    out.push_back(&rows[r]);
  }
  return out;
}

// A clue's number: a whole number, or a string holding one.
int ClueNumber(const Json& v, const std::string& where) {
  if (v.is_number_integer())
    return static_cast<int>(std::clamp<long long>(v.get<long long>(), -1, 100000));
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    if (!s.empty() && s.size() < 6 && s.find_first_not_of("0123456789") == std::string::npos)
      return std::stoi(s);
  }
  throw FormatError(where + ": a clue without a plain number (GRIDEL clues have one each)");
}

// JSON laid out for a reader: a grid row or a clue on each line.
std::string Layout(const Json& v, int depth) {
  const std::string indent(static_cast<size_t>(depth) * 2, ' '), inner = indent + "  ";
  if (v.is_object() && !v.empty()) {
    std::string out = "{\n";
    size_t i = 0;
    for (const auto& [key, value] : v.items()) {
      out += inner + Json(key).dump() + ": " + Layout(value, depth + 1);
      out += ++i < v.size() ? ",\n" : "\n";
    }
    return out + indent + "}";
  }
  const bool rows = v.is_array() && !v.empty() && (v[0].is_array() || v[0].is_object());
  if (rows) {
    std::string out = "[\n";
    for (size_t i = 0; i < v.size(); ++i)
      out += inner + v[i].dump(-1, ' ', false, Json::error_handler_t::replace) +
             (i + 1 < v.size() ? ",\n" : "\n");
    return out + indent + "]";
  }
  return v.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string WriteIpuz(const Puzzle& p) {
  const Numbered n = NumberGrid(p.grid);
  const int h = p.Side(), w = h == 0 ? 0 : static_cast<int>(p.grid[0].size());
  std::vector<std::vector<int>> numbers(static_cast<size_t>(h),
                                        std::vector<int>(static_cast<size_t>(w), 0));
  for (const auto* list : {&n.across, &n.down})
    for (const Slot& s : *list)
      numbers[static_cast<size_t>(s.row - 1)][static_cast<size_t>(s.col - 1)] = s.number;

  Json doc;
  doc["version"] = kVersion;
  doc["kind"] = Json::array({kKind});
  for (const auto& [key, value] : {std::pair{"title", &p.title},
                                   {"author", &p.author},
                                   {"copyright", &p.copyright},
                                   {"notes", &p.notes}})
    if (!value->empty()) doc[key] = HtmlEscape(*value);
  doc["dimensions"] = {{"width", w}, {"height", h}};
  Json puzzle = Json::array(), solution = Json::array();
  for (size_t r = 0; r < p.grid.size(); ++r) {
    Json prow = Json::array(), srow = Json::array();
    for (size_t c = 0; c < p.grid[r].size(); ++c) {
      const char ch = p.grid[r][c];
      if (ch == kBlock) {
        prow.push_back("#");
        srow.push_back("#");
      } else {
        prow.push_back(numbers[r][c]);
        srow.push_back(std::string(1, ch));
      }
    }
    puzzle.push_back(prow);
    solution.push_back(srow);
  }
  doc["puzzle"] = puzzle;
  doc["solution"] = solution;
  auto clues = [](const std::vector<Clue>& list) {
    Json out = Json::array();
    for (const Clue& c : list)
      out.push_back({{"number", c.slot.number},
                     {"clue", HtmlEscape(c.text)},
                     {"enumeration", std::to_string(c.slot.length)}});
    return out;
  };
  doc["clues"] = {{"Across", clues(p.across)}, {"Down", clues(p.down)}};
  return Layout(doc, 0) + "\n";
}

Puzzle ReadIpuz(std::string_view bytes) {
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  Json doc;
  try {
    doc = Json::parse(bytes.begin(), bytes.end());
  } catch (const Json::exception& e) {
    throw FormatError(std::string("not valid JSON: ") + e.what());
  }
  if (!doc.is_object()) throw FormatError("not an ipuz file: the JSON is not an object");
  if (!doc.contains("version") || !doc["version"].is_string() ||
      !IpuzUri(doc["version"].get<std::string>(), "v"))
    throw FormatError("not an ipuz file: no \"version\" of http://ipuz.org/");
  bool crossword = false;
  if (doc.contains("kind") && doc["kind"].is_array())
    for (const Json& k : doc["kind"])
      if (k.is_string() && IpuzUri(k.get<std::string>(), "crossword")) crossword = true;
  if (!crossword)
    throw FormatError("not an ipuz crossword: \"kind\" lacks http://ipuz.org/crossword");
  if (!doc.contains("dimensions")) throw FormatError("the ipuz file has no \"dimensions\"");
  const int w = Dimension(doc, "width"), h = Dimension(doc, "height");
  if (w != h)
    throw FormatError("the grid is " + std::to_string(w) + " x " + std::to_string(h) +
                      "; GRIDEL frames are square");
  if (w > kMaxSide || w < kMinSide)
    throw FormatError("the grid is " + std::to_string(w) + " x " + std::to_string(h) +
                      "; GRIDEL frames are " + std::to_string(kMinSide) + " x " +
                      std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) + " x " +
                      std::to_string(kMaxSide));
  if (!doc.contains("puzzle")) throw FormatError("the ipuz file has no \"puzzle\"");
  if (!doc.contains("solution"))
    throw FormatError("the ipuz file has no \"solution\"; GRIDEL frames hold the answers");
  const std::string block = doc.contains("block") ? CellText(doc["block"]) : "#";
  const std::string empty = doc.contains("empty") ? CellText(doc["empty"]) : "0";

  const auto puzzleRows = Rows(doc, "puzzle", w, h);
  const auto solutionRows = Rows(doc, "solution", w, h);
  Puzzle p;
  std::vector<std::vector<int>> given(static_cast<size_t>(h),
                                      std::vector<int>(static_cast<size_t>(w), 0));
  for (size_t r = 0; r < static_cast<size_t>(h); ++r) {
    std::string row;
    for (size_t c = 0; c < static_cast<size_t>(w); ++c) {
      const Json& pc = (*puzzleRows[r])[c];
      if (pc.is_null())
        throw FormatError(Cell(r, c) + " is left out of the grid; GRIDEL frames are full squares");
      CheckStyle(pc, r, c);
      const Json& pv = pc.is_object() ? (pc.contains("cell") ? pc["cell"] : Json(0)) : pc;
      const std::string ptext = CellText(pv);
      const bool isBlock = ptext == block;
      if (!isBlock && ptext != empty && ptext != "0") {
        if (ptext.empty() || ptext.find_first_not_of("0123456789") != std::string::npos ||
            ptext.size() > 5)
          throw FormatError(Cell(r, c) + " of \"puzzle\" holds " + Shown(pv) +
                            ", neither a clue number nor a block");
        given[r][c] = std::stoi(ptext);
      }
      const Json& sc = (*solutionRows[r])[c];
      const Json& sv = sc.is_object() ? (sc.contains("value") ? sc["value"] : Json()) : sc;
      if (sv.is_null()) {
        if (isBlock) {
          row += kBlock;
          continue;
        }
        throw FormatError(Cell(r, c) + " has no letter in \"solution\"");
      }
      const std::string stext = CellText(sv);
      if (stext == block || stext == "#") {
        if (!isBlock)
          throw FormatError(Cell(r, c) + " is a block in \"solution\" but not in \"puzzle\"");
        row += kBlock;
        continue;
      }
      if (isBlock)
        throw FormatError(Cell(r, c) + " is a block in \"puzzle\" but not in \"solution\"");
      if (stext.size() != 1) {
        size_t pos = 0, count = 0;
        while (pos < stext.size() && DecodeUtf8(stext, pos)) ++count;
        throw FormatError(Cell(r, c) + " holds " + Shown(sv) +
                          (count > 1 ? ", more than one letter (a rebus);" : ";") +
                          " GRIDEL cells hold one letter A to Z");
      }
      const char ch = UpperAscii(stext[0]);
      if (ch < 'A' || ch > 'Z')
        throw FormatError(Cell(r, c) + " holds " + Shown(sv) +
                          "; GRIDEL cells hold one letter A to Z");
      row += ch;
    }
    p.grid.push_back(row);
  }
  const Numbered n = NumberGrid(p.grid);
  std::vector<std::vector<int>> ours(static_cast<size_t>(h),
                                     std::vector<int>(static_cast<size_t>(w), 0));
  for (const auto* list : {&n.across, &n.down})
    for (const Slot& s : *list)
      ours[static_cast<size_t>(s.row - 1)][static_cast<size_t>(s.col - 1)] = s.number;
  for (size_t r = 0; r < static_cast<size_t>(h); ++r)
    for (size_t c = 0; c < static_cast<size_t>(w); ++c)
      if (given[r][c] != 0 && given[r][c] != ours[r][c])
        throw FormatError(Cell(r, c) + " is numbered " + std::to_string(given[r][c]) +
                          (ours[r][c] ? "; GRIDEL numbers it " + std::to_string(ours[r][c])
                                      : "; it starts no word"));

  // Clues by direction and number.
  std::map<int, std::string> texts[2];
  if (doc.contains("clues")) {
    const Json& clues = doc["clues"];
    if (!clues.is_object()) throw FormatError("\"clues\" is not an object of clue lists");
    for (const auto& [key, list] : clues.items()) {
      const std::string dir = key.substr(0, key.find(':'));
      const bool across = dir == "Across";
      if (!across && dir != "Down")
        throw FormatError("clue list \"" + key + "\": GRIDEL clues are Across or Down");
      if (!list.is_array()) throw FormatError("clue list \"" + key + "\" is not a list");
      for (const Json& clue : list) {
        const std::string where = "a clue of \"" + key + "\"";
        int number = 0;
        std::string text;
        if (clue.is_array() && clue.size() >= 2 && clue[1].is_string()) {
          number = ClueNumber(clue[0], where);
          text = clue[1].get<std::string>();
        } else if (clue.is_object() && clue.contains("number")) {
          number = ClueNumber(clue["number"], where);
          if (clue.contains("clue") && clue["clue"].is_string())
            text = clue["clue"].get<std::string>();
          else if (clue.contains("clue") && !clue["clue"].is_null())
            throw FormatError(std::to_string(number) + " " + dir + ": the clue is not text");
        } else {
          throw FormatError(where + ": a clue without a plain number (GRIDEL clues have one each)");
        }
        if (!texts[across ? 0 : 1].emplace(number, HtmlToText(text)).second)
          throw FormatError(std::to_string(number) + " " + dir + " has two clues");
      }
    }
  }
  auto attach = [&](const std::vector<Slot>& slots, std::map<int, std::string>& found,
                    std::vector<Clue>& out, const char* dir) {
    for (const Slot& s : slots) {
      const auto it = found.find(s.number);
      if (it == found.end()) throw FormatError("no clue for " + SlotName(s));
      out.push_back({s, it->second});
      found.erase(it);
    }
    if (!found.empty())
      throw FormatError("clue " + std::to_string(found.begin()->first) + " " + dir +
                        ": the grid has no such word");
  };
  attach(n.across, texts[0], p.across, "Across");
  attach(n.down, texts[1], p.down, "Down");
  p.title = TextField(doc, "title");
  p.author = TextField(doc, "author");
  p.copyright = TextField(doc, "copyright");
  p.notes = TextField(doc, "notes");
  return p;
}

}  // namespace gridel::formats
