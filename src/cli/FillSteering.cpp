/*
 * Turns the options of a fill and the user's standing word lists into fill options, and prints
 * what a fill or a search for suggestions gives back. SteerFill gathers the banned and preferred
 * words first, because AddPreferredWords takes its words from the options SteerFill has filled.
 * FillReport then compares the grid before and after the fill, while PrintSuggestions serves one
 * slot instead. Both rest on FindSlots: its order is the order of the report and the meaning of a
 * slot index.
 */
#include "cli/FillSteering.h"

#include <cctype>

#include "cli/Verbs.h"
#include "frame/FillLists.h"

namespace gridel {

namespace {

// A proof that no fill exists is followed by searches at lower minimums, each this long.
constexpr double kLowerMinimumSeconds = 10;

// Merges the file's words into the set, so lists that share words do no harm. On failure the set
// stays as it was and the one error line is already written, so callers only pass the false on.
bool AddList(const std::filesystem::path& path, std::unordered_set<std::string>& into,
             std::ostream& err) {
  const auto words = ReadWordSet(path);
  if (!words) {
    err << "gridel fill: " << path.string() << ": cannot be read\n";
    return false;
  }
  into.insert(words->begin(), words->end());
  return true;
}

}  // namespace

std::string FillSteeringHelp() {
  // The lists are named as the README names them: a path made from the home folder would make
  // the help as wide as that folder is deep.
  return "  --ban FILE        never place the words of FILE (one a line), besides those of\n"
         "                    the never-use list $XDG_DATA_HOME/gridel/never-use.txt\n"
         "                    (else ~/.local/share/gridel/never-use.txt)\n"
         "  --prefer FILE     try the words of FILE first, whatever their score, besides\n"
         "                    those of the preferred list preferred.txt beside it\n"
         "  --allow-stems     let two entries be of one stem (COIN and COINS) or an entry\n"
         "                    of 5 letters or more stand inside another (by default\n"
         "                    neither)\n"
         "  --report          after the grid, each entry with its score (\"given\" for one\n"
         "                    written in full in FILE)\n"
         "  --suggest SLOT    instead of filling, the viable words of SLOT (35d, 35 down,\n"
         "                    1a): those that leave every slot a word by arc consistency,\n"
         "                    by score and then by the choice they leave the crossings\n";
}

bool SteerFill(const ParsedOptions& a, fill::FillOptions& opt, std::ostream& err) {
  opt.allowStems = a.Has("--allow-stems");
  // The shorter of the two times: a timeout of 4 seconds gives 4, one of 60 gives 10. The timeout
  // must therefore be set before this call.
  opt.lowerMinimumSeconds = std::min(kLowerMinimumSeconds, opt.timeoutSeconds);
  // The user's own lists go in first and the option files add to them. The first failure ends the
  // chain, so at most one list is reported.
  if (!AddList(NeverUsePath(), opt.banned, err) || !AddList(PreferredPath(), opt.preferred, err))
    return false;
  if (a.Has("--ban") && !AddList(a.Value("--ban"), opt.banned, err)) return false;
  if (a.Has("--prefer") && !AddList(a.Value("--prefer"), opt.preferred, err)) return false;
  return true;
}

void AddPreferredWords(fill::WordIndex& index, const fill::FillOptions& opt) {
  for (const std::string& w : opt.preferred) index.Add(w, 0);
}

std::string FillReport(const fill::Grid& before, const fill::Grid& after,
                       const fill::WordIndex& index) {
  std::string text;
  for (const fill::Slot& s : fill::FindSlots(before)) {
    const std::string word = fill::SlotText(after, s);
    // Judged on the grid before the fill: one open cell is enough to make an entry the filler's. C
    // and T around an open cell end in a score, CAT written in full ends in "given".
    const bool given = fill::SlotText(before, s).find(fill::kOpen) == std::string::npos;
    const int score = index.ScoreOf(word);
    // A negative score from the index is shown as 0.
    text += fill::SlotName(s) + " " + word + " " +
            (given ? std::string("given") : std::to_string(std::max(score, 0))) + "\n";
  }
  return text;
}

int SlotNamed(const fill::Grid& grid, const std::string& name) {
  size_t i = 0;
  int number = 0;
  // The bound keeps number from overflowing: once it reaches 10000 no more digits are taken. From
  // "123456d" it takes 12345, the rest "6d" is no direction, and the result is -1.
  while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])) && number < 10000)
    number = number * 10 + (name[i++] - '0');
  while (i < name.size() && name[i] == ' ') ++i;
  std::string dir;
  for (; i < name.size(); ++i)
    dir += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  const bool across = dir == "a" || dir == "across", down = dir == "d" || dir == "down";
  // A name without leading digits leaves number at 0 and is refused here too.
  if (number == 0 || (!across && !down)) return -1;
  const auto slots = fill::FindSlots(grid);
  for (size_t k = 0; k < slots.size(); ++k)
    if (slots[k].number == number && slots[k].across == across) return static_cast<int>(k);
  return -1;
}

int PrintSuggestions(const fill::Grid& grid, const fill::WordIndex& index,
                     const fill::FillOptions& opt, const std::string& slotName, std::ostream& out,
                     std::ostream& err) {
  const int slot = SlotNamed(grid, slotName);
  if (slot < 0) throw BadArgument{"--suggest " + slotName + ": no such slot (35d, 35 down, 1a)"};
  const fill::SuggestResult r = fill::Suggest(grid, index, opt, slot);
  for (const fill::Suggestion& s : r.words) out << s.word << " " << s.score << "\n";
  // The reason goes to err, so out stays empty when there is no viable word.
  if (r.words.empty()) {
    err << "gridel fill: no viable word: " << r.reason << "\n";
    return kExitNothing;
  }
  return kExitFound;
}

}  // namespace gridel
