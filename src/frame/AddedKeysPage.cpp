/*
 * Lays out one help page from the key table and from the program's own size and length constants,
 * so its figures follow those when they change. The text is gathered as three parts first, because
 * their total length decides whether blank lines fit between them. The body fills the page from
 * the top, and the rows below it are set by fixed index.
 */
#include "frame/AddedKeysPage.h"

#include <algorithm>
#include <vector>

#include "frame/FrameKeys.h"
#include "frame/FrameModel.h"
#include "wordlists/BuiltinLists.h"

namespace gridel {

namespace {

constexpr size_t kWidth = 78;  // columns 2 to 79, inside the box
// Rows 0 to 19. Row 20 is written after the body, so a larger value would let body lines be
// overwritten.
constexpr size_t kBodyLines = 20;

// "  <Shift+F9>  its help", the help in one column where the line leaves room for it.
std::string KeyLine(const FrameKey& k) {
  const std::string key = "<" + std::string(k.label) + ">";
  std::string line = "  " + key;
  // Help starts after 14 characters, or one blank past a longer key: "  <F9>" is padded from 6 to
  // 14.
  line.resize(std::max<size_t>(line.size() + 1, 14), ' ');
  line += k.help;
  // Indent and padding are given up before any text is cut. With "<F9>", a help of 66 characters
  // would need 80, but closed up it takes 71 and stays whole.
  if (line.size() > kWidth) line = key + " " + std::string(k.help);
  line.resize(std::min(line.size(), kWidth));
  return line;
}

}  // namespace

HelpPage AddedKeysPage() {
  const std::string most = std::to_string(kFrameSizeMax);
  const std::string lattice =
      std::to_string(kLatticeSizeMax) + " x " + std::to_string(kLatticeSizeMax);
  std::vector<std::string> keys = {"Keys GRIDEL adds to the frame program:"};
  for (const FrameKey& k : FrameKeys())
    if (!k.label.empty()) keys.push_back(KeyLine(k));
  const std::vector<std::vector<std::string>> parts = {
      keys,
      {"Frames: " + std::to_string(kFrameSizeMin) + " x " + std::to_string(kFrameSizeMin) + " to " +
           most + " x " + most + ". The start dialog makes those up to " + lattice + ", the",
       "  shell larger ones: gridel new NAME --size " + most + ", then Edit old frame here."},
      {"Word lists: " + std::to_string(kMinBuiltinLength) + " to " +
           std::to_string(kMaxBuiltinLength) +
           " letters. The main menu's searches, and </> on frames up",
       "  to " + lattice + ", read " + std::to_string(Globals::WordLengthMin) + " to " +
           std::to_string(Globals::WordLengthMax) +
           " letters; F2, F9, and </> on larger frames, all."},
  };
  // A blank line between the parts while they fit.
  size_t lines = 0;
  for (const auto& part : parts) lines += part.size();
  // Three parts need two blank lines. The heading and the two fixed parts take 5 lines, so up to
  // 13 keys leave room for them; with 14 the parts close up.
  const bool spaced = lines + parts.size() - 1 <= kBodyLines;
  HelpPage page;
  size_t row = 0;
  for (const auto& part : parts) {
    if (row > 0 && spaced) ++row;
    // Lines past the body's last row are dropped, which cuts the page from its end.
    for (const std::string& line : part)
      if (row < kBodyLines) page[row++] = line;
  }
  page[20] = "<F1> or <PgDn> on a help screen: this page.  Any other key: back";
  page[21] = " GRIDEL: what is new ";
  page[22] = " Keys, sizes, word lists ";
  return page;
}

}  // namespace gridel
