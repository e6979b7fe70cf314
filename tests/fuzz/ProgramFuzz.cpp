// The whole full-screen program on a key script: every menu, search, window and file the keys
// reach, with small real word lists and the files the run itself writes.
#include <stdexcept>

#include "FuzzKit.h"
#include "console/Keys.h"
#include "shell/MainMenu.h"

using namespace gridel;
using namespace gridel::fuzz;

namespace {
// Enough for a search, a frame with a few words, a save and a print.
constexpr size_t kMaxKeys = 400;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<ScriptStep> steps;
  try {
    steps = ParseKeyScript(AsText(data, size));
  } catch (const std::invalid_argument&) {
    return 0;
  }
  if (steps.size() > kMaxKeys) return 0;
  ClearWork();
  World w(std::move(steps), false);
  Survive([&] { RunProgram(w.g); });
  return 0;
}
