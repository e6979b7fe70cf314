#pragma once
// The current word of a scan of a prefix-compressed list, kept in a vector register: each line
// is laid over the word's last letters with one load and one blend, and the word is tested
// whole, so a line costs the same few instructions whatever its length and no branch depends
// on its letters. Positions n to 15 of the register hold noise and are never compared or
// handed on.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gridel {

// Sixteen bytes and the few operations the scans need: SSE2, which every x86-64 has, or plain
// loops elsewhere.
namespace vec {
#if defined(__SSE2__)
using Vec = __m128i;
inline Vec Load(const void* p) {
  return _mm_loadu_si128(static_cast<const __m128i*>(p));
}
inline void Store(void* p, Vec v) {
  _mm_storeu_si128(static_cast<__m128i*>(p), v);
}
inline Vec Splat(unsigned char c) {
  return _mm_set1_epi8(static_cast<char>(c));
}
inline Vec And(Vec a, Vec b) {
  return _mm_and_si128(a, b);
}
// keep's bytes of old, the other bytes of v
inline Vec Blend(Vec keep, Vec old, Vec v) {
  return _mm_or_si128(_mm_and_si128(keep, old), _mm_andnot_si128(keep, v));
}
// Bit i set where byte i of a equals byte i of b.
inline uint32_t Same(Vec a, Vec b) {
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)));
}
#else
struct Vec {
  unsigned char b[16];
};
inline Vec Load(const void* p) {
  Vec v;
  std::memcpy(v.b, p, 16);
  return v;
}
inline void Store(void* p, Vec v) {
  std::memcpy(p, v.b, 16);
}
inline Vec Splat(unsigned char c) {
  Vec v;
  std::memset(v.b, c, 16);
  return v;
}
inline Vec And(Vec a, Vec b) {
  for (int i = 0; i < 16; ++i) a.b[i] &= b.b[i];
  return a;
}
inline Vec Blend(Vec keep, Vec old, Vec v) {
  for (int i = 0; i < 16; ++i)
    v.b[i] = static_cast<unsigned char>((keep.b[i] & old.b[i]) | (~keep.b[i] & v.b[i]));
  return v;
}
inline uint32_t Same(Vec a, Vec b) {
  uint32_t m = 0;
  for (int i = 0; i < 16; ++i) m |= static_cast<uint32_t>(a.b[i] == b.b[i]) << i;
  return m;
}
#endif
// Letters in folded form: case and part marks never count.
inline Vec Folded(Vec v) {
  return And(v, Splat(95));
}
}  // namespace vec

// The letters of a pattern a word must have, folded (65 to 95), at the positions (from 0) of
// mask's bits; other positions are free.
class PatternLetters {
 public:
  PatternLetters(const unsigned char (&folded)[16], uint32_t mask)
      : letters_(vec::Load(folded)), mask_(mask) {}
  bool operator()(vec::Vec word) const {
    return (vec::Same(vec::Folded(word), letters_) & mask_) == mask_;
  }

 private:
  vec::Vec letters_;
  uint32_t mask_;
};

class WordOverlay {
 public:
  static constexpr int kMax = 16;

  // Room for the words a run finds: one a line at most.
  struct Found {
    char word[kMax];
  };
  // Found words and their lines' indexes for batches of up to size lines: left uncleared, as a
  // run writes only where it finds.
  class Finds {
   public:
    void Reserve(size_t size) {
      if (size <= size_) return;
      words_.reset(new Found[size]);
      at_.reset(new uint32_t[size]);
      size_ = size;
    }
    Found* Words() { return words_.get(); }
    uint32_t* At() { return at_.get(); }

   private:
    std::unique_ptr<Found[]> words_;
    std::unique_ptr<uint32_t[]> at_;
    size_t size_ = 0;
  };

  // Bytes lines are read from: a line inside them is loaded straight from there, with the bytes
  // around it; any other line is copied first.
  void SetHeld(std::string_view held) {
    lo_ = reinterpret_cast<uintptr_t>(held.data());
    hi_ = lo_ + held.size();
  }

  // Lays a line of h characters (1 to n) over positions n - h to n - 1 (from 0) of a word of n
  // (at most 16) letters.
  void Put(const char* line, int h, int n) {
    const int shared = n - h;
    const uintptr_t from = reinterpret_cast<uintptr_t>(line) - static_cast<uintptr_t>(shared);
    vec::Vec v;
    if (from >= lo_ && from + kMax <= hi_) {
      v = vec::Load(reinterpret_cast<const char*>(from));
    } else {
      char tmp[kMax] = {};
      std::memcpy(tmp + shared, line, static_cast<size_t>(h));
      v = vec::Load(tmp);
    }
    word_ = vec::Blend(vec::Load(kKeep + kMax - shared), word_, v);
  }

  vec::Vec Word() const { return word_; }

  // The first n characters of the word, copied to to (room for 16).
  void CopyTo(char* to) const { vec::Store(to, word_); }

  // Takes lines[i], lines[i + 1], ... while each is an ordinary tail of a word of n letters (1
  // to n - 1 characters, in the held bytes), writing every word that passes test to found[k]
  // and its line's index to at[k], k counting up; returns the index of the first line it did
  // not take. No call and no branch on the letters: the word stays in a register.
  template <class Test>
  size_t Run(const std::string_view* lines, size_t i, size_t end, int n, const Test& test,
             Found* found, uint32_t* at, size_t& k) {
    size_t got = k;
    word_ =
        RunLines(word_, lines, i, end, static_cast<unsigned>(n), lo_, hi_, test, found, at, got);
    k = got;
    return i;
  }

 private:
  // The loop of Run, in a function of its own: with no call around it the word stays in a
  // register (a value live across the caller's calls would live on the stack).
  template <class Test>
  [[gnu::noinline]] static vec::Vec RunLines(vec::Vec w, const std::string_view* lines, size_t& i,
                                             size_t end, unsigned n, uintptr_t lo, uintptr_t hi,
                                             const Test& test, Found* found, uint32_t* at,
                                             size_t& k) {
    // Copies the stores to found cannot reach: else every store would have them read again.
    const Test pass = test;
    Found* const out = found;
    uint32_t* const lineOf = at;
    const uintptr_t low = lo, high = hi;
    const unsigned top = n - 1;
    size_t got = k;
    size_t j = i;
    for (; j < end; ++j) {
      const auto h = static_cast<unsigned>(lines[j].size());
      if (h - 1 >= top) break;
      const unsigned shared = n - h;
      const uintptr_t from = reinterpret_cast<uintptr_t>(lines[j].data()) - shared;
      if (from < low || from + kMax > high) break;
      w = vec::Blend(vec::Load(kKeep + kMax - shared), w,
                     vec::Load(reinterpret_cast<const char*>(from)));
      // Written whether it passes or not; only a pass moves on.
      vec::Store(out[got].word, w);
      lineOf[got] = static_cast<uint32_t>(j);
      got += pass(w) ? 1 : 0;
    }
    i = j;
    k = got;
    return w;
  }

  // 16 bytes from kKeep + 16 - shared: the first shared ones keep the old letters.
  static constexpr unsigned char kKeep[2 * kMax] = {
      255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0};
  uintptr_t lo_ = 0, hi_ = 0;
  vec::Vec word_ = vec::Splat(0);
};

}  // namespace gridel
