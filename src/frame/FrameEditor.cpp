#include "frame/FrameEditor.h"

namespace gridel {

void FrameEditor(Globals&, KeyCode&) {}

}  // namespace gridel
