#include "fill/WordIndex.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "console/Ascii.h"
#include "wordlists/ListFormat.h"

namespace gridel::fill {

int LengthList::CountAtLeast(int minScore) const {
  // Scores fall from the first word to the last.
  auto it = std::partition_point(scores.begin(), scores.end(),
                                 [&](uint8_t s) { return static_cast<int>(s) >= minScore; });
  return static_cast<int>(it - scores.begin());
}

std::string LengthList::Word(int word) const {
  std::string w(static_cast<size_t>(n), ' ');
  for (int p = 0; p < n; ++p) w[static_cast<size_t>(p)] = static_cast<char>('A' + Letter(word, p));
  return w;
}

int LengthList::Find(std::string_view w) const {
  if (static_cast<int>(w.size()) != n) return -1;
  auto less = [&](int a, std::string_view key) {
    for (int p = 0; p < n; ++p) {
      const int x = Letter(a, p), y = key[static_cast<size_t>(p)] - 'A';
      if (x != y) return x < y;
    }
    return false;
  };
  auto it = std::lower_bound(alphabetical.begin(), alphabetical.end(), w, less);
  if (it == alphabetical.end() || less(*it, w)) return -1;
  for (int p = 0; p < n; ++p)
    if (Letter(*it, p) != w[static_cast<size_t>(p)] - 'A') return -1;
  return *it;
}

bool WordIndex::Add(std::string_view word, int score, bool plural) {
  const size_t n = word.size();
  if (n == 0 || n > static_cast<size_t>(kMaxWordLength)) return false;
  Pending& p = pending_[n];
  const size_t at = p.letters.size();
  p.letters.resize(at + n);
  for (size_t i = 0; i < n; ++i) {
    const unsigned c = static_cast<unsigned char>(word[i]) & ~32u;  // upper case
    if (c < 'A' || c > 'Z') {
      p.letters.resize(at);
      return false;
    }
    p.letters[at + i] = static_cast<uint8_t>(c - 'A');
  }
  p.scores.push_back(static_cast<uint8_t>(std::clamp(score, 0, 100)));
  p.plural.push_back(plural ? 1 : 0);
  return true;
}

void WordIndex::Finish() {
  for (int n = 1; n <= kMaxWordLength; ++n) {
    Pending& pend = pending_[static_cast<size_t>(n)];
    const size_t count = pend.scores.size();
    auto word = [&](uint32_t i) { return pend.letters.data() + static_cast<size_t>(i) * n; };
    auto less = [&](uint32_t a, uint32_t b) {
      return std::memcmp(word(a), word(b), static_cast<size_t>(n)) < 0;
    };
    std::vector<uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0u);
    // Lists come sorted as a rule; only an unsorted one pays for the sort.
    if (!std::is_sorted(order.begin(), order.end(), less))
      std::stable_sort(order.begin(), order.end(), less);
    // The same letters twice: one entry with the higher score.
    std::vector<uint32_t> unique;
    unique.reserve(count);
    for (uint32_t i : order) {
      if (!unique.empty() &&
          std::memcmp(word(unique.back()), word(i), static_cast<size_t>(n)) == 0) {
        pend.scores[unique.back()] = std::max(pend.scores[unique.back()], pend.scores[i]);
        pend.plural[unique.back()] |= pend.plural[i];
        continue;
      }
      unique.push_back(i);
    }
    // Highest score first, alphabetical within a score: a minimum score keeps a prefix.
    std::array<size_t, 102> start{};
    for (uint32_t i : unique) ++start[static_cast<size_t>(100 - pend.scores[i]) + 1];
    for (size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
    order.resize(unique.size());
    for (uint32_t i : unique) order[start[static_cast<size_t>(100 - pend.scores[i])]++] = i;

    LengthList& L = lists_[static_cast<size_t>(n)];
    L.n = n;
    L.count = static_cast<int>(order.size());
    L.blocks = (L.count + 63) / 64;
    L.letters.resize(static_cast<size_t>(L.count) * n);
    L.scores.resize(static_cast<size_t>(L.count));
    L.bits.assign(static_cast<size_t>(n) * kLetters * L.blocks, 0);
    L.plural.resize(static_cast<size_t>(L.count));
    L.alphabetical.resize(static_cast<size_t>(L.count));
    // The unique words are in letter order already: each one's place in the list is all the
    // letter order needs.
    std::vector<int> placeOf(count);
    for (int i = 0; i < L.count; ++i) {
      placeOf[order[static_cast<size_t>(i)]] = i;
      const uint8_t* w = word(order[static_cast<size_t>(i)]);
      L.scores[static_cast<size_t>(i)] = pend.scores[order[static_cast<size_t>(i)]];
      L.plural[static_cast<size_t>(i)] = pend.plural[order[static_cast<size_t>(i)]];
      std::memcpy(&L.letters[static_cast<size_t>(i) * n], w, static_cast<size_t>(n));
      const uint64_t bit = uint64_t{1} << (i % 64);
      for (int p = 0; p < n; ++p)
        L.bits[static_cast<size_t>(p * kLetters + w[p]) * L.blocks + i / 64] |= bit;
    }
    for (size_t j = 0; j < unique.size(); ++j) L.alphabetical[j] = placeOf[unique[j]];
    pend = {};
  }
}

int WordIndex::ShortestLength() const {
  for (int n = 1; n <= kMaxWordLength; ++n)
    if (Has(n)) return n;
  return 0;
}

int WordIndex::LongestLength() const {
  for (int n = kMaxWordLength; n >= 1; --n)
    if (Has(n)) return n;
  return 0;
}

size_t WordIndex::WordCount() const {
  size_t total = 0;
  for (const auto& L : lists_) total += static_cast<size_t>(L.count);
  return total;
}

size_t WordIndex::MemoryBytes() const {
  size_t total = 0;
  for (const auto& L : lists_)
    total += L.letters.size() + L.scores.size() + L.plural.size() + L.bits.size() * 8 +
             L.alphabetical.size() * sizeof(int);
  return total;
}

int WordIndex::ScoreOf(std::string_view w) const {
  if (w.empty() || w.size() > static_cast<size_t>(kMaxWordLength)) return -1;
  const LengthList& L = lists_[w.size()];
  const int i = L.Find(w);
  return i < 0 ? -1 : L.scores[static_cast<size_t>(i)];
}

size_t AddPlainList(WordIndex& index, std::string_view text, int defaultScore) {
  size_t taken = 0;
  char word[kMaxWordLength + 1];
  // A hand loop, not LinesOf: a plain list can be large and its lines' numbers are not needed.
  for (size_t pos = 0; pos < text.size();) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.remove_suffix(1);
    // A last field of one to three digits is the score.
    int score = defaultScore;
    const size_t gap = line.find_last_of(" \t");
    if (gap != std::string_view::npos && line.size() - gap - 1 <= 3) {
      int value = 0;
      bool digits = true;
      for (char c : line.substr(gap + 1)) {
        digits = digits && c >= '0' && c <= '9';
        value = value * 10 + (c - '0');
      }
      if (digits) {
        score = value;
        line = line.substr(0, gap);
      }
    }
    size_t n = 0;
    bool good = true;
    for (char c : line) {
      if (c == '-' || c == '\'' || c == ' ' || c == '\t') continue;
      if (!IsAsciiLetter(c) || n == sizeof word) {
        good = false;
        break;
      }
      word[n++] = c;
    }
    if (good && index.Add(std::string_view(word, n), score)) ++taken;
  }
  return taken;
}

size_t AddStoredList(WordIndex& index, int n, std::string_view text,
                     const std::function<int(size_t line)>& scoreOf) {
  const Expanded list = ExpandWords(text, n);
  size_t taken = 0;
  std::string word;
  for (size_t i = 0; i < list.words.size(); ++i) {
    word = list.words[i];
    // The plural mark: the last letter alone in capitals.
    const auto capital = [&](size_t k) {
      return (static_cast<unsigned char>(word[k]) & 127u) < 91;
    };
    const size_t m = word.size();
    const bool plural = m >= 3 && capital(m - 1) && !capital(m - 2) && !capital(m - 3);
    for (char& c : word) c = static_cast<char>(static_cast<unsigned char>(c) & 95u);
    if (index.Add(word, scoreOf(i), plural)) ++taken;
  }
  return taken;
}

}  // namespace gridel::fill
