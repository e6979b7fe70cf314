#include "results/CategoryBins.h"

namespace gridel {

void FileWord(Globals&, std::string_view, int) {}
void EmptyBins(Globals& g) {
  for (auto& b : g.Bins) b.count = 0;
}

}  // namespace gridel
