#pragma once
// The printed pages of a puzzle, drawn by the page drawer (formats/PageRequest.h) from the
// layout of PageLayout.h: as PDF through cairo, or as SVG with its text as text.
#include <string>

#include "formats/Puzzle.h"
#include "pages/PageLayout.h"

namespace gridel::formats {

// The pages at the paper size of the options: the puzzle (one page, or the grid's page and the
// clues' when they do not fit beside it), then the solution's when asked.
std::string WritePdf(const Puzzle& p, const PageOptions& o);

// The same pages one below the other in one picture: every title, number, clue and letter a
// text element in the page font (with fallbacks), so that an editor can select, search and
// change them.
std::string WriteSvg(const Puzzle& p, const PageOptions& o);

// The width of text in the page font, measured by cairo as the PDF draws it.
TextMeasure CairoMeasure();

// The paper of the locale (LC_ALL, LC_PAPER, LANG): US Letter where the locale's paper is
// 216 x 279 mm, or for a locale of a country that uses it when the locale is not installed;
// A4 otherwise.
Paper LocalePaper();

}  // namespace gridel::formats
