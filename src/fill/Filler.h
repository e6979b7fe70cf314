#pragma once
// The grid filler: every slot gets a word of its length from the index, agreeing with every
// crossing and with the letters already in the grid, no word twice, none below a minimum score.
//
// A constraint search: each slot's candidates are a bitset over its length's words; arc
// consistency is kept after every choice (AC-3 over the crossing cells); the next slot is the
// one with the fewest candidates for its failure weight (dom/wdeg); a slot's words are tried by
// score and by how many words they leave its crossings; restarts, growing in length and keeping
// the failure weights, stop an early bad choice from trapping the search.
#include <cstdint>
#include <functional>
#include <string>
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
};

enum class FillStatus { Filled, Impossible, TimedOut, Cancelled };

struct FillResult {
  FillStatus status = FillStatus::Impossible;
  std::vector<Grid> fills;  // the fills found (some even when stopped early with count > 1)
  // Why nothing (more) was found: "7 across has no word", "no fill exists", "time limit".
  std::string reason;
  int slot = -1;  // the slot the reason names, an index into FindSlots, or -1
  long choices = 0;
  long failures = 0;
  int restarts = 0;
  double seconds = 0;
};

// Fills the open cells of the grid's slots. Letters in the grid are kept; a slot whose cells
// all hold letters already is taken as the setter wrote it (it need not be in the index), but
// no other slot may repeat it. Cells in no slot stay as they are.
FillResult Fill(const Grid& grid, const WordIndex& index, const FillOptions& options);

}  // namespace gridel::fill
