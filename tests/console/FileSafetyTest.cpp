// The file layer under hostile files and full disks: appends all or nothing and never glued to
// an unterminated line, only regular files opened, bounded lines, the DOS end-of-file byte, and
// the temporaries of an interrupted save.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "console/DosError.h"
#include "console/Files.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

class FileSafety : public ::testing::Test {
 protected:
  FileSafety() {
    Places p;
    p.workDir = root.path();
    p.wordListDir = root.path();
    files.SetPlaces(p);
  }
  void Append(const std::string& name, const std::string& line) {
    files.Open(1, name, OpenMode::Append);
    files.WriteLine(1, line);
    files.Close(1);
  }
  std::vector<std::string> ReadAll(const std::string& name, bool view) {
    files.Open(1, name, OpenMode::Input);
    std::vector<std::string> lines;
    while (!files.AtEnd(1)) lines.emplace_back(view ? files.ReadLineView(1) : files.ReadLine(1));
    EXPECT_EQ(files.ReadLine(1), "");
    files.Close(1);
    return lines;
  }
  TempDir root;
  Files files;
};

TEST_F(FileSafety, AFailedAppendLeavesTheFileAsItWasAndARetryWritesTheLineOnce) {
  // Room for 6 more bytes: the 12 of the line do not fit, part of them would.
  WriteFilledFile(root / "message.seq", 4090);
  const std::string old = ReadFile(root / "message.seq");
  {
    FileSizeLimit full(4096);
    files.Open(1, "message.seq", OpenMode::Append);
    EXPECT_EQ(CodeOf([&] { files.WriteLine(1, "hello memo"); }), 61);
    EXPECT_EQ(ReadFile(root / "message.seq"), old);
    full.Lift();
    files.WriteLine(1, "hello memo");
    files.Close(1);
  }
  EXPECT_EQ(ReadFile(root / "message.seq"), old + "hello memo\r\n");
}

TEST_F(FileSafety, AnAppendFirstEndsAnUnterminatedLastLine) {
  struct Case {
    std::string before, after;
  } cases[] = {
      {"", "zzzz\r\n"},
      {"cart\r\ncoat", "cart\r\ncoat\r\nzzzz\r\n"},
      {"cart\r\ncoat\r", "cart\r\ncoat\r\nzzzz\r\n"},
      {"cart\ncoat\n", "cart\ncoat\nzzzz\r\n"},
      {"cart\r\n\x1a", "cart\r\nzzzz\r\n"},
      {"cart\x1a", "cart\r\nzzzz\r\n"},
  };
  for (const Case& c : cases) {
    WriteFile(root / "4LETTER.WLF", c.before);
    Append("4letter.wlf", "zzzz");
    EXPECT_EQ(ReadFile(root / "4LETTER.WLF"), c.after) << c.before;
  }
  // Only the first write of the open ends the old line.
  WriteFile(root / "t.seq", "cart");
  files.Open(1, "t.seq", OpenMode::Append);
  files.WriteLine(1, "able");
  files.Write(1, "cat");
  files.WriteLineEnd(1);
  files.Close(1);
  EXPECT_EQ(ReadFile(root / "t.seq"), "cart\r\nable\r\ncat\r\n");
}

TEST_F(FileSafety, OnlyRegularFilesAreOpenedAndAFifoNeverBlocks) {
  ASSERT_EQ(mkfifo((root / "fifo.seq").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", root / "zero.grd");
  fs::create_directory(root / "dir.puz");
  // A blocking open would hang here; the alarm ends the test program instead.
  alarm(10);
  for (const char* name : {"fifo.seq", "zero.grd", "dir.puz"}) {
    for (OpenMode mode : {OpenMode::Input, OpenMode::Append}) {
      EXPECT_EQ(CodeOf([&] { files.Open(1, name, mode); }), ErrorCode::BadFileName) << name;
      EXPECT_FALSE(files.IsOpen(1));
    }
  }
  alarm(0);
  EXPECT_FALSE(files.Exists("fifo.seq"));
}

TEST_F(FileSafety, AnOverlongLineIsReadToItsEndAndCut) {
  const std::string big(5 * Files::kLineLimit + 7, 'q');
  WriteFile(root / "big.txt", "able\r\n" + big + "\r\nend\r\n" + big);
  for (bool view : {false, true}) {
    const auto lines = ReadAll("big.txt", view);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "able");
    EXPECT_EQ(lines[1], big.substr(0, Files::kLineLimit));
    EXPECT_EQ(lines[2], "end");
    EXPECT_EQ(lines[3], big.substr(0, Files::kLineLimit));
  }
}

TEST_F(FileSafety, EndOfTextByteEndsTheFileAsLastByteOrAtALineStart) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"pari\r\ny\r\n\x1a", {"pari", "y"}},
      {"pari\r\ny\x1a", {"pari", "y"}},
      {"pari\r\n\x1a\r\nzzzz\r\n", {"pari"}},
      {"\x1a"
       "able\r\n",
       {}},
      {"pa\x1ari\r\nab\x1a\r\n", {"pa\x1ari", "ab\x1a"}},  // elsewhere it is a byte like others
  };
  for (const Case& c : cases) {
    WriteFile(root / "5letter.wlf", c.text);
    for (bool view : {false, true}) EXPECT_EQ(ReadAll("5letter.wlf", view), c.lines) << c.text;
  }
  // The built-in text is read by the same rules.
  files.SetBuiltinSource([](const std::string&) -> std::optional<std::string_view> {
    return std::string_view("pari\r\n\x1a");
  });
  fs::remove(root / "5letter.wlf");
  EXPECT_EQ(ReadAll("5LETTER.WLF", true), std::vector<std::string>{"pari"});
}

// Temporaries are .gridel-PID-TOKEN-NAME: those of a writer that is gone are removed by the next
// save, those of a running writer (another save in progress) are left alone, and so is any
// other name.
TEST_F(FileSafety, TheNextSaveRemovesTheTemporariesOfAnInterruptedOne) {
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  int status = 0;
  waitpid(gone, &status, 0);
  const std::string dead = ".gridel-" + std::to_string(gone);
  const std::string alive = ".gridel-" + std::to_string(getpid()) + "-livelive-frame.grd";
  for (const std::string& n :
       {dead + "-abcdefgh-frame.grd", dead + "-abcdefgh-FRAME.GRD", dead + "-qwertyui-other.grd",
        alive, std::string(".frame.grd.newer"), std::string(".gridel-x")})
    WriteFile(root / n, "half");
  files.Open(1, "frame.grd", OpenMode::Output);
  files.WriteLine(1, "done");
  files.Close(1);
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(root.path())) left.push_back(e.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".frame.grd.newer", alive, ".gridel-x", "frame.grd"}));
}

}  // namespace
}  // namespace gridel::test
