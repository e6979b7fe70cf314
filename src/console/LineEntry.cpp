#include "console/LineEntry.h"

namespace gridel {

std::string EnterLine(Screen& screen, Frontend& frontend, std::string_view prompt,
                      std::string_view initial) {
  screen.Write(prompt);
  const int startRow = screen.Row();
  const int startCol = screen.Col();
  std::string text;
  for (char c : initial)
    if (startCol + static_cast<int>(text.size()) < Screen::kCols) text += c;
  auto redraw = [&](size_t oldSize) {
    screen.Locate(startRow, startCol);
    screen.Write(text);
    const int col = screen.Col();
    for (size_t i = text.size(); i < oldSize; ++i) screen.Put(' ');
    screen.Locate(startRow, col);
  };
  if (!text.empty()) redraw(0);
  screen.ShowCursor(true);
  for (;;) {
    KeyCode k = frontend.WaitKey(screen);
    if (k == Key::Enter) break;
    size_t old = text.size();
    if (k == Key::BkSp || k == 127) {
      if (!text.empty()) text.pop_back();
    } else if (k == Key::Esc) {
      text.clear();
    } else if (k >= 32 && k <= 255 && k != 127) {
      // The last column stays free for the cursor.
      if (startCol + static_cast<int>(text.size()) >= Screen::kCols) continue;
      text += static_cast<char>(k);
    } else {
      continue;
    }
    redraw(old);
  }
  screen.ShowCursor(false);
  return text;
}

}  // namespace gridel
