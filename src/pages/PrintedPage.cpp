/*
 * Turns a puzzle into PDF bytes or SVG markup, and reads the default paper from the locale. Both
 * writers get their pages from LayOutPages with CairoMeasure, so the two formats share the same
 * line breaks and positions. The PDF path replays each page on a cairo context whose surface
 * streams into a string, complete only once Finish has run. The SVG path needs cairo for measuring
 * alone and writes the same boxes, rings and texts as elements, shifted down page by page.
 * LocalePaper stands apart: the writers take their paper from the options.
 */
#include "pages/PrintedPage.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <langinfo.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <optional>

#include "console/Cp437.h"

namespace gridel::formats {

namespace {

// Cairo's stream callback: closure is the std::string that receives the PDF, so that string must
// outlive the surface.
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
  // Hinted metrics would round advances to whole device pixels, and the widths measured for
  // wrapping would then differ from those in the PDF.
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr.get(), o);
  // The context keeps its own copy of the options, so they can go here.
  cairo_font_options_destroy(o);
  return cr;
}

void Font(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, kPageFont, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// The advance rather than the inked width, so blanks at the ends count too. The result depends on
// the font last set on cr, so Font comes first.
double Width(cairo_t* cr, const std::string& s) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  return e.x_advance;
}

void DrawPage(cairo_t* cr, const DrawnPage& page) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (const Box& b : page.boxes) {
    cairo_rectangle(cr, b.x, b.y, b.width, b.height);
    if (b.filled) {
      cairo_fill(cr);
    } else {
      cairo_set_line_width(cr, b.lineWidth);
      cairo_stroke(cr);
    }
  }
  for (const Ring& ring : page.rings) {
    // Drops any current point; cairo_arc would otherwise join it to the start of the circle with a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, ring.x, ring.y, ring.radius, 0, 2 * std::numbers::pi);
    cairo_set_line_width(cr, ring.lineWidth);
    cairo_stroke(cr);
  }
  for (const TextBlock& t : page.texts) {
    Font(cr, t.size, t.bold);
    for (const TextLine& line : t.lines) {
      const double w = t.anchor == Anchor::Start ? 0 : Width(cr, line.text);
      // Cairo draws from the left end of the baseline, so the anchor becomes a shift: with x = 300
      // and a width of 80, Middle starts at 260 and End at 220.
      cairo_move_to(cr, line.x - (t.anchor == Anchor::Middle ? w / 2 : w), line.y);
      cairo_show_text(cr, line.text.c_str());
    }
  }
}

void Finish(cairo_surface_t* s, cairo_t* cr) {
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    throw FormatError(std::string("drawing failed: ") + cairo_status_to_string(cairo_status(cr)));
  // Finishing writes out what cairo still holds, through Append; only afterwards does the
  // surface's status tell whether the whole document was written.
  cairo_surface_finish(s);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS)
    throw FormatError(std::string("drawing failed: ") +
                      cairo_status_to_string(cairo_surface_status(s)));
}

// A number in an SVG attribute: two decimals at most.
std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  // The zeros go first, then a bare point: 12.50 gives "12.5" and 100.00 gives "100", since the
  // loop stops at the point. A tiny negative such as -0.001 ends as "-0" and is written "0".
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// Text for XML: the marks escaped, characters XML cannot hold (control codes, broken UTF-8)
// as U+FFFD.
std::string Xml(std::string_view text) {
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = pos;
    const std::optional<char32_t> ch = DecodeUtf8(text, pos);
    if (!ch || (*ch < 0x20 && *ch != '\t') || *ch == 0xFFFE || *ch == 0xFFFF) {
      out += "\xEF\xBF\xBD";
      // A decoder that stopped without moving on would loop here forever, so at least one byte is
      // skipped for each mark put in.
      if (pos == start) ++pos;
      continue;
    }
    switch (*ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        // The character's own bytes, from start to where the decoder left pos, are copied
        // unchanged.
        out.append(text.substr(start, pos - start));
    }
  }
  return out;
}

// The offset is added to every y and to no x; it is the height of the pages above this one.
void SvgPage(std::string& out, const DrawnPage& page, double offset) {
  for (const Box& b : page.boxes) {
    out += "<rect x=\"" + Num(b.x) + "\" y=\"" + Num(b.y + offset) + "\" width=\"" + Num(b.width) +
           "\" height=\"" + Num(b.height) + "\"";
    out += b.filled
               ? std::string(" fill=\"black\"/>\n")
               : " fill=\"none\" stroke=\"black\" stroke-width=\"" + Num(b.lineWidth) + "\"/>\n";
  }
  for (const Ring& ring : page.rings)
    out += "<circle cx=\"" + Num(ring.x) + "\" cy=\"" + Num(ring.y + offset) + "\" r=\"" +
           Num(ring.radius) + "\" fill=\"none\" stroke=\"black\" stroke-width=\"" +
           Num(ring.lineWidth) + "\"/>\n";
  for (const TextBlock& t : page.texts) {
    out += "<text class=\"" + t.role + "\" font-size=\"" + Num(t.size) + "\"";
    if (t.bold) out += " font-weight=\"bold\"";
    if (t.anchor != Anchor::Start)
      out +=
          std::string(" text-anchor=\"") + (t.anchor == Anchor::Middle ? "middle" : "end") + "\"";
    out += ">";
    // The lines of a clue are one text; a blank ends each line but the last, so that the text
    // reads on as one.
    for (size_t i = 0; i < t.lines.size(); ++i)
      out += "<tspan x=\"" + Num(t.lines[i].x) + "\" y=\"" + Num(t.lines[i].y + offset) + "\">" +
             Xml(t.lines[i].text) + (i + 1 < t.lines.size() ? " " : "") + "</tspan>";
    out += "</text>\n";
  }
}

