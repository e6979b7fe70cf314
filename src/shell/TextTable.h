#pragma once
// Fixed-width text tables: N entries of W characters, blank-padded, numbered from 1. Their
// limits are behaviour (a full table drops or stops), so an index out of range is a fault.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gridel {

// Right-trims blanks.
inline std::string RTrim(std::string_view s) {
  size_t e = s.find_last_not_of(' ');
  return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

template <size_t W, size_t N>
class TextTable {
 public:
  static constexpr size_t kWidth = W;
  static constexpr size_t kSize = N;

  // Blank until the first entry is set: the storage comes then, so that a session which never
  // fills a table (a search from the command line) neither clears nor touches it.
  TextTable() = default;
  void Clear() {
    for (auto& e : entries_) e.fill(' ');
  }
  // Stores text cut or padded with blanks to W characters.
  void Set(int i, std::string_view text) {
    auto& e = entry(i);
    e.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), W), e.begin());
  }
  std::string_view operator[](int i) const {
    if (i < 1 || static_cast<size_t>(i) > N) throw std::out_of_range("table index");
    if (entries_.empty()) return Blank();
    return std::string_view(entries_[static_cast<size_t>(i) - 1].data(), W);
  }
  std::string Trimmed(int i) const { return RTrim((*this)[i]); }

 private:
  std::array<char, W>& entry(int i) {
    if (i < 1 || static_cast<size_t>(i) > N) throw std::out_of_range("table index");
    if (entries_.empty()) {
      entries_.resize(N);
      Clear();
    }
    return entries_[static_cast<size_t>(i) - 1];
  }
  static std::string_view Blank() {
    static const std::string blanks(W, ' ');
    return blanks;
  }
  std::vector<std::array<char, W>> entries_;
};

}  // namespace gridel
