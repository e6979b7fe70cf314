#include "console/Printer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "console/Descriptors.h"
#include "console/DosError.h"
#include "console/Printable.h"

namespace gridel {

namespace {

// The last line with something on it, at most a few hundred bytes of it.
std::string LastLine(FILE* f) {
  std::string text;
  if (!f || std::fseek(f, 0, SEEK_END) != 0) return text;
  const long size = std::ftell(f);
  const long from = size > 4096 ? size - 4096 : 0;
  std::fseek(f, from, SEEK_SET);
  text.resize(static_cast<size_t>(size - from));
  text.resize(std::fread(text.data(), 1, text.size(), f));
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.pop_back();
  const size_t start = text.find_last_of('\n');
  if (start != std::string::npos) text.erase(0, start + 1);
  if (text.size() > 200) text.erase(0, text.size() - 200);
  return Printable(text);
}

}  // namespace

Printer::~Printer() {
  try {
    Close();
  } catch (...) {
  }
}

void Printer::Open() {
  if (out_) return;
  if (!dest_.empty() && dest_[0] == '|') {
    OpenPipe();
  } else {
    out_ = std::fopen(dest_.c_str(), "ab");
    pipe_ = false;
  }
  if (!out_) throw DosError{ErrorCode::PrinterTimeout};
}

// The command runs under the shell with the job on its input; its output and errors go to an
// unnamed scratch file, so they never write over the screen.
void Printer::OpenPipe() {
  pipe_ = true;
  // A command that stops reading must show as a printer fault, not end the program.
  std::signal(SIGPIPE, SIG_IGN);
  int fds[2];
  said_ = std::tmpfile();
  if (!said_ || ::pipe2(fds, O_CLOEXEC) != 0) {
    if (said_) std::fclose(said_);
    said_ = nullptr;
    return;
  }
  ::fcntl(fileno(said_), F_SETFD, FD_CLOEXEC);
  // The command gets the usual SIGPIPE, not the one ignored here.
  std::string command = dest_.substr(1);
  char sh[] = "sh", dashC[] = "-c";
  char* argv[] = {sh, dashC, command.data(), nullptr};
  const int rc = SpawnOn(pid_, "/bin/sh", argv, {fds[0], fileno(said_), fileno(said_)});
  ::close(fds[0]);
  if (rc != 0) {
    pid_ = -1;
    ::close(fds[1]);
    std::fclose(said_);
    said_ = nullptr;
    return;
  }
  out_ = ::fdopen(fds[1], "w");
  if (!out_) {
    ::close(fds[1]);
    bool failed = false;
    Finish(failed);
  }
}

std::string Printer::Finish(bool& failed) {
  failed = false;
  if (out_) {
    FILE* f = out_;
    out_ = nullptr;
    failed = std::fclose(f) != 0;
  }
  if (!pipe_) return {};
  int status = 0;
  if (pid_ > 0) {
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed = true;
  }
  std::string said;
  if (failed) {
    said = LastLine(said_);
    if (said.empty()) {
      said = WIFSIGNALED(status) ? "command ended by signal " + std::to_string(WTERMSIG(status))
                                 : "command exit status " + std::to_string(WEXITSTATUS(status));
    }
  }
  if (said_) std::fclose(said_);
  said_ = nullptr;
  return said;
}

void Printer::Write(std::string_view bytes) {
  Open();
  if (bytes.empty()) return;
  errno = 0;
  size_t n = std::fwrite(bytes.data(), 1, bytes.size(), out_);
  if (n == bytes.size() && std::fflush(out_) == 0) return;
  int err = errno;
  std::clearerr(out_);
  // A failed stream is dropped, so that a retry opens the destination afresh.
  bool failed = false;
  std::string said = Finish(failed);
  throw DosError{err == ENOSPC ? ErrorCode::PaperOut : ErrorCode::PrinterFault, said};
}

void Printer::Print(std::string_view text) {
  Write(text);
  col_ += static_cast<int>(text.size());
  while (col_ > 80) col_ -= 80;
}

void Printer::NextZone() {
  int next = col_ == 1 ? 1 : ((col_ - 2) / 14 + 1) * 14 + 1;
  if (next + 13 > 70) {
    EndLine();
  } else {
    Write(std::string(next - col_, ' '));
    col_ = next;
  }
}

void Printer::Tab(int col) {
  if (col_ > col) EndLine();
  if (col > col_) Write(std::string(col - col_, ' '));
  col_ = col;
}

void Printer::EndLine() {
  Write("\r\n");
  col_ = 1;
}

void Printer::Close() {
  col_ = 1;
  if (!out_ && pid_ < 0) return;
  bool failed = false;
  std::string said = Finish(failed);
  if (failed) throw DosError{ErrorCode::PrinterFault, said};
}

}  // namespace gridel