// The territories whose paper is US Letter, for a locale that is named but not installed.
bool LetterTerritory(const std::string& locale) {
  // The two letters after the underscore decide: "en_US.UTF-8" gives "US", while "C" has no
  // underscore and is not Letter.
  const size_t under = locale.find('_');
  if (under == std::string::npos) return false;
  const std::string territory = locale.substr(under + 1, 2);
  for (const char* t :
       {"US", "CA", "MX", "PH", "CL", "CO", "VE", "CR", "GT", "PA", "PR", "NI", "SV", "HN", "DO"})
    if (territory == t) return true;
  return false;
}

}  // namespace

std::string WritePdf(const Puzzle& p, const PageOptions& o) {
  const Drawing d = LayOutPages(p, o, CairoMeasure());
  std::string out;
  // Declared after out, so it is destroyed first: if Finish throws, cairo may still write to the
  // string while the surface is torn down.
  Surface s(cairo_pdf_surface_create_for_stream(&Append, &out, d.width, d.height),
            cairo_surface_destroy);
  if (!d.title.empty())
    cairo_pdf_surface_set_metadata(s.get(), CAIRO_PDF_METADATA_TITLE, d.title.c_str());
  if (!d.author.empty())
    cairo_pdf_surface_set_metadata(s.get(), CAIRO_PDF_METADATA_AUTHOR, d.author.c_str());
  cairo_pdf_surface_set_metadata(s.get(), CAIRO_PDF_METADATA_CREATOR, "GRIDEL");
  Context cr = NewContext(s.get());
  for (const DrawnPage& page : d.pages) {
    DrawPage(cr.get(), page);
    cairo_show_page(cr.get());
  }
  Finish(s.get(), cr.get());
  return out;
}

std::string WriteSvg(const Puzzle& p, const PageOptions& o) {
  const Drawing d = LayOutPages(p, o, CairoMeasure());
  const double height = d.height * static_cast<double>(d.pages.size());
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // The viewBox has the same numbers as the size in points, so layout coordinates go in unscaled;
  // two A4 pages make a picture 1683.78 high.
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Num(d.width) +
         "pt\" height=\"" + Num(height) + "pt\" viewBox=\"0 0 " + Num(d.width) + " " + Num(height) +
         "\" font-family=\"" + Xml(kPageFontFallback) + "\">\n";
  if (!d.title.empty()) out += "<title>" + Xml(d.title) + "</title>\n";
  out += "<rect width=\"" + Num(d.width) + "\" height=\"" + Num(height) + "\" fill=\"white\"/>\n";
  for (size_t i = 0; i < d.pages.size(); ++i)
    SvgPage(out, d.pages[i], d.height * static_cast<double>(i));
  return out + "</svg>\n";
}

TextMeasure CairoMeasure() {
  // One context on a recording surface of no size serves every measure.
  auto surface = std::shared_ptr<cairo_surface_t>(
      cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr), cairo_surface_destroy);
  auto cr = std::shared_ptr<cairo_t>(NewContext(surface.get()).release(), cairo_destroy);
  // The closure shares ownership of the context, so it works after this function returns, and its
  // copies use the same one. The font is set on each call, so no call depends on the one before.
  return [surface, cr](std::string_view text, double size, bool bold) {
    Font(cr.get(), size, bold);
    return Width(cr.get(), std::string(text));
  };
}

Paper LocalePaper() {
  if (std::setlocale(LC_PAPER, "")) {
    // glibc gives the paper in millimetres, a number in the place of the string.
    auto mm = [](nl_item item) {
      // The value sits in the low 32 bits of the returned pointer, which is never followed.
      return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(nl_langinfo(item)) & 0xFFFFFFFFu);
    };
    const uint32_t height = mm(_NL_PAPER_HEIGHT), width = mm(_NL_PAPER_WIDTH);
    // Done only after both sizes are read, since nl_langinfo answers for the locale in force.
    std::setlocale(LC_PAPER, "C");
    if (height == 279 && width == 216) return Paper::Letter;
    if (height != 0) return Paper::A4;
  }
  // The first variable that is set and not empty decides alone: LC_ALL=de_DE with LANG=en_US gives
  // A4.
  for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return LetterTerritory(value) ? Paper::Letter : Paper::A4;
  }
  return Paper::A4;
}

}  // namespace gridel::formats
