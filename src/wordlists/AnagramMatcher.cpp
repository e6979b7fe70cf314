// The anagram matcher: one pass over a prefix-compressed word list, each word tested whole.
#include "wordlists/AnagramMatcher.h"

#include <algorithm>
#include <array>
#include <string>

#include "console/Ascii.h"
#include "wordlists/ListLines.h"
#include "wordlists/OverlayScan.h"
#include "wordlists/WordClasses.h"

namespace gridel {

namespace {

constexpr int kTableSize = 16;

enum class Operation { Plain, Super, ComposedOnly, NoneOf };

// What a word must have for the list's index: a letter of the given ones at every position
// (the anagrams and the words of those letters only), every given letter somewhere (the
// super-anagrams), the mandatory letter somewhere. Nothing for the words without the letters,
// or when a given letter is no letter (it matches no byte the index knows of).
LetterClauses MatcherClauses(Operation op, const std::array<int, 17>& code, int k, int n,
                             bool mandatory) {
  LetterClauses clauses;
  for (int i = 1; i <= k; ++i)
    if (code[i] < 64 || code[i] >= 64 + ListIndex::kSlots) return clauses;
  auto somewhere = [&](int c) {
    auto& clause = clauses.emplace_back();
    for (int p = 1; p <= n; ++p) clause.push_back({p, static_cast<unsigned>(c)});
  };
  if (op == Operation::Plain || op == Operation::ComposedOnly) {
    for (int p = 1; p <= n; ++p) {
      auto& clause = clauses.emplace_back();
      for (int i = 1; i <= k; ++i) clause.push_back({p, static_cast<unsigned>(code[i])});
    }
    if (mandatory && k > 0) somewhere(code[1]);
  } else if (op == Operation::Super) {
    for (int i = 1; i <= k; ++i) somewhere(code[i]);
  }
  return clauses;
}

// Which words are worth the letter-by-letter test, decided for the whole word at once: every
// letter one of the given ones (anagrams, words of the given letters only), none of them (the
// words without them), or every given letter somewhere (super-anagrams). For the last two
// searches and the words of the given letters only, that is the whole test.
class LetterSieve {
 public:
  LetterSieve(Operation op, const std::array<int, 17>& code, int k, int n) : op_(op) {
    nMask_ = n >= 16 ? 0xFFFFu : (1u << n) - 1;
    for (int i = 1; i <= k; ++i) {
      bool seen = false;
      for (int j = 0; j < distinct_; ++j) seen |= codes_[j] == code[i];
      // A given byte that is no folded letter matches no folded byte of a word.
      if (!seen && code[i] >= 0 && code[i] < 96) codes_[distinct_++] = code[i];
      if (!seen && (code[i] < 0 || code[i] >= 96)) impossible_ = true;
    }
    for (int j = 0; j < distinct_; ++j)
      splat_[j] = vec::Splat(static_cast<unsigned char>(codes_[j]));
  }
  bool operator()(vec::Vec word) const {
    const vec::Vec f = vec::Folded(word);
    if (op_ == Operation::Super) {
      if (impossible_) return false;
      for (int j = 0; j < distinct_; ++j)
        if ((vec::Same(f, splat_[j]) & nMask_) == 0) return false;
      return true;
    }
    uint32_t any = 0;
    for (int j = 0; j < distinct_; ++j) any |= vec::Same(f, splat_[j]);
    any &= nMask_;
    return op_ == Operation::NoneOf ? any == 0 : any == nMask_;
  }
  // Whether a word the sieve passes needs the letter-by-letter test as well.
  bool Whole() const { return op_ == Operation::ComposedOnly || op_ == Operation::NoneOf; }

 private:
  Operation op_;
  uint32_t nMask_;
  int distinct_ = 0;
  bool impossible_ = false;
  int codes_[16] = {};
  vec::Vec splat_[16] = {};
};

// The given letters of a search, to test a word that passed the sieve letter by letter.
struct Letters {
  Operation op;
  const std::array<int, kTableSize + 1>& code;  // entries 1 to k
  int k;
  int n;
  bool mandatory;

