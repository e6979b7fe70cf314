#include "shell/Globals.h"

#include "shell/LineSet.h"
#include "wordlists/ListFormat.h"

namespace gridel {

Globals::Globals() {
  SetLineSet(*this, 1);
  ProgressGlyph = LineSet.HalfLower + LineSet.HalfLower;
  for (size_t i = 0; i < CategoryName.size(); ++i) CategoryName[i] = kCategoryNames[i];
  files.SetDevices(&printer, &screen);
  Bins[1].capacity = 512;
  Bins[2].capacity = 64;
  Bins[4].capacity = 64;
  Bins[5].capacity = 32;
  Bins[6].capacity = 32;
  Bins[7].capacity = 64;
  Bins[8].capacity = 256;
  Bins[0].capacity = 1024;  // the catch-all of codes 0 and 3, held in ShortList
}

void Globals::Working() {
  if (frontend) frontend->Working(screen);
}

}  // namespace gridel
