#pragma once
// Code page 437: the character set of the screen, the files and the printer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gridel {

// The Unicode look-alike of a code page 437 code. Code 0 shows as a blank.
char32_t Cp437ToUnicode(uint8_t code);

// The code page 437 code of a Unicode character, if the code page has one.
std::optional<uint8_t> UnicodeToCp437(char32_t ch);

// UTF-8 text of a code page 437 byte string.
std::string Cp437ToUtf8(std::string_view bytes);
void AppendUtf8(std::string& out, char32_t ch);

// Decodes one UTF-8 character from text at pos, advancing pos; nullopt on a malformed sequence
// (pos then moves past the bad byte).
std::optional<char32_t> DecodeUtf8(std::string_view text, size_t& pos);

}  // namespace gridel
