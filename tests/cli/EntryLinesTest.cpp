// The printing of found entries: the short way a plain word takes gives exactly the line the
// display form would, for every byte a list may hold.
#include <random>
#include <sstream>

#include "cli/SearchSession.h"
#include "results/StoredWord.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

// The line of an entry put together the long way: its display form, any byte that is no
// plain text as "?", a line feed.
std::string Reference(std::string_view entry) {
  std::string line(DisplayRoom(entry), ' ');
  line.resize(static_cast<size_t>(WriteDisplayForm(line.data(), entry, false) - line.data()));
  for (char& c : line)
    if (const auto u = static_cast<unsigned char>(c); u < 32 || u >= 127) c = '?';
  return line + "\n";
}

TEST(EntryLines, PlainWordsPrintAsTheirDisplayForm) {
  // Bytes at the edges of the plain letters, capitals, part marks, signs and blanks.
  const std::string palette =
      std::string("@AZ[^_`az{~") + "\x7f\x80\xc1\xda\xe1\xff +-" + "etaoinshrdlu" + "ETAOIN";
  std::mt19937 rng(17);
  std::vector<std::string> entries = {"Paris",
                                      "pAris",
                                      "cat",
                                      "nEw York",
                                      "ice\xe3"
                                      "ap",
                                      "abcdefghijklmnop",
                                      "ABCDEFGH",
                                      "abcdefg_",
                                      "oxo"};
  for (int i = 0; i < 20000; ++i) {
    std::string e(1 + rng() % 16, ' ');
    for (char& c : e) c = palette[rng() % palette.size()];
    // Most of them letters only, as list entries are.
    if (i % 2 == 0)
      for (char& c : e) c = static_cast<char>((rng() % 2 ? 'a' : 'A') + rng() % 26);
    entries.push_back(e);
  }
  SearchSession session;
  std::ostringstream out, err;
  StreamVerbIo io(out, err);
  std::string want;
  {
    EntryLines lines{io, session, Printing{}};
    for (const std::string& e : entries) {
      EXPECT_TRUE(lines(e));
      want += Reference(e);
    }
    EXPECT_EQ(lines.Finish(), 0);
  }
  EXPECT_EQ(out.str(), want);
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace gridel::test
