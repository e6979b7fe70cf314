#include "formats/Ipuz.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "console/Ascii.h"
#include "console/Cp437.h"
#include "formats/Enumeration.h"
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
    if (style.contains(key) && !(std::string(key) == "shapebg" && style[key] == "circle"))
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

// The JSON inside ipuz( and ) (a ";" may follow), or the bytes as they are.
std::string_view Unwrapped(std::string_view bytes) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t begin = bytes.find_first_not_of(kBlanks);
  if (begin == std::string_view::npos || bytes.substr(begin, 5) != "ipuz(") return bytes;
  size_t end = bytes.find_last_not_of(kBlanks);
  if (bytes[end] == ';') end = bytes.find_last_not_of(kBlanks, end - 1);
  if (end == std::string_view::npos || end <= begin + 5 || bytes[end] != ')') return bytes;
  return bytes.substr(begin + 5, end - begin - 5);
}

// The JSON of an ipuz file: a byte order mark is passed over, and the wrapper of the format's
// own examples, ipuz({...}), taken off.
Json ParseIpuz(std::string_view bytes) {
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  const std::string_view unwrapped = Unwrapped(bytes);
  Json doc;
  try {
    doc = Json::parse(unwrapped.begin(), unwrapped.end());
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
  return doc;
}

// The side of a square grid GRIDEL can hold.
int Side(const Json& doc) {
  if (!doc.contains("dimensions")) throw FormatError("the ipuz file has no \"dimensions\"");
  const int w = Dimension(doc, "width"), h = Dimension(doc, "height");
  const std::string size = std::to_string(w) + " x " + std::to_string(h);
  if (w != h) throw FormatError("the grid is " + size + "; GRIDEL frames are square");
  if (w > kMaxSide || w < kMinSide)
    throw FormatError("the grid is " + size + "; GRIDEL frames are " + std::to_string(kMinSide) +
                      " x " + std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) + " x " +
                      std::to_string(kMaxSide));
  return w;
}

// The clue numbers the file gives its cells, 0 where it gives none.
using Numbers = std::vector<std::vector<int>>;

struct CellRules {
  std::string block, empty;
};

// The number a cell of "puzzle" gives (0 for none), and whether it is a block.
int PuzzleCell(const Json& pc, const CellRules& rules, size_t r, size_t c, bool& isBlock) {
  if (pc.is_null())
    throw FormatError(Cell(r, c) + " is left out of the grid; GRIDEL frames are full squares");
  CheckStyle(pc, r, c);
  const Json& pv = pc.is_object() ? (pc.contains("cell") ? pc["cell"] : Json(0)) : pc;
  const std::string ptext = CellText(pv);
  isBlock = ptext == rules.block;
  if (isBlock || ptext == rules.empty || ptext == "0") return 0;
  if (ptext.empty() || ptext.find_first_not_of("0123456789") != std::string::npos ||
      ptext.size() > 5)
    throw FormatError(Cell(r, c) + " of \"puzzle\" holds " + Shown(pv) +
                      ", neither a clue number nor a block");
  return std::stoi(ptext);
}

// The letter of a cell of "solution", or kBlock; it must agree with "puzzle" on blocks.
char SolutionCell(const Json& sc, const CellRules& rules, size_t r, size_t c, bool isBlock) {
  const Json& sv = sc.is_object() ? (sc.contains("value") ? sc["value"] : Json()) : sc;
  if (sv.is_null()) {
    if (isBlock) return kBlock;
    throw FormatError(Cell(r, c) + " has no letter in \"solution\"");
  }
  const std::string stext = CellText(sv);
  if (stext == rules.block || stext == "#") {
    if (!isBlock)
      throw FormatError(Cell(r, c) + " is a block in \"solution\" but not in \"puzzle\"");
    return kBlock;
  }
  if (isBlock) throw FormatError(Cell(r, c) + " is a block in \"puzzle\" but not in \"solution\"");
  if (stext.size() != 1) {
    size_t pos = 0, count = 0;
    while (pos < stext.size() && DecodeUtf8(stext, pos)) ++count;
    throw FormatError(Cell(r, c) + " holds " + Shown(sv) +
                      (count > 1 ? ", more than one letter (a rebus);" : ";") +
                      " GRIDEL cells hold one letter A to Z");
  }
  const char ch = UpperAscii(stext[0]);
  if (ch < 'A' || ch > 'Z')
    throw FormatError(Cell(r, c) + " holds " + Shown(sv) + "; GRIDEL cells hold one letter A to Z");
  return ch;
}

// The solution grid into grid; the numbers "puzzle" gives returned.
Numbers ReadCells(const Json& doc, int side, std::vector<std::string>& grid) {
  const CellRules rules{doc.contains("block") ? CellText(doc["block"]) : "#",
                        doc.contains("empty") ? CellText(doc["empty"]) : "0"};
  const auto puzzleRows = Rows(doc, "puzzle", side, side);
  const auto solutionRows = Rows(doc, "solution", side, side);
  const size_t n = static_cast<size_t>(side);
  Numbers given(n, std::vector<int>(n, 0));
  for (size_t r = 0; r < n; ++r) {
    std::string row;
    for (size_t c = 0; c < n; ++c) {
      bool isBlock = false;
      given[r][c] = PuzzleCell((*puzzleRows[r])[c], rules, r, c, isBlock);
      row += SolutionCell((*solutionRows[r])[c], rules, r, c, isBlock);
    }
    grid.push_back(row);
  }
  return given;
}

