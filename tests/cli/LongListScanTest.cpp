// The scan engine on every bundled list from 3 to 15 letters, as the command line runs it,
// against the plain reading of each line: the same words in the same order, for full stops
// alone and for letters at the start, in the middle and at the end.
#include <sstream>

#include "cli/CliFixture.h"
#include "cli/Verbs.h"
#include "support/NaiveScan.h"

namespace gridel::test {
namespace {

const fs::path kBundled = fs::path(GRIDEL_SOURCE_DIR) / "data" / "wordlists";

// The stored words of a list file, line by line.
Strings ExpandFile(const fs::path& file, int n) {
  Strings words;
  std::string word(static_cast<size_t>(n), ' ');
  bool started = false;
  for (const std::string& line : SplitLines(ReadFile(file))) {
    std::string_view l = line;
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    if (l.empty()) break;
    if (static_cast<int>(l.size()) == n) started = true;
    if (!started) continue;
    NaiveExpand(word, l);
    words.push_back(word);
  }
  return words;
}

std::string Notation(const std::string& stored) {
  std::string s;
  for (unsigned char c : stored) {
    if (c & 128) s += '_';
    s += static_cast<char>(c & 127);
  }
  return s;
}

Strings Find(const std::string& pattern) {
  std::ostringstream out, err;
  const int status =
      RunCommandVerb({"find", pattern, "--stored", "--wordlists", kBundled.string()}, out, err);
  EXPECT_LE(status, 1) << pattern << ": " << err.str();
  EXPECT_EQ(err.str(), "") << pattern;
  return SplitLines(out.str());
}

TEST(LongListScan, EveryLengthAgreesWithThePlainReading) {
  for (int n = 3; n <= 15; ++n) {
    const Strings words = ExpandFile(kBundled / (std::to_string(n) + "LETTER.WLF"), n);
    ASSERT_GT(words.size(), 1000u) << n;
    const std::string dots(static_cast<size_t>(n), '.');
    // Patterns taken from words of the list itself, so that each finds something.
    const std::string& a = words[words.size() / 3];
    const std::string& b = words[words.size() * 2 / 3];
    std::vector<std::string> patterns = {dots};
    for (const std::string& w : {a, b}) {
      std::string first = dots, middle = dots, ends = dots;
      first[0] = static_cast<char>(w[0] & 127);
      middle[static_cast<size_t>(n / 2)] = static_cast<char>(w[static_cast<size_t>(n / 2)] & 127);
      ends[0] = first[0];
      ends[static_cast<size_t>(n - 1)] = static_cast<char>(w[static_cast<size_t>(n - 1)] & 127);
      patterns.insert(patterns.end(), {first, middle, ends});
    }
    for (const std::string& p : patterns) {
      const std::string folded = NaiveFoldPattern(p);
      Strings expected;
      for (const std::string& w : words)
        if (NaiveFits(w, folded)) expected.push_back(Notation(w));
      ASSERT_EQ(Find(p), expected) << n << " " << p;
    }
  }
}

}  // namespace
}  // namespace gridel::test
