#include "builder/WordNet.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "builder/Entry.h"
#include "builder/Lines.h"

namespace gridel::builder {

namespace fs = std::filesystem;

namespace {

std::string ReadWhole(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error(p.string() + ": cannot read the WordNet file");
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) throw std::runtime_error(p.string() + ": cannot read the WordNet file");
  return s.str();
}

// Splits a line into blank-separated fields (the gloss is cut off before).
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

bool ParseNumber(std::string_view s, int base, uint32_t& out) {
  if (s.empty()) return false;
  uint64_t v = 0;
  for (char c : s) {
    int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
            : base == 16 && std::isxdigit(static_cast<unsigned char>(c))
                ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                : -1;
    if (d < 0 || d >= base) return false;
    v = v * base + d;
    if (v > 0xFFFFFFFFu) return false;
  }
  out = static_cast<uint32_t>(v);
  return true;
}

// Calls fn(lineNumber, line) for each line that is not part of the licence header.
template <typename Fn>
void ForEachLine(const std::string& text, Fn fn) {
  for (const Line& line : LinesOf(text)) {
    if (line.text.empty() || line.text[0] == ' ') continue;
    fn(line.number, line.text);
  }
}

// "(Greek mythology) ...", "(Old Testament) ...", "(Arthurian legend) ...".
bool IsMythGloss(std::string_view gloss) {
  while (!gloss.empty() && gloss.front() == ' ') gloss.remove_prefix(1);
  if (gloss.empty() || gloss.front() != '(') return false;
  size_t close = gloss.find(')');
  if (close == std::string_view::npos) return false;
  std::string head;
  for (char c : gloss.substr(1, close - 1))
    head += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* mark : {"myth", "legend", "testament", "bibl", "folk", "fairytale", "apocrypha"})
    if (head.find(mark) != std::string::npos) return true;
  return false;
}

// An adjective lemma may carry a syntactic marker: "galore(ip)", "elect(p)", "former(a)".
std::string_view WithoutMarker(std::string_view lemma) {
  if (!lemma.empty() && lemma.back() == ')') {
    size_t open = lemma.rfind('(');
    if (open != std::string_view::npos && open > 0) return lemma.substr(0, open);
  }
  return lemma;
}

bool KeyOf(std::string_view lemma, std::string& key, bool* capitalised = nullptr) {
  Entry e;
  if (ParseEntry(lemma, e) != Skip::None) return false;
  key = e.key;
  if (capitalised) *capitalised = e.capitalised;
  return true;
}

// Glosses that say themselves that the words are offensive: "(ethnic slur) offensive term
// for ...", "obscene terms for ...", "(derogatory) ...".
bool IsOffensiveGloss(std::string_view gloss) {
  std::string g;
  for (char c : gloss.substr(0, 80))
    g += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* mark : {"(ethnic slur)", "offensive term", "offensive name", "obscene term",
                           "obscene word", "(vulgar", "(obscene", "(disparaging", "(derogatory"})
    if (g.find(mark) != std::string::npos) return true;
  return false;
}

// "trade name for ...", "(trademark) ...": WordNet's brands, some written in lower case.
bool IsTradeNameGloss(std::string_view gloss) {
  const std::string_view head = gloss.substr(0, 60);
  return head.find("trade name") != std::string_view::npos ||
         head.find("trademark") != std::string_view::npos;
}

