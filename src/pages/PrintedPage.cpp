#include "pages/PrintedPage.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "pages/WrapText.h"

namespace gridel::formats {

namespace {

// Points (1/72 inch) on an A4 page.
constexpr double kPageWidth = 595.276;
constexpr double kPageHeight = 841.89;
constexpr double kMargin = 48;
constexpr double kMaxCell = 34;
constexpr double kGridWidth = 330;  // at most, so that the clues mostly fit below
constexpr double kColumnGap = 24;
constexpr double kTitleSize = 18;
constexpr double kAuthorSize = 11;
constexpr double kHeadingSize = 12;
constexpr double kClueSize = 10;
constexpr double kLineHeight = 12.5;
constexpr double kNumberWidth = 22;  // the clue number, right-aligned, then the text
const char* const kFont = "DejaVu Sans";

struct Line {
  std::string number;  // on the first line of a clue only
  std::string text;
  bool heading = false;
  double y = 0;  // baseline
  int page = 0;
};

void Font(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

double TextWidth(cairo_t* cr, const std::string& s) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  return e.x_advance;
}

void Text(cairo_t* cr, double x, double y, const std::string& s) {
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, s.c_str());
}

struct Layout {
  double cell = kMaxCell;
  double gridLeft = 0, gridTop = 0;
  double columnWidth = 0;
  std::vector<Line> columns[2];
  int pages = 1;
  double cluesBottom = 0;  // on the last page
};

// Places the clues below a grid of cells of the size given; with a page height they go on over
// as many pages as needed.
Layout PlaceWith(cairo_t* cr, const Puzzle& p, double pageHeight, double cell) {
  Layout l;
  const int side = std::max(1, p.Side());
  const double usable = kPageWidth - 2 * kMargin;
  l.cell = cell;
  l.gridLeft = (kPageWidth - l.cell * side) / 2;
  double y = kMargin + kTitleSize;
  if (!p.author.empty()) y += 6 + kAuthorSize;
  l.gridTop = y + 18;
  const double top = l.gridTop + l.cell * side + 28;
  l.columnWidth = (usable - kColumnGap) / 2;
  const double bottom = pageHeight - kMargin;
  for (int col = 0; col < 2; ++col) {
    const std::vector<Clue>& clues = col == 0 ? p.across : p.down;
    int page = 0;
    double at = top;
    auto add = [&](Line line, double advance) {
      if (at + advance > bottom) {
        ++page;
        at = kMargin + kHeadingSize;
      }
      line.y = at;
      line.page = page;
      l.columns[col].push_back(line);
      at += advance;
    };
    add({"", col == 0 ? "Across" : "Down", true}, kLineHeight + 6);
    Font(cr, kClueSize, false);
    for (const Clue& c : clues) {
      const std::string text = c.text + " (" + std::to_string(c.slot.length) + ")";
      const auto wrapped =
          WrapText([cr](std::string_view s) { return TextWidth(cr, std::string(s)); }, text,
                   l.columnWidth - kNumberWidth);
      for (size_t i = 0; i < wrapped.size(); ++i)
        add({i == 0 ? std::to_string(c.slot.number) : "", wrapped[i]}, kLineHeight);
    }
    l.pages = std::max(l.pages, page + 1);
  }
  for (const auto& column : l.columns)
    if (!column.empty() && column.back().page == l.pages - 1)
      l.cluesBottom = std::max(l.cluesBottom, column.back().y);
  return l;
}

// The largest cells (up to a grid kGridWidth wide) that leave room for every clue on the first
// page; the smallest allowed when none do.
Layout Place(cairo_t* cr, const Puzzle& p, double pageHeight) {
  constexpr double kMinCell = 16;
  const double usable = kPageWidth - 2 * kMargin;
  double cell = std::min(kMaxCell, std::min(usable, kGridWidth) / std::max(1, p.Side()));
  Layout l = PlaceWith(cr, p, pageHeight, cell);
  while (l.pages > 1 && cell > kMinCell) {
    cell = std::max(kMinCell, cell - 1);
    l = PlaceWith(cr, p, pageHeight, cell);
  }
  return l;
}

void DrawHeader(cairo_t* cr, const Puzzle& p) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  Font(cr, kTitleSize, true);
  double y = kMargin + kTitleSize;
  Text(cr, (kPageWidth - TextWidth(cr, p.title)) / 2, y, p.title);
  if (!p.author.empty()) {
    Font(cr, kAuthorSize, false);
    y += 6 + kAuthorSize;
    Text(cr, (kPageWidth - TextWidth(cr, p.author)) / 2, y, p.author);
  }
}

