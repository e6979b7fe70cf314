#pragma once
// What the setter adds to `gridel fill`: the never-use and preferred lists (the user's and
// --ban/--prefer files), the stem rule's switch, the report of the fill's entries and the
// viable words of one slot.
#include <ostream>
#include <string>

#include "cli/Options.h"
#include "fill/Filler.h"

namespace gridel {

// The help lines of the options below.
std::string FillSteeringHelp();

// Bans, preferred words and the stem rule from the options and the user's lists; false (and
// a line on err) when a list cannot be read.
bool SteerFill(const ParsedOptions& a, fill::FillOptions& opt, std::ostream& err);

// The preferred words join the index (at score 0 when it lacks them), so that a fill may place
// them; call before Finish.
void AddPreferredWords(fill::WordIndex& index, const fill::FillOptions& opt);

// After the grid: a line per entry, "1 across CAT 50" (the slot's number and direction, the
// word, its score, or "given" for an entry the setter wrote in full), across then down.
std::string FillReport(const fill::Grid& before, const fill::Grid& after,
                       const fill::WordIndex& index);

// The slot a name gives ("35d", "35 down", "1across"), an index into FindSlots, or -1.
int SlotNamed(const fill::Grid& grid, const std::string& name);

// The viable words of the slot, one "WORD score" a line; the exit status.
int PrintSuggestions(const fill::Grid& grid, const fill::WordIndex& index,
                     const fill::FillOptions& opt, const std::string& slotName, std::ostream& out,
                     std::ostream& err);

}  // namespace gridel
