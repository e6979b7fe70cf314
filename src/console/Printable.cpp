#include "console/Printable.h"

namespace gridel {

namespace {

void Escape(std::string& out, unsigned char c) {
  switch (c) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    case 0x1b:
      out += "\\e";
      return;
    default: {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
}

bool IsC1(unsigned char c) {
  return c >= 0x80 && c <= 0x9f;
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == 0xc2 && i + 1 < text.size() && IsC1(static_cast<unsigned char>(text[i + 1]))) {
      Escape(out, c);
      Escape(out, static_cast<unsigned char>(text[++i]));
    } else if (c < 0x20 || c == 0x7f || IsC1(c)) {
      Escape(out, c);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace gridel
