#include "shell/Vocabulary.h"

namespace gridel {

// The bundled lists of 4 to 7 letters, those the full-screen programs read (data/wordlists,
// rebuilt by data/rebuild.sh): a test compares this count with the files, so a rebuild that
// changes it has to change this line too.
std::string VocabularySizeLine() {
  return "Vocabulary: 78,798 words of 4 to 7 letters, from the SCOWL word lists";
}

std::string VocabularySourcesLine() {
  return "(Debian package scowl) and WordNet 3.0 of Princeton University";
}

}  // namespace gridel
