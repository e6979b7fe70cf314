#pragma once
// What the help page says of the vocabulary that ships with the program.
#include <string>

namespace gridel {

std::string VocabularySizeLine();
std::string VocabularySourcesLine();

}  // namespace gridel
