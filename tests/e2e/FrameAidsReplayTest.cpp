// The built binary under --replay: symmetric blocks, the slot check and undo in a 9 x 9 frame,
// with the key names a key script gives them.
#include <algorithm>

#include "puzzle/SideFile.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

TEST(FrameAidsReplay, SymmetricBlocksSlotCheckAndUndo) {
  TempDir dir;
  fs::create_directories(dir / "words");
  for (const char* list : {"4LETTER.WLF", "7LETTER.WLF", "9LETTER.WLF"})
    WriteFile(dir / "words" / list, Lines({std::string("abcdefghi").substr(0, list[0] - '0')}));
  const std::string keys =
      "F9<F6><snap>"
      // A block at (1,5) brings (9,5); two Qs make row 1's first slot and columns 1, 2 dead.
      "<Right><Right><Right><Right><Enter><Left><Left><Left><Left><Left>QQ<F2><snap>"
      // The Qs and the pair of blocks undone: nine slots of nine each way, all fillable.
      "<Ctrl+Z><Ctrl+Z><Ctrl+Z><F2><snap><Ctrl+Y><snap>";
  ReplayRun r = Replay(dir, keys);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(Trimmed(r.Snap(0)[24]), "Symmetry on");
  const auto dead = r.Snap(1);
  EXPECT_EQ(Trimmed(dead[24]), "3 slots are dead");
  EXPECT_NE(dead[1].find("│Q│Q→"), std::string::npos) << dead[1];
  EXPECT_NE(dead[1].find(" │ ▐█▌ │ │ │ │"), std::string::npos) << dead[1];
  EXPECT_NE(dead[17].find("│ │ │ │ ▐█▌ │ │ │ │"), std::string::npos) << dead[17];
  const auto undone = r.Snap(2);
  EXPECT_EQ(Trimmed(undone[24]), "Every slot can be filled");
  EXPECT_NE(undone[17].find("│ │ │ │ │ │ │ │ │ │"), std::string::npos) << undone[17];
  // Redo brings the pair back in one step, the cursor on the block laid.
  const auto redone = r.Snap(3);
  EXPECT_NE(redone[1].find("→█▌"), std::string::npos) << redone[1];
  EXPECT_NE(redone[17].find("▐█▌"), std::string::npos) << redone[17];
}

// The colours of snapshot k, two hex digits (background, foreground) a cell, row by row.
std::vector<std::string> AttrsOf(const ReplayRun& r, int k) {
  int seen = -1;
  for (auto it = r.lines.begin(); it != r.lines.end(); ++it)
    if (*it == "attrs" && ++seen == k && r.lines.end() - it > 25) return {it + 1, it + 26};
  return {};
}

// Each F4 is one undo step like any other change to the cells, and so is a letter typed into a
// circled cell, which undo gives back with its circle.
TEST(FrameAidsReplay, CirclesAreUndoneAndRedone) {
  TempDir dir;
  const std::string keys =
      "F6<F4><Right><F4><snap><Ctrl+Z><snap><Ctrl+Z><snap><Ctrl+Y><Ctrl+Y><snap>"
      "<Ctrl+Z><Left>A<Ctrl+Z><snap><F7>xw<Enter><Esc>X";
  const ReplayRun r = Replay(dir, keys, "--snap-attrs");
  ASSERT_EQ(r.status, 0);
  // Cells (1, 1) and (1, 2) at row 2, columns 35 and 37: black on cyan when circled.
  auto circled = [&](int k) {
    const std::vector<std::string> attrs = AttrsOf(r, k);
    if (attrs.size() != 25) return std::string("no snapshot");
    std::string both;
    for (int col : {35, 37})
      both += attrs[1].substr(static_cast<size_t>(col - 1) * 2, 2) == "30" ? "o" : "-";
    return both;
  };
  EXPECT_EQ(circled(0), "oo");
  EXPECT_EQ(circled(1), "o-");
  EXPECT_EQ(circled(2), "--");
  EXPECT_EQ(circled(3), "oo");
  EXPECT_EQ(circled(4), "o-");
  // The letter is gone again, its cell still circled; the save keeps that one circle.
  const puzzle::Grid g = puzzle::DecodeSideFile(ReadFile(dir / "xw.GRX")).grid;
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(g.Circled(1, c), c == 1) << c;
  EXPECT_EQ(std::string(ReadFile(dir / "xw.GRD")).substr(0, 8), "      \r\n");
}

}  // namespace
}  // namespace gridel::test
