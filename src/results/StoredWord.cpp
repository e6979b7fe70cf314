#include "results/StoredWord.h"

#include "console/Ascii.h"
#include "shell/TextTable.h"

namespace gridel {

namespace {

// A letter in any of its stored forms counts as a capital when its 7-bit code is below 91.
bool IsCapital(unsigned char c) {
  return (c & 127) < 91;
}

}  // namespace

int CategoryCode(std::string_view entry, int L) {
  const int size = static_cast<int>(entry.size());
  int code = 0;
  // The case marks sit on the last three of the first L letters; an entry shorter than L has
  // none of them in place, and a word shorter than 3 letters only has those it holds.
  if (L > 0 && size >= L) {
    for (int r = 1; r <= 3; ++r) {
      const int pos = L - r + 1;
      if (pos >= 1 && IsCapital(static_cast<unsigned char>(entry[pos - 1]))) code += 1 << (r - 1);
    }
  }
  if (code == 0) {
    // A part mark on any letter after the first: only the letters the entry holds.
    const int last = L < size ? L : size;
    for (int f = 2; f <= last; ++f) {
      if (static_cast<unsigned char>(entry[f - 1]) > 128) return 8;
    }
  }
  return code;
}

std::string DisplayForm(std::string_view entry) {
  const std::string t = RTrim(entry);
  const int len = static_cast<int>(t.size());
  auto at = [&](int pos) { return static_cast<unsigned char>(t[pos - 1]); };
  // Short entries and the headings and fillers of the two-word listing pass unchanged; a word
  // of three letters (the command line's shortest list) is shown like a longer one.
  const bool threeLetters =
      len == 3 && (at(1) & 127) >= 65 && (at(2) & 127) >= 65 && (at(3) & 127) >= 65;
  if ((len <= 3 && !threeLetters) || at(1) <= 32) return " " + t;

  // The first word ends before the first character below "A": the blank before a suffix.
  int e = 1;
  while (e <= len && at(e) >= 65) ++e;
  // Its third-to-last letter carries the mark of the capitalised categories. A first word of
  // fewer than 3 letters has no such letter and is shown as it is stored.
  const bool capitalised = e - 3 >= 1 && IsCapital(at(e - 3));

  std::string out(1, capitalised ? UpperAscii(static_cast<char>(at(1))) : static_cast<char>(at(1)));
  std::string suffix;
  for (int f = 2; f <= len; ++f) {
    const unsigned char c = at(f);
    if (c == '+' || c == '-') {
      const std::string rest = f + 2 <= len ? t.substr(static_cast<size_t>(f) + 1) : "";
      if (rest > " ") {
        for (unsigned char s : t.substr(static_cast<size_t>(f) - 2))
          suffix += UpperAscii(static_cast<char>(s));
      }
      break;
    }
    if (c <= 64) continue;
    if (c > 192) {
      const unsigned char letter = c & 127;
      if (capitalised) {
        out += ' ';
        out += UpperAscii(static_cast<char>(letter));
      } else {
        out += '-';
        out += static_cast<char>(letter);
      }
      continue;
    }
    out += static_cast<char>(c | 32);
  }
  return " " + out + suffix;
}

}  // namespace gridel
