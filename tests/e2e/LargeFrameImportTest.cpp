// A 15 x 15 Across Lite puzzle imported, opened and solved in the frame program, and exported
// back: the same solution and the same clues.
#include "cli/CliFixture.h"
#include "formats/AcrossLite.h"

namespace gridel::test {
namespace {

const std::vector<std::string> kSolution = {
    "GAPS+CAROM+RUST", "EULA+ALANA+ARNE", "TRANSLITERATION", "SANDAL++SIFTERS", "+++BLESS+TRALEE",
    "REPATRIATION+++", "USERS+CLAMS+ETA", "SANS+SKATE+SMEW", "HUS+SPLAT+LEILA", "+++CEREMONIALLY",
    "MALORY+SOILS+++", "ABILENE++GLORIA", "RESTRENGTHENING", "GALE+SKEET+ACNE", "OMER+SITES+LESS"};

formats::Puzzle Daily() {
  formats::Puzzle p;
  p.grid = kSolution;
  const formats::Numbered n = formats::NumberGrid(p.grid);
  for (const auto& s : n.across) p.across.push_back({s, "Across clue " + std::to_string(s.number)});
  for (const auto& s : n.down) p.down.push_back({s, "Down clue " + std::to_string(s.number)});
  p.title = "Daily";
  return p;
}

// Keys that type the solution in puzzle mode: letters, Right over blocks, then the next row.
std::string SolvingKeys() {
  std::string keys;
  for (const std::string& row : kSolution) {
    for (char ch : row) keys += ch == '+' ? std::string("<Right>") : std::string(1, ch);
    keys += "<Down>";
    for (int i = 0; i < 14; ++i) keys += "<Left>";
  }
  return keys;
}

TEST(LargeFrameImport, AcrossLiteFifteenOpensSolvesAndExportsBackTheSame) {
  TempDir dir;
  std::vector<std::string> warnings;
  const formats::Puzzle original = Daily();
  WriteFile(dir / "daily-al.puz", formats::WritePuz(original, warnings));
  ASSERT_EQ(RunGridel(dir, {"import", "daily-al.puz"}).status, 0);

  const ReplayRun r = Replay(dir, "F<Down><Down><Enter>daily<Enter><snap>" + SolvingKeys() +
                                      "<Ctrl+S>daily<Enter><Esc>XX");
  ASSERT_EQ(r.status, 0);
  // The puzzle opens in the compact drawing with the first clue on the status line.
  auto opened = r.Snap(0);
  ASSERT_EQ(opened.size(), 25u);
  EXPECT_NE(opened[1].find("│→        █           █        │"), std::string::npos);
  EXPECT_NE(opened[24].find("Across clue 1"), std::string::npos);

  const CliRun exported = RunGridel(dir, {"export", "daily", "--to", "puz", "-o", "back.puz"});
  ASSERT_EQ(exported.status, 0) << (exported.err.empty() ? "" : exported.err[0]);
  const formats::Puzzle back = formats::ReadPuz(ReadFile(dir / "back.puz"), false, warnings);
  EXPECT_EQ(back.grid, original.grid);
  ASSERT_EQ(back.across.size(), original.across.size());
  ASSERT_EQ(back.down.size(), original.down.size());
  for (size_t i = 0; i < back.across.size(); ++i)
    EXPECT_EQ(back.across[i].text, original.across[i].text);
  for (size_t i = 0; i < back.down.size(); ++i) EXPECT_EQ(back.down[i].text, original.down[i].text);
}

}  // namespace
}  // namespace gridel::test
