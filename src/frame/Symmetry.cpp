#include "frame/Symmetry.h"

#include "frame/FrameModel.h"

namespace gridel {

void ToggleSymmetry(EditorState& st) {
  st.Symmetry = !st.Symmetry;
  st.Notice.text = st.Symmetry ? "Symmetry on" : "Symmetry off";
}

void MirrorBlock(Globals& g, const EditorState& st, int r, int c) {
  if (!st.Symmetry) return;
  const int n = g.Frame.FrameSize;
  const int mr = n + 1 - r, mc = n + 1 - c;
  if (mr == r && mc == c) return;
  const bool laid = IsBlock(g, r, c);
  if (laid && !IsBlock(g, mr, mc)) PutCell(g, '+', mr, mc);
  if (!laid && IsBlock(g, mr, mc)) ClearCell(g, mr, mc);
}

}  // namespace gridel