bool WrittenLower(std::string_view lemma) {
  return std::none_of(lemma.begin(), lemma.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// What one synset of any part of speech says of its words' standing.
struct SenseInfo {
  int lexFile = 0;
  std::vector<std::string> keys;
  bool offensiveGloss = false;
  bool tradeName = false;                       // the gloss says it is a trade name
  std::vector<bool> capitalised;                // per lemma
  std::vector<std::pair<uint32_t, int>> usage;  // usage-domain synset, lemma number (0: all)
  std::vector<bool> offensive;                  // per lemma, once resolved
};

}  // namespace

struct WordNet::LoadState {
  std::unordered_map<uint32_t, uint32_t> byOffset;  // noun synset offset -> index
  std::vector<std::vector<uint32_t>> rawHypernyms;  // per noun synset, by offset
  std::unordered_map<uint32_t, SenseInfo> info[4];  // noun, verb, adj, adv
  std::unordered_map<std::string, int> senseTags;   // "key pos senseNumber" -> tags
  struct Sense {
    int pos, lexFile;
    bool capitalised, offensive;
    int tags;
  };
  std::unordered_map<std::string, std::vector<Sense>> keySenses;
};

namespace {
const char* const kPosNames[4] = {"noun", "verb", "adj", "adv"};
}  // namespace

WordNet WordNet::Load(const fs::path& dir) {
  WordNet wn;
  LoadState st;
  for (int pos = 0; pos < 4; ++pos) wn.ReadSynsets(dir, pos, st);
  wn.LinkHypernyms(st);
  wn.MarkOffensiveSynsets(st);
  wn.ReadCounts(dir, st);
  for (int pos = 0; pos < 4; ++pos) wn.ReadIndex(dir, pos, st);
  wn.JudgeOffensive(st);
  wn.ReadExceptions(dir);
  wn.MarkHeads();
  return wn;
}

// One data.* file: its synsets' lemmas, lexicographer files, usage domains and, for nouns, the
// hypernyms that the classes are found by.
void WordNet::ReadSynsets(const fs::path& dir, int posIndex, LoadState& st) {
  const fs::path file = dir / (std::string("data.") + kPosNames[posIndex]);
  const bool noun = posIndex == 0;
  std::string text = ReadWhole(file);
  ForEachLine(text, [&](int lineNo, std::string_view line) {
    auto bad = [&] {
      throw std::runtime_error(file.string() + ":" + std::to_string(lineNo) +
                               ": not a WordNet synset line");
    };
    size_t bar = line.find(" | ");
    std::string_view head = line.substr(0, bar);
    std::string_view gloss = bar == std::string_view::npos ? "" : line.substr(bar + 3);
    auto f = Fields(head);
    uint32_t offset = 0, lexFile = 0, count = 0;
    if (f.size() < 4 || !ParseNumber(f[0], 10, offset) || !ParseNumber(f[1], 10, lexFile) ||
        !ParseNumber(f[3], 16, count) || f.size() < 4 + 2 * size_t{count} + 1)
      bad();
    Synset s;
    s.lexFile = static_cast<int>(lexFile);
    s.mythGloss = IsMythGloss(gloss);
    SenseInfo& si = st.info[posIndex][offset];
    si.lexFile = static_cast<int>(lexFile);
    si.offensiveGloss = IsOffensiveGloss(gloss);
    si.tradeName = IsTradeNameGloss(gloss);
    for (uint32_t i = 0; i < count; ++i) {
      std::string lemma(WithoutMarker(f[4 + 2 * i]));
      std::string key;
      bool capitalised = false;
      if (KeyOf(lemma, key, &capitalised)) {
        allKeys_.insert(key);
        if (WrittenLower(lemma)) {
          lowerKeys_.insert(key);
          if (noun) lowerNounKeys_.insert(key);
          if (posIndex < 3) lowerKeysOf_[posIndex].insert(key);
        }
        if (capitalised) capitalisedKeys_.insert(key);
      }
      si.keys.push_back(key);
      si.capitalised.push_back(capitalised);
      lemmas_.push_back(lemma);
      if (noun) s.lemmas.push_back(std::move(lemma));
    }
    size_t at = 4 + 2 * size_t{count};
    uint32_t pointers = 0;
    if (!ParseNumber(f[at], 10, pointers) || f.size() < at + 1 + 4 * size_t{pointers}) bad();
    std::vector<uint32_t> hyper;
    for (uint32_t p = 0; p < pointers; ++p) {
      std::string_view symbol = f[at + 1 + 4 * p];
      std::string_view targetPos = f[at + 3 + 4 * p];
      uint32_t t = 0, sourceTarget = 0;
      if (!ParseNumber(f[at + 2 + 4 * p], 10, t) ||
          !ParseNumber(f[at + 4 + 4 * p], 16, sourceTarget))
        bad();
      if (symbol == ";u" && targetPos == "n")
        si.usage.emplace_back(t, static_cast<int>(sourceTarget >> 8));
      if (noun && (symbol == "@" || symbol == "@i") && targetPos == "n") {
        hyper.push_back(t);
        if (symbol == "@i") s.instance = true;
      }
    }
    if (!noun) return;
    st.byOffset[offset] = static_cast<uint32_t>(synsets_.size());
    synsets_.push_back(std::move(s));
    st.rawHypernyms.push_back(std::move(hyper));
  });
}

void WordNet::LinkHypernyms(LoadState& st) {
  for (size_t i = 0; i < synsets_.size(); ++i)
    for (uint32_t off : st.rawHypernyms[i])
      if (auto it = st.byOffset.find(off); it != st.byOffset.end())
        synsets_[i].hypernyms.push_back(it->second);
}

// The usage domains whose members are offensive, and so the words each synset marks.
void WordNet::MarkOffensiveSynsets(LoadState& st) {
  std::unordered_set<uint32_t> offensiveDomains;
  for (const auto& [offset, si] : st.info[0])
    if (si.lexFile == 10)
      for (const std::string& k : si.keys)
        if (k == "ethnic_slur" || k == "obscenity" || k == "vulgarism" || k == "disparagement" ||
            k == "derogation")
          offensiveDomains.insert(offset);
  for (auto& byPos : st.info)
    for (auto& [offset, si] : byPos) {
      si.offensive.assign(si.keys.size(), si.offensiveGloss);
      for (auto [domain, lemma] : si.usage)
        if (offensiveDomains.count(domain))
          for (size_t i = 0; i < si.keys.size(); ++i)
            if (lemma == 0 || static_cast<size_t>(lemma) == i + 1) si.offensive[i] = true;
    }
}

// Corpus counts by sense: "ice_cap%1:17:00:: 1 3" is sense 1 of the noun, tagged 3 times.
void WordNet::ReadCounts(const fs::path& dir, LoadState& st) {
  const fs::path file = dir / "cntlist.rev";
  std::string text = ReadWhole(file);
  ForEachLine(text, [&](int lineNo, std::string_view line) {
    auto f = Fields(line);
    size_t percent = f.empty() ? std::string_view::npos : f[0].find('%');
    uint32_t senseNo = 0, tags = 0;
    if (f.size() != 3 || percent == std::string_view::npos || percent + 1 >= f[0].size() ||
        !ParseNumber(f[1], 10, senseNo) || !ParseNumber(f[2], 10, tags))
      throw std::runtime_error(file.string() + ":" + std::to_string(lineNo) +
                               ": not a WordNet count line");
    std::string key;
    if (!KeyOf(f[0].substr(0, percent), key)) return;
    const char type = f[0][percent + 1];
    const int pos = type == '1' ? 0 : type == '2' ? 1 : type == '4' ? 3 : 2;
    st.senseTags[key + ' ' + std::to_string(pos) + ' ' + std::to_string(senseNo)] +=
        static_cast<int>(tags);
    tagCounts_[key] += static_cast<int>(tags);
  });
}

// One index.* file: the senses of each key in WordNet's order, with what the synsets and the
// counts say of each.
void WordNet::ReadIndex(const fs::path& dir, int posIndex, LoadState& st) {
  const fs::path index = dir / (std::string("index.") + kPosNames[posIndex]);
  std::string text = ReadWhole(index);
  ForEachLine(text, [&](int lineNo, std::string_view line) {
    auto f = Fields(line);
    uint32_t senses = 0, pointers = 0;
    if (f.size() < 4 || !ParseNumber(f[2], 10, senses) || !ParseNumber(f[3], 10, pointers) ||
        f.size() < 4 + size_t{pointers} + 2 + senses)
      throw std::runtime_error(index.string() + ":" + std::to_string(lineNo) +
                               ": not a WordNet index line");
    std::string key;
    if (!KeyOf(f[0], key)) return;
    senseCounts_[key] += static_cast<int>(senses);
    auto& list = st.keySenses[key];
    bool unitsOnly = posIndex == 0, tradeOnly = true;
    for (uint32_t i = 0; i < senses; ++i) {
      uint32_t off = 0;
      if (!ParseNumber(f[4 + pointers + 2 + i], 10, off)) continue;
      if (posIndex == 0)
        if (auto it = st.byOffset.find(off); it != st.byOffset.end())
          senses_[key].push_back(it->second);
      auto it = st.info[posIndex].find(off);
      if (it == st.info[posIndex].end()) continue;
      const SenseInfo& si = it->second;
      unitsOnly = unitsOnly && si.lexFile == 23;
      tradeOnly = tradeOnly && si.tradeName;
      for (size_t k = 0; k < si.keys.size(); ++k) {
        if (si.keys[k] != key) continue;
        auto tags =
            st.senseTags.find(key + ' ' + std::to_string(posIndex) + ' ' + std::to_string(i + 1));
        list.push_back({posIndex, si.lexFile, si.capitalised[k], si.offensive[k],
                        tags == st.senseTags.end() ? 0 : tags->second});
        break;
      }
    }
    if (unitsOnly && senses > 0 && capitalisedKeys_.count(key)) quantityOnly_.insert(key);
    // A key is a trade name only when every sense of every part of speech says so.
    if (tradeOnly && senses > 0) {
      if (!notTradeNames_.count(key)) tradeNames_.insert(key);
    } else {
      notTradeNames_.insert(key);
      tradeNames_.erase(key);
    }
  });
}

// Of the senses of one written form (in lower case, or capitalised; all senses where WordNet
// writes the word only the other way), of one part of speech or of all: offensive when
//  - a marked sense is met in the corpus at least as often as any other, or
//  - besides the marked senses there are only untagged terms for a person ("cunt"), or
//  - every noun sense is marked and no sense of another part of speech is met ("fuck").
// So "boy", "cock" and "queer", whose plain senses are in use, and "taco", whose plain sense
// is food, stay.
void WordNet::JudgeOffensive(const LoadState& st) {
  for (const auto& [key, list] : st.keySenses)
    for (int cap = 0; cap < 2; ++cap) {
      const bool anyOfCase = std::any_of(list.begin(), list.end(), [&](const LoadState::Sense& s) {
        return s.capitalised == (cap == 1);
      });
      for (int pos = 0; pos <= 4; ++pos) {
        int markedTags = -1, otherTags = 0, otherPosTags = 0;
        bool othersInsults = true, nounsMarked = true;
        for (const LoadState::Sense& s : list) {
          if ((anyOfCase && s.capitalised != (cap == 1)) || (pos < 4 && s.pos != pos)) continue;
          if (s.offensive) {
            markedTags = std::max(markedTags, s.tags);
          } else {
            otherTags = std::max(otherTags, s.tags);
            othersInsults = othersInsults && s.pos == 0 && s.lexFile == 18 && s.tags == 0;
            nounsMarked = nounsMarked && s.pos != 0;
            if (s.pos != 0) otherPosTags = std::max(otherPosTags, s.tags);
          }
        }
        if (markedTags < 0) continue;
        if ((markedTags > 0 && markedTags >= otherTags) || othersInsults ||
            (nounsMarked && otherPosTags == 0))
          offensive_[cap][pos].insert(key);
      }
    }
}

void WordNet::ReadExceptions(const fs::path& dir) {
  const char* const excNames[3] = {"noun.exc", "verb.exc", "adj.exc"};
  for (int pos = 0; pos < 3; ++pos) {
    const fs::path file = dir / excNames[pos];
    std::string text = ReadWhole(file);
    ForEachLine(text, [&](int lineNo, std::string_view line) {
      auto f = Fields(line);
      if (f.size() < 2)
        throw std::runtime_error(file.string() + ":" + std::to_string(lineNo) +
                                 ": not a WordNet exception line");
      std::string form, base;
      if (!KeyOf(f[0], form)) return;
      for (size_t i = 1; i < f.size(); ++i)
        if (KeyOf(f[i], base)) exceptions_[pos].emplace(form, base);
    });
  }
}

// The synsets under which a named thing counts as a place, a being of myth or fiction, or a
// taxonomic group or mineral, given by their first lemma and lexicographer file.
void WordNet::MarkHeads() {
  struct Head {
    const char* lemma;
    int lexFile;
    std::vector<bool> WordNet::*set;
  };
  const Head heads[] = {
      {"location", 3, &WordNet::placeHead_},
      {"body_of_water", 17, &WordNet::placeHead_},
      {"geological_formation", 17, &WordNet::placeHead_},
      {"land", 17, &WordNet::placeHead_},
      {"spiritual_being", 18, &WordNet::mythHead_},
      {"imaginary_being", 18, &WordNet::mythHead_},
      {"imaginary_place", 9, &WordNet::mythHead_},
      {"taxonomic_group", 14, &WordNet::scienceHead_},
      {"mineral", 27, &WordNet::scienceHead_},
      {"structure", 6, &WordNet::structureHead_},
      {"person", 3, &WordNet::personHead_},
  };
  const size_t n = synsets_.size();
  placeHead_.assign(n, false);
  mythHead_.assign(n, false);
  scienceHead_.assign(n, false);
  structureHead_.assign(n, false);
  personHead_.assign(n, false);
  class_.assign(n, -1);
  for (size_t i = 0; i < n; ++i) {
    const Synset& s = synsets_[i];
    for (const Head& h : heads)
      if (!s.lemmas.empty() && s.lemmas[0] == h.lemma && s.lexFile == h.lexFile)
        (this->*(h.set))[i] = true;
  }
}

int WordNet::ClassOf(uint32_t synset) const {
  if (class_[synset] >= 0) return class_[synset];
  const Synset& s = synsets_[synset];
  bool myth = false, place = s.lexFile == 15, science = false, structure = false, person = false;
  std::vector<uint32_t> todo{synset};
  std::vector<uint32_t> seen;
  while (!todo.empty()) {
    uint32_t x = todo.back();
    todo.pop_back();
    if (std::find(seen.begin(), seen.end(), x) != seen.end()) continue;
    seen.push_back(x);
    myth = myth || mythHead_[x];
    place = place || placeHead_[x];
    science = science || scienceHead_[x];
    structure = structure || structureHead_[x];
    person = person || personHead_[x];
    for (uint32_t h : synsets_[x].hypernyms) todo.push_back(h);
  }
  // A named building or monument is a place; a kind of building (Quonset hut) is not.
  // A real person the hierarchy also files under spiritual beings (the saints) is a name; the
  // gloss still marks the figures of scripture and myth.
  myth = s.mythGloss || (myth && !person);
  int c = myth ? 5 : place || (structure && s.instance) ? 6 : science ? 7 : 0;
  class_[synset] = static_cast<int8_t>(c);
  return c;
}

bool WordNet::IsGenusWord(const std::string& key) const {
  auto it = senses_.find(key);
  if (it == senses_.end()) return false;
  for (uint32_t s : it->second)
    for (const std::string& lemma : synsets_[s].lemmas) {
      std::string k;
      bool cap = false;
      if (KeyOf(lemma, k, &cap) && k == key && cap && ClassOf(s) == 7) return true;
    }
  return false;
}

int WordNet::CategoryOf(const std::string& key) const {
  auto it = senses_.find(key);
  if (it == senses_.end()) return 0;
  auto isName = [&](uint32_t s) {
    for (const std::string& lemma : synsets_[s].lemmas) {
      std::string k;
      bool cap = false;
      if (KeyOf(lemma, k, &cap) && k == key) return cap;
    }
    return false;
  };
  // The first sense in which the entry is a name decides (WordNet lists the commonest first):
  // Paris the city, not the Trojan prince or the plant genus.
  for (uint32_t s : it->second) {
    if (!isName(s)) continue;
    if (int c = ClassOf(s)) return c;
    // A species named by genus and epithet (Felis catus) is scientific too.
    const bool organism = synsets_[s].lexFile == 5 || synsets_[s].lexFile == 20;
    size_t cut = key.find('_');
    if (organism && cut != std::string::npos && IsGenusWord(key.substr(0, cut))) return 7;
    return 0;
  }
  return 0;
}

namespace {

// The regular endings WordNet's morphology undoes, per part of speech: noun, verb, adjective.
struct Ending {
  const char* suffix;
  const char* replacement;
};
const std::vector<Ending> kEndings[3] = {
    {{"s", ""},
     {"ses", "s"},
     {"xes", "x"},
     {"zes", "z"},
     {"ches", "ch"},
     {"shes", "sh"},
     {"men", "man"},
     {"ies", "y"}},
    {{"s", ""},
     {"ies", "y"},
     {"es", "e"},
     {"es", ""},
     {"ed", "e"},
     {"ed", ""},
     {"ing", "e"},
     {"ing", ""}},
    {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}},
};

}  // namespace

