#include "finders/Programs.h"

namespace gridel {

void OneWordProgram(Globals&) {}

}  // namespace gridel
