#include "frame/SlotCheck.h"

#include <algorithm>
#include <map>

#include "console/DosError.h"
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

std::string Plural(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::optional<std::string> LoadUsableWords(Globals& g, int length, int minScore) {
  if (length < 1 || length > kFrameSizeMax) return std::nullopt;
  std::optional<ListText> list;
  try {
    list = ReadListText(ScreenLists(g).Source(), length);
  } catch (const DosError&) {
    // A list that cannot be read is reported like a missing one, never passed as fillable.
  }
  if (!list) return std::nullopt;
  std::string words;
  ForEachListWord(list->text, length, [&](std::string_view word, size_t line) {
    if (ScoreOf(list->scores, line) < minScore) return;
    for (char c : word) words += static_cast<char>(static_cast<unsigned char>(c) & 95u);
  });
  return words;
}

bool AnyWordFits(const std::string& words, const std::string& pattern) {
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
    if (fits) return true;
  }
  return false;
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
  std::map<int, std::optional<std::string>> lists;
  std::map<std::string, bool> verdicts;  // the same pattern is looked up once
  for (CheckedSlot& slot : report.slots) {
    if (slot.pattern.find('.') == std::string::npos) {
      slot.state = CheckedSlot::Given;
      ++report.given;
      continue;
    }
    const int len = static_cast<int>(slot.pattern.size());
    auto list = lists.find(len);
    if (list == lists.end()) list = lists.emplace(len, LoadUsableWords(g, len, minScore)).first;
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
      verdict = verdicts.emplace(slot.pattern, AnyWordFits(*list->second, slot.pattern)).first;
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
  if (r.dead > 0)
    text = Plural(r.dead, "slot is dead", "slots are dead");
  else if (r.unchecked == 0)
    return "Every slot can be filled" + kept;
  else
    text = "No dead slot found";
  if (r.unchecked > 0) {
    std::string lengths;
    for (int len : r.missingLengths) lengths += (lengths.empty() ? "" : ", ") + std::to_string(len);
    text += "; " + Plural(r.unchecked, "slot", "slots") + " not checked, no list of " + lengths +
            " letters";
  }
  return text + kept;
}

void SlotCheck(Globals& g, EditorState& st) {
  const SlotCheckReport report = CheckSlots(g, SessionMinScore(g));
  // Dead slots are marked last, so a cell shared with an unchecked slot shows as dead.
  for (CheckedSlot::State state : {CheckedSlot::NoList, CheckedSlot::Dead})
    for (const CheckedSlot& slot : report.slots) {
      if (slot.state != state) continue;
      const bool dead = state == CheckedSlot::Dead;
      for (int i = 0; i < static_cast<int>(slot.pattern.size()); ++i)
        st.Notice.marks.push_back({slot.dir == Down ? slot.row + i : slot.row,
                                   slot.dir == Down ? slot.col : slot.col + i,
                                   dead ? kDeadFg : kUncheckedFg, dead ? kDeadBg : kUncheckedBg});
    }
  st.Notice.text = SlotCheckMessage(report);
}

}  // namespace gridel
