#include "frame/FrameFiles.h"

namespace gridel {

void PrintFrame(Globals&, int&, bool) {}

}  // namespace gridel
