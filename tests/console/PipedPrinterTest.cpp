// A print command that fails is a printer fault, whatever stage it fails at; what the command
// writes never reaches the terminal; memos and printouts through it are not dropped silently.
#include <fcntl.h>
#include <unistd.h>

#include "console/DosError.h"
#include "console/Printer.h"
#include "frame/FrameFiles.h"
#include "frame/FrameFixture.h"
#include "results/ResultCommands.h"
#include "shell/GetKey.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

// The process's standard output and error go to a file while the object lives.
class Silenced {
 public:
  Silenced() {
    std::fflush(stdout);
    std::fflush(stderr);
    out_ = dup(1);
    err_ = dup(2);
    const int fd = open((dir_ / "said").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    dup2(fd, 2);
    close(fd);
  }
  ~Silenced() { Restore(); }
  // What reached the terminal.
  std::string Restore() {
    if (out_ >= 0) {
      std::fflush(stdout);
      std::fflush(stderr);
      dup2(out_, 1);
      dup2(err_, 2);
      close(out_);
      close(err_);
      out_ = err_ = -1;
    }
    return ReadFile(dir_ / "said");
  }

 private:
  TempDir dir_;
  int out_ = -1, err_ = -1;
};

const struct {
  const char* command;
  std::string said;  // the end of what the window shows under the message
} kFailing[] = {
    {"|false", "command exit status 1"},
    {"|/nonexistent/lpr", "/nonexistent/lpr: not found"},
    {"|cat >/dev/full", "No space left on device"},
    {"|cat >/dev/null; exit 3", "command exit status 3"},
    {"|echo 'lp: \x1b[31mprinter gone' >&2; exit 1", "lp: \\e[31mprinter gone"},
};

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

TEST(PipedPrinter, AFailingCommandIsAPrinterFaultWithWhatItSaid) {
  for (const auto& c : kFailing) {
    Printer p;
    p.SetDestination(c.command);
    int code = 0;
    std::string detail;
    Silenced quiet;
    try {
      p.Write("buy ink\r\n");
      p.Close();
    } catch (const DosError& e) {
      code = e.code;
      detail = e.detail;
    }
    const std::string terminal = quiet.Restore();
    EXPECT_EQ(code, ErrorCode::PrinterFault) << c.command;
    EXPECT_TRUE(EndsWith(detail, c.said)) << c.command << ": " << detail;
    EXPECT_EQ(terminal, "") << c.command;
    EXPECT_FALSE(p.IsOpen());
  }
}

TEST(PipedPrinter, AWorkingCommandsChatterStaysOffTheTerminal) {
  TempDir dir;
  Printer p;
  p.SetDestination("|echo request 1 queued; echo note >&2; cat > '" + (dir / "job").string() + "'");
  Silenced quiet;
  p.Write("hello\r\n");
  p.Close();
  EXPECT_EQ(quiet.Restore(), "");
  EXPECT_EQ(ReadFile(dir / "job"), "hello\r\n");
}

TEST(PipedPrinter, MemosStayWhenTheCommandFailsAndTheWindowSaysWhy) {
  World w;
  WriteFile(w.work() / "message.seq", "keep me\r\n");
  w.g.printer.SetDestination("|/nonexistent/lpr");
  w.Keys("<F3>PRINT<Enter><snap>Rk");
  KeyCode k = 0;
  {
    Silenced quiet;
    k = Get(w);
  }
  EXPECT_EQ(k, 'K');
  ASSERT_EQ(w.snaps.size(), 1u);
  EXPECT_EQ(RTrim(w.snaps[0].Text(11, 28, 27)), "Printer Fault");
  // The end of "sh: 1: /nonexistent/lpr: not found", as much as the box holds.
  EXPECT_EQ(RTrim(w.snaps[0].Text(12, 28, 27)), "..onexistent/lpr: not found");
  EXPECT_EQ(ReadFile(w.work() / "message.seq"), "keep me\r\n");
}

TEST(PipedPrinter, EveryPrintoutThroughAFailingCommandShowsTheWindow) {
  const struct {
    const char* what;
    std::string keys;
    std::function<void(World&)> print;
  } printouts[] = {
      {"results", "<snap>R",
       [](World& w) {
         w.g.ResultList.Set(1, "able");
         w.g.ResultCount = 1;
         PrintResults(w.g);
       }},
      {"two-word listing", "<snap>R",
       [](World& w) {
         w.g.WorkList.Set(1, "able");
         w.g.ShortList.Set(1, "arch");
         w.g.ResultCount = -1;
         ShowTwoWordListing(w.g, true);
       }},
      {"frame", "<snap>Rn",
       [](World& w) {
         SetGrid(w.g, std::vector<std::string>(6, std::string(6, ' ')));
         int mode = PrintMode;
         SaveOrPrintFrame(w.g, mode);
       }},
  };
  for (const auto& p : printouts) {
    World w(p.keys);
    w.g.printer.SetDestination("|cat >/dev/null; exit 3");
    {
      Silenced quiet;
      w.Run([&] { p.print(w); });
    }
    ASSERT_GE(w.snaps.size(), 1u) << p.what;
    EXPECT_EQ(RTrim(w.snaps[0].Text(11, 28, 27)), "Printer Fault") << p.what;
    EXPECT_EQ(RTrim(w.snaps[0].Text(12, 28, 27)), "command exit status 3") << p.what;
  }
}

}  // namespace
}  // namespace gridel::test
