// Row 25's notices in the frame editor: whatever their length, they end on the row, a list of
// names losing whole names.
#include "frame/EditorNotice.h"
#include "frame/FrameFixture.h"
#include "frame/FrameModel.h"

namespace gridel::test {
namespace {

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

TEST(EditorNotice, ANoticeNeverRunsPastTheRow) {
  std::string names = "XW.GRX not read: the clues name";
  for (int k = 1; k <= 20; ++k) names += (k == 1 ? " " : ", ") + std::to_string(k) + " across";
  const struct {
    std::string text, row;
  } cases[] = {
      {"Symmetry on", "Symmetry on"},
      {std::string(79, 'x'), std::string(79, 'x')},
      {names, "XW.GRX not read: the clues name 1 across, 2 across, 3 across, 4 across ..."},
  };
  for (const auto& c : cases) {
    World w;
    EditorState st;
    st.Notice.text = c.text;
    ShowNotice(w.g, st);
    EXPECT_EQ(Trimmed(w.Row(25)), c.row);
  }
}

}  // namespace
}  // namespace gridel::test
