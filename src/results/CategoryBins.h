#pragma once
#include <string_view>

#include "shell/Globals.h"

namespace gridel {

// Files a stored word (no suffix) into the bin of its category; a full bin drops it.
void FileWord(Globals& g, std::string_view word, int L);
// All eight counters to 0.
void EmptyBins(Globals& g);

}  // namespace gridel
