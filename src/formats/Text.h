#pragma once
// Character sets at the converters' edges: code page 437 (GRIDEL's files), ISO-8859-1 (Across
// Lite), and the little HTML that ipuz text may carry. Inside, text is UTF-8.
#include <string>
#include <string_view>

namespace gridel::formats {

// Characters without a code in the target set become "?"; lossy tells whether any did.
std::string Utf8ToCp437(std::string_view utf8, bool& lossy);
std::string Utf8ToLatin1(std::string_view utf8, bool& lossy);
std::string Latin1ToUtf8(std::string_view latin1);
std::string Cp437ToText(std::string_view cp437);

// Whether the text is well-formed UTF-8.
bool ValidUtf8(std::string_view text);

// Text for an ipuz field that may hold HTML, escaped only where HTML must be: every "<", and
// an "&" that a letter, a digit or "#" follows (it would start an entity); "Fish & chips" and
// "5 > 4" stay as they are.
std::string HtmlEscape(std::string_view text);
// Plain text of such a field: entities decoded, the formatting tags dropped, <br> a blank.
std::string HtmlToText(std::string_view html);

std::string RightTrimmed(std::string s);

}  // namespace gridel::formats
