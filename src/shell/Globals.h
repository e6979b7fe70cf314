#pragma once
// The program's global state: one instance per run, passed to every routine.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "console/Files.h"
#include "console/Frontend.h"
#include "console/Printer.h"
#include "console/Screen.h"
#include "shell/FrameState.h"
#include "shell/TextTable.h"
#include "wordlists/ListSource.h"

namespace gridel {

struct LineSetChars {
  std::string CornerTL, CornerTR, CornerBL, CornerBR;
  std::string LineH, LineV;
  std::string TeeDown, TeeUp, TeeRight, TeeLeft, Cross;
  std::string BlockFull, HalfLower, HalfUpper, HalfLeft, HalfRight;
};

// A category bin: the words filed under one category, in the order found.
struct CategoryBin {
  int capacity = 0;
  int count = 0;
};

// ResultCount after a search that found nothing: the next main menu pass says so once.
inline constexpr int kNothingFound = -999;

struct Globals {
  Globals();
  Globals(const Globals&) = delete;
  Globals& operator=(const Globals&) = delete;

  // The console.
  Screen screen;
  Files files;
  Printer printer;
  Frontend* frontend = nullptr;
  // The program is busy: lets the front end show progress and notice signals.
  void Working();

  // Constants.
  static constexpr int PanelWidth = 15;
  static constexpr int FrameLeft = 2 * PanelWidth + 2;
  static constexpr int WordLengthMin = kScreenListMin;
  static constexpr int WordLengthMax = kScreenListMax;

  // Screen strings.
  std::string ArrowUp = "\x18";
  std::string ArrowDown = "\x19";
  std::string ArrowRight = "\x1a";
  std::string BlankMark = " ";
  std::string TwoBlanks = "  ";
  std::string FullStopMark = ".";
  std::string BlockMark = "+";
  LineSetChars LineSet;
  std::string ProgressGlyph;
  std::string AcrossHeading = "   ACROSS   ";
  std::string DownHeading = "    DOWN    ";
  std::string NotFoundNotice = " not found. ";
  // Entries 1 to 7; entry 0 unused.
  std::array<std::string, 8> CategoryName;  // kCategoryNames
  std::string WordListExtension = ".WLF";
  // The opt-in classes (wordlists/WordClasses.h) --classes took in for the session: none unless
  // asked for.
  unsigned OptInClasses = 0;
  std::string DrivePrefix;
  std::string FileName;
  std::string LineBuffer;

  // Tables.
  TextTable<8, 1024> WorkList;
  TextTable<8, 1024> ShortList;
  TextTable<16, 2048> ResultList;
  // Entries of ResultList (> 0), rows of the two-word listing (< 0), or kNothingFound.
  int ResultCount = 0;
  std::array<int, 17> ScanPositions{};  // entries 1 to 16

  // Category bins by category code 0 to 8. Bins 0 and 3 are the catch-all held in ShortList;
  // the others keep their words in BinWords (capacity 512 is the largest of them).
  std::array<CategoryBin, 9> Bins{};
  std::array<TextTable<8, 512>, 9> BinWords;

  // Error handling and exit.
  bool AbortFlag = false;
  int PrinterFaultFlag = 0;

  // The command line asked for the plain line set in the frame's save and print.
  bool PlainLineSetRequested = false;

  // Command-line searches: nobody answers an error window, so Attempt lets the DosError through
  // to the caller.
  bool Batch = false;
  // The lists of every length (3 to 15) serve the full-screen search that runs: the slot search
  // of a frame over 11 x 11.
  bool WideListLengths = false;

  // Word finders.
  std::string Pattern;  // one-word pattern
  int PatternLength = 0;
  std::string Pattern1, Pattern2;  // two-word queries
  int Length1 = 0, Length2 = 0, Cross1 = 0, Cross2 = 0;
  int AnagramMode = 0;
  bool MandatoryLetterFlag = false;

  // The frame program.
  FrameGlobals Frame;
};

}  // namespace gridel
