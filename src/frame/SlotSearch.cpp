#include "frame/SlotSearch.h"

namespace gridel {

void SearchSlot(Globals&, EditorState&) {}
void LoadResultFile(Globals&, EditorState&) {}
void ReenterWindow(Globals&, EditorState&) {}
void DrawSearchPanel(Globals&) {}
void RedrawSearchList(Globals&, const EditorState&) {}

}  // namespace gridel
