// The anagram matcher: one pass over a prefix-compressed word list in which only the letters a
// line changes are looked at again.
#include "finders/AnagramMatcher.h"

#include <algorithm>
#include <array>
#include <string>

#include "console/Ascii.h"
#include "shell/ErrorHandler.h"
#include "wordlists/ListLines.h"

namespace gridel {

namespace {

constexpr int kTableSize = 16;
// The terminal hears from a long scan at least this often, complete lines or not.
constexpr int kLinesPerWorking = 4096;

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

}  // namespace

int AnagramMatcher(Globals& g, const AnagramQuery& query, const MatchHandler& onMatch) {
  Screen& s = g.screen;
  const std::string_view letters = query.letters;
  const int n = query.length;
  const int k = std::min(static_cast<int>(letters.size()), kTableSize);
  if (n < 1 || n > kTableSize) {
    g.files.Abandon(1);
    return 0;
  }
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
  std::array<bool, kTableSize + 1> isFree{};
  std::array<int, kTableSize + 1> assigned{};
  std::array<unsigned char, kTableSize + 1> chars{};
  for (int i = 1; i <= k; ++i) {
    // Typed letters fold like the keyboard does: only "a" to "z" change.
    code[i] = static_cast<unsigned char>(UpperAscii(letters[i - 1]));
    isFree[i] = true;
  }
  // Plain, composed-only, none-of: trailing positions not known to match. Super: given letters
  // not yet placed.
  int U = op == Operation::Super ? k : n;
  int step = 0;
  int sinceWorking = 0;
  int count = 0;
  // Lines before the first complete one (not in a valid file) have no word to extend.
  bool started = false;

  // Lines are looked at where the file layer holds them, a batch at a time.
  ListLines lines(g, n);
  if (g.Batch) lines.Narrow(MatcherClauses(op, code, k, n, query.mandatory));
  std::string_view text;
  std::string entry;
  bool stopped = false;
  for (auto batch = lines.Next(); !batch.empty() && !stopped; batch = lines.Next()) {
    for (const std::string_view view : batch) {
      text = view;
      if (++sinceWorking == kLinesPerWorking) {
        sinceWorking = 0;
        g.Working();
      }
      // A line longer than the word (not in a valid file) counts as its last n characters.
      const int size = static_cast<int>(text.size());
      const char* line = text.data() + std::max(size - n, 0);
      const int h = std::min(size, n);
      if (h == 0) {
        stopped = true;
        break;
      }
      if (h == n) started = true;
      if (!started) continue;
      // The failing position, or too few new positions for the letters still to place: the
      // word fails as the last one did, and the next line that reaches back rewrites everything
      // stale.
      if (h < U) continue;
      if (h == n) {
        ++step;
        ProgressMark(g, step);
        s.SetColor(7, 1);  // the colour the full-screen programs show their words in
      }
      const int shared = n - h;

      if (op == Operation::Super) {
        // Letters placed only at positions up to n - U; the bound is fixed before U grows.
        const int last = n - U;
        for (int p = shared + 1; p <= last; ++p) {
          if (assigned[p] != 0) {
            isFree[assigned[p]] = true;
            assigned[p] = 0;
            ++U;
          }
        }
        for (int l = 1; l <= h; ++l) {
          const int p = shared + l;
          const auto c = static_cast<unsigned char>(line[l - 1]);
          chars[p] = c;
          if (U > 0) {
            const int f = c & 95;
            for (int i = 1; i <= k; ++i) {
              if (isFree[i] && code[i] == f) {
                isFree[i] = false;
                assigned[p] = i;
                --U;
                break;
              }
            }
          }
          if (h - l < U) break;
        }
      } else {
        if (op == Operation::Plain) {
          for (int p = shared + 1; p <= n - U; ++p) isFree[assigned[p]] = true;
        }
        U = h;
        for (int l = 1; l <= h; ++l) {
          const int p = shared + l;
          const auto c = static_cast<unsigned char>(line[l - 1]);
          const int f = c & 95;
          bool fine = false;
          switch (op) {
            case Operation::Plain:
              for (int i = 1; i <= k; ++i) {
                if (isFree[i] && code[i] == f) {
                  isFree[i] = false;
                  assigned[p] = i;
                  fine = true;
                  break;
                }
              }
              break;
            case Operation::ComposedOnly:
              for (int i = 1; i <= k && !fine; ++i) fine = code[i] == f;
              break;
            default:  // none-of
              fine = true;
              for (int i = 1; i <= k && fine; ++i) fine = code[i] != f;
              break;
          }
          if (!fine) break;
          chars[p] = c;
          U = h - l;
        }
      }

      if (U != 0 || (query.mandatory && isFree[1])) continue;

      entry.assign(static_cast<size_t>(n), ' ');
      for (int p = 1; p <= n; ++p) entry[p - 1] = static_cast<char>(chars[p]);
      if (n != k && op == Operation::Plain) {
        entry += " + ";
        for (int i = 1; i <= k; ++i) {
          if (isFree[i]) entry += static_cast<char>(code[i]);
        }
      } else if (n != k && op == Operation::Super) {
        entry += " - ";
        for (int p = 1; p <= n; ++p) {
          if (assigned[p] == 0) entry += static_cast<char>(chars[p] & 95);
        }
      }
      ++count;
      if (!onMatch(entry)) {
        stopped = true;
        break;
      }
    }
  }
  g.LineBuffer.assign(stopped ? text : std::string_view());  // the last line read
  g.files.Abandon(1);
  return count;
}

}  // namespace gridel
