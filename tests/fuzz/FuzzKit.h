#pragma once
// What the fuzz targets share: a program state on a scratch folder of the process (no keys
// unless given, printer output to a scratch file), the ends a fuzzed run may meet in its stride,
// and the input taken apart.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/Frontend.h"
#include "shell/Globals.h"

namespace gridel::fuzz {

// The scratch folder, made on first use and removed at exit: work/ is the current drive, words/
// the vocabulary (small real lists), A/ drive A:.
const std::filesystem::path& Scratch();
// work/ emptied, for a target whose runs write files there.
void ClearWork();
void WriteBytes(const std::filesystem::path& p, std::string_view bytes);

// A fresh program state on the scratch folder. With batch, a failing operation throws its
// DosError instead of opening the error window.
struct World {
  explicit World(std::vector<ScriptStep> keys = {}, bool batch = true);
  Globals g;
  ScriptFrontend frontend;
};

// Runs fn and takes the ends it may meet: keys running out, a DosError, unwinding to the main
// menu or the exit. Anything else (a crash, a sanitizer report, an abort) is a finding.
void Survive(const std::function<void()>& fn);

// The first line of the input (without its line feed) and the rest.
std::pair<std::string_view, std::string_view> SplitHeader(std::string_view data);

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of the code under test: reported and the run aborted, so that the fuzzer
// keeps the input.
[[noreturn]] void Broken(const std::string& what);

}  // namespace gridel::fuzz
