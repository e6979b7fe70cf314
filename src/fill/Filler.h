#pragma once
// The grid filler: every slot gets a word of its length from the index, agreeing with every
// crossing and with the letters already in the grid, no word twice, none below a minimum score.
//
// A constraint search: each slot's candidates are a bitset over its length's words; arc
// consistency is kept after every choice (AC-3 over the crossing cells), and two long slots side
// by side agree through all their shared crossings at once (a stack); the next slot is the
// one with the fewest candidates for its failure weight and its length (dom/wdeg, long entries
// first); a slot's words are tried by score and by how many words they leave its crossings;
// restarts, growing in length and keeping the failure weights, stop an early bad choice from
// trapping the search.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "fill/FillGrid.h"
#include "fill/WordIndex.h"

namespace gridel::fill {

struct Progress {
  int slotsDecided = 0;  // slots with one candidate left
  int slots = 0;
  long choices = 0;
  int restarts = 0;
  double seconds = 0;
};

// Searches side by side that gridel fill and the frame program's fill run unless told: one per
// processor this program may use, at most kMaxDefaultSearches. (More searches than processors
// only slow each other.)
inline constexpr int kMaxDefaultSearches = 4;
// Searches side by side at most.
inline constexpr int kMaxSearches = 16;
int DefaultSearches();

struct FillOptions {
  int minScore = 0;
  uint64_t seed = 1;
  double timeoutSeconds = 0;  // 0: no limit
  int count = 1;              // fills wanted, each different
  // How much a word's score counts against the (log2) number of words it leaves its crossings:
  // at 0.1, ten points of score weigh as much as doubling the crossings' choice.
  double scoreWeight = 0.1;
  // Polled now and then: true stops the search.
  std::function<bool()> cancel;
  // Called now and then while the search runs.
  std::function<void(const Progress&)> progress;
  double progressEverySeconds = 0.05;
  // Words (upper case) never placed; a given entry may still hold one.
  std::unordered_set<std::string> banned;
  // Words (upper case) tried before any other of their slot and placed whatever their score
  // (they must be in the index to be placed).
  std::unordered_set<std::string> preferred;
  // Lets two entries be of one stem, or a long one stand inside another.
  bool allowStems = false;
  // When no fill exists: search again at lower minimums (multiples of 5, going down), each for
  // up to this many seconds, and name the first that fills. 0: not tried.
  double lowerMinimumSeconds = 0;
  // The same when the time ran out (beyond timeoutSeconds, then).
  bool lowerMinimumOnTimeout = false;
  // Called as each lower minimum is tried.
  std::function<void(int minimum)> tryingMinimum;
  // Searches run side by side for one fill, each from its own seed on its own thread, the
  // others started when the first has failed aloneFailures times. The fill is the one found
  // after the fewest failures, so it does not depend on the machine; callbacks come from the
  // caller's thread. At most kMaxSearches.
  int searches = 1;
  long aloneFailures = 2000;  // a few tenths of a second: most grids are filled by then
  // Failures after which each search also keeps long entries side by side in agreement through
  // all their crossings (0: from the start). The check pays on a hard grid; one that fills at
  // once, or from a large list, is faster without it. Suggest always makes it.
  long pairFailures = 1000;
};

// The seed of the k-th (from 0) of the searches run side by side for one fill.
uint64_t SearchSeed(uint64_t seed, int k);

enum class FillStatus { Filled, Impossible, TimedOut, Cancelled };

struct FillResult {
  FillStatus status = FillStatus::Impossible;
  std::vector<Grid> fills;  // the fills found (some even when stopped early with count > 1)
  // Why nothing (more) was found: "35 down: 67 words fit .N....L.., none agrees with 34
  // across and 40 across", "7 across has no word", "time limit reached".
  std::string reason;
  // The same in fewer words, for a short line: "35 down: no word agrees with 34 across and 40
  // across"; empty when the reason is short already.
  std::string brief;
  int slot = -1;  // the slot the reason names, an index into FindSlots, or -1
  // The highest lower minimum score at which a fill was found in the time given, or -1.
  int fillsAtMinimum = -1;
  int givenEntries = 0;  // slots the setter wrote in full, kept as they stand
  long choices = 0;
  long failures = 0;
  int restarts = 0;
  double seconds = 0;
};

// Fills the open cells of the grid's slots. Letters in the grid are kept; a slot whose cells
// all hold letters already is taken as the setter wrote it (it need not be in the index), but
// no other slot may repeat it. Cells in no slot stay as they are.
FillResult Fill(const Grid& grid, const WordIndex& index, const FillOptions& options);

// A word for one slot that keeps the rest of the grid fillable as far as arc consistency sees.
struct Suggestion {
  std::string word;
  int score = 0;
  // log2 of the product of the words left to its open crossings: how much choice it leaves.
  double choice = 0;
};

struct SuggestResult {
  std::vector<Suggestion> words;  // by score, highest first, then by choice left, most first
  int fitting = 0;                // words of the list (at the minimum) that fit the pattern
  bool complete = true;           // false when the limit cut the list
  std::string reason;             // why there is none, as Fill says it
};

// The viable words of slot (an index into FindSlots): each placed alone, then arc consistency
// over the whole grid (with the options' minimum, bans and stem rule); the words that leave no
// slot without a word, at most limit of them (0: all).
SuggestResult Suggest(const Grid& grid, const WordIndex& index, const FillOptions& options,
                      int slot, int limit = 0);

// "35 down: 67 words fit .N....L.., none agrees with 34 across and 40 across" and, when a lower
// minimum fills, "; fills at minimum 20": the line a caller shows for a failed fill.
std::string NoFillMessage(const FillResult& result);

}  // namespace gridel::fill
