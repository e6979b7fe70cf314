// Writes a C++ source holding word-list files as string literals, for the lists built into
// the program: EmbedLists OUT.cpp FILE...
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "builder/WordListFile.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: EmbedLists OUT.cpp [nLETTER.WLF...]\n";
    return 2;
  }
  std::ostringstream src;
  src << "// Generated from the bundled word lists at build time; do not edit.\n"
         "#include <string_view>\n\nnamespace gridel {\n\n"
         "std::string_view EmbeddedWordListText(int n) {\n  switch (n) {\n";
  for (int i = 2; i < argc; ++i) {
    const std::string path = argv[i];
    const int n = gridel::builder::LengthOfName(path.substr(path.find_last_of('/') + 1));
    std::ifstream in(path, std::ios::binary);
    std::ostringstream data;
    data << in.rdbuf();
    if (!in || n == 0) {
      std::cerr << "EmbedLists: cannot read word list " << path << "\n";
      return 1;
    }
    const std::string text = data.str();
    src << "    case " << n << ": {\n      static constexpr char kText[] =\n";
    // Literals of whole lines, about 100 bytes each; octal escapes keep every byte as it is.
    size_t i0 = 0;
    while (i0 < text.size()) {
      size_t end = i0;
      while (end < text.size() && end - i0 < 100) {
        size_t nl = text.find('\n', end);
        end = nl == std::string::npos ? text.size() : nl + 1;
      }
      src << "          \"";
      for (size_t k = i0; k < end; ++k) {
        unsigned char c = static_cast<unsigned char>(text[k]);
        if (c >= 32 && c < 127 && c != '"' && c != '\\' && c != '?') {
          src << static_cast<char>(c);
        } else {
          const char* digits = "01234567";
          src << '\\' << digits[c >> 6] << digits[(c >> 3) & 7] << digits[c & 7];
        }
      }
      src << "\"\n";
      i0 = end;
    }
    if (text.empty()) src << "          \"\"\n";
    src << "          ;\n      return {kText, sizeof kText - 1};\n    }\n";
  }
  src << "    default:\n      return {};\n  }\n}\n\n}  // namespace gridel\n";
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << src.str();
  out.close();
  if (!out) {
    std::cerr << "EmbedLists: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
