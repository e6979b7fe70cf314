#pragma once
// Line ends of a whole block of text at once, for readers that take many short lines: one pass
// over the bytes instead of a search per line.
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gridel {

// Calls take(offset) for each line feed in text[0, size), in order, at most max times; returns
// how many it found. size is below 4 GiB.
template <class Take>
size_t ForEachLineFeed(const char* text, size_t size, size_t max, Take&& take) {
  size_t n = 0;
  size_t i = 0;
#if defined(__SSE2__)
  // 32 bytes a step: two compares and one mask, then one call per line feed found. A step
  // finds at most 32, so steps go on while that many are still wanted.
  const __m128i lf = _mm_set1_epi8('\n');
  for (; i + 32 <= size && n + 32 <= max; i += 32) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + 16));
    uint32_t mask = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, lf))) |
                    static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(b, lf))) << 16;
    while (mask != 0) {
      take(static_cast<uint32_t>(i + static_cast<size_t>(__builtin_ctz(mask))));
      ++n;
      mask &= mask - 1;
    }
  }
#endif
  // The rest, or everything where there is no vector unit: a byte at a time.
  for (; i < size && n < max; ++i) {
    if (text[i] == '\n') {
      take(static_cast<uint32_t>(i));
      ++n;
    }
  }
  return n;
}

// Writes the offsets of the line feeds in text[0, size) to out, in order, at most max of them;
// returns how many it wrote.
size_t FindLineFeeds(const char* text, size_t size, uint32_t* out, size_t max);

// The same a byte at a time: the reference the vector form is checked against.
size_t FindLineFeedsPortable(const char* text, size_t size, uint32_t* out, size_t max);

}  // namespace gridel
