#pragma once
// Text from the user (an argument, a key name, a file name) made safe for a one-line message on
// a terminal: control bytes are shown escaped, so a line feed cannot break the line and an escape
// sequence is never interpreted.
#include <string>
#include <string_view>

namespace gridel {

// C0 controls, DEL and the C1 controls (raw, or as UTF-8 characters) become \n, \r, \t, \e or
// \xNN; every other byte, the backslash and UTF-8 letters included, stays as it is.
std::string Printable(std::string_view text);

}  // namespace gridel
