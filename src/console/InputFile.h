#pragma once
// Inputs read whole (a grid, a puzzle, a plain word list given on the command line): only a
// regular file of bounded size, checked on the open file before a byte is read, so that a
// folder, a device, a FIFO or a file far too large is one clear refusal instead of a crash, a
// wait or a memory spike.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace gridel {

// Bounds of the inputs: a grid or a puzzle in any format, and a plain word list.
constexpr size_t kMaxPuzzleInput = size_t{16} << 20;
constexpr size_t kMaxListInput = size_t{256} << 20;

// The file's bytes; nullopt with the reason in problem ("is a folder", "is not a regular file",
// "is larger than 16 MiB", or the system's reason) when it is not read.
std::optional<std::string> ReadInputFile(const std::filesystem::path& path, size_t maxBytes,
                                         std::string& problem);

}  // namespace gridel
