#pragma once
// The second page of the help screens: what GRIDEL adds to the frame program (its keys, from the
// key table), the frame sizes and the lengths of the word lists.
#include <string_view>

#include "shell/HelpScreen.h"

namespace gridel {

HelpPage AddedKeysPage();

// Said on the status line under the frame help of a large frame (the lattice frames' help stays
// as it always was).
constexpr std::string_view kAddedKeysAside = "<F1> again: added keys, sizes";

}  // namespace gridel
