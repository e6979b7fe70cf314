// The key-script parser on any bytes: a script parses into at most one step per byte, or is
// refused with a message that holds no control byte (it goes to the terminal as one line).
#include <stdexcept>

#include "FuzzKit.h"
#include "console/Keys.h"

using namespace gridel;
using namespace gridel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = AsText(data, size);
  try {
    const std::vector<ScriptStep> steps = ParseKeyScript(text);
    if (steps.size() > text.size()) Broken("more steps than bytes");
  } catch (const std::invalid_argument& e) {
    for (unsigned char c : std::string_view(e.what()))
      if (c < 32 || c == 127) Broken("control byte in the message");
  }
  NamedKey(text.substr(0, 64));
  return 0;
}
