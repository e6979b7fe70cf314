#include "formats/AcrossLite.h"

#include <array>

#include "console/Ascii.h"
#include "formats/Text.h"

namespace gridel::formats {

namespace {

constexpr std::string_view kMagic{"ACROSS&DOWN\0", 12};
constexpr size_t kMagicAt = 0x02;
constexpr size_t kHeaderSize = 0x34;
constexpr size_t kCibAt = 0x2C;
constexpr size_t kCibSize = 8;
// The masks of the low and high bytes of the four masked checksums.
constexpr std::string_view kMask = "ICHEATED";
constexpr char kPuzBlock = '.';
constexpr char kPuzEmpty = '-';
// Diagramless puzzles keep their blocks as ':' in the solver's grid and say so in the type.
constexpr char kDiagramlessBlock = ':';
constexpr uint16_t kDiagramlessType = 0x0400;
// Some downloads carry a line before the header (a file name and a line end); the magic
// string is looked for this far in.
constexpr size_t kPreambleMost = 256;

void Put16(std::string& b, size_t at, uint16_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8);
}

uint16_t Get16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                               (static_cast<unsigned char>(b[at + 1]) << 8));
}

struct Strings {
  std::string title, author, copyright, notes;
  std::vector<std::string> clues;
};

// The checksum of the text strings as the format defines it: title, author and copyright
// with their NULs when not empty, the clues without them, the notes with its NUL when not
// empty, from version 1.3 on (older files leave them out).
uint16_t TextChecksum(const Strings& s, uint16_t sum, bool withNotes) {
  auto withNul = [&](const std::string& t) {
    if (!t.empty()) sum = PuzChecksum(std::string_view(t.c_str(), t.size() + 1), sum);
  };
  withNul(s.title);
  withNul(s.author);
  withNul(s.copyright);
  for (const std::string& c : s.clues) sum = PuzChecksum(c, sum);
  if (withNotes) withNul(s.notes);
  return sum;
}

struct Sums {
  uint16_t global = 0, cib = 0;
  std::array<uint8_t, 8> masked{};
};

Sums Checksums(std::string_view header, std::string_view solution, std::string_view state,
               const Strings& s, bool withNotes = true) {
  Sums out;
  out.cib = PuzChecksum(header.substr(kCibAt, kCibSize));
  uint16_t g = out.cib;
  g = PuzChecksum(solution, g);
  g = PuzChecksum(state, g);
  out.global = TextChecksum(s, g, withNotes);
  const std::array<uint16_t, 4> parts = {out.cib, PuzChecksum(solution), PuzChecksum(state),
                                         TextChecksum(s, 0, withNotes)};
  for (size_t i = 0; i < 4; ++i) {
    out.masked[i] = static_cast<uint8_t>(kMask[i] ^ (parts[i] & 0xFF));
    out.masked[i + 4] = static_cast<uint8_t>(kMask[i + 4] ^ (parts[i] >> 8));
  }
  return out;
}

std::string Latin1(const std::string& utf8, const std::string& field,
                   std::vector<std::string>& warnings) {
  bool lossy = false;
  std::string out = Utf8ToLatin1(utf8, lossy);
  if (lossy) warnings.push_back(field + ": characters ISO-8859-1 lacks written as \"?\"");
  return out;
}

// Where the header starts: at 0, or after a short preamble; npos when there is none.
size_t PuzHeaderAt(std::string_view bytes) {
  const size_t magic = bytes.substr(0, kPreambleMost + kMagicAt + kMagic.size()).find(kMagic);
  if (magic == std::string_view::npos || magic < kMagicAt) return std::string_view::npos;
  const size_t start = magic - kMagicAt;
  return bytes.size() - start >= kHeaderSize ? start : std::string_view::npos;
}

struct Header {
  size_t width = 0, height = 0, clueCount = 0;
  // The version string's number ("1.2", "1.3", "2.0"), as major * 10 + minor.
  int version = 13;
  bool diagramless = false;
  bool scrambled = false;
  size_t Cells() const { return width * height; }
};

