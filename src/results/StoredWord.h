#pragma once
// Reading a stored entry: its category and its display text.
#include <string>
#include <string_view>

namespace gridel {

// 0 to 8, from the case of the last three of the first L characters and the part marks.
int CategoryCode(std::string_view entry, int L);

// The display text of an entry, with one blank in front: able, Paris, ice-cap, New York,
// rate + T. Entries of 3 characters or fewer and entries beginning with a blank stay as they are.
std::string DisplayForm(std::string_view entry);
// The same, added to the end of out (with the leading blank or without): no string of its own.
void AppendDisplayForm(std::string& out, std::string_view entry, bool leadingBlank = true);
// The most characters the display form of an entry takes: a character gives at most two (a
// part mark and its letter), a suffix three more, and the blank.
inline size_t DisplayRoom(std::string_view entry) {
  return 2 * entry.size() + 4;
}
// Writes the display form at to, which has room for DisplayRoom(entry) characters; returns
// the end of what it wrote.
char* WriteDisplayForm(char* to, std::string_view entry, bool leadingBlank = true);

}  // namespace gridel
