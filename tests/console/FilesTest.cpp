// The file layer: channels, case-insensitive names, replace-on-close, drives, and the error
// codes that the operating system's failures map to.
#include <sys/stat.h>
#include <unistd.h>

#include "console/DosError.h"
#include "console/Files.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

class FilesTest : public ::testing::Test {
 protected:
  FilesTest() {
    fs::create_directories(root / "work");
    fs::create_directories(root / "words");
    fs::create_directories(root / "A");
    Places p;
    p.workDir = root / "work";
    p.wordListDir = root / "words";
    const fs::path base = root.path();
    p.drive = [base](char d) -> std::optional<fs::path> {
      if (d == 'A') return base / "A";
      if (d == 'B') return base / "missing-disk";
      return std::nullopt;
    };
    files.SetPlaces(p);
  }
  TempDir root;
  Files files;
};

TEST_F(FilesTest, ReadsLinesWithEitherEndingAndEmptyAtTheEnd) {
  WriteFile(root / "work" / "t.txt", "one\r\ntwo\nthree");
  files.Open(1, "t.txt", OpenMode::Input);
  EXPECT_EQ(files.ReadLine(1), "one");
  EXPECT_EQ(files.ReadLine(1), "two");
  EXPECT_FALSE(files.AtEnd(1));
  EXPECT_EQ(files.ReadLine(1), "three");
  EXPECT_TRUE(files.AtEnd(1));
  EXPECT_EQ(files.ReadLine(1), "");
  EXPECT_EQ(files.ReadLine(1), "");
  files.Close(1);
}

TEST_F(FilesTest, LinesLongerThanTheBufferComeWhole) {
  std::string big(40000, 'x');
  WriteFile(root / "work" / "big.txt", big + "\r\nend\r\n");
  files.Open(2, "big.txt", OpenMode::Input);
  EXPECT_EQ(files.ReadLine(2), big);
  EXPECT_EQ(files.ReadLine(2), "end");
}

TEST_F(FilesTest, NamesMatchExistingFilesIgnoringCase) {
  WriteFile(root / "work" / "Message.Seq", "old\r\n");
  files.Open(1, "MESSAGE.SEQ", OpenMode::Append);
  files.WriteLine(1, "new");
  files.Close(1);
  EXPECT_EQ(ReadFile(root / "work" / "Message.Seq"), "old\r\nnew\r\n");
  EXPECT_FALSE(fs::exists(root / "work" / "MESSAGE.SEQ"));
  files.Open(1, "message.seq", OpenMode::Output);
  files.WriteLine(1, "replaced");
  files.Close(1);
  EXPECT_EQ(ReadFile(root / "work" / "Message.Seq"), "replaced\r\n");
  files.Delete("MeSsAgE.sEq");
  EXPECT_FALSE(fs::exists(root / "work" / "Message.Seq"));
  // A new file gets the name as given.
  files.Open(1, "New.GRD", OpenMode::Output);
  files.Close(1);
  EXPECT_TRUE(fs::exists(root / "work" / "New.GRD"));
}

TEST_F(FilesTest, ReplacementTakesThePlaceOnlyWhenClosedNormally) {
  WriteFile(root / "work" / "frame.grd", "keep\r\n");
  files.Open(1, "frame.grd", OpenMode::Output);
  files.Write(1, "half");
  EXPECT_EQ(ReadFile(root / "work" / "frame.grd"), "keep\r\n");
  files.CloseAll(true);  // the error path
  EXPECT_EQ(ReadFile(root / "work" / "frame.grd"), "keep\r\n");
  EXPECT_EQ(files.List("*").size(), 1u);  // no stray replacement left
  files.Open(1, "frame.grd", OpenMode::Output);
  files.Write(1, "done");
  files.CloseAll();
  EXPECT_EQ(ReadFile(root / "work" / "frame.grd"), "done");
}

TEST_F(FilesTest, WordListsOfTheCurrentDriveLiveInTheVocabularyDirectory) {
  WriteFile(root / "words" / "4letter.wlf", "able\r\n");
  files.Open(1, "4LETTER.WLF", OpenMode::Input);
  EXPECT_EQ(files.ReadLine(1), "able");
  files.Close(1);
  // On a drive, every file lives in the drive's directory.
  WriteFile(root / "A" / "4LETTER.WLF", "acre\r\n");
  files.Open(1, "A:4LETTER.WLF", OpenMode::Input);
  EXPECT_EQ(files.ReadLine(1), "acre");
}

