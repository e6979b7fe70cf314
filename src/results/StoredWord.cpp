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

namespace {

// The display text of a right-trimmed entry without its leading blank, a character at a time to
// put(c).
template <class Put>
void Display(std::string_view t, Put&& put) {
  const int len = static_cast<int>(t.size());
  auto at = [&](int pos) { return static_cast<unsigned char>(t[pos - 1]); };
  // Short entries and the headings and fillers of the two-word listing pass unchanged; a word
  // of three letters (the command line's shortest list) is shown like a longer one.
  const bool threeLetters =
      len == 3 && (at(1) & 127) >= 65 && (at(2) & 127) >= 65 && (at(3) & 127) >= 65;
  if ((len <= 3 && !threeLetters) || at(1) <= 32) {
    for (char c : t) put(c);
    return;
  }

  // The first word ends before the first character below "A": the blank before a suffix.
  int e = 1;
  while (e <= len && at(e) >= 65) ++e;
  // Its third-to-last letter carries the mark of the capitalised categories. A first word of
  // fewer than 3 letters has no such letter and is shown as it is stored.
  const bool capitalised = e - 3 >= 1 && IsCapital(at(e - 3));

  put(capitalised ? UpperAscii(static_cast<char>(at(1))) : static_cast<char>(at(1)));
  for (int f = 2; f <= len; ++f) {
    const unsigned char c = at(f);
    if (c == '+' || c == '-') {
      const std::string_view rest =
          f + 2 <= len ? t.substr(static_cast<size_t>(f) + 1) : std::string_view();
      if (rest > " ") {
        for (unsigned char s : t.substr(static_cast<size_t>(f) - 2))
          put(UpperAscii(static_cast<char>(s)));
      }
      break;
    }
    if (c <= 64) continue;
    if (c > 192) {
      const unsigned char letter = c & 127;
      if (capitalised) {
        put(' ');
        put(UpperAscii(static_cast<char>(letter)));
      } else {
        put('-');
        put(static_cast<char>(letter));
      }
      continue;
    }
    put(static_cast<char>(c | 32));
  }
}

}  // namespace

char* WriteDisplayForm(char* to, std::string_view entry, bool leadingBlank) {
  const size_t last = entry.find_last_not_of(' ');
  const std::string_view t =
      last == std::string_view::npos ? std::string_view() : entry.substr(0, last + 1);
  char* p = to;
  if (leadingBlank) *p++ = ' ';
  if (t.size() >= 4) {
    // Most entries are one word of plain letters: lower case, a capital first for the
    // capitalised categories.
    bool plain = true;
    for (char c : t)
      plain &= static_cast<unsigned char>(c) >= 65 && static_cast<unsigned char>(c) < 128;
    if (plain) {
      const auto first = static_cast<unsigned char>(t[0]);
      *p++ = IsCapital(static_cast<unsigned char>(t[t.size() - 3]))
                 ? UpperAscii(static_cast<char>(first))
                 : static_cast<char>(first);
      for (size_t i = 1; i < t.size(); ++i) *p++ = static_cast<char>(t[i] | 32);
      return p;
    }
  }
  Display(t, [&p](char c) { *p++ = c; });
  return p;
}

void AppendDisplayForm(std::string& out, std::string_view entry, bool leadingBlank) {
  char buffer[256];
  if (DisplayRoom(entry) <= sizeof buffer) {
    out.append(buffer, static_cast<size_t>(WriteDisplayForm(buffer, entry, leadingBlank) - buffer));
    return;
  }
  const size_t at = out.size();
  out.resize(at + DisplayRoom(entry));
  out.resize(
      static_cast<size_t>(WriteDisplayForm(out.data() + at, entry, leadingBlank) - out.data()));
}

std::string DisplayForm(std::string_view entry) {
  std::string out;
  AppendDisplayForm(out, entry);
  return out;
}

}  // namespace gridel
