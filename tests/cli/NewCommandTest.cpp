// gridel new: the empty frame file it writes opens in the frame program at its size, and a
// wrong command line or an existing file writes nothing.
#include "cli/CliFixture.h"
#include "frame/FrameModel.h"
#include "frame/StartDialog.h"

namespace gridel::test {
namespace {

TEST(NewCommand, WritesAnEmptyFrameTheFrameProgramOpens) {
  for (int n : {6, 13, 15}) {
    TempDir dir;
    const CliRun r = RunGridel(dir, {"new", "big", "--size", std::to_string(n)});
    ASSERT_EQ(r.status, 0) << n;
    std::string expected;
    for (int i = 0; i < n; ++i) expected += std::string(static_cast<size_t>(n), ' ') + "\r\n";
    EXPECT_EQ(ReadFile(dir / "BIG.GRD"), expected);

    World w;
    w.g.Frame.Tables = std::make_unique<FrameTables>();
    fs::copy_file(dir / "BIG.GRD", w.work() / "BIG.GRD");
    w.g.FileName = "BIG.GRD";
    ReadFrameFile(w.g, false);
    EXPECT_EQ(w.g.Frame.FrameSize, n);
  }
}

TEST(NewCommand, RefusalsWriteNothing) {
  const struct {
    Strings args;
    std::string message;
  } cases[] = {
      {{"new", "big"}, "gridel new: --size N is needed (6 to 21)"},
      {{"new", "big", "--size", "22"}, "gridel new: --size 22: a frame is 6 to 21 cells a side"},
      {{"new", "big", "--size", "5"}, "gridel new: --size 5: a frame is 6 to 21 cells a side"},
      {{"new", "big", "--size", "x"}, "gridel new: --size x: not a number"},
      {{"new", "../big", "--size", "9"},
       "gridel new: name ../big: 1 to 8 letters or digits, without extension"},
      {{"new", "toolongname", "--size", "9"},
       "gridel new: name toolongname: 1 to 8 letters or digits, without extension"},
      {{"new", "--size", "9"}, "gridel new: no name given (gridel new NAME --size 15)"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const CliRun r = RunGridel(dir, c.args);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.err, Strings{c.message});
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1)
        << c.message;  // stderr.txt only
  }
}

TEST(NewCommand, AnExistingFrameIsKeptUnlessForced) {
  TempDir dir;
  WriteFile(dir / "big.grd", "kept\r\n");
  CliRun r = RunGridel(dir, {"new", "BIG", "--size", "9"});
  EXPECT_EQ(r.status, 2);
  ASSERT_EQ(r.err.size(), 1u);
  EXPECT_NE(r.err[0].find("exists; --force replaces it"), std::string::npos);
  EXPECT_EQ(ReadFile(dir / "big.grd"), "kept\r\n");
  r = RunGridel(dir, {"new", "BIG", "--size", "9", "--force"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(ReadFile(dir / "big.grd").size(), 9u * 11u);
}

// Twenty writers of one name at once: each waits for the one before, none takes the others'
// temporaries for stale, and the frame is whole at the end with nothing left beside it.
TEST(NewCommand, TwentyWritersAtOnceAllSucceed) {
  TempDir dir;
  const std::string one = "(" + Quoted(GRIDEL_BINARY) + " new nf --size 15 --force --dir " +
                          Quoted(dir.path().string()) + " >/dev/null 2>&1; echo $?)";
  std::string all;
  for (int i = 0; i < 20; ++i) all += one + " & ";
  std::string statuses;
  FILE* p = popen((all + "wait").c_str(), "r");
  ASSERT_NE(p, nullptr);
  for (int c; (c = fgetc(p)) != EOF;)
    if (c != '\n') statuses += static_cast<char>(c);
  pclose(p);
  EXPECT_EQ(statuses, std::string(20, '0'));
  std::string expected;
  for (int i = 0; i < 15; ++i) expected += std::string(15, ' ') + "\r\n";
  EXPECT_EQ(ReadFile(dir / "NF.GRD"), expected);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);
}

}  // namespace
}  // namespace gridel::test
