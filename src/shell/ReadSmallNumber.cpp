#include "shell/ReadSmallNumber.h"

#include "shell/GetKey.h"

namespace gridel {

int ReadSmallNumber(Globals& g) {
  Screen& s = g.screen;
  s.ShowCursor(true);
  KeyCode k = GetKey(g);
  if (k == Key::Esc || (k >= 'A' && k <= 'F') || k == Key::Up || k == Key::Down) return k;
  if (k >= '4' && k <= '9') {
    s.Put(static_cast<uint8_t>(k));
    return k - '0';
  }
  if (k != '1' && k != '2') return 0;
  s.Put(static_cast<uint8_t>(k));
  const int first = k - '0';
  for (;;) {
    KeyCode second = GetKey(g);
    if (second >= '0' && second <= '9') {
      s.Put(static_cast<uint8_t>(second));
      return first * 10 + (second - '0');
    }
    if (second == Key::Esc || second == Key::BkSp) {
      s.Locate(s.Row(), s.Col() - 1);
      s.Put(' ');
      s.Locate(s.Row(), s.Col() - 1);
      return 0;
    }
  }
}

}  // namespace gridel
