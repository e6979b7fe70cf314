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
// empty.
uint16_t TextChecksum(const Strings& s, uint16_t sum) {
  auto withNul = [&](const std::string& t) {
    if (!t.empty()) sum = PuzChecksum(std::string_view(t.c_str(), t.size() + 1), sum);
  };
  withNul(s.title);
  withNul(s.author);
  withNul(s.copyright);
  for (const std::string& c : s.clues) sum = PuzChecksum(c, sum);
  withNul(s.notes);
  return sum;
}

struct Sums {
  uint16_t global = 0, cib = 0;
  std::array<uint8_t, 8> masked{};
};

Sums Checksums(std::string_view header, std::string_view solution, std::string_view state,
               const Strings& s) {
  Sums out;
  out.cib = PuzChecksum(header.substr(kCibAt, kCibSize));
  uint16_t g = out.cib;
  g = PuzChecksum(solution, g);
  g = PuzChecksum(state, g);
  out.global = TextChecksum(s, g);
  const std::array<uint16_t, 4> parts = {out.cib, PuzChecksum(solution), PuzChecksum(state),
                                         TextChecksum(s, 0)};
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

}  // namespace

uint16_t PuzChecksum(std::string_view bytes, uint16_t sum) {
  for (const char ch : bytes) {
    sum = static_cast<uint16_t>((sum >> 1) | ((sum & 1) << 15));
    sum = static_cast<uint16_t>(sum + static_cast<unsigned char>(ch));
  }
  return sum;
}

bool IsPuzFile(std::string_view bytes) {
  return bytes.size() >= kHeaderSize && bytes.substr(kMagicAt, kMagic.size()) == kMagic;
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
  return out;
}

Puzzle ReadPuz(std::string_view bytes, bool ignoreChecksums, std::vector<std::string>& warnings) {
  if (!IsPuzFile(bytes)) throw FormatError("not an Across Lite file: no ACROSS&DOWN at its start");
  const std::string_view header = bytes.substr(0, kHeaderSize);
  const size_t w = static_cast<unsigned char>(header[0x2C]);
  const size_t h = static_cast<unsigned char>(header[0x2D]);
  const size_t clueCount = Get16(header, 0x2E);
  if (w == 0 || h == 0) throw FormatError("the grid has no cells");
  const size_t cells = w * h;
  if (bytes.size() < kHeaderSize + 2 * cells) throw FormatError("the file ends inside its grid");
  const std::string_view solution = bytes.substr(kHeaderSize, cells);
  const std::string_view state = bytes.substr(kHeaderSize + cells, cells);
  size_t at = kHeaderSize + 2 * cells;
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

  auto mismatch = [&](const std::string& what) {
    if (!ignoreChecksums)
      throw FormatError("the " + what +
                        " checksum does not match (--ignore-checksums reads it anyway)");
    warnings.push_back("the " + what + " checksum does not match; read anyway");
  };
  const Sums sums = Checksums(header, solution, state, s);
  if (Get16(header, 0x0E) != sums.cib) mismatch("header");
  if (Get16(header, 0x00) != sums.global) mismatch("file");
  for (size_t i = 0; i < 8; ++i)
    if (static_cast<uint8_t>(header[0x10 + i]) != sums.masked[i]) {
      mismatch("masked");
      break;
    }

  // Extra sections: a four-letter name, a length, a checksum, the data and a NUL.
  std::string_view grbs, gext;
  while (at + 8 <= bytes.size()) {
    const std::string name(bytes.substr(at, 4));
    const size_t len = Get16(bytes, at + 4);
    const uint16_t sum = Get16(bytes, at + 6);
    if (at + 8 + len + 1 > bytes.size())
      throw FormatError("the file ends inside its " + name + " section");
    const std::string_view data = bytes.substr(at + 8, len);
    if (PuzChecksum(data) != sum) mismatch(name + " section");
    if (name == "GRBS") grbs = data;
    if (name == "GEXT") gext = data;
    at += 8 + len + 1;
  }

  if (Get16(header, 0x32) != 0)
    throw FormatError("the solution is scrambled (locked); GRIDEL needs the answers");
  if (w != h)
    throw FormatError("the grid is " + std::to_string(w) + " x " + std::to_string(h) +
                      "; GRIDEL frames are square");
  if (w > static_cast<size_t>(kMaxSide) || w < static_cast<size_t>(kMinSide))
    throw FormatError("the grid is " + std::to_string(w) + " x " + std::to_string(h) +
                      "; GRIDEL frames are " + std::to_string(kMinSide) + " x " +
                      std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) + " x " +
                      std::to_string(kMaxSide));
  Puzzle p;
  for (size_t r = 0; r < h; ++r) {
    std::string row;
    for (size_t c = 0; c < w; ++c) {
      const size_t i = r * w + c;
      const std::string cell = CellName(static_cast<int>(r) + 1, static_cast<int>(c) + 1);
      if (i < grbs.size() && grbs[i] != 0)
        throw FormatError(cell + " is a rebus cell; GRIDEL cells hold one letter");
      if (i < gext.size() && (static_cast<unsigned char>(gext[i]) & 0x80))
        throw FormatError(cell + " is circled; GRIDEL cells are letters or blocks");
      char ch = solution[i];
      if (ch == kPuzBlock) {
        if (state[i] != kPuzBlock) throw FormatError(cell + " is a block in the solution only");
        row += kBlock;
        continue;
      }
      ch = UpperAscii(ch);
      if (ch < 'A' || ch > 'Z')
        throw FormatError(cell + " holds \"" + Latin1ToUtf8(std::string(1, ch)) +
                          "\"; GRIDEL cells hold one letter A to Z");
      row += ch;
    }
    p.grid.push_back(row);
  }
  const Numbered n = NumberGrid(p.grid);
  for (const Slot& slot : n.across) p.across.push_back({slot, ""});
  for (const Slot& slot : n.down) p.down.push_back({slot, ""});
  const std::vector<Clue*> order = ClueOrder(p);
  if (order.size() != s.clues.size())
    throw FormatError("the file has " + std::to_string(s.clues.size()) + " clues, its grid " +
                      std::to_string(order.size()) + " words");
  for (size_t i = 0; i < order.size(); ++i) order[i]->text = Latin1ToUtf8(s.clues[i]);
  p.title = Latin1ToUtf8(s.title);
  p.author = Latin1ToUtf8(s.author);
  p.copyright = Latin1ToUtf8(s.copyright);
  p.notes = Latin1ToUtf8(s.notes);
  return p;
}

}  // namespace gridel::formats
