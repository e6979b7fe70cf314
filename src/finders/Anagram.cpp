// The anagram menu and its six searches.
#include <memory>

#include "console/Ascii.h"
#include "finders/LetterForm.h"
#include "finders/Programs.h"
#include "results/CategoryBins.h"
#include "results/ScanPattern.h"
#include "results/StoredWord.h"
#include "shell/GetKey.h"
#include "shell/LineSet.h"
#include "shell/ReadSmallNumber.h"
#include "shell/ScreenLists.h"

namespace gridel {

namespace {

constexpr uint8_t kPointer = 16;

constexpr int kSimple = 1, kSub = 2, kComposedOnly = 4, kNoneOf = 5, kBuried = 6, kExit = 7;

// The example line of each menu entry, shown on the status line while it is selected.
std::string ExampleLine(const Globals& g, int mode) {
  switch (mode) {
    case 1:
      return std::string(17, ' ') + g.ArrowUp + "," + g.ArrowDown +
             " to move cursor, <Enter> to select function.";
    case 2:
      return "eg given TTREA,    4 letter search finds RATE TARE TART TEAR TEAT";
    case 3:
      return "eg given ART,    4 letter search finds ARTY ARTS CART RATE and many more";
    case 4:
      return "eg given ARE,    4 letter search finds AREA REAR RARE";
    case 5:
      return "eg given AEIOU,    7 letter search finds GYPSYFY RHYTHMS";
    case 6:
      return "eg given IZ,    6 letter search finds SIZING, PRIZED and many more";
    default:
      return "";
  }
}

// The menu loop; true when Enter chose one of the six searches (the choice is in AnagramMode).
bool AnagramMenu(Globals& g) {
  Screen& s = g.screen;
  s.SetColor(7, 0);
  s.Clear();
  s.SetColor(7, 1);
  DrawBox(g, {6, 20, 10});
  const char* entries[] = {
      "Simple anagram of given letters",      "Sub-anagram (uses some but not all)",
      "Super-anagram (all used plus extras)", "Words composed only of given letters",
      "Words containing no given letters",    "Words containing buried combinations"};
  for (int i = 0; i < 6; ++i) {
    s.Locate(8 + i, 23);
    s.Write(entries[i]);
  }
  s.Locate(14, 27);
  s.Write("<X> = EXIT to Main Menu");

  KeyCode key = 0;
  for (;;) {
    if (g.AnagramMode < 1 || g.AnagramMode > kExit) g.AnagramMode = 1;
    ClearStatusLine(g);
    s.Write(ExampleLine(g, g.AnagramMode));
    s.SetColor(7, 1);
    s.Locate(g.AnagramMode + 7, 22);
    s.Put(kPointer);
    key = GetKey(g);
    s.SetColor(7, 1);
    s.Locate(g.AnagramMode + 7, 22);
    s.Put(' ');
    if (key == Key::Up || key == '8') {
      --g.AnagramMode;
    } else if (key == Key::Down || key == '2') {
      ++g.AnagramMode;
    } else if (key == Key::Enter || key == Key::Esc || key == 'M') {
      break;
    }
  }
  g.ResultCount = 0;
  s.SetColor(7, 0);
  s.Clear();
  return key == Key::Enter && g.AnagramMode >= 1 && g.AnagramMode <= kBuried;
}

// Search 2: an optional letter that every word must use, put in front of the others.
void ReadMandatoryLetter(Globals& g, std::string& letters) {
  Screen& s = g.screen;
  ClearStatusLine(g);
  s.Write("Give mandatory letter (or <Enter> if not required)");
  for (int row = 5; row <= 7; ++row) {
    s.Locate(row, 67);
    s.Write("   ");
  }
  s.Locate(6, 68);
  s.ShowCursor(true);
  const KeyCode key = GetKey(g);
  if (key < 65 || key > 122) return;
  const char letter = UpperAscii(static_cast<char>(key));
  s.Put(static_cast<uint8_t>(letter));
  letters.insert(letters.begin(), letter);
  g.MandatoryLetterFlag = true;
}

// Searches 2 to 6: asks until the length is one a word list exists for. Search 2 takes 0 (Enter)
// as every length from 4 up.
int ReadWordLength(Globals& g, int mode, bool& allLengths) {
  Screen& s = g.screen;
  allLengths = false;
  for (;;) {
    ClearStatusLine(g);
    s.Write("Wordlength ");
    if (mode == kSub) s.Write("(or <Enter> to find all all possible from 4 letters up) ");
    int n = ReadSmallNumber(g);
    if (mode == kSub && n == 0) {
      allLengths = true;
      n = Globals::WordLengthMin;
    }
    if (n >= Globals::WordLengthMin && n <= Globals::WordLengthMax) return n;
  }
}

// Searches 1 to 5: one matcher pass per length; all-lengths operation goes on up to the smaller
// of the number of letters and the longest list.
void RunMatcherSearch(Globals& g, int mode, const std::string& letters, int n, bool allLengths) {
  const int k = static_cast<int>(letters.size());
  AnagramQuery query{letters, n, AnagramOperation::Anagram, g.MandatoryLetterFlag};
  if (mode == kComposedOnly) {
    query.operation = AnagramOperation::ComposedOnly;
  } else if (mode == kNoneOf) {
    query.operation = AnagramOperation::NoneOf;
  }
  for (;;) {
    if (!OpenWordList(g, n)) return;
    g.screen.SetColor(7, 1);
    query.length = n;
    AnagramMatcher(g, query, [&](std::string_view entry) { return StoreAnagram(g, entry, n); });
    if (!allLengths || n >= k || n >= Globals::WordLengthMax || g.ResultCount >= kResultMax) return;
    ++n;
  }
}

// Search 6: the combination tried at every offset in a word of length n, full stops around it.
void RunBuriedSearch(Globals& g, const std::string& combination, int n) {
  Screen& s = g.screen;
  const int m = static_cast<int>(combination.size());
  if (m >= n) return;
  const int runs = n - m + 1;
  s.SetColor(7, 1);
  s.Locate(24, 24);
  s.Write("Note: Search routine runs " + std::to_string(runs) + " times");
  s.Locate(1, 1);
  g.ResultCount = 0;
  // Each scan starts the result list afresh, so the words of all offsets gather here.
  auto found = std::make_unique<TextTable<8, kResultMax>>();
  int total = 0;
  for (int j = 1; j <= runs && total < kResultMax; ++j) {
    std::string pattern = std::string(j - 1, '.') + combination + std::string(n - m - j + 1, '.');
    int L = n;
    ScanPattern(g, L, pattern, true, g.ResultCount);
    for (int i = 1; i <= g.ResultCount && total < kResultMax; ++i)
      found->Set(++total, g.ResultList[i].substr(0, 8));
  }
  for (int i = 1; i <= total; ++i) g.ResultList.Set(i, (*found)[i]);
  g.ResultCount = total;
  for (int i = 1; i <= total; ++i) FileWord(g, g.ResultList.Trimmed(i), n);
}

// Clears the mandatory-letter flag however a search ends, so that a search left through the
// error handler cannot impose its letter on the next one.
struct MandatoryLetterScope {
  explicit MandatoryLetterScope(Globals& g) : g(g) { g.MandatoryLetterFlag = false; }
  ~MandatoryLetterScope() { g.MandatoryLetterFlag = false; }
  MandatoryLetterScope(const MandatoryLetterScope&) = delete;
  MandatoryLetterScope& operator=(const MandatoryLetterScope&) = delete;
  Globals& g;
};

void RunSearch(Globals& g, int mode) {
  Screen& s = g.screen;
  std::string letters;
  int count = 0, crossAt = 0;
  LetterForm(g, letters, count, mode, crossAt);
  if (count == 0) return;

  MandatoryLetterScope scope(g);
  if (mode == kSub) ReadMandatoryLetter(g, letters);
  int n = count;
  bool allLengths = false;
  if (mode != kSimple) n = ReadWordLength(g, mode, allLengths);

  s.Locate(1, 1);
  if (mode == kBuried) {
    RunBuriedSearch(g, letters, n);
  } else {
    RunMatcherSearch(g, mode, letters, n, allLengths);
  }
}

}  // namespace

bool StoreAnagram(Globals& g, std::string_view entry, int n) {
  const std::string_view word = entry.substr(0, static_cast<size_t>(n));
  FileWord(g, word, n);
  g.screen.Write(DisplayForm(word));
  g.screen.NextZone();
  g.ResultList.Set(++g.ResultCount, entry);
  return g.ResultCount < kResultMax;
}

void AnagramPrograms(Globals& g) {
  if (AnagramMenu(g)) RunSearch(g, g.AnagramMode);
  g.screen.SetColor(7, 0);
}

}  // namespace gridel
