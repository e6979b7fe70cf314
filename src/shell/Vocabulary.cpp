#include "shell/Vocabulary.h"

namespace gridel {

// The bundled lists (data/wordlists, rebuilt by data/rebuild.sh): a test compares this count
// with the files, so a rebuild that changes it has to change this line too.
std::string VocabularySizeLine() {
  return "Vocabulary: 90,999 words of 4 to 7 letters, from the SCOWL word lists";
}

std::string VocabularySourcesLine() {
  return "(Debian british-english-huge) and WordNet 3.0 of Princeton University";
}

}  // namespace gridel
