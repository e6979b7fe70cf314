#pragma once
// A puzzle's pages as the layout leaves them: boxes and pieces of text, in points from each
// page's top left corner. The PDF writer (cairo) and the SVG writer draw the same drawing, so
// the two agree and the layout is tested without either.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gridel::formats {

// The font of every text, with the families an SVG viewer falls back on.
inline constexpr const char* kPageFont = "DejaVu Sans";
inline constexpr const char* kPageFontFallback = "'DejaVu Sans', Verdana, Arial, sans-serif";

// The width of text in points at a size, in the page font (bold or not).
using TextMeasure = std::function<double(std::string_view text, double size, bool bold)>;

enum class Anchor { Start, Middle, End };

struct TextLine {
  double x = 0, y = 0;  // y is the baseline
  std::string text;
};

// One piece of text in one font: a title, a number, a clue with its lines one below another.
struct TextBlock {
  std::string role;  // "title", "author", "heading", "number", "clue", "cell-number", "letter",
                     // "copyright": the SVG's class
  double size = 10;
  bool bold = false;
  Anchor anchor = Anchor::Start;
  std::vector<TextLine> lines;
};

struct Box {
  double x = 0, y = 0, width = 0, height = 0;
  bool filled = false;   // a block of the grid; else only its outline
  double lineWidth = 0;  // of the outline
};

// The ring of a circled cell.
struct Ring {
  double x = 0, y = 0, radius = 0;  // its centre
  double lineWidth = 0;
};

struct DrawnPage {
  std::vector<Box> boxes;
  std::vector<TextBlock> texts;
  std::vector<Ring> rings;
};

struct Drawing {
  double width = 0, height = 0;  // of each page
  std::vector<DrawnPage> pages;
  std::string title, author;  // for the file's own metadata
};

}  // namespace gridel::formats
