// gridel cross: words for two crossing slots, as the two-word listing groups them.
#include <algorithm>
#include <ostream>

#include "cli/SearchSession.h"
#include "cli/Verbs.h"
#include "results/StoredWord.h"
#include "shell/TextTable.h"
#include "wordlists/ScanWordList.h"

namespace gridel {

namespace {

// The listing: the right column starts this many columns after the left one, or further where
// the left column's words are longer (beyond 7 letters).
constexpr size_t kColumnGap = 17;

std::string CrossHelp() {
  return std::string(
             "Usage: gridel cross PATTERN1 PATTERN2 [--wordlists DIR]\n"
             "       gridel cross --grid FILE SLOT [--min-score N]\n"
             "                    [--words FILE | --wordlists DIR]\n"
             "Words for two crossing slots. Each PATTERN has 3 to 15 characters: letters, full\n"
             "stops for unknown letters and one ? (or /) on the letter the two words share\n"
             "(C?.T ?..E); at least one letter. For each letter from A to Z that words of both\n"
             "patterns have at the crossing, prints a heading line with the letter under each\n"
             "crossing position, then the words of the first pattern beside those of the\n"
             "second, a \":\" under the crossing where one column runs out. Any word of the\n"
             "left column of a group crosses any word of its right column.\n"
             "\n"
             "With --grid FILE (a grid as gridel fill reads it), the viable words of SLOT\n"
             "(35d, 35 down, 1a) instead, the list gridel fill gives for the slot: the words\n"
             "that leave every slot of the grid a word by arc consistency, by score and then\n"
             "by the choice they leave the crossings, one with its score a line.\n"
             "\n"
             "  --grid FILE       the grid whose slot is asked for\n"
             "  --min-score N     with --grid: the lowest score a word needs (as gridel fill)\n"
             "  --words FILE      with --grid: a plain word list instead of the vocabulary\n"
             "\n") +
         kVocabularyHelp;
}

// One row of the crossing listing, added to text: the two columns' display forms, gap apart.
void ListingRow(std::string& text, std::string_view left, std::string_view right, size_t gap) {
  // Both columns lose the first character of their display form, so the two stay aligned with each
  // other. The form must hold at least one character, since substr(1) throws on an empty string.
  std::string line = DisplayForm(left).substr(1);
  // The left column is padded to gap, but a line already that long still gets one blank, so the
  // two words cannot run together.
  line.resize(std::max(line.size() + 1, gap), ' ');
  line += DisplayForm(right).substr(1);
  text += RTrim(line);
  text += '\n';
}

// The words of a list whose letter at a 1-based position folds to c.
std::vector<std::string_view> WithLetter(const std::vector<std::string>& words, int pos, int c) {
  // The result holds views into words, not copies: the list must outlive the result and must not
  // grow or change while it is in use.
  std::vector<std::string_view> found;
  for (const std::string& w : words) {
    // A word shorter than pos is passed over before its letter is read. The mask 95 clears the bit
    // that tells small letters from capitals, so e (101) gives 69, which is E; c must therefore be
    // a capital.
    if (static_cast<int>(w.size()) >= pos &&
        (static_cast<unsigned char>(w[static_cast<size_t>(pos) - 1]) & 95) == c)
      found.push_back(w);
  }
  return found;
}

}  // namespace

int RunCross(const std::vector<std::string>& args, VerbIo& io) {
  const ParsedOptions a =
      ParseOptions(VerbWords(args), {},
                   {"--wordlists", "--grid", "--min-score", "--words", "--classes"}, "cross");
  // Help is answered before the patterns and the other options are judged, so it needs no further
  // arguments.
  if (a.Has("--help")) {
    io.Out() << CrossHelp();
    return kExitFound;
  }
  if (a.Has("--grid")) {
    // The viable words of a grid's slot: the fill's own list.
    if (a.words.size() != 1)
      throw BadArgument{"one slot with --grid (gridel cross --grid G.TXT 1a)"};
    // The request is rebuilt as a command line that starts with the verb fill, so slot and grid
    // are checked by RunFill and need no second check here.
    std::vector<std::string> fill = {"fill", a.Value("--grid"), "--suggest", a.words[0]};
    // Only options really given are handed on. One left out takes the default of ParseFill, and a
    // pair that does not go together, such as --words with --wordlists, is refused there.
    for (const char* option : {"--wordlists", "--min-score", "--words", "--classes"})
      if (a.Has(option)) fill.insert(fill.end(), {option, a.Value(option)});
    return RunFill(fill, io);
  }
  if (a.Has("--min-score") || a.Has("--words"))
    throw BadArgument{"--min-score and --words go with --grid"};
  if (a.words.size() < 2) throw BadArgument{"two patterns needed (gridel cross C?.T ?..E)"};
  if (a.words.size() > 2) throw BadArgument{"two patterns only; extra argument " + a.words[2]};
  // CheckPattern fills in the crossing positions, which count from 1: C?.T gives 2 and ?..E gives
  // 1. Both patterns are checked before a search session is begun.
  int cross1 = 0, cross2 = 0;
  const std::string pattern1 = CheckPattern(a.words[0], true, &cross1);
  const std::string pattern2 = CheckPattern(a.words[1], true, &cross2);
  return RunSearchSession(a, io, [&](SearchSession& s) {
    const ListSource src = s.Source();
    std::vector<std::string> first, second;
    // Makes the callback for one scan. It copies each word into the list it was made for, which it
    // holds by reference, so that list must live through the scan.
    auto into = [](std::vector<std::string>& words) {
      return [&words](std::string_view w) {
        words.emplace_back(w);
        return true;
      };
    };
    ScanWordList(src, pattern1, into(first));
    ScanWordList(src, pattern2, into(second));

    // The listing of the full-screen program, every group complete.
    const std::string lead1(static_cast<size_t>(cross1) - 1, ' ');
    // The blanks before the crossing: position 1 gives none, position 2 gives one. A position of 0
    // would wrap round to a huge length, so the positions must be at least 1 here.
    const std::string lead2(static_cast<size_t>(cross2) - 1, ' ');
    const std::string filler1 = lead1 + ":", filler2 = lead2 + ":";
    size_t gap = kColumnGap;
    // The longest left word sets one width for all groups. A display form of 20 characters gives a
    // gap of 21 against a printed length of 19, which leaves two blanks.
    for (const std::string& w : first) gap = std::max(gap, DisplayForm(w).size() + 1);
    bool any = false;
    std::string text;  // written a group at a time
    // Going through the letters in order sorts the groups. A letter that only one of the lists has
    // at the crossing makes no group, as no pair of words could share it.
    for (int c = 'A'; c <= 'Z'; ++c) {
      const auto left = WithLetter(first, cross1, c);
      if (left.empty()) continue;
      const auto right = WithLetter(second, cross2, c);
      if (right.empty()) continue;
      any = true;
      // The heading goes through the same row function as the words, so its letters land in the
      // very columns where the words below have their crossing.
      ListingRow(text, lead1 + static_cast<char>(c), lead2 + static_cast<char>(c), gap);
      // The longer column sets the number of rows. With 2 words on the left and 5 on the right,
      // rows 3 to 5 show the colon on the left.
      for (size_t r = 0; r < std::max(left.size(), right.size()); ++r)
        ListingRow(text, r < left.size() ? left[r] : filler1, r < right.size() ? right[r] : filler2,
                   gap);
      io.Write(text);
      text.clear();
    }
    // Words found for both patterns are not enough for success: without a letter in common nothing
    // was printed, and the status says so.
    return any ? kExitFound : kExitNothing;
  });
}

}  // namespace gridel
