#include "results/ResultCommands.h"

namespace gridel {

// Placeholders until the result commands land.
void ShowResults(Globals&, int, int) {}
void ShowCategories(Globals&) {}
void PrintResults(Globals&) {}
void SaveResults(Globals&) {}

}  // namespace gridel