  // Whether the word qualifies; if so, its entry goes to entry.
  bool Earns(const char* word, std::string& entry) const {
    std::array<bool, kTableSize + 1> isFree{};
    std::array<bool, kTableSize + 1> placed{};
    for (int i = 1; i <= k; ++i) isFree[i] = true;
    auto take = [&](int f) {
      for (int i = 1; i <= k; ++i) {
        if (isFree[i] && code[i] == f) {
          isFree[i] = false;
          return true;
        }
      }
      return false;
    };
    if (op == Operation::Plain) {
      for (int p = 0; p < n; ++p)
        if (!take(static_cast<unsigned char>(word[p]) & 95)) return false;
    } else if (op == Operation::Super) {
      for (int p = 0; p < n; ++p) placed[p] = take(static_cast<unsigned char>(word[p]) & 95);
      for (int i = 1; i <= k; ++i)
        if (isFree[i]) return false;
    }
    // The mandatory letter must be taken; the words with or without the letters take none.
    if (mandatory && isFree[1]) return false;
    entry.assign(word, static_cast<size_t>(n));
    if (n != k && op == Operation::Plain) {
      entry += " + ";
      for (int i = 1; i <= k; ++i)
        if (isFree[i]) entry += static_cast<char>(code[i]);
    } else if (n != k && op == Operation::Super) {
      entry += " - ";
      for (int p = 0; p < n; ++p)
        if (!placed[p]) entry += static_cast<char>(static_cast<unsigned char>(word[p]) & 95);
    }
    return true;
  }
};

}  // namespace

// A word of the list is looked at whole: the lines are laid over each other in a vector
// register, a sieve on all its letters at once passes the few worth a closer look, and those
// are tested letter by letter, given letters taken in order by the word's letters in order.
ScanEnd AnagramMatcher(const ListSource& src, const AnagramQuery& query,
                       const MatchHandler& onMatch) {
  const std::string_view letters = query.letters;
  const int n = query.length;
  const int k = std::min(static_cast<int>(letters.size()), kTableSize);
  ScanEnd end;
  if (n < 1 || n > kTableSize) {
    src.files.Abandon(kListChannel);
    return end;
  }
  end.opened = true;
  Operation op = Operation::Plain;
  if (query.operation == AnagramOperation::ComposedOnly) {
    op = Operation::ComposedOnly;
  } else if (query.operation == AnagramOperation::NoneOf) {
    op = Operation::NoneOf;
  } else if (k < n) {
    op = Operation::Super;
  }

  // Entries 1 to 16; entry 0 is never a given letter.
  std::array<int, kTableSize + 1> code{};
  for (int i = 1; i <= k; ++i) {
    // Typed letters fold like the keyboard does: only "a" to "z" change.
    code[i] = static_cast<unsigned char>(UpperAscii(letters[i - 1]));
  }
  const LetterSieve sieve(op, code, k, n);

  std::string entry;
  const Letters given{op, code, k, n, query.mandatory};
  // Lines are looked at where the file layer holds them, a batch at a time.
  ListLines lines(src, n);
  if (src.narrow) {
    // The anagrams proper: only the blocks with a word of the same letters' hash.
    std::string exactly;
    if (op == Operation::Plain && k == n)
      for (int i = 1; i <= k; ++i) exactly += static_cast<char>(code[i]);
    lines.Narrow(MatcherClauses(op, code, k, n, query.mandatory), exactly);
  }
  const OverlayScanEnd scan =
      OverlayScan(src.progress, lines, n, sieve, [&](const char* word, auto) {
        if (!given.Earns(word, entry)) return true;
        ++end.count;
        return onMatch(entry);
      });
  if (scan.stopped) end.lastLine.assign(scan.line);
  lines.Finish();
  src.files.Abandon(kListChannel);
  // The opt-in classes asked for follow the list's own words.
  for (const ClassEntry& e : ClassEntries(src.classes, n)) {
    if (scan.stopped) break;
    char word[kTableSize + 16] = {};
    e.stored.copy(word, static_cast<size_t>(n));
    if (!sieve(vec::Load(word)) || !given.Earns(word, entry)) continue;
    ++end.count;
    if (!onMatch(entry)) break;
  }
  return end;
}

}  // namespace gridel
