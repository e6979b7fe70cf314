#pragma once
// The one rule for the names of GRIDEL's files (a frame, its puzzle and what is made from
// them): 1 to 8 letters A to Z or digits, as the frame program's save prompt asks for. Such a
// name is the same on every file system and in every case; the files are written in upper case
// (NAME.GRD, NAME.PUZ), and a name given in lower case finds them in any case.
#include <cstddef>
#include <string_view>

namespace gridel {

constexpr size_t kFileNameMax = 8;

constexpr bool IsFileName(std::string_view name) {
  if (name.empty() || name.size() > kFileNameMax) return false;
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// The rule in words, for messages.
constexpr std::string_view kFileNameRule = "1 to 8 letters or digits";

}  // namespace gridel
