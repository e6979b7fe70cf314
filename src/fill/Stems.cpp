#include "fill/Stems.h"

#include <algorithm>

namespace gridel::fill {

namespace {

constexpr size_t kMinStem = 3;

bool EndsWith(std::string_view w, std::string_view end) {
  return w.size() >= end.size() && w.substr(w.size() - end.size()) == end;
}

bool Vowel(char c) {
  return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

void AddStem(std::vector<std::string>& stems, std::string stem) {
  if (stem.size() < kMinStem) return;
  if (std::find(stems.begin(), stems.end(), stem) == stems.end()) stems.push_back(std::move(stem));
}

// STOPP (of STOPPED, STOPPING) is STOP; FALL and MISS keep their pair.
void AddUndoubled(std::vector<std::string>& stems, std::string_view base) {
  const size_t n = base.size();
  if (n >= 4 && base[n - 1] == base[n - 2] && !Vowel(base[n - 1]) && base[n - 1] != 'L' &&
      base[n - 1] != 'S' && base[n - 1] != 'Z')
    AddStem(stems, std::string(base.substr(0, n - 1)));
  AddStem(stems, std::string(base));
}

void PluralStems(std::vector<std::string>& stems, std::string_view w, bool plural) {
  const size_t n = w.size();
  if (EndsWith(w, "IES") && n >= 5) {
    AddStem(stems, std::string(w.substr(0, n - 3)) + "Y");
  } else if (EndsWith(w, "ES") && (EndsWith(w, "SES") || EndsWith(w, "XES") || EndsWith(w, "ZES") ||
                                   EndsWith(w, "CHES") || EndsWith(w, "SHES"))) {
    AddStem(stems, std::string(w.substr(0, n - 2)));
    AddStem(stems, std::string(w.substr(0, n - 1)));  // HORSES, CACHES
  } else if (EndsWith(w, "S") && n >= 4 &&
             (plural || !(EndsWith(w, "SS") || EndsWith(w, "US") || EndsWith(w, "IS")))) {
    AddStem(stems, std::string(w.substr(0, n - 1)));
  }
}

void VerbStems(std::vector<std::string>& stems, std::string_view w) {
  const size_t n = w.size();
  if (EndsWith(w, "IED") && n >= 5) {
    AddStem(stems, std::string(w.substr(0, n - 3)) + "Y");
  } else if (EndsWith(w, "ED") && n >= 5) {
    AddStem(stems, std::string(w.substr(0, n - 1)));  // IRRITATED: IRRITATE
    AddUndoubled(stems, w.substr(0, n - 2));
  }
  if (EndsWith(w, "ING") && n >= 6) {
    AddUndoubled(stems, w.substr(0, n - 3));
    AddStem(stems, std::string(w.substr(0, n - 3)) + "E");
  }
}

}  // namespace

std::vector<std::string> StemsOf(std::string_view word, bool plural) {
  std::vector<std::string> stems{std::string(word)};
  PluralStems(stems, word, plural);
  VerbStems(stems, word);
  return stems;
}

std::vector<std::string> FormsOf(std::string_view stem) {
  const std::string k(stem);
  std::vector<std::string> forms{k, k + "S", k + "ES", k + "D", k + "ED", k + "ING"};
  if (!k.empty()) {
    const char last = k.back();
    forms.push_back(k + last + "ED");
    forms.push_back(k + last + "ING");
    if (last == 'E') forms.push_back(k.substr(0, k.size() - 1) + "ING");
    if (last == 'Y') {
      forms.push_back(k.substr(0, k.size() - 1) + "IES");
      forms.push_back(k.substr(0, k.size() - 1) + "IED");
    }
  }
  return forms;
}

namespace {

bool LongInside(std::string_view a, std::string_view b) {
  const std::string_view shorter = a.size() <= b.size() ? a : b;
  const std::string_view longer = a.size() <= b.size() ? b : a;
  return shorter.size() >= static_cast<size_t>(kMinInnerEntry) &&
         longer.find(shorter) != std::string_view::npos;
}

bool StemsMeet(const std::vector<std::string>& sa, const std::vector<std::string>& sb) {
  for (const std::string& s : sa)
    if (std::find(sb.begin(), sb.end(), s) != sb.end()) return true;
  return false;
}

}  // namespace

bool Kindred(std::string_view a, std::string_view b) {
  if (a == b) return false;
  return LongInside(a, b) || StemsMeet(StemsOf(a), StemsOf(b));
}

bool KinToGiven(std::string_view word, bool plural, std::string_view given) {
  return word == given || LongInside(word, given) ||
         StemsMeet(StemsOf(word, plural), StemsOf(given));
}

}  // namespace gridel::fill