// The version from "1.2\0" or "1.2c"; a string that holds none counts as the newest rules.
int VersionOf(std::string_view field) {
  if (field.size() < 3 || field[0] < '0' || field[0] > '9' || field[1] != '.' || field[2] < '0' ||
      field[2] > '9')
    return 13;
  return (field[0] - '0') * 10 + (field[2] - '0');
}

Header ReadHeader(std::string_view bytes) {
  Header h;
  h.width = static_cast<unsigned char>(bytes[0x2C]);
  h.height = static_cast<unsigned char>(bytes[0x2D]);
  h.clueCount = Get16(bytes, 0x2E);
  h.version = VersionOf(bytes.substr(0x18, 4));
  h.diagramless = (Get16(bytes, 0x30) & kDiagramlessType) != 0;
  h.scrambled = Get16(bytes, 0x32) != 0;
  if (h.width == 0 || h.height == 0) throw FormatError("the grid has no cells");
  if (bytes.size() < kHeaderSize + 2 * h.Cells())
    throw FormatError("the file ends inside its grid");
  return h;
}

// Title, author, copyright, the clues and the notes, each ended by a NUL, from at on.
Strings ReadStrings(std::string_view bytes, size_t clueCount, size_t& at) {
  auto next = [&](const std::string& what) {
    const size_t end = bytes.find('\0', at);
    if (end == std::string_view::npos) throw FormatError("the file ends inside " + what);
    std::string s(bytes.substr(at, end - at));
    at = end + 1;
    return s;
  };
  Strings s;
  s.title = next("the title");
  s.author = next("the author");
  s.copyright = next("the copyright");
  for (size_t i = 0; i < clueCount; ++i) s.clues.push_back(next("clue " + std::to_string(i + 1)));
  // Files of old versions may end without the notes.
  if (at < bytes.size()) s.notes = next("the notes");
  return s;
}

template <class Mismatch>
void CheckSums(std::string_view header, std::string_view solution, std::string_view state,
               const Strings& s, const Header& h, Mismatch&& mismatch) {
  const Sums sums = Checksums(header, solution, state, s, h.version >= 13);
  if (Get16(header, 0x0E) != sums.cib) mismatch("header");
  if (Get16(header, 0x00) != sums.global) mismatch("file");
  for (size_t i = 0; i < 8; ++i)
    if (static_cast<uint8_t>(header[0x10 + i]) != sums.masked[i]) {
      mismatch("masked");
      break;
    }
}

// The extra sections GRIDEL looks at: the rebus table and the cell marks.
struct Sections {
  std::string_view grbs, gext;
};

// Extra sections: a four-letter name, a length, a checksum, the data and a NUL.
template <class Mismatch>
Sections ReadSections(std::string_view bytes, size_t at, Mismatch&& mismatch) {
  Sections found;
  while (at + 8 <= bytes.size()) {
    const std::string name(bytes.substr(at, 4));
    const size_t len = Get16(bytes, at + 4);
    const uint16_t sum = Get16(bytes, at + 6);
    if (at + 8 + len + 1 > bytes.size())
      throw FormatError("the file ends inside its " + name + " section");
    const std::string_view data = bytes.substr(at + 8, len);
    if (PuzChecksum(data) != sum) mismatch(name + " section");
    if (name == "GRBS") found.grbs = data;
    if (name == "GEXT") found.gext = data;
    at += 8 + len + 1;
  }
  return found;
}

void CheckShape(const Header& h) {
  if (h.scrambled)
    throw FormatError("the solution is scrambled (locked); GRIDEL needs the answers");
  const std::string size = std::to_string(h.width) + " x " + std::to_string(h.height);
  if (h.width != h.height) throw FormatError("the grid is " + size + "; GRIDEL frames are square");
  if (h.width > static_cast<size_t>(kMaxSide) || h.width < static_cast<size_t>(kMinSide))
    throw FormatError("the grid is " + size + "; GRIDEL frames are " + std::to_string(kMinSide) +
                      " x " + std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) + " x " +
                      std::to_string(kMaxSide));
}

