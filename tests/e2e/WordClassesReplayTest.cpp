// The built binary under --replay: the opt-in classes in the frame program's slot check (F2)
// and fill (F9), off by default and taken in for the session by --classes at start.
#include <sstream>

#include "support/TestKit.h"

namespace gridel::test {
namespace {

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The letters of the first contraction of four letters in the built-in class list.
std::string FirstContraction() {
  std::istringstream in(
      ReadFile(fs::path(GRIDEL_SOURCE_DIR) / "data" / "wordlists" / "CLASSES.TXT"));
  std::string name, stored;
  int score = 0;
  while (in >> name >> stored >> score)
    if (name == "contractions" && stored.size() == 4) {
      for (char& c : stored) c = static_cast<char>(c & ~32);
      return stored;
    }
  return "";
}

TEST(WordClassesReplay, SlotCheckAndFillTakeTheClassesOnlyWhenAsked) {
  const std::string word = FirstContraction();
  ASSERT_EQ(word.size(), 4u);
  // One slot of four letters, its first three typed: only the contraction completes it.
  struct Case {
    std::string extra, check, fill;
  } cases[] = {
      {"", "1 slot is dead", "No fill"},
      {"--classes contractions", "Every slot can be filled", "Filled: 1 word"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    fs::create_directories(dir / "words");
    WriteFile(dir / "words" / "4LETTER.WLF", Lines({"abcd"}));
    WriteFile(dir / "WC.GRD", Lines({"    ++", "++++++", "++++++", "++++++", "++++++", "++++++"}));
    const std::string keys = "F<Down><Enter>WC<Enter>" + word.substr(0, 3) + "<F2><snap><F9><snap>";
    ReplayRun r = Replay(dir, keys, c.extra);
    ASSERT_EQ(r.status, 0) << ReadFile(dir / "stderr.txt");
    EXPECT_EQ(Trimmed(r.Snap(0)[24]).substr(0, c.check.size()), c.check) << r.Snap(0)[24];
    EXPECT_EQ(Trimmed(r.Snap(1)[24]).substr(0, c.fill.size()), c.fill) << r.Snap(1)[24];
    if (!c.extra.empty()) {
      const std::string row = r.Snap(1)[1];
      EXPECT_NE(row.find(std::string(1, word[3])), std::string::npos) << row;
    }
  }
}

}  // namespace
}  // namespace gridel::test
