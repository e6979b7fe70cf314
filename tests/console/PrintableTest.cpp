// Text for a one-line terminal message: control bytes escaped, everything else kept.
#include "console/Printable.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

TEST(Printable, ControlBytesEscapedTheRestKept) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"plain --dir x", "plain --dir x"},
      {"a\nb\r\tc", "a\\nb\\r\\tc"},
      {"\x1b[2J\x07", "\\e[2J\\x07"},
      {std::string("n\0ul\x7f", 5), "n\\x00ul\\x7F"},
      {"caf\xc3\xa9 \\ ok", "caf\xc3\xa9 \\ ok"},  // UTF-8 letters and backslashes stay
      {"\x9b"
       "31m \xc2\x9b"
       "0m",
       "\\x9B31m \\xC2\\x9B0m"},  // C1 controls, raw or as UTF-8
      {"\xc2", "\xc2"},
  };
  for (const auto& c : cases) EXPECT_EQ(Printable(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace gridel::test