// The cell i of the solution as GRIDEL holds it: a letter or kBlock.
char ReadCell(std::string_view solution, std::string_view state, const Sections& extra, size_t i,
              const std::string& cell) {
  if (i < extra.grbs.size() && extra.grbs[i] != 0)
    throw FormatError(cell + " is a rebus cell; GRIDEL cells hold one letter");
  const char ch = solution[i];
  if (ch == kPuzBlock) {
    if (state[i] != kPuzBlock) throw FormatError(cell + " is a block in the solution only");
    return kBlock;
  }
  const char upper = UpperAscii(ch);
  if (upper < 'A' || upper > 'Z')
    throw FormatError(cell + " holds \"" + Latin1ToUtf8(std::string(1, upper)) +
                      "\"; GRIDEL cells hold one letter A to Z");
  return upper;
}

std::vector<std::string> ReadGrid(const Header& h, std::string_view solution,
                                  std::string_view state, const Sections& extra) {
  std::vector<std::string> grid;
  for (size_t r = 0; r < h.height; ++r) {
    std::string row;
    for (size_t c = 0; c < h.width; ++c)
      row += ReadCell(solution, state, extra, r * h.width + c,
                      CellName(static_cast<int>(r) + 1, static_cast<int>(c) + 1));
    grid.push_back(row);
  }
  return grid;
}

// A string of the file as UTF-8: from version 2.0 on the strings are UTF-8 already (bytes that
// are not are read as ISO-8859-1, as before it).
std::string TextOf(const std::string& bytes, int version) {
  return version >= 20 && ValidUtf8(bytes) ? bytes : Latin1ToUtf8(bytes);
}

// The clues, in the file's order (by number, across before down), on the grid's words.
void AttachClues(Puzzle& p, const std::vector<std::string>& clues, int version) {
  const Numbered n = NumberGrid(p.grid);
  for (const Slot& slot : n.across) p.across.push_back({slot, ""});
  for (const Slot& slot : n.down) p.down.push_back({slot, ""});
  const std::vector<Clue*> order = ClueOrder(p);
  if (order.size() != clues.size())
    throw FormatError("the file has " + std::to_string(clues.size()) +
                      (clues.size() == 1 ? " clue" : " clues") + ", its grid " +
                      std::to_string(order.size()) + (order.size() == 1 ? " word" : " words"));
  for (size_t i = 0; i < order.size(); ++i) order[i]->text = TextOf(clues[i], version);
}

}  // namespace

uint16_t PuzChecksum(std::string_view bytes, uint16_t sum) {
  for (const char ch : bytes) {
    sum = static_cast<uint16_t>((sum >> 1) | ((sum & 1) << 15));
    sum = static_cast<uint16_t>(sum + static_cast<unsigned char>(ch));
  }
  return sum;
}

bool IsPuzFile(std::string_view bytes) {
  return PuzHeaderAt(bytes) != std::string_view::npos;
}

