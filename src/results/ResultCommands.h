#pragma once
// The main menu's result commands.
#include "shell/Globals.h"

namespace gridel {

// <D> with a positive count: entries 1 to count, page by page.
void ShowResults(Globals& g, int L, int count);
// <C>: the found words grouped under their category headings.
void ShowCategories(Globals& g);
// <P> with a count of 0 or more: the display forms in print zones, then one line end.
void PrintResults(Globals& g);
// <S> with a positive count: appends the stored words to a .SEQ file named at the prompt.
void SaveResults(Globals& g);
// The two-word listing of -ResultCount rows, on the screen (with pauses) or the printer.
void ShowTwoWordListing(Globals& g, bool toPrinter);

}  // namespace gridel
