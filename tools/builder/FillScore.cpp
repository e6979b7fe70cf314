#include "builder/FillScore.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace gridel::builder {

namespace {

// A log scale for counts: 0 for none, about 1 per doubling.
double Log2Plus1(int n) {
  return std::log2(1.0 + std::max(0, n));
}

// Bonuses of the WordNet evidence: being met in the tagged corpus, and having many senses
// (common words have many).
double TagBonus(const Evidence& e) {
  return 2.5 * Log2Plus1(e.tags);
}
double SenseBonus(const Evidence& e) {
  return e.senses > 1 ? std::min(8.0, 1.5 * std::log2(static_cast<double>(e.senses))) : 0.0;
}

// The score of a part of a phrase as a word: its SCOWL size, or little when SCOWL lacks it.
double PartScore(int size) {
  return size > 0 ? SizeBase(size) : 8.0;
}

double PhraseRaw(const Evidence& e) {
  double worst = 100, sum = 0;
  for (int size : e.partSizes) {
    worst = std::min(worst, PartScore(size));
    sum += PartScore(size);
  }
  const double mean = sum / static_cast<double>(e.partSizes.size());
  // A phrase is as readable as its rarest word, and lifted by its other words, by being met
  // in the corpus, by its senses and by being a headword of the thesaurus.
  double raw = 0.45 * worst + 0.25 * mean - 6 + 1.2 * TagBonus(e) + SenseBonus(e);
  if (e.thesaurus) raw += 4;
  if (e.curated) raw = std::max(raw, 64 + 0.1 * mean);
  // The words of a name (San Marino, Genghis Khan) are names themselves: its own evidence.
  if (e.category >= 4 && e.category <= 7)
    raw = std::max(raw, 26 + TagBonus(e) + SenseBonus(e) + (e.thesaurus ? 4 : 0));
  return raw;
}

double CategoryPenalty(int category) {
  switch (category) {
    case 2:  // foreign
      return 6;
    case 4:  // proper name
      return 8;
    case 5:  // myth or fiction
    case 6:  // place
      return 4;
    case 7:  // scientific
      return 14;
    default:
      return 0;
  }
}

}  // namespace

double SizeBase(int size) {
  static const double kSizes[][2] = {{10, 86}, {20, 79}, {35, 71}, {40, 67}, {50, 60},
                                     {55, 56}, {60, 52}, {70, 44}, {80, 26}, {95, 6}};
  for (const auto& [s, score] : kSizes)
    if (size <= s) return score;
  return 0;
}

double RawScore(const Evidence& e) {
  double raw = 0;
  if (e.partSizes.size() > 1 && e.scowlSize == 0) {
    raw = PhraseRaw(e);
  } else if (e.scowlSize > 0) {
    raw = SizeBase(e.scowlSize) + TagBonus(e) + SenseBonus(e);
  } else if (e.restoredSize > 0) {
    raw = SizeBase(e.restoredSize) - 2 + TagBonus(e) + SenseBonus(e);
  } else if (e.variantSize > 0) {
    // Below the preferred spelling of the same size.
    raw = SizeBase(e.variantSize) - 6.0 * e.variantLevel + 0.5 * TagBonus(e);
  } else if (e.classSize > 0) {
    raw = SizeBase(e.classSize) - 8;
  } else if (e.wordNet) {
    raw = 12 + 1.6 * TagBonus(e) + SenseBonus(e) + (e.thesaurus ? 3 : 0);
  }
  if (e.curated) raw = std::max(raw, 64.0);
  return raw - CategoryPenalty(e.category);
}

int FinalScore(double raw) {
  constexpr double kKnee = 88, kRoom = 12;
  if (raw > kKnee) raw = kKnee + kRoom * (1 - std::exp(-(raw - kKnee) / kRoom));
  return static_cast<int>(std::lround(std::clamp(raw, 0.0, 100.0)));
}

namespace {

bool IsFunctionWord(std::string_view key) {
  static const std::string_view kFunctionWords[] = {
      "he",    "she",   "it",    "its",  "what", "who",  "whom",  "why",   "how",  "when",
      "where", "which", "there", "here", "this", "that", "these", "those", "we",   "us",
      "you",   "him",   "her",   "them", "they", "me",   "my",    "our",   "your", "his",
      "if",    "and",   "but",   "or",   "nor",  "as",   "at",    "by",    "for",  "from",
      "into",  "of",    "on",    "onto", "to",   "with", "not",   "than",  "then", "thus"};
  for (std::string_view w : kFunctionWords)
    if (key == w) return true;
  return false;
}

}  // namespace

bool IsFunctionWordInflection(const std::string& key) {
  return key.size() > 1 && key.back() == 's' &&
         IsFunctionWord(std::string_view(key).substr(0, key.size() - 1));
}

double InflectionCeiling(double baseRaw, int pos, const std::string& baseKey) {
  if (IsFunctionWord(baseKey)) return kFunctionWordCeiling;
  // A comparative of a long or negative adjective is rare: unsafer, beautifuller.
  if (pos == 2 && (baseKey.rfind("un", 0) == 0 || baseKey.size() >= 7)) return baseRaw - 40;
  return baseRaw - (pos == 2 ? 8 : 4);
}

}  // namespace gridel::builder
