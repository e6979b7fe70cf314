// The score-file reader on any list text and score file (the input up to the first "GSCO" is the
// list, the rest the score file): a file is taken or ignored as stale with a reason, every score
// is 0 to 100, and a file made for the list reads back as made.
#include "FuzzKit.h"
#include "wordlists/Scores.h"

using namespace gridel;
using namespace gridel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = AsText(data, size);
  const size_t magic = text.find(kScoreMagic);
  const std::string_view list = text.substr(0, magic == std::string_view::npos ? size : magic);
  const std::string_view file = magic == std::string_view::npos ? "" : text.substr(magic);
  const ScoreTable table = ReadScores(list, file);
  if (table.stale && table.problem.empty()) Broken("a stale score file without a reason");
  const size_t lines = CountListLines(list);
  for (size_t i = 0; i < lines + 2; ++i) {
    const int s = ScoreOf(table, i);
    if (s < 0 || s > kMaxScore) Broken("a score outside 0 to 100");
  }
  // A score file made for the list fits it, whatever the scores given.
  std::vector<uint8_t> given(file.begin(), file.end());
  given.resize(std::min(given.size(), lines));
  const ScoreTable made = ReadScores(list, MakeScoreFile(list, given));
  if (made.stale) Broken("a score file made for the list is stale: " + made.problem);
  for (size_t i = 0; i < lines; ++i) {
    const int want = i < given.size() ? std::min<int>(given[i], kMaxScore) : kDefaultScore;
    if (ScoreOf(made, i) != want) Broken("a made score file reads back differently");
  }
  return 0;
}