TEST_F(FilesTest, BuiltinTextServesAMissingWordList) {
  files.SetBuiltinSource([](const std::string& name) -> std::optional<std::string_view> {
    if (name == "5LETTER.WLF") return std::string_view("paRIs\r\ny\r\n");
    return std::nullopt;
  });
  files.Open(1, "5letter.wlf", OpenMode::Input);
  EXPECT_EQ(files.ReadLine(1), "paRIs");
  EXPECT_EQ(files.ReadLine(1), "y");
  EXPECT_EQ(files.ReadLine(1), "");
  files.Close(1);
  EXPECT_EQ(CodeOf([&] { files.Open(1, "6LETTER.WLF", OpenMode::Input); }), 53);
}

TEST_F(FilesTest, FailuresMapToTheErrorCodes) {
  WriteFile(root / "work" / "ro.txt", "x");
  fs::create_directories(root / "work" / "adir");
  const bool root_user = geteuid() == 0;
  struct Case {
    const char* what;
    std::function<void()> op;
    int code;
  };
  std::vector<Case> cases = {
      {"missing file", [&] { files.Open(1, "nothere.txt", OpenMode::Input); }, 53},
      {"delete missing", [&] { files.Delete("nothere.txt"); }, 53},
      {"directory as file", [&] { files.Open(1, "adir", OpenMode::Input); }, 64},
      {"slash in name", [&] { files.Open(1, "../x", OpenMode::Output); }, 64},
      {"empty name", [&] { files.Open(1, "", OpenMode::Output); }, 64},
      {"too long", [&] { files.Open(1, std::string(300, 'n'), OpenMode::Output); }, 64},
      {"unmapped drive", [&] { files.Open(1, "Q:x.txt", OpenMode::Input); }, 68},
      {"drive without directory", [&] { files.Open(1, "B:x.txt", OpenMode::Input); }, 71},
  };
  for (auto& c : cases) {
    EXPECT_EQ(CodeOf(c.op), c.code) << c.what;
    files.CloseAll(true);
  }
  // A missing working directory is a missing path.
  Places p = files.GetPlaces();
  p.workDir = root / "gone";
  files.SetPlaces(p);
  EXPECT_EQ(CodeOf([&] { files.Open(1, "x.txt", OpenMode::Input); }), 76);
  if (!root_user) {
    p.workDir = root / "work";
    files.SetPlaces(p);
    chmod((root / "work" / "ro.txt").c_str(), 0444);
    EXPECT_EQ(CodeOf([&] { files.Open(1, "ro.txt", OpenMode::Output); }), 70);
    EXPECT_EQ(CodeOf([&] { files.Open(1, "ro.txt", OpenMode::Append); }), 70);
  }
}

TEST_F(FilesTest, DiskFullIsCode61) {
  // A file already at the size limit: every further write fails as on a full disk.
  WriteFilledFile(root / "work" / "full.seq", 4096);
  FileSizeLimit full(4096);
  files.Open(1, "full.seq", OpenMode::Append);
  EXPECT_EQ(CodeOf([&] { files.Write(1, "x"); }), 61);
  files.CloseAll(true);
}

TEST_F(FilesTest, ListsMatchingNamesSortedIgnoringCase) {
  for (const char* n : {"b.GRD", "a.grd", "c.puz", "A.SEQ"}) WriteFile(root / "work" / n, "");
  WriteFile(root / "A" / "z.grd", "");
  EXPECT_EQ(files.List("*.GRD"), (std::vector<std::string>{"a.grd", "b.GRD"}));
  EXPECT_EQ(files.List("A:*.grd"), (std::vector<std::string>{"z.grd"}));
  EXPECT_EQ(CodeOf([&] { files.List("Q:*.grd"); }), 68);
}

TEST(Wildcard, StarAndQuestionMark) {
  EXPECT_TRUE(WildcardMatch("*.GRD", "frame.grd"));
  EXPECT_TRUE(WildcardMatch("?LETTER.WLF", "4letter.wlf"));
  EXPECT_FALSE(WildcardMatch("?LETTER.WLF", "14LETTER.WLF"));
  EXPECT_FALSE(WildcardMatch("*.GRD", "frame.puz"));
  EXPECT_TRUE(WildcardMatch("*", "x"));
}

}  // namespace
}  // namespace gridel::test
