#include "console/LineSplit.h"

namespace gridel {

size_t FindLineFeeds(const char* text, size_t size, uint32_t* out, size_t max) {
  return ForEachLineFeed(text, size, max, [&](uint32_t at) { *out++ = at; });
}

size_t FindLineFeedsPortable(const char* text, size_t size, uint32_t* out, size_t max) {
  size_t n = 0;
  for (size_t i = 0; i < size && n < max; ++i)
    if (text[i] == '\n') out[n++] = static_cast<uint32_t>(i);
  return n;
}

}  // namespace gridel
