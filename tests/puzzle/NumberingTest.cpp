// The one numbering of the model, against a plain count of word starts; clues measured against
// a grid that changed after they were written.
#include <gtest/gtest.h>

#include <random>

#include "puzzle/Puzzle.h"

namespace gridel::puzzle {
namespace {

// Word starts counted cell by cell, the way a setter numbers a grid by hand.
int HandCount(const std::vector<std::string>& rows) {
  const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  auto open = [&](int r, int c) {
    return r >= 0 && c >= 0 && r < h && c < w &&
           rows[static_cast<size_t>(r)][static_cast<size_t>(c)] != kBlock;
  };
  int starts = 0;
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c)
      starts += open(r, c) &&
                ((!open(r, c - 1) && open(r, c + 1)) || (!open(r - 1, c) && open(r + 1, c)));
  return starts;
}

const std::vector<std::string> kSmall = {"CAT+", "A+OX", "RUN+", "+NEW"};

TEST(NumberSlots, NumbersStartsInReadingOrderOneNumberForBoth) {
  const Grid g = Grid::FromRows(kSmall);
  const Numbering n = NumberSlots(g);
  const std::vector<Slot> across = {
      {1, 1, 1, 3, true}, {3, 2, 3, 2, true}, {4, 3, 1, 3, true}, {6, 4, 2, 3, true}};
  const std::vector<Slot> down = {{1, 1, 1, 3, false}, {2, 1, 3, 4, false}, {5, 3, 2, 2, false}};
  EXPECT_EQ(n.across, across);
  EXPECT_EQ(n.down, down);
  EXPECT_EQ(n.highest, 6);
  EXPECT_EQ(SlotCells(g, n.down[1]), "TONE");
  EXPECT_EQ(NameOf(n.down[1]), "2 down");
  EXPECT_EQ(NumberAt(n, 2, 3), 3);
  EXPECT_EQ(NumberAt(n, 2, 4), 0);
}

// Random grids of every side the model takes, rectangles too: the numbers run 1, 2, 3 ... in
// reading order, as many as the hand count, and each slot runs from a start to a block.
TEST(NumberSlots, AgreesWithTheHandCountOnRandomGrids) {
  std::mt19937 random(26);
  for (int round = 0; round < 200; ++round) {
    const int h = 2 + static_cast<int>(random() % kMaxSide);
    const int w = 2 + static_cast<int>(random() % kMaxSide);
    std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), 'A'));
    for (auto& row : rows)
      for (char& cell : row)
        if (random() % 4 == 0) cell = kBlock;
    const Grid g = Grid::FromRows(rows);
    const Numbering n = NumberSlots(g);
    ASSERT_EQ(n.highest, HandCount(rows));
    int last = 0;
    for (const auto* list : {&n.across, &n.down}) {
      last = 0;
      for (const Slot& s : *list) {
        EXPECT_GT(s.number, last);
        last = s.number;
        EXPECT_GE(s.length, 2);
        const int er = s.across ? s.row : s.row + s.length,
                  ec = s.across ? s.col + s.length : s.col;
        EXPECT_TRUE(g.IsBlock(er, ec));
        EXPECT_EQ(SlotCells(g, s).find(kBlock), std::string::npos);
      }
    }
  }
}

TEST(CheckClues, StaleAndVanishedCluesAreNamed) {
  Puzzle p = Renumbered(Grid::FromRows(kSmall),
                        {{{1, 1, 1, 3, true}, "Pet", "CAT"},
                         {{6, 4, 2, 3, true}, "Fresh", "NEW"},
                         {{2, 1, 3, 4, false}, "Sound", "TONE"},
                         {{5, 3, 2, 2, false}, "Not ever", "UN"}},
                        {"Small", "Me", "", ""});
  EXPECT_TRUE(CheckClues(p).Clean());
  EXPECT_EQ(p.Find(2, false)->text, "Sound");
  // BOAT for CAT's row: 1 across and 1 down change; a block at (4, 2) ends 5 down and 6 across.
  p.grid.Set(1, 1, 'B');
  p.grid.Set(4, 2, kBlock);
  const ClueCheck check = CheckClues(p);
  ASSERT_EQ(check.stale.size(), 1u);
  EXPECT_EQ(NameOf(check.stale[0]), "1 across");
  EXPECT_EQ(CheckMessage(check),
            "1 clue was written for other answers: 1 across; 2 clues were dropped: 6 across, "
            "5 down");
  // Renumbered keeps the clues whose word still starts where it did, under its new number.
  const Puzzle again = Renumbered(p.grid, {p.across[0], p.down[0]}, p.credits);
  EXPECT_EQ(again.credits.title, "Small");
  ASSERT_EQ(again.down.size(), 1u);
  EXPECT_EQ(again.down[0].slot.number, 2);
}

}  // namespace
}  // namespace gridel::puzzle
