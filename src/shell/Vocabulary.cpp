#include "shell/Vocabulary.h"

namespace gridel {

std::string VocabularySizeLine() {
  return "Vocabulary: the word lists of your vocabulary directory (see README)";
}

std::string VocabularySourcesLine() { return "Add your own words with <F10>; build lists with gridel-wordlists"; }

}  // namespace gridel
