// The frame and puzzle file reader, then what the editor does with a frame read: draw it, number
// it and build the clue lists, read every word's slot, write the rescue text. Input: "G" or "P"
// (frame or puzzle file), then the bytes of the file.
#include <memory>

#include "FuzzKit.h"
#include "frame/ClueEditor.h"
#include "frame/FrameModel.h"
#include "frame/StartDialog.h"
#include "shell/ErrorHandler.h"

using namespace gridel;
using namespace gridel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = AsText(data, size);
  if (text.empty() || (text[0] != 'G' && text[0] != 'P')) return 0;
  const bool puzzle = text[0] == 'P';
  const std::string name = puzzle ? "F.PUZ" : "F.GRD";
  WriteBytes(Scratch() / "work" / name, text.substr(1));
  World w;
  w.g.Frame.Tables = std::make_unique<FrameTables>();
  w.g.FileName = name;
  Survive([&] {
    ReadFrameFile(w.g, puzzle);
    const int size = w.g.Frame.FrameSize;
    if (size == 0) return;
    DrawFrame(w.g);
    int n = 0;
    BuildClueLists(w.g, n, true);
    for (int r = 1; r <= size; ++r) {
      for (int c = 1; c <= size; ++c) {
        for (int d : {Across, Down}) {
          if (!WordStart(w.g, r, c, d)) continue;
          int rr = r, cc = c;
          std::string pattern;
          ReadSlot(w.g, rr, cc, d, pattern);
        }
      }
    }
    RescueFileText(w.g);
  });
  return 0;
}
