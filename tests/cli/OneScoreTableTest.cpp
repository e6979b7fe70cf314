// Every path that uses scores reads them from the one score file beside the list, found the
// same way: the search's --score and --min-score, the fill's minimum and its viable words.
#include "cli/CliFixture.h"
#include "wordlists/Scores.h"

namespace gridel::test {
namespace {

TEST(OneScoreTable, SearchAndFillScoreAWordAlikeWhateverTheCaseOfTheScoreFile) {
  for (const char* scoreName : {"4LETTER.SCO", "4letter.sco", "4letter.Sco"}) {
    TempDir dir;
    fs::create_directories(dir / "w");
    const std::string list = Lines(Compress({"abcd", "abce"}));
    WriteFile(dir / "w" / "4LETTER.WLF", list);
    WriteFile(dir / "w" / scoreName, MakeScoreFile(list, {10, 70}));
    WriteFile(dir / "g.txt", "ABC.\n");
    const CliRun find = RunOn(dir, dir / "w", {"find", "abc.", "--score"});
    EXPECT_EQ(find.out, (Strings{"abcd\t10", "abce\t70"})) << scoreName;
    const CliRun viable = RunOn(dir, dir / "w", {"fill", "g.txt", "--suggest", "1a"});
    EXPECT_EQ(viable.out, (Strings{"ABCE 70"})) << scoreName;
    const CliRun low =
        RunOn(dir, dir / "w", {"fill", "g.txt", "--min-score", "5", "--suggest", "1a"});
    EXPECT_EQ(low.out, (Strings{"ABCE 70", "ABCD 10"})) << scoreName;
    const CliRun high = RunOn(dir, dir / "w", {"find", "abc.", "--min-score", "71"});
    EXPECT_EQ(high.status, 1) << scoreName;
  }
}

}  // namespace
}  // namespace gridel::test
