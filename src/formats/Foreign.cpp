#include "formats/Foreign.h"

#include "formats/AcrossLite.h"
#include "formats/Ipuz.h"

namespace gridel::formats {

ForeignPuzzle ReadForeign(std::string_view bytes, bool ignoreChecksums,
                          std::vector<std::string>& warnings) {
  if (IsPuzFile(bytes)) return {ForeignKind::AcrossLite, ReadPuz(bytes, ignoreChecksums, warnings)};
  size_t i = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  while (i < bytes.size() &&
         (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
    ++i;
  // ipuz({...}) is the form of the format's own examples.
  if (i < bytes.size() && (bytes[i] == '{' || bytes.substr(i, 5) == "ipuz("))
    return {ForeignKind::Ipuz, ReadIpuz(bytes)};
  throw FormatError("neither an ipuz nor an Across Lite file");
}

}  // namespace gridel::formats
