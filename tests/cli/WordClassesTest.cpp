// The opt-in classes (contractions, acronyms): absent from every search and fill unless
// --classes names them, then present with their code and their own scores. The entries are
// taken from the class list built into the program, read here from its file.
#include <sstream>

#include "cli/CliFixture.h"

namespace gridel::test {
namespace {

struct ClassLine {
  std::string stored;  // "doNT"
  std::string letters;
  int score = -1;
};

// The first entry of n letters of a class in data/wordlists/CLASSES.TXT.
ClassLine FirstOf(const std::string& cls, size_t n) {
  std::istringstream in(
      ReadFile(fs::path(GRIDEL_SOURCE_DIR) / "data" / "wordlists" / "CLASSES.TXT"));
  std::string name, stored;
  int score = 0;
  while (in >> name >> stored >> score) {
    if (name != cls || stored.size() != n) continue;
    std::string letters;
    for (char c : stored) letters += static_cast<char>(c | 32);
    return {stored, letters, score};
  }
  return {};
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(c & ~32);
  return s;
}

// A row of the crossing listing: the right column 17 columns after the left one.
std::string Row(std::string left, const std::string& right) {
  left.resize(17, ' ');
  return left + right;
}

TEST(WordClasses, AbsentByDefaultAndPresentWithTheirScoresOnEachVerb) {
  const ClassLine contraction = FirstOf("contractions", 4), acronym = FirstOf("acronyms", 4);
  ASSERT_GE(contraction.score, 0);
  ASSERT_GE(acronym.score, 0);
  TempDir dir;
  WriteFixture(dir / "words");
  const std::string c = contraction.letters, a = acronym.letters;
  // The word's line, letters swapped for the anagram, a shared letter for the crossing pair.
  const std::string scored = c + "\tordinary\t" + std::to_string(contraction.score);
  const std::string crossing = Upper(c.substr(0, 1)) + "?" + Upper(c.substr(2));
  const std::string shared = Upper(c.substr(1, 1));
  struct Case {
    Strings args;
    std::string classes;
    int status;
    Strings out;
  } cases[] = {
      {{"find", c, "--category", "--score"}, "", 1, {}},
      {{"find", c, "--category", "--score"}, "contractions", 0, {scored}},
      {{"find", c, "--category", "--score"}, "acronyms", 1, {}},
      {{"find", c, "--min-score", std::to_string(contraction.score + 1)}, "contractions", 1, {}},
      {{"find", a, "--score"},
       "contractions,acronyms",
       0,
       {a + "\t" + std::to_string(acronym.score)}},
      {{"anagram", std::string(c.rbegin(), c.rend())}, "", 1, {}},
      {{"anagram", std::string(c.rbegin(), c.rend())}, "contractions", 0, {c}},
      {{"cross", crossing, crossing}, "", 1, {}},
      {{"cross", crossing, crossing},
       "contractions",
       0,
       {Row(" " + shared, " " + shared), Row(c, c)}},
      {{"fill", "g.txt"}, "", 1, {}},
      {{"fill", "g.txt"}, "contractions", 0, {Upper(c)}},
      {{"find", c}, "contractions,nouns", 2, {}},
      {{"fill", "g.txt", "--words", "g.txt"}, "contractions", 2, {}},
  };
  WriteFile(dir / "g.txt", Upper(c.substr(0, 3)) + ".\n");
  for (Case& k : cases) {
    if (!k.classes.empty()) k.args.insert(k.args.end(), {"--classes", k.classes});
    const CliRun r = RunOn(dir, dir / "words", k.args);
    EXPECT_EQ(r.status, k.status) << k.args[0] << " " << k.classes << ReadFile(dir / "stderr.txt");
    EXPECT_EQ(r.out, k.out) << k.args[0] << " " << k.classes;
  }
}

}  // namespace
}  // namespace gridel::test
