// The printer device: a file appended to, or a pipe, with print zones; failures as codes.
#include "console/DosError.h"
#include "console/Printer.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

TEST(Printer, AppendsBytesUnchangedToAFile) {
  TempDir dir;
  WriteFile(dir / "lpt", "old\r\n");
  Printer p;
  p.SetDestination((dir / "lpt").string());
  p.Print(" cart");
  p.NextZone();
  p.Print("\xc4\xc4");
  p.Tab(22);
  p.Print("x");
  p.EndLine();
  p.Close();
  EXPECT_EQ(ReadFile(dir / "lpt"), "old\r\n cart         \xc4\xc4     x\r\n");
}

TEST(Printer, PipesToACommand) {
  TempDir dir;
  Printer p;
  p.SetDestination("|cat > '" + (dir / "piped").string() + "'");
  p.Write("hello\r\n");
  p.Close();
  EXPECT_EQ(ReadFile(dir / "piped"), "hello\r\n");
}

TEST(Printer, UnopenableDestinationIsATimeout) {
  TempDir dir;
  Printer p;
  p.SetDestination((dir / "no" / "such" / "dir").string());
  try {
    p.Write("x");
    FAIL() << "no error";
  } catch (const DosError& e) {
    EXPECT_EQ(e.code, 24);
  }
}

TEST(Printer, FullDeviceIsOutOfPaper) {
  if (!fs::exists("/dev/full")) GTEST_SKIP();
  Printer p;
  p.SetDestination("/dev/full");
  try {
    p.Write("x");
    FAIL() << "no error";
  } catch (const DosError& e) {
    EXPECT_EQ(e.code, 27);
  }
}

}  // namespace
}  // namespace gridel::test
