#pragma once
// What a WordNet 3 database says about entries: the lemmas it holds, and whether a capitalised
// entry names a place, a being of myth or fiction, or a taxonomic group or mineral.
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace gridel::builder {

class WordNet {
 public:
  // Reads data.noun, data.verb, data.adj, data.adv and index.noun from dir. A missing or
  // malformed file is a std::runtime_error naming the file (and line).
  static WordNet Load(const std::filesystem::path& dir);

  // Every lemma as WordNet writes it ("New_York", "ice_cap"), adjective markers removed.
  const std::vector<std::string>& Lemmas() const { return lemmas_; }

  // What the first noun sense, in WordNet's order, in which the entry with this key is
  // capitalised makes of it: 6 (place), 5 (myth or fiction), 7 (taxonomic group, species,
  // mineral), or 0 (none of these, or no such sense).
  int CategoryOf(const std::string& key) const;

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

  std::vector<std::string> lemmas_;
  std::vector<Synset> synsets_;
  std::unordered_map<std::string, std::vector<uint32_t>> senses_;  // key -> noun synsets
  std::vector<bool> placeHead_, mythHead_, scienceHead_, structureHead_, personHead_;
  mutable std::vector<int8_t> class_;  // memo of ClassOf, -1 unknown
};

}  // namespace gridel::builder
