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

}  // namespace gridel
