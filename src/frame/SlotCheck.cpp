#include "frame/SlotCheck.h"

#include <algorithm>
#include <map>

#include "console/DosError.h"
#include "fill/Stems.h"
#include "frame/EditorNotice.h"
#include "frame/FillFrame.h"
#include "frame/FrameModel.h"
#include "shell/ScreenLists.h"
#include "wordlists/ListFormat.h"
#include "wordlists/ListText.h"
#include "wordlists/Scores.h"

namespace gridel {

namespace {

constexpr int kMinSlot = 3;
// Warning colours: dead slots bright white on red, unchecked ones black on brown.
constexpr int kDeadFg = 15, kDeadBg = 4;
constexpr int kUncheckedFg = 0, kUncheckedBg = 6;
// Entries written in full that are of one stem: bright white on magenta.
constexpr int kKinFg = 15, kKinBg = 5;

std::string Plural(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Whether a word fits the pattern and keep takes it (its index from 0), trying each in turn.
template <class Keep>
bool FirstFit(const std::string& words, const std::string& pattern, Keep keep) {
  const size_t n = pattern.size();
  if (n == 0) return false;
  // Only the letter positions are compared.
  std::vector<std::pair<size_t, char>> letters;
  for (size_t i = 0; i < n; ++i)
    if (pattern[i] >= 'A' && pattern[i] <= 'Z') letters.emplace_back(i, pattern[i]);
  for (size_t at = 0; at + n <= words.size(); at += n) {
    const char* w = words.data() + at;
    bool fits = true;
    for (const auto& [i, c] : letters)
      if (w[i] != c) {
        fits = false;
        break;
      }
    if (fits && keep(at / n)) return true;
  }
  return false;
}

// The slots written in full that are kin to another one (one stem, one inside the other, the
// same word): marked, and their words listed.
void FindKinEntries(SlotCheckReport& report) {
  std::vector<CheckedSlot*> given;
  for (CheckedSlot& slot : report.slots)
    if (slot.state == CheckedSlot::Given) given.push_back(&slot);
  for (size_t i = 0; i < given.size(); ++i)
    for (size_t j = i + 1; j < given.size(); ++j) {
      const std::string& a = given[i]->pattern;
      const std::string& b = given[j]->pattern;
      if (a != b && !fill::Kindred(a, b)) continue;
      given[i]->kin = given[j]->kin = true;
    }
  for (const CheckedSlot* slot : given)
    if (slot->kin) report.kin.push_back(slot->pattern);
}

}  // namespace

std::optional<std::string> LoadUsableWords(Globals& g, int length, int minScore) {
  auto list = LoadUsableList(g, length, minScore);
  if (!list) return std::nullopt;
  return std::move(list->letters);
}

std::optional<UsableWords> LoadUsableList(Globals& g, int length, int minScore) {
  if (length < 1 || length > kFrameSizeMax) return std::nullopt;
  std::optional<ListText> list;
  try {
    list = ReadListText(ScreenLists(g).Source(), length);
  } catch (const DosError&) {
    // A list that cannot be read is reported like a missing one, never passed as fillable.
  }
  if (!list) return std::nullopt;
  UsableWords words;
  auto capital = [](char c) { return (static_cast<unsigned char>(c) & 127u) < 91; };
  ForEachListWord(list->text, length, [&](std::string_view word, size_t line) {
    if (ScoreOf(list->scores, line) < minScore) return;
    for (char c : word) words.letters += static_cast<char>(static_cast<unsigned char>(c) & 95u);
    // The plural mark, as the filler reads it: the last letter alone in capitals.
    const size_t m = word.size();
    const bool plural =
        m >= 3 && capital(word[m - 1]) && !capital(word[m - 2]) && !capital(word[m - 3]);
    words.plural += plural ? '1' : '0';
  });
  return words;
}

bool AnyWordFits(const std::string& words, const std::string& pattern) {
  return FirstFit(words, pattern, [](size_t) { return true; });
}

bool AnyWordFitsApart(const UsableWords& words, const std::string& pattern,
                      const std::vector<std::string>& given) {
  const size_t n = pattern.size();
  return FirstFit(words.letters, pattern, [&](size_t k) {
    const std::string_view word(words.letters.data() + k * n, n);
    const bool plural = words.plural[k] == '1';
    return std::none_of(given.begin(), given.end(), [&](const std::string& entry) {
      return fill::KinToGiven(word, plural, entry);
    });
  });
}

SlotCheckReport CheckSlots(Globals& g, int minScore) {
  SlotCheckReport report;
  const int n = g.Frame.FrameSize;
  for (int d : {Across, Down})
    for (int r = 1; r <= n; ++r)
      for (int c = 1; c <= n; ++c) {
        if (!WordStart(g, r, c, d)) continue;
        CheckedSlot slot{r, c, d, {}, CheckedSlot::Fillable};
        int rr = r, cc = c;
        ReadSlot(g, rr, cc, d, slot.pattern);
        if (static_cast<int>(slot.pattern.size()) >= kMinSlot) report.slots.push_back(slot);
      }
  std::vector<std::string> given;  // the words of the slots written in full
  for (CheckedSlot& slot : report.slots) {
    if (slot.pattern.find('.') != std::string::npos) continue;
    slot.state = CheckedSlot::Given;
    ++report.given;
    given.push_back(slot.pattern);
  }
  FindKinEntries(report);
  std::map<int, std::optional<UsableWords>> lists;
  std::map<std::string, bool> verdicts;  // the same pattern is looked up once
  for (CheckedSlot& slot : report.slots) {
    if (slot.state == CheckedSlot::Given) continue;
    const int len = static_cast<int>(slot.pattern.size());
    auto list = lists.find(len);
    if (list == lists.end()) list = lists.emplace(len, LoadUsableList(g, len, minScore)).first;
    if (!list->second) {
      slot.state = CheckedSlot::NoList;
      ++report.unchecked;
      if (std::find(report.missingLengths.begin(), report.missingLengths.end(), len) ==
          report.missingLengths.end())
        report.missingLengths.push_back(len);
      continue;
    }
    auto verdict = verdicts.find(slot.pattern);
    if (verdict == verdicts.end())
      verdict = verdicts.emplace(slot.pattern, AnyWordFitsApart(*list->second, slot.pattern, given))
                    .first;
    if (!verdict->second) {
      slot.state = CheckedSlot::Dead;
      ++report.dead;
    }
  }
  std::sort(report.missingLengths.begin(), report.missingLengths.end());
  return report;
}

std::string SlotCheckMessage(const SlotCheckReport& r) {
  std::string text;
  const std::string kept =
      r.given > 0 ? "; " + Plural(r.given, "theme entry kept", "theme entries kept") : "";
  std::string kin;
  for (const std::string& word : r.kin) kin += (kin.empty() ? ": " : ", ") + word;
  if (!kin.empty()) kin = "; same stem" + kin;
  if (r.dead > 0)
    text = Plural(r.dead, "slot is dead", "slots are dead");
  else if (r.unchecked == 0)
    return FitRow("Every slot can be filled" + kept + kin, 79);
  else
    text = "No dead slot found";
  if (r.unchecked > 0) {
    std::string lengths;
    for (int len : r.missingLengths) lengths += (lengths.empty() ? "" : ", ") + std::to_string(len);
    text += "; " + Plural(r.unchecked, "slot", "slots") + " not checked, no list of " + lengths +
            " letters";
  }
  return FitRow(text + kept + kin, 79);
}

void SlotCheck(Globals& g, EditorState& st) {
  const SlotCheckReport report = CheckSlots(g, SessionMinScore(g));
  // Dead slots are marked last, so a cell shared with an unchecked slot or a kin entry shows as
  // dead.
  for (CheckedSlot::State state : {CheckedSlot::NoList, CheckedSlot::Given, CheckedSlot::Dead})
    for (const CheckedSlot& slot : report.slots) {
      if (slot.state != state || (state == CheckedSlot::Given && !slot.kin)) continue;
      const bool dead = state == CheckedSlot::Dead, kin = state == CheckedSlot::Given;
      const int fg = dead ? kDeadFg : kin ? kKinFg : kUncheckedFg;
      const int bg = dead ? kDeadBg : kin ? kKinBg : kUncheckedBg;
      for (int i = 0; i < static_cast<int>(slot.pattern.size()); ++i)
        st.Notice.marks.push_back({slot.dir == Down ? slot.row + i : slot.row,
                                   slot.dir == Down ? slot.col : slot.col + i, fg, bg});
    }
  st.Notice.text = SlotCheckMessage(report);
}

}  // namespace gridel
