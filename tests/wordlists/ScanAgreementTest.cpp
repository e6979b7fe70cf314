// The scan engine against the plain expand-every-line scan, over generated word lists.
#include <random>
#include <sstream>

#include "results/ScanPattern.h"
#include "support/NaiveScan.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

struct Generated {
  int L = 4;
  std::vector<std::string> lines;
};

struct Shape {
  bool shortStart = false;   // the file begins with a partial line
  bool longLines = false;    // some lines longer than the word
  bool emptyMiddle = false;  // an empty line ends the list early
  bool appended = false;     // complete lines added at the end, out of order
  bool big = false;          // enough matches to reach the 2048 cut
};

class Generator {
 public:
  explicit Generator(uint32_t seed) : rng_(seed) {}

  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  // Mostly a few letters, so that patterns hit often; case marks a category, +128 a part start.
  char Letter(int alphabet) {
    char c = static_cast<char>('a' + Uniform(0, alphabet - 1));
    if (Chance(0.03)) c = static_cast<char>('a' + Uniform(0, 25));
    if (Chance(0.2)) c = static_cast<char>(c - 32);
    if (Chance(0.1)) c = static_cast<char>(static_cast<unsigned char>(c) + 128);
    return c;
  }

  std::string Line(int h, int alphabet) {
    std::string s;
    for (int i = 0; i < h; ++i) s += Letter(alphabet);
    return s;
  }

  // Mostly short lines (long prefix-compressed runs), every length 1 to L possible.
  int LineLength(int L) {
    if (Chance(0.5)) return Uniform(1, L);
    int h = 1;
    while (h < L && Chance(0.45)) ++h;
    return h;
  }

  Generated File(Shape& shape) {
    Generated f;
    f.L = Uniform(Globals::WordLengthMin, Globals::WordLengthMax);
    shape.shortStart = Chance(0.1);
    shape.longLines = Chance(0.2);
    shape.emptyMiddle = Chance(0.15);
    shape.appended = Chance(0.4);
    shape.big = Chance(0.004);
    const int alphabet = shape.big ? 1 : Uniform(2, 5);
    const int n = shape.big ? Uniform(2100, 2600) : Uniform(1, 80);
    f.lines.push_back(Line(shape.shortStart ? Uniform(1, f.L) : f.L, alphabet));
    for (int i = 1; i < n; ++i) {
      int h = LineLength(f.L);
      if (shape.longLines && Chance(0.08)) h = f.L + Uniform(1, 4);
      f.lines.push_back(Line(h, alphabet));
    }
    if (shape.appended)
      for (int i = Uniform(1, 10); i > 0; --i) f.lines.push_back(Line(f.L, alphabet));
    if (shape.emptyMiddle)
      f.lines.insert(f.lines.begin() + Uniform(0, static_cast<int>(f.lines.size())), "");
    return f;
  }

