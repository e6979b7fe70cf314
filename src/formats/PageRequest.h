#pragma once
// PDF and SVG pages are drawn by a program of their own, gridel-pages, which links cairo: cairo
// and the two dozen libraries it needs (X11, fontconfig, freetype, ...) stay out of gridel,
// which is linked whole (glibc included) so that a command-line search starts in a fraction of
// a millisecond. gridel hands the drawer the puzzle on its standard input and takes the bytes
// of the pages from its standard output.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "formats/Puzzle.h"

namespace gridel::formats {

enum class PageFormat { Pdf, Svg };

// The paper the page is laid out for; Default is the locale's (LC_PAPER), found by the drawer.
enum class Paper { Default, A4, Letter };

// Which clues show an enumeration: Auto those of a grid with unchecked cells (the British
// style) and those whose text carries one; Always every clue; Never none.
enum class EnumerationRule { Auto, Always, Never };

struct PageRequest {
  Puzzle puzzle;
  PageFormat format = PageFormat::Pdf;
  bool withSolution = false;
  Paper paper = Paper::Default;
  EnumerationRule enumerations = EnumerationRule::Auto;
};

// "a4", "letter", "default"; "auto", "always", "never": the names of the command line.
std::string PaperName(Paper p);
std::string RuleName(EnumerationRule r);
// False for a name that is none of them.
bool PaperNamed(std::string_view name, Paper& p);
bool RuleNamed(std::string_view name, EnumerationRule& r);

// The request as the drawer reads it, and back; FormatError for bytes that are not one.
std::string EncodePageRequest(const PageRequest& r);
PageRequest DecodePageRequest(std::string_view bytes);

// The pages, drawn by gridel-pages; FormatError with the drawer's own message when it refuses
// the puzzle, or when it cannot be found or run, takes longer than PageDrawerTimeLimit() (it is
// then stopped) or writes something that is not a PDF or an SVG as asked.
std::string DrawPages(const PageRequest& r);

// The longest a drawing may take: 30 seconds, where the largest puzzle takes well under one.
// Tests shorten it.
std::chrono::milliseconds& PageDrawerTimeLimit();

// Whether bytes have the shape of a whole PDF file (header, trailer, a cross-reference where
// startxref says) or SVG file (an XML declaration, an svg element closed at the end).
bool LooksLikePages(PageFormat format, std::string_view bytes);

// The drawer to run: empty (as it starts) for the one installed with this program, beside it
// (a build folder) or in ../libexec/gridel from its folder; found from the program's own file,
// never from PATH. Tests point it elsewhere.
std::filesystem::path& PageDrawer();

}  // namespace gridel::formats