// The cells of "puzzle" whose style is a circle, row and column from 1.
std::vector<std::pair<int, int>> ReadCircles(const Json& doc, int side) {
  std::vector<std::pair<int, int>> circles;
  const auto rows = Rows(doc, "puzzle", side, side);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < static_cast<size_t>(side); ++c) {
      const Json& cell = (*rows[r])[c];
      if (cell.is_object() && cell.contains("style") && cell["style"].is_object() &&
          cell["style"].value("shapebg", Json()) == "circle")
        circles.push_back({static_cast<int>(r) + 1, static_cast<int>(c) + 1});
    }
  return circles;
}

// The numbers the file gives must be GRIDEL's.
void CheckNumbers(const Numbers& given, const Numbered& n) {
  Numbers ours(given.size(), std::vector<int>(given.size(), 0));
  for (const auto* list : {&n.across, &n.down})
    for (const Slot& s : *list)
      ours[static_cast<size_t>(s.row - 1)][static_cast<size_t>(s.col - 1)] = s.number;
  for (size_t r = 0; r < given.size(); ++r)
    for (size_t c = 0; c < given.size(); ++c)
      if (given[r][c] != 0 && given[r][c] != ours[r][c])
        throw FormatError(Cell(r, c) + " is numbered " + std::to_string(given[r][c]) +
                          (ours[r][c] ? "; GRIDEL numbers it " + std::to_string(ours[r][c])
                                      : "; it starts no word"));
}

// A clue as the file gives it: its text (HTML taken off) and its word breaks.
struct GivenClue {
  std::string text, enumeration;
};

// Clues by number, one direction's.
using ClueList = std::map<int, GivenClue>;
struct ClueTexts {
  ClueList across, down;
};

// A clue's enumeration when it is one GRIDEL can show: word lengths and the marks between them.
std::string Enumeration(const Json& clue) {
  if (!clue.is_object() || !clue.contains("enumeration")) return "";
  const Json& e = clue["enumeration"];
  const std::string text = e.is_string()           ? e.get<std::string>()
                           : e.is_number_integer() ? std::to_string(e.get<long long>())
                                                   : "";
  return IsEnumeration(text) ? text : "";
}

// One clue of a list: [number, text], or an object with "number" and "clue".
std::pair<int, GivenClue> ReadClue(const Json& clue, const std::string& key,
                                   const std::string& dir) {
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
  return {number, {HtmlToText(text), Enumeration(clue)}};
}

ClueTexts ReadClues(const Json& doc) {
  ClueTexts texts;
  if (!doc.contains("clues")) return texts;
  const Json& clues = doc["clues"];
  if (!clues.is_object()) throw FormatError("\"clues\" is not an object of clue lists");
  for (const auto& [key, list] : clues.items()) {
    const std::string dir = key.substr(0, key.find(':'));
    const bool across = dir == "Across";
    if (!across && dir != "Down")
      throw FormatError("clue list \"" + key + "\": GRIDEL clues are Across or Down");
    if (!list.is_array()) throw FormatError("clue list \"" + key + "\" is not a list");
    for (const Json& clue : list) {
      auto [number, given] = ReadClue(clue, key, dir);
      if (!(across ? texts.across : texts.down).emplace(number, std::move(given)).second)
        throw FormatError(std::to_string(number) + " " + dir + " has two clues");
    }
  }
  return texts;
}

// Each word of the grid takes the clue of its number; a clue left over names no word.
void AttachClues(const std::vector<Slot>& slots, ClueList& found, std::vector<Clue>& out,
                 const char* dir) {
  for (const Slot& s : slots) {
    const auto it = found.find(s.number);
    if (it == found.end()) throw FormatError("no clue for " + SlotName(s));
    Clue c{s, it->second.text};
    // Word breaks that do not add up to the word's length are not its own.
    if (EnumerationLength(it->second.enumeration) == s.length)
      c.enumeration = it->second.enumeration;
    out.push_back(c);
    found.erase(it);
  }
  if (!found.empty())
    throw FormatError("clue " + std::to_string(found.begin()->first) + " " + dir +
                      ": the grid has no such word");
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
        const bool circled = std::find(p.circles.begin(), p.circles.end(),
                                       std::pair{static_cast<int>(r) + 1,
                                                 static_cast<int>(c) + 1}) != p.circles.end();
        if (circled)
          prow.push_back({{"cell", numbers[r][c]}, {"style", {{"shapebg", "circle"}}}});
        else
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
                     {"enumeration", WordBreaks(c)}});
    return out;
  };
  doc["clues"] = {{"Across", clues(p.across)}, {"Down", clues(p.down)}};
  return Layout(doc, 0) + "\n";
}

Puzzle ReadIpuz(std::string_view bytes) {
  const Json doc = ParseIpuz(bytes);
  const int side = Side(doc);
  if (!doc.contains("puzzle")) throw FormatError("the ipuz file has no \"puzzle\"");
  if (!doc.contains("solution"))
    throw FormatError("the ipuz file has no \"solution\"; GRIDEL frames hold the answers");
  Puzzle p;
  const Numbers given = ReadCells(doc, side, p.grid);
  p.circles = ReadCircles(doc, side);
  const Numbered n = NumberGrid(p.grid);
  CheckNumbers(given, n);
  ClueTexts texts = ReadClues(doc);
  AttachClues(n.across, texts.across, p.across, "Across");
  AttachClues(n.down, texts.down, p.down, "Down");
  p.title = TextField(doc, "title");
  p.author = TextField(doc, "author");
  p.copyright = TextField(doc, "copyright");
  p.notes = TextField(doc, "notes");
  return p;
}

}  // namespace gridel::formats