  // Patterns of every shape, with letters mostly taken from words of the file.
  std::vector<std::string> Patterns(const Generated& f) {
    std::vector<std::string> words;
    std::string w(static_cast<size_t>(f.L), ' ');
    for (const auto& line : f.lines) {
      if (line.empty()) break;
      NaiveExpand(w, line);
      words.push_back(w);
    }
    const int L = f.L;
    auto letterAt = [&](int m) {
      char c;
      if (!words.empty() && Chance(0.75)) {
        c = static_cast<char>(static_cast<unsigned char>(
                                  words[Uniform(0, static_cast<int>(words.size()) - 1)][m - 1]) &
                              95);
        if (c < 'A' || c > 'Z') c = 'A';
      } else {
        c = static_cast<char>('A' + Uniform(0, 4));
      }
      // Now and then a byte that folds onto the letter but is none itself: it matches nothing.
      if (Chance(0.05)) return static_cast<char>(static_cast<unsigned char>(c) | 128);
      return Chance(0.5) ? static_cast<char>(c + 32) : c;  // typed in either case
    };
    auto blank = [&] { return Chance(0.9) ? '.' : '?'; };
    auto make = [&](const std::vector<int>& at) {
      std::string p;
      for (int m = 1; m <= L; ++m) p += blank();
      for (int m : at) p[m - 1] = letterAt(m);
      return p;
    };
    std::vector<std::string> out;
    out.push_back(make({1}));                  // first letter only
    out.push_back(make({L}));                  // last letter only
    out.push_back(make({Uniform(2, L - 1)}));  // one letter in the middle
    std::vector<int> some;                     // several letters
    for (int m = 1; m <= L; ++m)
      if (Chance(0.4)) some.push_back(m);
    if (some.empty()) some.push_back(Uniform(1, L));
    out.push_back(make(some));
    std::vector<int> shared;  // letters only in the positions short lines keep
    const int upTo = Uniform(1, L - 1);
    for (int m = Uniform(1, upTo); m <= upTo; ++m) shared.push_back(m);
    out.push_back(make(shared));
    std::vector<int> edges = {1, L};  // first and last
    out.push_back(make(edges));
    if (!words.empty() && Chance(0.5)) {  // a whole word of the file
      std::string p = words[Uniform(0, static_cast<int>(words.size()) - 1)];
      for (char& c : p) c = static_cast<char>(static_cast<unsigned char>(c) & 95);
      out.push_back(p);
    }
    return out;
  }

 private:
  std::mt19937 rng_;
};

std::string Describe(const Generated& f, const std::string& pattern, const Shape& s) {
  std::ostringstream o;
  o << "pattern \"" << pattern << "\" L=" << f.L << " shortStart=" << s.shortStart
    << " longLines=" << s.longLines << " emptyMiddle=" << s.emptyMiddle
    << " appended=" << s.appended << "\nlines:";
  for (const auto& l : f.lines) {
    o << " \"";
    for (unsigned char c : l) {
      if (c >= 128)
        o << '^' << static_cast<char>(c - 128);
      else
        o << static_cast<char>(c);
    }
    o << '"';
  }
  return o.str();
}

TEST(ScanAgreement, SameWordsInTheSameOrderAsExpandingEveryLine) {
  World w;
  Generator gen(20240611u);
  long scans = 0, found = 0, cuts = 0;
  for (int file = 0; file < 2000; ++file) {
    Shape shape;
    const Generated f = gen.File(shape);
    WriteFile(w.words() / (std::to_string(f.L) + "LETTER.WLF"), Lines(f.lines));
    for (const std::string& typed : gen.Patterns(f)) {
      // The generated lines hold no line ends, so they are exactly the lines the file gives.
      size_t next = 0;
      const NaiveResult want = NaiveScanLines(
          [&] { return next < f.lines.size() ? f.lines[next++] : std::string(); }, typed);

      std::string pattern = typed;
      int L = 0;
      w.g.ResultCount = -1;
      w.g.screen.Locate(1, 1);
      ScanPattern(w.g, L, pattern, gen.Chance(0.2), w.g.ResultCount);
      ++scans;

      ASSERT_EQ(L, f.L);
      ASSERT_EQ(pattern, NaiveFoldPattern(typed));
      std::vector<std::string> got;
      for (int i = 1; i <= w.g.ResultCount; ++i) {
        const std::string_view e = w.g.ResultList[i];
        ASSERT_EQ(e.substr(static_cast<size_t>(L)).find_first_not_of(' '), std::string::npos);
        got.emplace_back(e.substr(0, static_cast<size_t>(L)));
      }
      ASSERT_EQ(got, want.words) << "file " << file << ": " << Describe(f, typed, shape);
      ASSERT_FALSE(w.g.files.IsOpen(1));
      ASSERT_EQ(w.g.screen.Foreground(), 7);
      ASSERT_EQ(w.g.screen.Background(), 0);
      found += w.g.ResultCount;
      if (w.g.ResultCount == 2048) ++cuts;
    }
  }
  // The generator must really exercise matching and the cut, not just empty results.
  EXPECT_GT(found, scans);
  EXPECT_GT(cuts, 0);
}

}  // namespace
}  // namespace gridel::test
