// The word-list reader with the scan engine and the anagram matcher, each checked against its
// plain reference on the same file. Input: a header line, then the bytes of the word list.
//   header "p<pattern>": a scan for the pattern (its length picks the list, 4 to 7);
//   header "<op><n><letters>": the matcher on the list of length n (4 to 7) with op a (anagram,
//   sub- or super-anagram by the number of letters), m (the same with a mandatory first
//   letter), c (composed only of the letters) or x (none of them).
#include "FuzzKit.h"
#include "console/DosError.h"
#include "finders/Programs.h"
#include "results/ScanPattern.h"
#include "shell/ScreenLists.h"
#include "shell/TextTable.h"
#include "support/NaiveAnagram.h"
#include "support/NaiveScan.h"

using namespace gridel;
using namespace gridel::fuzz;

namespace {

std::vector<std::string> Entries(const Globals& g, int count) {
  std::vector<std::string> out;
  for (int i = 1; i <= count; ++i) out.push_back(RTrim(g.ResultList[i]));
  return out;
}

void WriteList(int n, std::string_view bytes) {
  WriteBytes(Scratch() / "words" / (std::to_string(n) + "LETTER.WLF"), bytes);
}

void Scan(std::string pattern, std::string_view list) {
  const int n = static_cast<int>(pattern.size());
  if (n < 4 || n > 7) return;
  WriteList(n, list);
  // The full-screen scan (on the command line a pattern without letters takes every word).
  World w({}, false);
  int L = 0, count = 0;
  std::string folded = pattern;
  Survive([&] { ScanPattern(w.g, L, folded, true, count); });
  const std::vector<std::string> got = Entries(w.g, count);
  World ref({}, false);
  test::NaiveResult naive;
  Survive([&] { naive = test::NaiveScanFile(ref.g, pattern); });
  std::vector<std::string> want;
  for (const std::string& word : naive.words) want.push_back(RTrim(word));
  if (got != want) Broken("the scan and the plain scan disagree");
}

void Match(char op, int n, const std::string& letters, std::string_view list) {
  // The mandatory letter is given letter 1: there is no mandatory search without letters.
  if (n < 4 || n > 7 || (op == 'm' && letters.empty())) return;
  WriteList(n, list);
  const AnagramOperation operation = op == 'c'   ? AnagramOperation::ComposedOnly
                                     : op == 'x' ? AnagramOperation::NoneOf
                                                 : AnagramOperation::Anagram;
  auto run = [&](int (*matcher)(Globals&, const AnagramQuery&, const MatchHandler&)) {
    World w;
    w.g.ResultCount = 0;
    Survive([&] {
      w.g.files.Open(1, std::to_string(n) + "LETTER.WLF", OpenMode::Input);
      matcher(w.g, {letters, n, operation, op == 'm'},
              [&](std::string_view entry) { return StoreAnagram(w.g, entry, n); });
    });
    return Entries(w.g, std::max(0, w.g.ResultCount));
  };
  if (run(AnagramMatcher) != run(test::NaiveAnagramMatcher))
    Broken("the matcher and the plain matcher disagree");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto [header, list] = SplitHeader(AsText(data, size));
  if (header.size() < 2) return 0;
  Scratch();
  const char op = header[0];
  if (op == 'p') {
    Scan(std::string(header.substr(1)), list);
  } else if (op == 'a' || op == 'm' || op == 'c' || op == 'x') {
    Match(op, header[1] - '0', std::string(header.substr(2)), list);
  }
  return 0;
}