std::string WritePuz(const Puzzle& p, std::vector<std::string>& warnings) {
  const size_t h = p.grid.size(), w = h == 0 ? 0 : p.grid[0].size();
  if (w > 255 || h > 255) throw FormatError("the grid is too large for the format");
  std::string solution, state;
  for (const std::string& row : p.grid)
    for (const char ch : row) {
      solution += ch == kBlock ? kPuzBlock : ch;
      state += ch == kBlock ? kPuzBlock : kPuzEmpty;
    }
  Strings s;
  s.title = Latin1(p.title, "the title", warnings);
  s.author = Latin1(p.author, "the author", warnings);
  s.copyright = Latin1(p.copyright, "the copyright", warnings);
  s.notes = Latin1(p.notes, "the notes", warnings);
  for (const Clue* c : ClueOrder(p))
    s.clues.push_back(Latin1(c->text, "clue " + SlotName(c->slot), warnings));
  if (s.clues.size() > 0xFFFF) throw FormatError("too many clues for the format");

  std::string header(kHeaderSize, '\0');
  header.replace(kMagicAt, kMagic.size(), kMagic);
  header.replace(0x18, 4, std::string_view("1.3\0", 4));
  header[0x2C] = static_cast<char>(w);
  header[0x2D] = static_cast<char>(h);
  Put16(header, 0x2E, static_cast<uint16_t>(s.clues.size()));
  Put16(header, 0x30, 0x0001);  // a plain puzzle
  Put16(header, 0x32, 0x0000);  // not scrambled
  const Sums sums = Checksums(header, solution, state, s);
  Put16(header, 0x00, sums.global);
  Put16(header, 0x0E, sums.cib);
  for (size_t i = 0; i < 8; ++i) header[0x10 + i] = static_cast<char>(sums.masked[i]);

  std::string out = header + solution + state;
  for (const std::string* t : {&s.title, &s.author, &s.copyright}) out += *t + '\0';
  for (const std::string& c : s.clues) out += c + '\0';
  out += s.notes + '\0';
  if (!p.circles.empty()) {
    // The circles as a GEXT section: a byte a cell, 0x80 for a circled one.
    std::string gext(w * h, '\0');
    for (const auto& [r, c] : p.circles)
      if (r >= 1 && c >= 1 && static_cast<size_t>(r) <= h && static_cast<size_t>(c) <= w)
        gext[static_cast<size_t>(r - 1) * w + static_cast<size_t>(c - 1)] = '\x80';
    std::string head = "GEXT    ";
    Put16(head, 4, static_cast<uint16_t>(gext.size()));
    Put16(head, 6, PuzChecksum(gext));
    out += head + gext + '\0';
  }
  return out;
}

Puzzle ReadPuz(std::string_view bytes, bool ignoreChecksums, std::vector<std::string>& warnings) {
  const size_t start = PuzHeaderAt(bytes);
  if (start == std::string_view::npos)
    throw FormatError("not an Across Lite file: no ACROSS&DOWN at its start");
  bytes.remove_prefix(start);
  const Header h = ReadHeader(bytes);
  const std::string_view solution = bytes.substr(kHeaderSize, h.Cells());
  const std::string_view state = bytes.substr(kHeaderSize + h.Cells(), h.Cells());
  if (h.diagramless || state.find(kDiagramlessBlock) != std::string_view::npos)
    throw FormatError("diagramless puzzles are not supported");
  size_t at = kHeaderSize + 2 * h.Cells();
  const Strings s = ReadStrings(bytes, h.clueCount, at);
  auto mismatch = [&](const std::string& what) {
    if (!ignoreChecksums)
      throw FormatError("the " + what +
                        " checksum does not match (--ignore-checksums reads it anyway)");
    warnings.push_back("the " + what + " checksum does not match; read anyway");
  };
  CheckSums(bytes.substr(0, kHeaderSize), solution, state, s, h, mismatch);
  const Sections extra = ReadSections(bytes, at, mismatch);
  CheckShape(h);
  Puzzle p;
  p.grid = ReadGrid(h, solution, state, extra);
  // GEXT marks a circled cell with its bit 0x80.
  for (size_t i = 0; i < extra.gext.size() && i < h.Cells(); ++i)
    if ((static_cast<unsigned char>(extra.gext[i]) & 0x80) && solution[i] != kPuzBlock)
      p.circles.push_back({static_cast<int>(i / h.width) + 1, static_cast<int>(i % h.width) + 1});
  AttachClues(p, s.clues, h.version);
  p.title = TextOf(s.title, h.version);
  p.author = TextOf(s.author, h.version);
  p.copyright = TextOf(s.copyright, h.version);
  p.notes = TextOf(s.notes, h.version);
  return p;
}

}  // namespace gridel::formats
