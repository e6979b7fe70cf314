// The frame editor's key table: each key in one row at most, letters typed rather than bound,
// and every added key labelled with a line of help that fits a help page.
#include <set>

#include "frame/FrameFixture.h"
#include "frame/FrameKeys.h"

namespace gridel::test {
namespace {

TEST(FrameKeys, EachKeyHasOneRowAndEachAddedKeyItsLabelAndHelp) {
  std::set<KeyCode> seen;
  for (const FrameKey& row : FrameKeys()) {
    EXPECT_NE(row.action, nullptr) << row.help;
    EXPECT_NE(row.keys[0], 0) << row.help;
    for (KeyCode k : row.keys) {
      if (k == 0) continue;
      EXPECT_TRUE(seen.insert(k).second) << "key " << k << " in two rows";
      EXPECT_EQ(FindFrameKey(k), &row) << "key " << k;
    }
    EXPECT_FALSE(row.help.empty()) << row.label;
    EXPECT_LE(row.label.size() + row.help.size(), 76u) << row.label;
  }
  for (const char* label : {"F2", "F6", "F9", "Ctrl+Z", "Ctrl+Y"}) {
    int rows = 0;
    for (const FrameKey& row : FrameKeys()) rows += row.label == label;
    EXPECT_EQ(rows, 1) << label;
  }
  for (KeyCode k = 'A'; k <= 'Z'; ++k) EXPECT_EQ(FindFrameKey(k), nullptr) << k;
  EXPECT_EQ(FindFrameKey(' '), nullptr);
  EXPECT_EQ(FindFrameKey(0), nullptr);
}

}  // namespace
}  // namespace gridel::test
