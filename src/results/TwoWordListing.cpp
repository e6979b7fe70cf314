#include "results/ResultCommands.h"

namespace gridel {

// Placeholder until the two-word listing lands.
void ShowTwoWordListing(Globals&, bool) {}

}  // namespace gridel
