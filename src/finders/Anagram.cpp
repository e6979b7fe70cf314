#include "finders/Programs.h"

namespace gridel {

void AnagramPrograms(Globals& g) { g.ResultCount = 0; }
void AnagramMatcher(Globals&, const std::string&, int) {}

}  // namespace gridel
