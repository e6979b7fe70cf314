#include "wordlists/ListFormat.h"

namespace gridel {

Expanded ExpandWords(std::string_view text, int n) {
  Expanded out;
  std::string word;
  for (const Line& read : LinesOf(text)) {
    const std::string_view line = read.text;
    const int lineNo = read.number;
    if (line.empty()) {
      out.endedEarly = read.next < text.size();
      break;
    }
    const int k = static_cast<int>(line.size());
    if (k > n)
      throw FormatError(lineNo, "line of " + std::to_string(k) + " characters in a list of " +
                                    std::to_string(n) + "-letter words");
    if (word.empty() && k < n) throw FormatError(lineNo, "the first line is not a whole word");
    word = word.substr(0, static_cast<size_t>(n - k));
    word.append(line);
    out.words.push_back(word);
  }
  return out;
}

}  // namespace gridel
