#pragma once
// The anagram matcher: the anagram programs' searches 1 to 5 over one word list.
#include <string_view>

#include "wordlists/ListSource.h"
#include "wordlists/ScanWordList.h"

namespace gridel {

enum class AnagramOperation {
  Anagram,       // simple, sub- or super-anagram, by the number of letters against the length
  ComposedOnly,  // words made of the given letters only
  NoneOf,        // words with none of the given letters
};

struct AnagramQuery {
  std::string_view letters;  // the given letters; the first 16 count
  int length = 0;            // the word length, 1 to 16
  AnagramOperation operation = AnagramOperation::Anagram;
  bool mandatory = false;  // given letter 1 must be used by the word
};

// Reads the word list of the query's length, open on kListChannel (OpenList), and hands onMatch
// the entry of every word that qualifies, in file order, until onMatch says stop; then the
// channel is closed.
// An entry is the stored word, followed by " + " and the given letters left over (more letters
// than the length) or " - " and the word's letters not given (fewer).
ScanEnd AnagramMatcher(const ListSource& src, const AnagramQuery& query,
                       const MatchHandler& onMatch);

}  // namespace gridel
