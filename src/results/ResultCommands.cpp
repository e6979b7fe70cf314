#include "results/ResultCommands.h"

#include <algorithm>
#include <array>
#include <string>

#include "results/StoredWord.h"
#include "shell/ErrorHandler.h"
#include "shell/GetKey.h"

namespace gridel {

namespace {

// The entries a positive count makes valid, within the list.
int HeldEntries(const Globals& g) {
  return std::clamp(g.ResultCount, 0, static_cast<int>(decltype(g.ResultList)::kSize));
}

// The bins in display order, by category code; the catch-all (codes 0 and 3) comes last.
constexpr std::array<int, 8> kDisplayOrder = {1, 4, 6, 5, 7, 2, 8, 0};

std::string BinHeading(const Globals& g, int code) {
  if (code == 8) return "combinations";
  if (code == 0) return "STANDARD/other";
  return g.CategoryName[static_cast<size_t>(code)];
}

std::string_view BinEntry(const Globals& g, int code, int k) {
  if (code == 0) return g.ShortList[k];
  return g.BinWords[static_cast<size_t>(code)][k];
}

void WriteHeading(Globals& g, const std::string& text) {
  Screen& s = g.screen;
  std::string line;
  for (int i = 0; i < 28; ++i) line += g.LineSet.LineH;
  const std::string margin(static_cast<size_t>(std::max(0, 12 - static_cast<int>(text.size()) / 2)),
                           ' ');
  s.SetColor(7, 0);
  s.Write(line);
  s.SetColor(0, 7);
  s.Write(margin + text + margin);
  s.SetColor(7, 0);
  s.Write(line);
}

// The stored word of an entry as a result file holds it: no leading blanks, nothing from the
// first character below "1" on (the blank before a suffix, or the padding).
std::string SavedForm(std::string_view entry) {
  size_t b = 0;
  while (b < entry.size() && entry[b] == ' ') ++b;
  size_t e = b;
  while (e < entry.size() && static_cast<unsigned char>(entry[e]) >= '1') ++e;
  return std::string(entry.substr(b, e - b));
}

}  // namespace

void ShowResults(Globals& g, int /*L*/, int count) {
  Screen& s = g.screen;
  count = std::min(count, static_cast<int>(decltype(g.ResultList)::kSize));
  if (count < 1) return;
  s.Clear();
  s.Locate(1, 1);
  s.ShowCursor(false);
  bool paging = false;
  int pageSize = 0, counter = 0;
  for (int i = 1;; ++i) {
    s.Write(DisplayForm(g.ResultList[i]));
    s.NextZone();
    if (i == count) {
      // A short list stays above the menu box without a pause.
      if (s.Row() > 6) WaitKey(g, "no more ");
      return;
    }
    if (!paging) {
      if (s.Row() > 23) {
        // The first page sets how many entries every later page shows.
        pageSize = i;
        paging = true;
        if (WaitKey(g, "more") == Key::Esc) return;
      }
    } else if (++counter == pageSize) {
      if (WaitKey(g, "more ") == Key::Esc) return;
      counter = 0;
    }
  }
}

void ShowCategories(Globals& g) {
  Screen& s = g.screen;
  s.SetColor(7, 0);
  s.Clear();
  int pause = 0;
  for (int code : kDisplayOrder) {
    const int n = g.Bins[static_cast<size_t>(code)].count;
    if (n == 0) continue;
    for (int k = 1; k <= n; ++k) g.WorkList.Set(k, BinEntry(g, code, k));
    WriteHeading(g, BinHeading(g, code));
    pause += 10;
    for (int k = 1; k <= n; ++k) {
      s.Write(DisplayForm(g.WorkList[k]));
      s.NextZone();
      ++pause;
      if (pause >= 60 && s.Row() > 22) {
        if (WaitKey(g, "more") == Key::Esc) break;  // the next group follows
        pause = 0;
      }
    }
    if (s.Col() != 1) s.EndLine();
  }
  if (s.Row() > 7) WaitKey(g, "no more");
}

// Each printer statement runs on its own under the error handler, so skipping a failed one goes
// on with the next.
void PrintResults(Globals& g) {
  Printer& p = g.printer;
  const int count = HeldEntries(g);
  for (int i = 1; i <= count; ++i) {
    const std::string form = DisplayForm(g.ResultList[i]);
    Attempt(g, [&] { p.Print(form); });
    Attempt(g, [&] { p.NextZone(); });
  }
  Attempt(g, [&] { p.EndLine(); });
  // Ends the job (a piped printer prints it now); sends nothing.
  Attempt(g, [&] { p.Close(); });
}

void SaveResults(Globals& g) {
  ClearStatusLine(g);
  const std::string name = LineInput(g, "Give name for file (do not include extension .SEQ) ");
  if (name.empty()) {
    ClearStatusLine(g);
    return;
  }
  g.FileName = name;
  const int count = HeldEntries(g);
  // A drive chosen at the error window after a failed write takes the whole save: it starts
  // again there, so the new file gets the complete list.
  for (bool again = true; again;) {
    again = false;
    std::string drive;
    const bool opened = Attempt(g, [&] {
      g.files.Abandon(1);
      drive = g.DrivePrefix;
      g.files.Open(1, g.DrivePrefix + g.FileName + ".SEQ", OpenMode::Append);
    });
    // Without the file there is nothing to write to.
    if (!opened) break;
    auto write = [&](const std::function<void()>& op) {
      Attempt(g, [&] {
        if (g.DrivePrefix != drive) {
          again = true;
          return;
        }
        op();
      });
    };
    for (int i = 1; i <= count && !again; ++i) {
      // One write per entry: a failed one leaves the file as it was.
      const std::string line = SavedForm(g.ResultList[i]);
      write([&] { g.files.WriteLine(1, line); });
    }
    if (again) continue;
    Attempt(g, [&] { g.files.Close(1); });
  }
  g.files.Abandon(1);
  ClearStatusLine(g);
}

}  // namespace gridel
