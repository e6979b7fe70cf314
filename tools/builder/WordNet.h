#pragma once
// What a WordNet 3 database says about entries: the lemmas it holds, whether a capitalised
// entry names a place, a being of myth or fiction, or a taxonomic group or mineral, whether an
// entry is the inflected plural of a noun, whether it is marked offensive, and how often its
// senses were met in the tagged corpus.
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace gridel::builder {

class WordNet {
 public:
  // Reads data.*, index.* (noun, verb, adj, adv), noun.exc, verb.exc, adj.exc and cntlist.rev
  // from dir. A missing or malformed file is a std::runtime_error naming the file (and line).
  static WordNet Load(const std::filesystem::path& dir);

  // Every lemma as WordNet writes it ("New_York", "ice_cap"), adjective markers removed.
  const std::vector<std::string>& Lemmas() const { return lemmas_; }

  // What the first noun sense, in WordNet's order, in which the entry with this key is
  // capitalised makes of it: 6 (place), 5 (myth or fiction), 7 (taxonomic group, species,
  // mineral), or 0 (none of these, or no such sense).
  int CategoryOf(const std::string& key) const;

  // True for the inflected plural of a noun: the key is no lemma of its own (written in lower
  // case, of any part of speech), and the exception list or a regular ending of the last part
  // (-s, -ses, -xes, -zes, -ches, -shes, -men, -ies) leads to a lower-case noun lemma.
  bool IsNounPlural(const std::string& key) const;

  // True when WordNet marks the entry (written in lower case, or capitalised), or the lemma
  // of the same part of speech it is an inflection of, as an ethnic slur, an obscenity, a
  // vulgarism, a disparagement or a derogation, in its commonest sense (see Load).
  bool IsOffensive(const std::string& key, bool capitalised) const;

  // True for a word WordNet lacks that is an offensive lemma with a derivational ending
  // of five letters or more ("niggerdom"): -dom, -ery, -ish, -er, -ers, -ed, -ing, -head,
  // -face, -y and their plurals, unless an inflection rule leads it to a lemma whose senses of
  // that part of speech are plain ("petered" from peter out).
  bool IsOffensiveDerivative(const std::string& key) const;

  // How often the senses of the key were tagged in WordNet's corpus (cntlist.rev), all parts of
  // speech together.
  int TagCount(const std::string& key) const;

  // A lemma of any part of speech (any case) has this key.
  bool HasKey(const std::string& key) const { return allKeys_.count(key) > 0; }

  // The number of senses of the key, all parts of speech together (index.* sense counts).
  int SenseCount(const std::string& key) const;

  // True when a noun sense in which the key is capitalised is a named individual (an instance
  // noun: Paris, Bede) or the name of an organisation, language, event, period, doctrine or
  // people (French Academy, Old English), which makes the entry a name; kinds of things
  // ("Scotch broom", "Tommy gun", "Irish wolfhound") are not.
  bool IsNameSense(const std::string& key) const;

  // True for a capitalised lemma whose every sense is a unit of measure (noun.quantity):
  // the symbols "Mibit", "Gibit".
  bool IsUnitSymbol(const std::string& key) const;

  // True when a noun sense of the key is a taxonomic group: "rose_family", "Felidae".
  bool IsTaxonomicGroup(const std::string& key) const;

  // The lower-case lemmas an entry that is no lemma of its own inflects, with their part of
  // speech (0 noun, 1 verb, 2 adjective): "advises" -> advise (1), "cats" -> cat (0).
  std::vector<std::pair<std::string, int>> InflectionBases(const std::string& key) const;

  // True when every sense of the key is glossed as a trade name ("kabolin", "Privine").
  bool IsTradeName(const std::string& key) const;

  // A verb lemma written in lower case has this key.
  bool IsVerbLemma(const std::string& key) const { return lowerKeysOf_[1].count(key) > 0; }

  // True for an irregular plural with an s added that is no lemma: "stratas" (strata).
  bool IsPluralOfPlural(const std::string& key) const;

  struct LoadState;  // what Load gathers on its way (WordNet.cpp)

 private:
  struct Synset {
    int lexFile = 0;
    bool instance = false;   // has an instance hypernym: a named individual
    bool mythGloss = false;  // the gloss opens with "(Greek mythology)" and the like
    std::vector<std::string> lemmas;
    std::vector<uint32_t> hypernyms;  // indexes into synsets_
  };
  int ClassOf(uint32_t synset) const;
  bool IsGenusWord(const std::string& key) const;
  // The lemma keys an inflected form may come from, by the exception list and the endings of
  // that part of speech (0 noun, 1 verb, 2 adjective).
  std::vector<std::string> BaseForms(const std::string& key, int pos) const;

  std::vector<std::string> lemmas_;
  std::vector<Synset> synsets_;
  std::unordered_map<std::string, std::vector<uint32_t>> senses_;  // key -> noun synsets
  std::vector<bool> placeHead_, mythHead_, scienceHead_, structureHead_, personHead_;
  mutable std::vector<int8_t> class_;  // memo of ClassOf, -1 unknown

  std::unordered_set<std::string> allKeys_;         // keys of lemmas in any case
  std::unordered_set<std::string> lowerKeys_;       // keys of lemmas written in lower case
  std::unordered_set<std::string> lowerNounKeys_;   // the same, nouns only
  std::unordered_set<std::string> lowerKeysOf_[3];  // the same: nouns, verbs, adjectives
  std::unordered_multimap<std::string, std::string> exceptions_[3];  // form -> lemma
  std::unordered_set<std::string> capitalisedKeys_;  // keys of lemmas written capitalised
  // Offensive lemma keys: [0] written in lower case, [1] capitalised; by part of speech (noun,
  // verb, adjective, adverb) and [4] of all together.
  std::unordered_set<std::string> offensive_[2][5];
  std::unordered_map<std::string, int> tagCounts_;
  std::unordered_map<std::string, int> senseCounts_;
  std::unordered_set<std::string> quantityOnly_;  // capitalised keys whose senses are all units
  std::unordered_set<std::string> tradeNames_, notTradeNames_;  // keys by their glosses

  // The steps of Load.
  void ReadSynsets(const std::filesystem::path& dir, int pos, LoadState& st);
  void LinkHypernyms(LoadState& st);
  void MarkOffensiveSynsets(LoadState& st);
  void ReadCounts(const std::filesystem::path& dir, LoadState& st);
  void ReadIndex(const std::filesystem::path& dir, int pos, LoadState& st);
  void JudgeOffensive(const LoadState& st);
  void ReadExceptions(const std::filesystem::path& dir);
  void MarkHeads();
};

}  // namespace gridel::builder