// The grid at (left, top): blocks filled, numbers in the corners of word starts, letters too
// when asked.
void DrawGrid(cairo_t* cr, const Puzzle& p, double left, double top, double cell, bool letters) {
  const Numbered n = NumberGrid(p.grid);
  std::vector<std::vector<int>> numbers(p.grid.size(), std::vector<int>(p.grid.size(), 0));
  for (const auto* list : {&n.across, &n.down})
    for (const Slot& s : *list)
      numbers[static_cast<size_t>(s.row - 1)][static_cast<size_t>(s.col - 1)] = s.number;
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 0.8);
  for (size_t r = 0; r < p.grid.size(); ++r)
    for (size_t c = 0; c < p.grid[r].size(); ++c) {
      const double x = left + static_cast<double>(c) * cell,
                   y = top + static_cast<double>(r) * cell;
      cairo_rectangle(cr, x, y, cell, cell);
      if (p.grid[r][c] == kBlock) {
        cairo_fill(cr);
        continue;
      }
      cairo_stroke(cr);
      if (numbers[r][c] != 0) {
        Font(cr, cell * 0.27, false);
        Text(cr, x + cell * 0.07, y + cell * 0.3, std::to_string(numbers[r][c]));
      }
      if (letters) {
        Font(cr, cell * 0.55, false);
        const std::string letter(1, p.grid[r][c]);
        Text(cr, x + (cell - TextWidth(cr, letter)) / 2, y + cell * 0.82, letter);
      }
    }
  cairo_set_line_width(cr, 1.6);
  cairo_rectangle(cr, left, top, cell * static_cast<double>(p.grid.size()),
                  cell * static_cast<double>(p.grid.size()));
  cairo_stroke(cr);
}

void DrawColumns(cairo_t* cr, const Layout& l, int page) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (int col = 0; col < 2; ++col) {
    const double x = kMargin + col * (l.columnWidth + kColumnGap);
    for (const Line& line : l.columns[col]) {
      if (line.page != page) continue;
      if (line.heading) {
        Font(cr, kHeadingSize, true);
        Text(cr, x, line.y, line.text);
        continue;
      }
      Font(cr, kClueSize, true);
      if (!line.number.empty())
        Text(cr, x + kNumberWidth - 6 - TextWidth(cr, line.number), line.y, line.number);
      Font(cr, kClueSize, false);
      Text(cr, x + kNumberWidth, line.y, line.text);
    }
  }
}

// The solution's heading and grid from top.
double DrawSolution(cairo_t* cr, const Puzzle& p, const Layout& l, double top) {
  Font(cr, kHeadingSize, true);
  const std::string heading = p.title.empty() ? "Solution" : "Solution: " + p.title;
  Text(cr, (kPageWidth - TextWidth(cr, heading)) / 2, top + kHeadingSize, heading);
  const double gridTop = top + kHeadingSize + 14;
  DrawGrid(cr, p, l.gridLeft, gridTop, l.cell, true);
  return gridTop + l.cell * p.Side();
}

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&::cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&::cairo_destroy)>;

Context NewContext(cairo_surface_t* s) {
  Context cr(cairo_create(s), cairo_destroy);
  // Vector output: the measures of the layout are those drawn.
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr.get(), o);
  cairo_font_options_destroy(o);
  return cr;
}

void Finish(cairo_surface_t* s, cairo_t* cr) {
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    throw FormatError(std::string("drawing failed: ") + cairo_status_to_string(cairo_status(cr)));
  cairo_surface_finish(s);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS)
    throw FormatError(std::string("drawing failed: ") +
                      cairo_status_to_string(cairo_surface_status(s)));
}

}  // namespace

std::string WritePdf(const Puzzle& p, bool withSolution) {
  std::string out;
  Surface s(cairo_pdf_surface_create_for_stream(&Append, &out, kPageWidth, kPageHeight),
            cairo_surface_destroy);
  if (!p.title.empty())
    cairo_pdf_surface_set_metadata(s.get(), CAIRO_PDF_METADATA_TITLE, p.title.c_str());
  if (!p.author.empty())
    cairo_pdf_surface_set_metadata(s.get(), CAIRO_PDF_METADATA_AUTHOR, p.author.c_str());
  cairo_pdf_surface_set_metadata(s.get(), CAIRO_PDF_METADATA_CREATOR, "GRIDEL");
  Context cr = NewContext(s.get());
  const Layout l = Place(cr.get(), p, kPageHeight);
  for (int page = 0; page < l.pages; ++page) {
    if (page == 0) {
      DrawHeader(cr.get(), p);
      DrawGrid(cr.get(), p, l.gridLeft, l.gridTop, l.cell, false);
    }
    DrawColumns(cr.get(), l, page);
    cairo_show_page(cr.get());
  }
  if (withSolution) {
    DrawSolution(cr.get(), p, l, kMargin);
    cairo_show_page(cr.get());
  }
  Finish(s.get(), cr.get());
  return out;
}

std::string WriteSvg(const Puzzle& p, bool withSolution) {
  // The layout is measured first, on a surface of no size, to know the page's height.
  Surface probe(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr),
                cairo_surface_destroy);
  Context pc = NewContext(probe.get());
  const Layout l = Place(pc.get(), p, std::numeric_limits<double>::infinity());
  double height = l.cluesBottom + kMargin;
  const double solutionTop = l.cluesBottom + 36;
  if (withSolution) height = solutionTop + kHeadingSize + 14 + l.cell * p.Side() + kMargin;

  std::string out;
  Surface s(cairo_svg_surface_create_for_stream(&Append, &out, kPageWidth, height),
            cairo_surface_destroy);
  Context cr = NewContext(s.get());
  cairo_set_source_rgb(cr.get(), 1, 1, 1);
  cairo_paint(cr.get());
  DrawHeader(cr.get(), p);
  DrawGrid(cr.get(), p, l.gridLeft, l.gridTop, l.cell, false);
  DrawColumns(cr.get(), l, 0);
  if (withSolution) DrawSolution(cr.get(), p, l, solutionTop);
  cairo_show_page(cr.get());
  Finish(s.get(), cr.get());
  return out;
}

}  // namespace gridel::formats
