#pragma once
// The batch loop both engines share: the lines of a list laid over the current word in a
// vector register, a test of the whole word, and the lines that are no ordinary tail (a
// complete line with its progress mark, the empty line that ends a list, lines before the first
// complete one, lines from elsewhere) taken one at a time.
#include <string_view>

#include "wordlists/ListLines.h"
#include "wordlists/ListSource.h"
#include "wordlists/WordOverlay.h"

namespace gridel {

struct OverlayScanEnd {
  bool stopped = false;   // offer said stop, or the list's empty line came
  std::string_view line;  // the line read last when stopped
};

// Reads the lines of a list of n-letter words and calls offer(word, line) with each word (16
// bytes, n of them the word) that passes test, in file order, until offer returns false. A
// complete line is the next step of progress, each batch a sign of work.
template <class Test, class Offer>
OverlayScanEnd OverlayScan(ListProgress& progress, ListLines& lines, int n, const Test& test,
                           Offer&& offer) {
  WordOverlay word;
  // The words a run of ordinary lines finds, handed on after the run.
  WordOverlay::Finds finds;
  // Lines before the first complete one (not in a valid file) have no word to extend.
  bool started = false;
  int step = 0;
  for (auto batch = lines.Next(); !batch.empty(); batch = lines.Next()) {
    // The caller hears from a long scan at least once a batch, complete lines or not.
    progress.Working();
    word.SetHeld(lines.Held());
    finds.Reserve(batch.size());
    WordOverlay::Found* found = finds.Words();
    const uint32_t* at = finds.At();
    for (size_t i = 0; i < batch.size();) {
      size_t kept = 0;
      if (started) i = word.Run(batch.data(), i, batch.size(), n, test, found, finds.At(), kept);
      for (size_t j = 0; j < kept; ++j)
        if (!offer(found[j].word, batch[at[j]])) return {true, batch[at[j]]};
      if (i == batch.size()) break;
      const std::string_view view = batch[i++];
      // A line longer than the word (not in a valid file) counts as its last n characters.
      const int size = static_cast<int>(view.size());
      const char* line = view.data() + (size > n ? size - n : 0);
      const int h = size < n ? size : n;
      if (h == 0) return {true, view};
      if (h == n) {
        started = true;
        progress.Mark(++step);
      }
      if (!started) continue;
      word.Put(line, h, n);
      if (!test(word.Word())) continue;
      word.CopyTo(found[0].word);
      if (!offer(found[0].word, view)) return {true, view};
    }
  }
  return {};
}

}  // namespace gridel
