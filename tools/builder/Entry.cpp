#include "builder/Entry.h"

namespace gridel::builder {

namespace {

// Base letters of U+00C0 to U+00FF and U+0100 to U+017F; "-" marks a character that is not an
// accented letter (ligatures, eth, thorn, sharp s, signs), which leaves the entry out.
constexpr std::string_view kLatin1 =
    "AAAAAA-CEEEEIIII"
    "-NOOOOO-OUUUUY--"
    "aaaaaa-ceeeeiiii"
    "-nooooo-ouuuuy-y";
constexpr std::string_view kLatinExtendedA =
    "AaAaAaCcCcCcCcDd"
    "DdEeEeEeEeEeGgGg"
    "GgGgHhHhIiIiIiIi"
    "Ii--JjKk-LlLlLlL"
    "lLlNnNnNn---OoOo"
    "Oo--RrRrRrSsSsSs"
    "SsTtTtTtUuUuUuUu"
    "UuUuWwYyYZzZzZz-";

// The base letter of an accented Latin letter, or 0.
char FoldAccent(char32_t c) {
  char base = '-';
  if (c >= 0xC0 && c <= 0xFF) base = kLatin1[c - 0xC0];
  if (c >= 0x100 && c <= 0x17F) base = kLatinExtendedA[c - 0x100];
  return base == '-' ? 0 : base;
}

bool IsSeparator(char32_t c) {
  return c == '-' || c == ' ' || c == '_';
}
bool IsApostrophe(char32_t c) {
  return c == '\'' || c == 0x2019;
}
bool IsCombiningMark(char32_t c) {
  return c >= 0x300 && c <= 0x36F;
}

}  // namespace

bool Entry::MultiPart() const {
  for (bool b : partStart)
    if (b) return true;
  return false;
}

bool DecodeUtf8(std::string_view text, std::u32string& out) {
  out.clear();
  size_t i = 0;
  while (i < text.size()) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    int more = 0;
    char32_t c = 0;
    if (b < 0x80) {
      c = b;
    } else if (b >= 0xC2 && b <= 0xDF) {
      more = 1, c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      more = 2, c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      more = 3, c = b & 0x07;
    } else {
      return false;
    }
    if (more > 0 && i + more >= text.size()) return false;
    for (int k = 1; k <= more; ++k) {
      unsigned char t = static_cast<unsigned char>(text[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      c = (c << 6) | (t & 0x3F);
    }
    if ((more == 2 && c < 0x800) || (more == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
      return false;
    out.push_back(c);
    i += more + 1;
  }
  return true;
}

Skip ParseEntry(std::string_view utf8, Entry& out) {
  out = Entry{};
  std::u32string text;
  if (!DecodeUtf8(utf8, text)) return Skip::OtherCharacters;
  // Surrounding blanks are not part of the entry.
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  size_t from = 0;
  while (from < text.size() && (text[from] == ' ' || text[from] == '\t')) ++from;
  text.erase(0, from);
  if (text.size() >= 2 && (text.back() == 's' || text.back() == 'S') &&
      IsApostrophe(text[text.size() - 2]))
    return Skip::Possessive;

  bool pendingBreak = false;
  bool first = true;
  std::string part;  // the letters of the current part as written
  int capitals = 0;
  for (char32_t c : text) {
    if (IsApostrophe(c)) {
      out.apostrophe = out.apostrophe || !out.letters.empty();
      continue;
    }
    if (IsSeparator(c)) {
      pendingBreak = !out.letters.empty();
      part.clear();
      continue;
    }
    if (IsCombiningMark(c)) {
      if (out.letters.empty()) return Skip::OtherCharacters;
      out.accented = true;
      continue;
    }
    char letter = 0;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      letter = static_cast<char>(c);
    } else if (char base = FoldAccent(c)) {
      letter = base;
      out.accented = true;
    } else {
      return Skip::OtherCharacters;
    }
    const bool capital = letter >= 'A' && letter <= 'Z';
    if (first) out.capitalised = capital;
    first = false;
    if (pendingBreak) part.clear();
    // McDonald and MacArthur are names; eBay and PlayStation are brands.
    if (capital && !part.empty() && part.back() >= 'a' && part.back() <= 'z' && part != "Mc" &&
        part != "Mac")
      out.innerCapital = true;
    part += letter;
    capitals += capital;
    char lower = static_cast<char>(letter | 0x20);
    if (pendingBreak) out.key += '_';
    out.key += lower;
    out.letters += lower;
    out.partStart.push_back(pendingBreak);
    pendingBreak = false;
  }
  out.allCapitals = out.letters.size() >= 2 && capitals == static_cast<int>(out.letters.size());
  return out.letters.empty() ? Skip::Empty : Skip::None;
}

std::string StoredForm(const Entry& e, int category) {
  std::string s = e.letters;
  const size_t n = s.size();
  if (n >= 3) {
    if (category & 4) s[n - 3] = static_cast<char>(s[n - 3] & 0x5F);
    if (category & 2) s[n - 2] = static_cast<char>(s[n - 2] & 0x5F);
    if (category & 1) s[n - 1] = static_cast<char>(s[n - 1] & 0x5F);
  }
  for (size_t i = 0; i < n; ++i)
    if (e.partStart[i]) s[i] = static_cast<char>(static_cast<unsigned char>(s[i]) | 0x80);
  return s;
}

int StoredCategory(std::string_view stored) {
  const size_t n = stored.size();
  auto capital = [&](size_t i) { return (static_cast<unsigned char>(stored[i]) & 127) < 91; };
  int code = 0;
  if (n >= 1 && capital(n - 1)) code += 1;
  if (n >= 2 && capital(n - 2)) code += 2;
  if (n >= 3 && capital(n - 3)) code += 4;
  if (code == 0)
    for (size_t i = 1; i < n; ++i)
      if (static_cast<unsigned char>(stored[i]) > 128) return 8;
  return code;
}

std::string StoredDisplay(std::string_view stored) {
  const int code = StoredCategory(stored);
  const bool capitalised = code >= 4 && code <= 7;
  std::string out;
  for (size_t i = 0; i < stored.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(stored[i]);
    const bool marked = c >= 128;
    char letter = static_cast<char>((c & 127) | 0x20);
    if (marked && i > 0) out += capitalised ? ' ' : '-';
    if (capitalised && (i == 0 || marked)) letter = static_cast<char>(letter & 0x5F);
    out += letter;
  }
  return out;
}

std::string StoredNotation(std::string_view stored) {
  std::string out;
  for (char ch : stored) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 128) out += '_';
    out += static_cast<char>(c & 127);
  }
  return out;
}

}  // namespace gridel::builder
