// The grid text readers of gridel fill, then the filler on what they read. Input: "P" (a plain
// grid text) or "G" (frame rows), then the text. A grid read is written back and read again to
// the same grid, and a fill of it with a few words keeps every cell that was not open.
#include <cstdlib>

#include "fill/Filler.h"
#include "fill/GridText.h"

using namespace gridel::fill;

namespace {

const WordIndex& Words() {
  static const WordIndex index = [] {
    WordIndex w;
    for (const char* word : {"cat", "ore", "wed", "cow", "are", "ted", "stare", "tears", "rates",
                             "aster", "treats", "stater", "taster"})
      w.Add(word, 50);
    w.Finish();
    return w;
  }();
  return index;
}

void Require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0 || (data[0] != 'P' && data[0] != 'G')) return 0;
  const bool plain = data[0] == 'P';
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string error;
  const auto grid = plain ? ReadPlainGrid(text, error) : ReadFrameGrid(text, error);
  if (!grid) {
    Require(!error.empty());
    return 0;
  }
  Require(grid->rows >= 1 && grid->rows <= kMaxSide && grid->cols >= 1 && grid->cols <= kMaxSide);
  const std::string back = plain ? WritePlainGrid(*grid) : WriteFrameGrid(*grid);
  const auto again = plain ? ReadPlainGrid(back, error) : ReadFrameGrid(back, error);
  Require(again && *again == *grid);
  FillOptions opt;
  opt.timeoutSeconds = 0.05;
  const FillResult r = Fill(*grid, Words(), opt);
  if (r.status == FillStatus::Filled) {
    const Grid& f = r.fills.front();
    for (size_t i = 0; i < grid->cells.size(); ++i)
      Require(grid->cells[i] == kOpen || f.cells[i] == grid->cells[i]);
  } else {
    Require(!r.reason.empty());
  }
  return 0;
}
