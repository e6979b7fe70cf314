#include "results/CategoryBins.h"

#include "results/StoredWord.h"

namespace gridel {

void FileWord(Globals& g, std::string_view word, int L) {
  int code = CategoryCode(word, L);
  // Code 3 words are ordinary: they share the catch-all bin with code 0.
  if (code == 3) code = 0;
  CategoryBin& bin = g.Bins[static_cast<size_t>(code)];
  if (bin.count >= bin.capacity) return;
  ++bin.count;
  if (code == 0) {
    g.ShortList.Set(bin.count, word);
  } else {
    g.BinWords[static_cast<size_t>(code)].Set(bin.count, word);
  }
}

void EmptyBins(Globals& g) {
  for (auto& b : g.Bins) b.count = 0;
}

}  // namespace gridel
