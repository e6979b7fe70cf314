#pragma once
// The large generated 7-letter word list that every benchmark reads: a sorted vocabulary of
// English-like letter frequencies, prefix-compressed, with category capitals and part marks, as
// the word lists hold it, plus complete lines appended out of order.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "shell/Globals.h"

namespace gridel::bench {

namespace fs = std::filesystem;

constexpr int kWords = 240000;
constexpr int kAppended = 300;  // complete lines added at the end, out of order

inline std::vector<std::string> MakeLines() {
  static const double freq[26] = {8.2,  1.5,  2.8, 4.3, 12.7, 2.2,  2.0, 6.1, 7.0,
                                  0.15, 0.77, 4.0, 2.4, 6.7,  7.5,  1.9, 0.1, 6.0,
                                  6.3,  9.1,  2.8, 1.0, 2.4,  0.15, 2.0, 0.07};
  std::mt19937 rng(7);
  std::discrete_distribution<int> letter(std::begin(freq), std::end(freq));
  std::uniform_real_distribution<double> u(0, 1);
  auto word = [&] {
    std::string w;
    for (int i = 0; i < 7; ++i) w += static_cast<char>('a' + letter(rng));
    return w;
  };
  std::set<std::string> plain;
  while (static_cast<int>(plain.size()) < kWords) plain.insert(word());
  auto mark = [&](std::string w) {
    const double r = u(rng);
    if (r < 0.15) {
      w[6] = static_cast<char>(w[6] - 32);  // plural
    } else if (r < 0.20) {
      w[4] = static_cast<char>(w[4] - 32);  // proper name
    } else if (r < 0.22) {
      w[4] = static_cast<char>(w[4] - 32);  // place name
      w[5] = static_cast<char>(w[5] - 32);
    }
    if (u(rng) < 0.02) w[3] = static_cast<char>(static_cast<unsigned char>(w[3]) + 128);
    return w;
  };
  std::vector<std::string> lines;
  std::string prev;
  for (const auto& p : plain) {
    const std::string w = mark(p);
    size_t shared = 0;
    while (shared < prev.size() && prev[shared] == w[shared]) ++shared;
    if (shared == w.size()) shared = w.size() - 1;  // a line is never empty
    lines.push_back(w.substr(shared));
    prev = w;
  }
  for (int i = 0; i < kAppended; ++i) lines.push_back(mark(word()));
  return lines;
}

// 7LETTER.WLF in a temporary folder, and a Globals whose vocabulary directory it is.
struct Fixture {
  fs::path dir;
  Globals g;
  long lines = 0;

  Fixture() {
    dir = fs::temp_directory_path() / ("gridel-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const auto text = MakeLines();
    lines = static_cast<long>(text.size());
    std::ofstream out(dir / "7LETTER.WLF", std::ios::binary);
    for (const auto& l : text) out << l << "\r\n";
    Places p;
    p.workDir = dir;
    p.wordListDir = dir;
    g.files.SetPlaces(p);
  }
  ~Fixture() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

inline Fixture& World() {
  static Fixture f;
  return f;
}

}  // namespace gridel::bench
