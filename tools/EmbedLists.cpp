// Writes a C++ source that builds word-list files and their score files into the program:
// EmbedLists OUT.cpp FILE... (nLETTER.WLF, nLETTER.SCO, CLASSES.TXT). The bytes are included by the
// assembler from the files themselves, so a large vocabulary costs no compile time, and they
// stay in the program's read-only pages until a list is first read.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "builder/WordListFile.h"

namespace {

// The opt-in class list: kind 'C', length 0.
constexpr const char* kClassList = "CLASSES.TXT";

// 5 for "5LETTER.WLF" or "5LETTER.SCO" (kind 'W' or 'S'), else 0.
int LengthOfFile(const std::string& name, char& kind) {
  if (name == kClassList) {
    kind = 'C';
    return 0;
  }
  std::string asList = name;
  if (asList.size() > 4 && asList.compare(asList.size() - 4, 4, ".SCO") == 0) {
    asList.replace(asList.size() - 4, 4, ".WLF");
    kind = 'S';
  } else {
    kind = 'W';
  }
  return gridel::builder::LengthOfName(asList);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: EmbedLists OUT.cpp [nLETTER.WLF|nLETTER.SCO...]\n";
    return 2;
  }
  std::ostringstream asmText, cases[2];
  std::string classes;  // the class list's label, if it is given
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path path = std::filesystem::absolute(argv[i]);
    char kind = 0;
    const int n = LengthOfFile(path.filename().string(), kind);
    std::error_code ec;
    if ((n == 0 && kind != 'C') || !std::filesystem::is_regular_file(path, ec) ||
        path.string().find_first_of("\"\\\n") != std::string::npos) {
      std::cerr << "EmbedLists: cannot embed " << path.string() << "\n";
      return 1;
    }
    const std::string label = std::string("gridel_embedded_") + kind + std::to_string(n);
    if (kind == 'C') classes = label;
    asmText << "    \".global " << label << "_begin, " << label << "_end\\n\"\n"
            << "    \".hidden " << label << "_begin, " << label << "_end\\n\"\n"
            << "    \"" << label << "_begin:\\n\"\n"
            << "    \".incbin \\\"" << path.string() << "\\\"\\n\"\n"
            << "    \"" << label << "_end:\\n\"\n";
    if (kind != 'C')
      cases[kind == 'S'] << "    case " << n << ":\n      return {" << label << "_begin, size_t("
                         << label << "_end - " << label << "_begin)};\n";
  }
  std::ostringstream src;
  src << "// Generated from the bundled word lists at build time; do not edit.\n"
         "#include <cstddef>\n#include <string_view>\n\n"
         "asm(\"    .section .rodata\\n\"\n"
      << asmText.str() << "    \"    .previous\\n\");\n\n";
  for (int i = 2; i < argc; ++i) {
    char kind = 0;
    const int n = LengthOfFile(std::filesystem::path(argv[i]).filename().string(), kind);
    const std::string label = std::string("gridel_embedded_") + kind + std::to_string(n);
    src << "extern \"C\" const char " << label << "_begin[], " << label << "_end[];\n";
  }
  src << "\nnamespace gridel {\n\n"
         "std::string_view EmbeddedWordListText(int n) {\n  switch (n) {\n"
      << cases[0].str()
      << "    default:\n      return {};\n  }\n}\n\n"
         "std::string_view EmbeddedScoreText(int n) {\n  switch (n) {\n"
      << cases[1].str() << "    default:\n      return {};\n  }\n}\n\n"
      << "std::string_view EmbeddedClassText() {\n  return "
      << (classes.empty()
              ? "{}"
              : "{" + classes + "_begin, size_t(" + classes + "_end - " + classes + "_begin)}")
      << ";\n}\n\n}  // namespace gridel\n";
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << src.str();
  out.close();
  if (!out) {
    std::cerr << "EmbedLists: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
