#pragma once
// cairo, loaded when the first page is drawn. Linked into the program, it and the two dozen
// libraries it needs (X11, fontconfig, freetype, ...) would be loaded at every start, which
// more than doubled the start-up of a command-line search.
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

namespace gridel::formats {

// The functions the page drawing calls, by their own names.
#define GRIDEL_CAIRO_FUNCTIONS(X)        \
  X(cairo_create)                        \
  X(cairo_destroy)                       \
  X(cairo_fill)                          \
  X(cairo_font_options_create)           \
  X(cairo_font_options_destroy)          \
  X(cairo_font_options_set_hint_metrics) \
  X(cairo_font_options_set_hint_style)   \
  X(cairo_move_to)                       \
  X(cairo_paint)                         \
  X(cairo_pdf_surface_create_for_stream) \
  X(cairo_pdf_surface_set_metadata)      \
  X(cairo_recording_surface_create)      \
  X(cairo_rectangle)                     \
  X(cairo_select_font_face)              \
  X(cairo_set_font_options)              \
  X(cairo_set_font_size)                 \
  X(cairo_set_line_width)                \
  X(cairo_set_source_rgb)                \
  X(cairo_show_page)                     \
  X(cairo_show_text)                     \
  X(cairo_status)                        \
  X(cairo_status_to_string)              \
  X(cairo_stroke)                        \
  X(cairo_surface_destroy)               \
  X(cairo_surface_finish)                \
  X(cairo_surface_status)                \
  X(cairo_svg_surface_create_for_stream) \
  X(cairo_text_extents)

struct CairoLibrary {
#define GRIDEL_CAIRO_MEMBER(name) decltype(&::name) name = nullptr;
  GRIDEL_CAIRO_FUNCTIONS(GRIDEL_CAIRO_MEMBER)
#undef GRIDEL_CAIRO_MEMBER
};

// The library, loaded on first use; a FormatError naming the library when it cannot be loaded.
const CairoLibrary& Cairo();

}  // namespace gridel::formats
