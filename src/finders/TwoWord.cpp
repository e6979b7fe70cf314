#include "finders/Programs.h"

namespace gridel {

void TwoWordProgram(Globals& g) { g.ResultCount = 0; }

}  // namespace gridel
