#pragma once
// Grids as text: the plain form ("#" a block, "." an open cell, a letter a fixed one, one row a
// line) and the frame file's rows ("+" a block, a blank or "." an open cell, a letter).
#include <optional>
#include <string>
#include <string_view>

#include "fill/FillGrid.h"

namespace gridel::fill {

// Rows of equal length, 1 to 21 of them and of 1 to 21 cells; empty lines at the end are
// ignored. On a fault: nullopt, and error says where ("line 3: ...").
std::optional<Grid> ReadPlainGrid(std::string_view text, std::string& error);
// A frame file: as many rows as the first one has cells (up to 21); a row that is short was
// cut of its trailing blanks and is taken as open cells.
std::optional<Grid> ReadFrameGrid(std::string_view text, std::string& error);

// One row a line, each ended by a line feed.
std::string WritePlainGrid(const Grid& grid);
// Frame-file rows, each ended by CR LF; open cells as blanks.
std::string WriteFrameGrid(const Grid& grid);

}  // namespace gridel::fill
