// The built binary solving a retrieved puzzle: a save puts the solver's letters into the puzzle
// file only, whether every cell is filled or not, and the frame file (the answers) stays; F9,
// which would solve the puzzle, is refused on row 25.
#include "support/TestKit.h"

namespace gridel::test {
namespace {

const std::vector<std::string> kAnswers = {"ROOT++", "O+SPIN", "OX+E++",
                                           "T+ZERO", "++E+AX", "STAY++"};
const std::vector<std::string> kClueLines = {"     ACROSS", "1   Base",   "3   Turn",
                                             "      DOWN",  "1   Origin", "2   None"};

std::vector<std::string> Blank(std::vector<std::string> rows) {
  for (std::string& r : rows)
    for (char& c : r)
      if (c != '+') c = ' ';
  return rows;
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Keys that type rows into the puzzle: letters, Right over blocks, then the next row.
std::string Typing(const std::vector<std::string>& rows) {
  std::string keys;
  for (const std::string& row : rows) {
    for (char ch : row) keys += ch == '+' ? std::string("<Right>") : std::string(1, ch);
    keys += "<Down><Left><Left><Left><Left><Left><Left>";
  }
  return keys;
}

TEST(PuzzleModeReplay, SavesOnlyThePuzzleFileAndRefusesTheFill) {
  // The solver's letters: every cell filled, many of them wrong.
  const std::vector<std::string> typed = {"STAY++", "Z+ERON", "OX+E++",
                                          "T+ZERO", "++E+AX", "ROOT++"};
  struct Case {
    const char* what;
    std::vector<std::string> rows;
  };
  std::vector<std::string> partly = typed;
  partly[5] = "R   ++";
  for (const Case& c : {Case{"complete", typed}, Case{"partly solved", partly}}) {
    TempDir dir;
    const std::string grd = Lines(kAnswers);
    const std::string puz = Lines(Concat(Blank(kAnswers), kClueLines));
    WriteFile(dir / "SAMPLE.GRD", grd);
    WriteFile(dir / "SAMPLE.PUZ", puz);
    std::string keys = "F<Down><Down><Enter>sample<Enter>" + Typing(c.rows);
    keys += "<F9><snap><F7>SAMPLE<Enter><Esc>XX";
    const ReplayRun r = Replay(dir, keys);
    ASSERT_EQ(r.status, 0) << c.what;
    EXPECT_EQ(ReadFile(dir / "SAMPLE.GRD"), grd) << c.what;
    EXPECT_EQ(ReadFile(dir / "SAMPLE.PUZ"), Lines(Concat(c.rows, kClueLines))) << c.what;
    const auto refused = r.Snap(0);
    ASSERT_EQ(refused.size(), 25u) << c.what;
    EXPECT_EQ(refused[24].substr(0, 49), "No fill while a puzzle is solved: F9 fills frames")
        << c.what;
  }
}

}  // namespace
}  // namespace gridel::test
