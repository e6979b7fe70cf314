#pragma once
// What the puzzle readers' fuzz targets check of a puzzle read: GRIDEL's files made of it read
// back to the same grid and clues, and its exports read back to the same GRIDEL files.
#include <string>
#include <vector>

#include "FuzzKit.h"
#include "formats/AcrossLite.h"
#include "formats/GridelFiles.h"
#include "formats/Ipuz.h"

namespace gridel::fuzz {

inline void CheckPuzzleRead(const formats::Puzzle& p) {
  std::vector<std::string> warnings;
  formats::GridelFiles files;
  try {
    files = formats::WriteGridel(p, warnings);
  } catch (const formats::FormatError&) {
    return;  // a grid GRIDEL's files cannot hold, refused with a message
  }
  const formats::Puzzle back = formats::ReadGridel(files.grd, files.puz, "F.GRD", "F.PUZ");
  if (back.grid != p.grid) Broken("the frame file gives another grid");
  if (back.across.size() != p.across.size() || back.down.size() != p.down.size())
    Broken("the puzzle file gives other clues");
  // Out and in again through both formats: the same GRIDEL files.
  const std::string ipuz = formats::WriteIpuz(back);
  std::vector<std::string> more;
  const std::string puz = formats::WritePuz(back, more);
  std::vector<formats::Puzzle> again{formats::ReadIpuz(ipuz)};
  // ISO-8859-1 lacks most of code page 437's graphics, which come back as "?".
  if (more.empty()) again.push_back(formats::ReadPuz(puz, false, more));
  for (const formats::Puzzle& a : again) {
    std::vector<std::string> w;
    const formats::GridelFiles f = formats::WriteGridel(a, w);
    if (f.grd != files.grd || f.puz != files.puz) Broken("an export does not come back the same");
  }
}

}  // namespace gridel::fuzz
