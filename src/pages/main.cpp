// gridel-pages: draws the PDF or SVG pages of a puzzle for gridel, which runs it with the
// request on its standard input (formats/PageRequest.h) and reads the pages from its standard
// output. A puzzle it cannot draw gets one line on its standard error and exit status 2.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "console/Descriptors.h"
#include "formats/PageRequest.h"
#include "pages/PrintedPage.h"

namespace {

using gridel::WriteAll;

int Refuse(const std::string& why) {
  WriteAll(2, why + "\n");
  return 2;
}

}  // namespace

int main(int argc, char**) {
  using namespace gridel::formats;
  if (argc > 1 || ::isatty(0))
    return Refuse(
        "gridel-pages draws the pages of \"gridel export --to pdf\" and \"--to svg\"; gridel "
        "runs it");
  std::string input;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(0, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Refuse("gridel-pages: cannot read the page request");
    if (n == 0) break;
    input.append(buffer, static_cast<size_t>(n));
  }
  try {
    const PageRequest r = DecodePageRequest(input);
    const PageOptions o{r.withSolution, r.paper == Paper::Default ? LocalePaper() : r.paper,
                        r.enumerations};
    const std::string pages =
        r.format == PageFormat::Pdf ? WritePdf(r.puzzle, o) : WriteSvg(r.puzzle, o);
    if (!WriteAll(1, pages)) return Refuse("gridel-pages: cannot write the pages");
  } catch (const FormatError& e) {
    return Refuse(e.what());
  } catch (const std::exception& e) {
    return Refuse(std::string("gridel-pages: ") + e.what());
  }
  return 0;
}