std::vector<std::string> WordNet::BaseForms(const std::string& key, int pos) const {
  std::vector<std::string> out;
  auto range = exceptions_[pos].equal_range(key);
  for (auto it = range.first; it != range.second; ++it) out.push_back(it->second);
  // The ending belongs to the last part: ice_caps -> ice_cap.
  const size_t lastPart = key.rfind('_') == std::string::npos ? 0 : key.rfind('_') + 1;
  for (const Ending& e : kEndings[pos]) {
    const std::string_view suffix = e.suffix;
    if (key.size() - lastPart <= suffix.size() ||
        key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    out.push_back(key.substr(0, key.size() - suffix.size()) + e.replacement);
  }
  return out;
}

bool WordNet::IsNounPlural(const std::string& key) const {
  if (lowerKeys_.count(key)) return false;
  for (const std::string& base : BaseForms(key, 0))
    if (base != key && lowerNounKeys_.count(base)) return true;
  return false;
}

bool WordNet::IsOffensive(const std::string& key, bool capitalised) const {
  const int cap = capitalised ? 1 : 0;
  if (offensive_[cap][4].count(key)) return true;
  // A lemma of its own is judged by its own senses: "cocked" (the verb) is no "cock".
  if ((capitalised ? capitalisedKeys_ : lowerKeys_).count(key)) return false;
  for (int pos = 0; pos < 3; ++pos)
    for (const std::string& base : BaseForms(key, pos))
      if (base != key && offensive_[cap][pos].count(base)) return true;
  return false;
}

bool WordNet::IsOffensiveDerivative(const std::string& key) const {
  if (allKeys_.count(key)) return false;
  // An inflection of a lemma whose senses of that part of speech are plain: petered (peter out).
  for (int pos = 0; pos < 3; ++pos)
    for (const std::string& base : BaseForms(key, pos))
      if (lowerKeysOf_[pos].count(base) && !offensive_[0][pos].count(base)) return false;
  static const char* const kEndings[] = {"dom", "doms", "ery",  "eries", "ish",   "er",   "ers",
                                         "ed",  "ing",  "ings", "head",  "heads", "face", "faces",
                                         "y",   "ies",  "ier",  "iest",  "s",     "es"};
  for (std::string_view end : kEndings) {
    // Stems of five letters or more: "spikers" is no derivative of "spik".
    if (key.size() < end.size() + 5 || key.compare(key.size() - end.size(), end.size(), end) != 0)
      continue;
    if (offensive_[0][4].count(key.substr(0, key.size() - end.size()))) return true;
  }
  return false;
}

int WordNet::TagCount(const std::string& key) const {
  auto it = tagCounts_.find(key);
  return it == tagCounts_.end() ? 0 : it->second;
}

int WordNet::SenseCount(const std::string& key) const {
  auto it = senseCounts_.find(key);
  return it == senseCounts_.end() ? 0 : it->second;
}

bool WordNet::IsNameSense(const std::string& key) const {
  auto it = senses_.find(key);
  if (it == senses_.end()) return false;
  // The lexicographer files whose capitalised nouns are names of their own: acts (Marshall
  // Plan), doctrines, languages and texts, events, groups and organisations, people, periods.
  auto namesFile = [](int lexFile) {
    return lexFile == 4 || lexFile == 9 || lexFile == 10 || lexFile == 11 || lexFile == 14 ||
           lexFile == 18 || lexFile == 28;
  };
  for (uint32_t s : it->second) {
    if (!synsets_[s].instance && !namesFile(synsets_[s].lexFile)) continue;
    for (const std::string& lemma : synsets_[s].lemmas) {
      std::string k;
      bool cap = false;
      if (KeyOf(lemma, k, &cap) && k == key && cap) return true;
    }
  }
  return false;
}

bool WordNet::IsPluralOfPlural(const std::string& key) const {
  if (key.size() < 2 || key.back() != 's' || allKeys_.count(key)) return false;
  const std::string stem = key.substr(0, key.size() - 1);
  return exceptions_[0].count(stem) > 0 && !allKeys_.count(stem);
}

bool WordNet::IsUnitSymbol(const std::string& key) const {
  return quantityOnly_.count(key) > 0;
}

bool WordNet::IsTaxonomicGroup(const std::string& key) const {
  auto it = senses_.find(key);
  if (it == senses_.end()) return false;
  for (uint32_t s : it->second) {
    if (synsets_[s].lexFile != 27 && ClassOf(s) == 7) return true;
    // WordNet files some families under their plants ("titi family", with family_Cyrilliaceae).
    for (const std::string& lemma : synsets_[s].lemmas)
      if (lemma.rfind("family_", 0) == 0) return true;
  }
  return false;
}

bool WordNet::IsTradeName(const std::string& key) const {
  return tradeNames_.count(key) > 0;
}

std::vector<std::pair<std::string, int>> WordNet::InflectionBases(const std::string& key) const {
  std::vector<std::pair<std::string, int>> out;
  if (lowerKeys_.count(key)) return out;
  for (int pos = 0; pos < 3; ++pos)
    for (const std::string& base : BaseForms(key, pos))
      if (base != key && lowerKeysOf_[pos].count(base)) out.emplace_back(base, pos);
  return out;
}

}  // namespace gridel::builder
