// The side file: a puzzle comes back from its bytes whole; damaged files are refused by name;
// merged with what GRIDEL's files say, the side file gives way clue by clue.
#include <gtest/gtest.h>

#include "puzzle/SideFile.h"

namespace gridel::puzzle {
namespace {

Puzzle Sample() {
  Puzzle p = Renumbered(Grid::FromRows({"CAT+", "A+OX", "RUN+", "+NEW"}),
                        {{{1, 1, 1, 3, true}, std::string(250, 'x'), "CAT"},
                         {{6, 4, 2, 3, true}, "Fresh — \"quoted\"", "NEW"},
                         {{2, 1, 3, 4, false}, "Sound", "TONE"}},
                        {"Small", "Ann Setter", "(c) 2026", "Notes\nover lines"});
  p.grid.SetCircled(2, 3, true);
  p.grid.SetCircled(4, 4, true);
  p.grid.SetFillPlaced(3, 1, true);
  p.grid.SetFillPlaced(3, 2, true);
  return p;
}

TEST(SideFile, APuzzleComesBackFromItsBytes) {
  const Puzzle p = Sample();
  const Puzzle back = DecodeSideFile(EncodeSideFile(p));
  EXPECT_EQ(back.grid, p.grid);
  EXPECT_EQ(back.credits, p.credits);
  ASSERT_EQ(back.across.size(), 2u);
  EXPECT_EQ(back.across[0].text, std::string(250, 'x'));
  EXPECT_EQ(back.across[1].text, "Fresh — \"quoted\"");
  EXPECT_EQ(back.down[0].answer, "TONE");
  EXPECT_EQ(back.down[0].slot.row, 1);
  EXPECT_EQ(back.down[0].slot.col, 3);
}

TEST(SideFile, TheFillsLettersAreKeptOnlyWhereTheyStillStand) {
  // A side file of a frame never filled has no "filled" list at all.
  Puzzle plain = Sample();
  plain.grid = Grid::FromRows(plain.grid.RowTexts());
  EXPECT_EQ(EncodeSideFile(plain).find("filled"), std::string::npos);
  // Merged, a mark stays on a letter the frame still holds, not on one changed since.
  const Puzzle side = DecodeSideFile(EncodeSideFile(Sample()));
  Puzzle base = plain;
  base.across.clear();
  base.down.clear();
  base.grid.Set(3, 2, 'I');
  const Merged m = MergeSideFile(base, side, [](const std::string& t) { return t; });
  EXPECT_TRUE(m.puzzle.grid.FillPlaced(3, 1));
  EXPECT_FALSE(m.puzzle.grid.FillPlaced(3, 2));
  EXPECT_FALSE(m.puzzle.grid.FillPlaced(1, 1));
}

TEST(SideFile, DamagedFilesAreRefusedSayingWhy) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{", "not JSON"},
      {"[]", "not a JSON object"},
      {R"({"gridel": 2, "rows": ["AB", "CD"]})", "version 1"},
      {R"({"gridel": 1, "rows": ["ABC", "CD"]})", "not a square"},
      {R"({"gridel": 1, "rows": ["AB", "CD"], "title": 3})", "\"title\" is not a string"},
      {R"({"gridel": 1, "rows": ["AB", "CD"], "circles": [[3, 1]]})", "outside the grid"},
      {R"({"gridel": 1, "rows": ["AB", "CD"], "filled": [[1, 9]]})", "outside the grid"},
      {R"({"gridel": 1, "rows": ["AB", "CD"], "filled": [1]})", "not [row, column]"},
      {R"({"gridel": 1, "rows": ["AB", "CD"], "clues": [{"number": 1, "row": 1, "col": 1,
          "direction": "sideways"}]})",
       "direction \"sideways\""},
      {R"({"gridel": 1, "rows": ["AB", "CD"], "clues": [{"row": 1}]})", "no \"number\""}};
  for (const auto& [bytes, why] : cases) {
    try {
      DecodeSideFile(bytes);
      ADD_FAILURE() << bytes;
    } catch (const SideFileError& e) {
      EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
    }
  }
}

TEST(SideFile, MergeGivesWayToThePuzzleFileClueByClue) {
  const Puzzle side = Sample();
  // What GRIDEL's files say: the first 48 characters, and one clue changed elsewhere.
  Puzzle base = side;
  base.credits = {};
  base.grid.SetCircled(2, 3, false);
  base.grid.SetCircled(4, 4, false);
  base.grid.Set(4, 4, kBlock);  // edited elsewhere: the circle there goes
  base.across[0].text = std::string(48, 'x');
  base.across[1].text = "Changed";
  for (auto* list : {&base.across, &base.down})
    for (Clue& c : *list) c.answer.clear();
  const auto form = [](const std::string& t) { return t.substr(0, 48); };
  const Merged m = MergeSideFile(base, side, form);
  EXPECT_EQ(m.gaveWay, 1);
  EXPECT_EQ(m.puzzle.credits.author, "Ann Setter");
  EXPECT_TRUE(m.puzzle.grid.Circled(2, 3));
  EXPECT_FALSE(m.puzzle.grid.Circled(4, 4));
  EXPECT_EQ(m.puzzle.across[0].text, std::string(250, 'x'));
  EXPECT_EQ(m.puzzle.across[0].answer, "CAT");
  EXPECT_EQ(m.puzzle.across[1].text, "Changed");
  EXPECT_EQ(m.puzzle.down[0].text, "Sound");
  // Files without clues take the side file's when the blocks agree, and not otherwise.
  Puzzle bare = side;
  bare.across.clear();
  bare.down.clear();
  EXPECT_EQ(MergeSideFile(bare, side, form).puzzle.across.size(), 2u);
  bare.grid.Set(1, 2, kBlock);
  EXPECT_TRUE(MergeSideFile(bare, side, form).puzzle.across.empty());
}

}  // namespace
}  // namespace gridel::puzzle
