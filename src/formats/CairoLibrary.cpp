#include "formats/CairoLibrary.h"

#include <dlfcn.h>

#include <string>

#include "formats/Puzzle.h"

namespace gridel::formats {

namespace {

constexpr const char* kLibrary = "libcairo.so.2";

CairoLibrary Load() {
  void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!handle)
    throw FormatError(std::string("cannot load ") + kLibrary + " (Debian package libcairo2)");
  CairoLibrary lib;
#define GRIDEL_CAIRO_RESOLVE(name)                                       \
  lib.name = reinterpret_cast<decltype(lib.name)>(dlsym(handle, #name)); \
  if (!lib.name) throw FormatError(std::string(kLibrary) + " lacks " #name);
  GRIDEL_CAIRO_FUNCTIONS(GRIDEL_CAIRO_RESOLVE)
#undef GRIDEL_CAIRO_RESOLVE
  // The library stays loaded until the program ends.
  return lib;
}

}  // namespace

const CairoLibrary& Cairo() {
  static const CairoLibrary lib = Load();
  return lib;
}

}  // namespace gridel::formats
