// The built binary under --replay: symmetric blocks, the slot check and undo in a 9 x 9 frame,
// with the key names a key script gives them.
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

}  // namespace
}  // namespace gridel::test
