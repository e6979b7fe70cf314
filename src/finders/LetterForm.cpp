#include "finders/LetterForm.h"

namespace gridel {

// Placeholder until the letter forms land.
void LetterForm(Globals&, std::string& text, int& count, int, int& crossAt) {
  text.clear();
  count = 0;
  crossAt = 0;
}
void DrawLetterBoxes(Globals&, int, int, std::string, std::string, int, int) {}

}  // namespace gridel
