#pragma once
// How good an entry is as crossword fill, 0 to 100: 50 and up good in any puzzle, 30 to 49
// acceptable, below 30 only when nothing else fits. The score is worked out from what the
// sources say of the entry, first as an unbounded raw value (which also orders entries of the
// same score) and then pressed into 0 to 100 so that the top is not one flat tier.
#include <string>
#include <vector>

namespace gridel::builder {

// What the sources say of one entry (one set of letters and parts).
struct Evidence {
  int scowlSize = 0;       // the smallest SCOWL size of a preferred spelling, 0 for none
  int variantSize = 0;     // the smallest size among SCOWL's variant spellings, 0 for none
  int variantLevel = 0;    // 1 or 2 (the level of that variant)
  int restoredSize = 0;    // the size of an apostrophe or clipped word SCOWL files apart
  int classSize = 0;       // the size of an opt-in entry (contraction, acronym)
  bool wordNet = false;    // a WordNet lemma
  int tags = 0;            // times its senses were tagged in WordNet's corpus
  int senses = 0;          // its WordNet senses, all parts of speech
  bool thesaurus = false;  // a headword of the thesaurus
  bool curated = false;    // in the project's list of phrases setters use
  int category = 0;        // the category code it is stored with
  // Per part of a multi-part entry: the SCOWL size of that part as a word, 0 for none.
  std::vector<int> partSizes;
};

// The score a SCOWL size gives a single word before any other evidence.
double SizeBase(int size);

// The raw value of the evidence (higher is better; about 0 to 130).
double RawScore(const Evidence& e);

// The raw value pressed into 0 to 100: unchanged up to 88, then approaching 100 ever more
// slowly, so that the commonest words spread over the top scores instead of tying at 100.
int FinalScore(double raw);

// Inflections score below their base form: the most an inflection of a base with this raw
// value and part of speech (0 noun, 1 verb, 2 adjective) may have. A base that is a function
// word ("he", "what": "hes", "whats") leaves its inflections below 30.
double InflectionCeiling(double baseRaw, int pos, const std::string& baseKey);

// "hes", "shes", "whats": a function word with an s, which WordNet knows no base of.
inline constexpr double kFunctionWordCeiling = 24;
bool IsFunctionWordInflection(const std::string& key);

}  // namespace gridel::builder
