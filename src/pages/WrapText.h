#pragma once
// Clue text laid into the lines of a column. Widths come from the caller (cairo's measure of a
// string at the clue font), so the rule is tested without a surface.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gridel::formats {

using MeasureText = std::function<double(std::string_view)>;

// The words of text (split at spaces) in lines no wider than width; a word wider than that is
// broken between its UTF-8 characters, as many on a line as fit (at least one). Linear in the
// text: each character of a long word is measured alone once, and each line once more whole.
std::vector<std::string> WrapText(const MeasureText& measure, std::string_view text, double width);

}  // namespace gridel::formats
