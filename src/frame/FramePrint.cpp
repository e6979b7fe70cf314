#include <functional>

#include "frame/ClueEditor.h"
#include "frame/FrameFiles.h"
#include "frame/FrameModel.h"
#include "shell/ErrorHandler.h"
#include "shell/GetKey.h"

namespace gridel {

namespace {

constexpr int kChannel = 3;
// A printed cell is 4 characters wide, on frames over 15 x 15 two, so that 21 cells and their
// borders fit 80 columns; a number of three digits then takes the cell's left border too.
int CellWidth(const Globals& g) {
  return g.Frame.FrameSize <= kClassicFrameMax ? 4 : 2;
}
const std::string kSetUp = "\x1b\x74\x01";  // select the character table with the line set

std::string Times(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Opens the printer, and sends the first output with it so that a printer that cannot be
// reached is found here. False when the user chose to go on without it.
bool OpenPrinter(Globals& g, const std::string& first) {
  const bool open = Attempt(g, [&] {
    g.files.Abandon(kChannel);
    g.files.Open(kChannel, "LPT1:", OpenMode::Output);
    g.files.Write(kChannel, first);
  });
  if (!open) g.files.Abandon(kChannel);
  return open;
}

// One printed line; a retry repeats it, going on skips it.
void PrintLine(Globals& g, const std::string& text) {
  Attempt(g, [&] {
    g.files.Write(kChannel, text);
    g.files.WriteLineEnd(kChannel);
  });
}

void ClosePrinter(Globals& g) {
  if (!Attempt(g, [&] { g.files.Close(kChannel); })) g.files.Abandon(kChannel);
}

// The blank grid: blocks solid, clue numbers in the cells that start words, no letters.
void PrintGrid(Globals& g) {
  const LineSetChars& l = g.LineSet;
  const int s = g.Frame.FrameSize;
  const int kCellWidth = CellWidth(g);
  const std::string H = Times(l.LineH, kCellWidth), LO = Times(l.HalfLower, kCellWidth),
                    UP = Times(l.HalfUpper, kCellWidth), FULL = Times(l.BlockFull, kCellWidth);
  auto block = [&](int r, int c) { return IsBlock(g, r, c); };
  auto blockPiece = [&](int r, int c) {
    if (c == s) return FULL + l.HalfLeft;
    return block(r, c + 1) ? Times(l.BlockFull, kCellWidth + 1) : FULL + l.HalfLeft;
  };
  auto rightEdge = [&](int r, int c) {
    if (c == s) return l.LineV;
    return block(r, c + 1) ? l.HalfRight : l.LineV;
  };
  auto leftEdge = [&](int r) { return block(r, 1) ? l.HalfRight : l.LineV; };

  PrintLine(g, "");
  std::string line = l.CornerTL;
  for (int c = 1; c <= s; ++c) line += (block(1, c) ? LO : H) + (c < s ? l.TeeDown : l.CornerTR);
  PrintLine(g, line);
  const puzzle::Numbering numbers = NumberFrame(g);
  for (int r = 1; r <= s; ++r) {
    std::string first = leftEdge(r), second = leftEdge(r);
    for (int c = 1; c <= s; ++c) {
      if (block(r, c)) {
        first += blockPiece(r, c);
        second += blockPiece(r, c);
        continue;
      }
      if (const int k = puzzle::NumberAt(numbers, r, c)) {
        const std::string number = std::to_string(ShownNumber(g, k));
        size_t room = static_cast<size_t>(kCellWidth);
        if (number.size() > room) {
          first.pop_back();  // the left border gives way
          ++room;
        }
        first += number + std::string(room - number.size(), ' ');
      } else {
        first += std::string(kCellWidth, ' ');
      }
      second += std::string(kCellWidth, ' ');
      first += rightEdge(r, c);
      second += rightEdge(r, c);
    }
    PrintLine(g, first);
    PrintLine(g, second);
    if (r < s) {
      line = l.TeeRight;
      for (int c = 1; c <= s; ++c) {
        const bool here = block(r, c), below = block(r + 1, c);
        line += here && below ? FULL : here ? UP : below ? LO : H;
        line += c < s ? l.Cross : l.TeeLeft;
      }
    } else {
      line = l.CornerBL;
      for (int c = 1; c <= s; ++c) line += (block(s, c) ? UP : H) + (c < s ? l.TeeUp : "");
      line += l.CornerBR;
    }
    PrintLine(g, line);
  }
  PrintLine(g, "\f");
}

}  // namespace

void PrintFrame(Globals& g, int& n, bool complete) {
  // An error of an earlier printout does not stop this one: only a set-up sequence that could
  // not be sent, and that the user chose to go on without, ends it.
  g.PrinterFaultFlag = 0;
  const bool ready = OpenPrinter(g, kSetUp);
  g.PrinterFaultFlag = 0;
  if (!ready) return;
  PrintGrid(g);
  ClosePrinter(g);

  if (complete && n == 0) ClueEditor(g, n);
  if (n != 0) {
    if (!OpenPrinter(g, "")) return;
    for (int i = 1; i <= n; ++i) PrintLine(g, g.Frame.Tables->ClueList.Trimmed(i));
    PrintLine(g, "\f");
    ClosePrinter(g);
  }

  if (WaitKey(g, "Proof sheet required? Type <Y> or") == 'Y') {
    BuildClueLists(g, n, true);
    if (!OpenPrinter(g, "")) return;
    for (int i = 1; i <= n; ++i) PrintLine(g, std::string(g.Frame.Tables->ProofList[i]));
    ClosePrinter(g);
  }
}

}  // namespace gridel
