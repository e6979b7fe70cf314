#pragma once
// The builder reads its texts a line at a time, as the program does.
#include "console/TextLines.h"

namespace gridel::builder {
using ::gridel::Line;
using ::gridel::LinesOf;
}  // namespace gridel::builder
