#include "wordlists/ListFormat.h"

namespace gridel {

Expanded ExpandWords(std::string_view text, int n) {
  Expanded out;
  std::string word;
  int lineNo = 0;
  for (size_t pos = 0; pos < text.size();) {
    size_t end = text.find('\n', pos);
    const size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = next;
    ++lineNo;
    if (line.empty()) {
      out.endedEarly = next < text.size();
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
