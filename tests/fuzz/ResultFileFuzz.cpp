// The result-file loader (F5 in the frame editor) and the search window over what it loaded.
// Input: a header line of window keys in the key-script syntax (unparsable: none), then the
// bytes of the .SEQ file.
#include <memory>
#include <stdexcept>

#include "FuzzKit.h"
#include "console/Keys.h"
#include "frame/FrameEditor.h"
#include "frame/FrameModel.h"

using namespace gridel;
using namespace gridel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto [header, file] = SplitHeader(AsText(data, size));
  WriteBytes(Scratch() / "work" / "R.SEQ", file);
  // A 6 x 6 frame, F5, the file's name; then the keys of the header in the window.
  std::vector<ScriptStep> keys = ParseKeyScript("6<F5>R<Enter>");
  try {
    if (header.size() <= 64) {
      for (const ScriptStep& s : ParseKeyScript(header)) keys.push_back(s);
    }
  } catch (const std::invalid_argument&) {
  }
  World w(std::move(keys), false);
  w.g.Frame.Tables = std::make_unique<FrameTables>();
  KeyCode key = 'F';
  Survive([&] { FrameEditor(w.g, key); });
  return 0;
}
