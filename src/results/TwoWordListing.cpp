#include <algorithm>

#include "results/ResultCommands.h"
#include "results/StoredWord.h"
#include "shell/ErrorHandler.h"
#include "shell/GetKey.h"

namespace gridel {

namespace {

constexpr int kRightColumn = 22;
constexpr int kPageRows = 22;

// The rows held: -ResultCount, within the listing tables. Nothing for a count that does not
// mark a listing.
int HeldRows(const Globals& g) {
  if (g.ResultCount >= 0 || g.ResultCount == kNothingFound) return 0;
  return std::min(-g.ResultCount, static_cast<int>(decltype(g.WorkList)::kSize));
}

void ListOnScreen(Globals& g, int rows) {
  Screen& s = g.screen;
  int written = 0;
  for (int r = 1; r <= rows; ++r) {
    const std::string left = DisplayForm(g.WorkList[r]);
    const std::string right = DisplayForm(g.ShortList[r]);
    s.Locate(s.Row(), 5);
    s.Write(left);
    s.Tab(kRightColumn);
    s.Write(right);
    s.EndLine();
    if (++written == kPageRows) {
      if (WaitKey(g, "more") == Key::Esc) return;
      written = 0;
    }
  }
  WaitKey(g, "no more");
}

// Each printer statement on its own under the error handler: skipping one goes on with the
// next.
void ListOnPrinter(Globals& g, int rows) {
  Printer& p = g.printer;
  // Opening the device first: if that is skipped, nothing is printed.
  if (!Attempt(g, [&] { p.Write(""); })) return;
  for (int r = 1; r <= rows; ++r) {
    const std::string left = DisplayForm(g.WorkList[r]);
    const std::string right = DisplayForm(g.ShortList[r]);
    Attempt(g, [&] { p.Print(left); });
    Attempt(g, [&] { p.Tab(kRightColumn); });
    Attempt(g, [&] { p.Print(right); });
    Attempt(g, [&] { p.EndLine(); });
  }
  Attempt(g, [&] { p.Close(); });
}

}  // namespace

void ShowTwoWordListing(Globals& g, bool toPrinter) {
  g.screen.Clear();
  const int rows = HeldRows(g);
  if (rows == 0) return;
  if (toPrinter) {
    ListOnPrinter(g, rows);
  } else {
    ListOnScreen(g, rows);
  }
}

}  // namespace gridel
