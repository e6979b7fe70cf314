/*
 * Converts text between UTF-8 and two one-byte character sets, and between plain text and HTML.
 * Both encoders run through FromUtf8, which decodes one character at a time and asks the function
 * it is given for the byte; no byte means "?". The encoders set lossy but never clear it, so one
 * flag can gather the losses of several calls if the caller starts it at false.
 */
#include "formats/Text.h"

#include <cstdint>
#include <optional>

#include "console/Ascii.h"
#include "console/Cp437.h"

namespace gridel::formats {

namespace {

// Characters of a one-byte set: control characters are written as blanks, as they would
// break a line or a field.
template <class Encode>
std::string FromUtf8(std::string_view utf8, bool& lossy, Encode encode) {
  std::string out;
  size_t pos = 0;
  while (pos < utf8.size()) {
    // DecodeUtf8 moves pos; the loop relies on it to go forward on malformed bytes too.
    const std::optional<char32_t> ch = DecodeUtf8(utf8, pos);
    if (!ch) {
      // Malformed input counts as a loss, unlike the control characters below, which become blanks
      // without setting lossy.
      lossy = true;
      out += '?';
    } else if (*ch < 32 || *ch == 127) {
      out += ' ';
    } else if (const std::optional<uint8_t> b = encode(*ch)) {
      out += static_cast<char>(*b);
    } else {
      lossy = true;
      out += '?';
    }
  }
  return out;
}

}  // namespace

std::string Utf8ToCp437(std::string_view utf8, bool& lossy) {
  return FromUtf8(utf8, lossy, [](char32_t ch) -> std::optional<uint8_t> {
    if (ch < 128) return static_cast<uint8_t>(ch);
    // The glyphs of the control codes (a line feed, Ctrl+Z) would break a text file's lines.
    const std::optional<uint8_t> code = UnicodeToCp437(ch);
    // Having no code here makes FromUtf8 write "?" and set lossy.
    if (code && (*code < 32 || *code == 127)) return std::nullopt;
    return code;
  });
}

std::string Utf8ToLatin1(std::string_view utf8, bool& lossy) {
  return FromUtf8(utf8, lossy, [](char32_t ch) -> std::optional<uint8_t> {
    // 128 to 159 are control characters in ISO-8859-1.
    if (ch < 128 || (ch >= 160 && ch < 256)) return static_cast<uint8_t>(ch);
    return std::nullopt;
  });
}

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string out;
  // ISO-8859-1 codes equal the first 256 Unicode ones, so no table is needed. Without the cast a
  // signed char would turn byte E9 into a negative number instead of 233.
  for (const char b : latin1) AppendUtf8(out, static_cast<unsigned char>(b));
  return out;
}

std::string Cp437ToText(std::string_view cp437) {
  std::string out;
  for (const char b : cp437) {
    const auto u = static_cast<unsigned char>(b);
    // Codes 32 to 126 are the same in both sets; the rest, control codes included, go through the
    // table.
    if (u >= 32 && u < 127)
      out += b;
    else
      AppendUtf8(out, Cp437ToUnicode(u));
  }
  return out;
}

bool ValidUtf8(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size())
    if (!DecodeUtf8(text, pos)) return false;
  return true;
}

std::string HtmlEscape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    // "&" is a mark of its own unless a name or a number follows, which would make it an
    // entity; ">" never needs it.
    const char after = i + 1 < text.size() ? text[i + 1] : ' ';
    // An "&" at the very end sees a blank after it and stays. HtmlToText decodes nothing that
    // begins otherwise than with a letter or "#", so escaped text comes back from it unchanged.
    if (ch == '&' && (IsAsciiLetter(after) || (after >= '0' && after <= '9') || after == '#'))
      out += "&amp;";
    else if (ch == '<')
      out += "&lt;";
    else
      out += ch;
  }
  return out;
}

std::string HtmlToText(std::string_view html) {
  std::string out;
  size_t i = 0;
  while (i < html.size()) {
    const char ch = html[i];
    if (ch == '<') {
      const size_t end = html.find('>', i);
      // A "<" that no ">" follows is no tag: the rest is copied as it stands, entities included,
      // so "a < b" is kept whole.
      if (end == std::string_view::npos) {
        out += html.substr(i);
        break;
      }
      // Dropping slashes and blanks and lowering the case makes "BR/" and "br /" both "br". Other
      // tags vanish, but the text between them stays.
      std::string tag;
      for (char t : html.substr(i + 1, end - i - 1))
        if (t != '/' && t != ' ') tag += LowerAscii(t);
      if (tag == "br") out += ' ';
      i = end + 1;
      continue;
    }
    if (ch == '&') {
      // Entities are short; a stray "&" is looked past within a few characters.
      const size_t end = html.substr(i, 12).find(';');
      if (end != std::string_view::npos) {
        const std::string_view name = html.substr(i + 1, end - 1);
        std::optional<char32_t> code;
        if (name == "amp")
          code = '&';
        else if (name == "lt")
          code = '<';
        else if (name == "gt")
          code = '>';
        else if (name == "quot")
          code = '"';
        else if (name == "apos")
          code = '\'';
        else if (name == "nbsp")
          code = 0xA0;
        else if (name.size() > 1 && name[0] == '#') {
          const bool hex = name[1] == 'x' || name[1] == 'X';
          char32_t v = 0;
          // At least one digit must follow the "#" or "#x".
          bool ok = name.size() > (hex ? 2u : 1u);
          for (size_t k = hex ? 2 : 1; ok && k < name.size(); ++k) {
            const char d = name[k];
            int digit = -1;
            if (d >= '0' && d <= '9')
              digit = d - '0';
            else if (hex && d >= 'a' && d <= 'f')
              digit = d - 'a' + 10;
            else if (hex && d >= 'A' && d <= 'F')
              digit = d - 'A' + 10;
            // Testing v before it is multiplied keeps it far below the 32-bit limit, however many
            // digits follow. "#x41" gives 4 * 16 + 1 = 65, the letter A.
            if (digit < 0 || v > 0x10FFFF)
              ok = false;
            else
              v = v * (hex ? 16 : 10) + static_cast<char32_t>(digit);
          }
          // Zero, surrogates and values past the end of Unicode are no characters to write; code
          // stays empty and the entity is kept as text.
          if (ok && v > 0 && v <= 0x10FFFF && (v < 0xD800 || v > 0xDFFF)) code = v;
        }
        if (code) {
          AppendUtf8(out, *code);
          i += end + 1;
          continue;
        }
      }
    }
    // An "&" that decoded to nothing is copied alone, and reading resumes right after it, so an
    // unknown entity comes out as written.
    out += ch;
    ++i;
  }
  return out;
}

std::string RightTrimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace gridel::formats
