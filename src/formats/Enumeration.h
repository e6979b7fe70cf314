#pragma once
// Enumerations: the lengths of an answer's words and the marks between them, "(5,2,3,5)" for
// THROW IN THE TOWEL, "(4-5)" for WELL-KNOWN, "(7)" for one word. They come from a clue's own
// text, from the word breaks a file gives or from the answer as it was written.
#include <string>
#include <string_view>

#include "formats/Puzzle.h"

namespace gridel::formats {

// Whether the text is an enumeration without its brackets: numbers joined by ",", "-" or "'"
// (blanks allowed around them), such as "5,2,3,5" or "4-5".
bool IsEnumeration(std::string_view text);

// The letters an enumeration counts, -1 for text that is not one.
int EnumerationLength(std::string_view text);

// The enumeration of an answer as written, its words parted by blanks or hyphens ("THROW IN THE
// TOWEL" is "5,2,3,5"); empty for one word.
std::string AnswerEnumeration(std::string_view answer);

// Where a clue's own enumeration starts ("Give up (5,2,3,5)": at the blank before the
// bracket), npos when its text ends with none.
size_t OwnEnumerationAt(std::string_view text);

// The clue's enumeration without brackets: its word breaks when known, else its length.
std::string WordBreaks(const Clue& c);

}  // namespace gridel::formats
