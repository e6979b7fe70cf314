// The vocabulary at start-up: the default directory receives the built-in lists it lacks; a
// directory the user names is used as it is; where the default one cannot be written, searches
// read the built-in lists and adding a word reports the failure.
#include <cstdio>
#include <map>

#include "console/DosError.h"
#include "shell/GetKey.h"
#include "shell/MainMenu.h"
#include "support/TestKit.h"
#include "wordlists/BuiltinLists.h"

namespace gridel::test {
namespace {

std::string Name(int n) {
  return std::to_string(n) + "LETTER.WLF";
}

std::string ScoreName(int n) {
  return std::to_string(n) + "LETTER.SCO";
}

void UseVocabularyDir(World& w, const fs::path& dir) {
  Places p = w.g.files.GetPlaces();
  p.wordListDir = dir;
  w.g.files.SetPlaces(p);
}

// A one-word search from the main menu; the keys run out at its closing prompt.
void Search(World& w, const std::string& pattern) {
  w.Keys("1" + pattern + "<Enter>");
  ASSERT_TRUE(w.Run([&] {
    for (;;) MainMenuPass(w.g);
  }));
}

std::vector<std::string> Results(const World& w) {
  std::vector<std::string> out;
  for (int i = 1; i <= w.g.ResultCount; ++i) out.push_back(RTrim(w.g.ResultList[i]));
  return out;
}

bool Contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(VocabularyStart, FirstStartWritesEveryListAndItsScoresThenSearchesFindWords) {
  World w;
  // The default directory does not exist yet.
  UseVocabularyDir(w, w.root / "data" / "gridel" / "wordlists");
  PrepareVocabulary(w.g.files, true);
  for (int n = 3; n <= 15; ++n)
    for (const std::string& name : {Name(n), ScoreName(n)}) {
      const fs::path file = w.root / "data" / "gridel" / "wordlists" / name;
      ASSERT_TRUE(fs::exists(file)) << name;
      EXPECT_TRUE(ReadFile(file) == *BuiltinWordList(name)) << name;
    }
  // Nothing else is left there (no temporary files).
  EXPECT_EQ(std::distance(fs::directory_iterator(w.root / "data" / "gridel" / "wordlists"),
                          fs::directory_iterator()),
            26);
  Search(w, "pa.is");
  auto found = Results(w);
  EXPECT_TRUE(Contains(found, "paRIs"));
  EXPECT_TRUE(Contains(found, "pavis"));
  EXPECT_NE(w.Text(1, 1, 80).find(" Paris"), std::string::npos);
}

TEST(VocabularyStart, ListsAlreadyThereAreKept) {
  World w;
  WriteFile(w.words() / "5letter.wlf", "zebra\r\n");  // the user's own, in any case
  WriteFile(w.words() / Name(7), "");
  PrepareVocabulary(w.g.files, true);
  EXPECT_EQ(ReadFile(w.words() / "5letter.wlf"), "zebra\r\n");
  EXPECT_FALSE(fs::exists(w.words() / Name(5)) &&
               !fs::equivalent(w.words() / Name(5), w.words() / "5letter.wlf"));
  EXPECT_EQ(ReadFile(w.words() / Name(7)), "");
  EXPECT_TRUE(ReadFile(w.words() / Name(4)) == *BuiltinWordList(Name(4)));
  EXPECT_TRUE(ReadFile(w.words() / Name(6)) == *BuiltinWordList(Name(6)));
  // Scores go beside the lists written from the built-in ones, never beside the user's.
  EXPECT_TRUE(ReadFile(w.words() / ScoreName(4)) == *BuiltinWordList(ScoreName(4)));
  EXPECT_FALSE(fs::exists(w.words() / ScoreName(5)));
  EXPECT_FALSE(fs::exists(w.words() / ScoreName(7)));
  Search(w, "z....");
  EXPECT_EQ(Results(w), std::vector<std::string>{"zebra"});
}

// The 4-letter list as an earlier version of GRIDEL put it into the default directory.
std::string EarlierFourLetterList() {
  return ReadFile(fs::path(GRIDEL_SOURCE_DIR) / "tests" / "wordlists" / "fixtures" /
                  "earlier-4LETTER.WLF");
}

TEST(VocabularyStart, UntouchedListsOfAnEarlierVersionAreBroughtUpToDate) {
  World w;
  const std::string earlier = EarlierFourLetterList();
  ASSERT_GT(earlier.size(), 30000u);
  WriteFile(w.words() / Name(4), earlier);
  // A list of the user's own, and a current one without its scores.
  WriteFile(w.words() / "5letter.wlf", "zebra\r\n");
  WriteFile(w.words() / Name(6), std::string(*BuiltinWordList(Name(6))));
  PrepareVocabulary(w.g.files, true);
  EXPECT_TRUE(ReadFile(w.words() / Name(4)) == *BuiltinWordList(Name(4)));
  EXPECT_TRUE(ReadFile(w.words() / ScoreName(4)) == *BuiltinWordList(ScoreName(4)));
  EXPECT_TRUE(ReadFile(w.words() / ScoreName(6)) == *BuiltinWordList(ScoreName(6)));
  EXPECT_EQ(ReadFile(w.words() / "5letter.wlf"), "zebra\r\n");
  EXPECT_FALSE(fs::exists(w.words() / ScoreName(5)));
}

TEST(VocabularyStart, AFolderUpToDateIsLeftUntouched) {
  World w;
  UseVocabularyDir(w, w.root / "lists");
  PrepareVocabulary(w.g.files, true);
  std::map<std::string, fs::file_time_type> before;
  for (const auto& f : fs::directory_iterator(w.root / "lists"))
    before[f.path().filename().string()] = fs::last_write_time(f.path());
  // The searches of the command line check the folder every time: nothing is written again.
  ASSERT_TRUE(RefreshBundledCopies(w.g.files));
  PrepareVocabulary(w.g.files, true);
  for (const auto& f : fs::directory_iterator(w.root / "lists"))
    EXPECT_EQ(fs::last_write_time(f.path()), before[f.path().filename().string()])
        << f.path().filename();
  EXPECT_EQ(before.size(), 26u);
}

TEST(VocabularyStart, AnEarlierListTheUserChangedIsKept) {
  World w;
  const std::string edited = EarlierFourLetterList() + "zzzz\r\n";
  WriteFile(w.words() / "4letter.wlf", edited);
  PrepareVocabulary(w.g.files, true);
  EXPECT_EQ(ReadFile(w.words() / "4letter.wlf"), edited);
  EXPECT_FALSE(fs::exists(w.words() / ScoreName(4)));
}

TEST(VocabularyStart, ANamedDirectoryIsUsedAsItIs) {
  World w;
  PrepareVocabulary(w.g.files, false);
  EXPECT_TRUE(fs::is_empty(w.words()));
  try {
    w.g.files.Open(1, Name(5), OpenMode::Input);
    FAIL() << "a missing list was opened";
  } catch (const DosError& e) {
    EXPECT_EQ(e.code, ErrorCode::FileNotFound);
  }
  // The search says so through the error window.
  w.Keys("1pa.is<Enter>");
  w.Run([&] {
    for (;;) MainMenuPass(w.g);
  });
  const std::string notice = "5LETTER.WLF" + w.g.NotFoundNotice;
  EXPECT_EQ(w.Text(11, 28, static_cast<int>(notice.size())), notice);
}

// /proc/self: a directory that exists but in which no one, not even root, can create a file.
const fs::path kUnwritable = "/proc/self";

TEST(VocabularyStart, AnUnwritableDefaultDirectoryServesTheBuiltInLists) {
  ASSERT_TRUE(fs::is_directory(kUnwritable));
  World w;
  UseVocabularyDir(w, kUnwritable);
  PrepareVocabulary(w.g.files, true);
  EXPECT_FALSE(fs::exists(kUnwritable / Name(4)));
  Search(w, "pa.is");
  EXPECT_TRUE(Contains(Results(w), "paRIs"));
  Search(w, "ze.s");
  EXPECT_TRUE(Contains(Results(w), "zEuS"));
}

TEST(VocabularyStart, AddingAWordToAnUnwritableDirectoryShowsTheErrorWindow) {
  World w;
  UseVocabularyDir(w, kUnwritable);
  PrepareVocabulary(w.g.files, true);
  // F10 while the menu waits; R in the error window skips the append.
  w.Keys("<F10>zebra<Enter>");
  w.Run([&] { GetKey(w.g); });
  // What the system says of the refused file: not there to create, or write-protected.
  const std::string message = RTrim(w.Text(11, 28, 26));
  EXPECT_TRUE(message == "5LETTER.WLF" + RTrim(w.g.NotFoundNotice) ||
              message == "Write Protected disk")
      << message;
  EXPECT_EQ(w.Text(13, 28, 25), "Hit <Enter> when ready or");
  EXPECT_EQ(w.Text(17, 28, 23), "<R> = Return to Program");
  EXPECT_FALSE(fs::exists(kUnwritable / Name(5)));
}

TEST(VocabularyStart, ADefaultDirectoryThatCannotBeCreated) {
  World w;
  WriteFile(w.root / "plain", "a file where a directory should be");
  UseVocabularyDir(w, w.root / "plain" / "gridel" / "wordlists");
  PrepareVocabulary(w.g.files, true);  // nothing to write into, and no failure at start
  EXPECT_TRUE(fs::is_regular_file(w.root / "plain"));
  // Searches read the built-in lists.
  w.g.files.Open(1, "5LETTER.WLF", OpenMode::Input);
  EXPECT_FALSE(w.g.files.ReadLine(1).empty());
  w.g.files.Close(1);
  w.Keys("<F10>zebra<Enter>");
  w.Run([&] { GetKey(w.g); });
  EXPECT_EQ(w.Text(11, 28, 22), "5LETTER.WLF" + RTrim(w.g.NotFoundNotice));
  EXPECT_EQ(w.Text(13, 28, 25), "Hit <Enter> when ready or");
}

}  // namespace
}  // namespace gridel::test
