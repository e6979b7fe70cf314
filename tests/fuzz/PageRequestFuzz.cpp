// The page drawer's request reader on any bytes: a request or a FormatError; a request read
// goes back to bytes that read as the same request, and its clues lay out in lines that fit (or
// hold one character) and keep every character.
#include <string>

#include "FuzzKit.h"
#include "formats/PageRequest.h"
#include "pages/WrapText.h"

using namespace gridel;
using namespace gridel::fuzz;

namespace {

bool SameClues(const std::vector<formats::Clue>& a, const std::vector<formats::Clue>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].text != b[i].text || a[i].slot.number != b[i].slot.number ||
        a[i].slot.row != b[i].slot.row || a[i].slot.col != b[i].slot.col ||
        a[i].slot.length != b[i].slot.length || a[i].slot.across != b[i].slot.across)
      return false;
  return true;
}

// A width a byte, as a font's: letters narrow and wide, the rest between.
double Measure(std::string_view s) {
  double w = 0;
  for (const char ch : s) w += ch == 'i' ? 2 : ch == 'm' ? 7 : 4;
  return w;
}

void CheckLayout(const std::string& text) {
  const std::vector<std::string> lines = formats::WrapText(Measure, text, 60);
  std::string kept, given;
  for (const std::string& line : lines) {
    // Wider only when it is one UTF-8 character (up to 4 bytes) too wide alone.
    if (Measure(line) > 60 && (line.find(' ') != std::string::npos || line.size() > 4))
      Broken("a clue line wider than its column: " + line);
    for (const char ch : line)
      if (ch != ' ') kept += ch;
  }
  for (const char ch : text)
    if (ch != ' ') given += ch;
  if (kept != given) Broken("the clue lines lost or added characters");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  formats::PageRequest r;
  try {
    r = formats::DecodePageRequest(AsText(data, size));
  } catch (const formats::FormatError&) {
    return 0;
  }
  const formats::PageRequest again = formats::DecodePageRequest(formats::EncodePageRequest(r));
  const formats::Puzzle &p = r.puzzle, &q = again.puzzle;
  if (again.format != r.format || again.withSolution != r.withSolution || q.grid != p.grid ||
      q.title != p.title || q.author != p.author || q.copyright != p.copyright ||
      q.notes != p.notes || !SameClues(q.across, p.across) || !SameClues(q.down, p.down))
    Broken("a request read does not come back from its bytes");
  for (const auto* clues : {&p.across, &p.down})
    for (const formats::Clue& c : *clues) CheckLayout(c.text);
  return 0;
}
