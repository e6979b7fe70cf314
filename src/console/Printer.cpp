#include "console/Printer.h"

#include <cerrno>
#include <csignal>

#include "console/DosError.h"

namespace gridel {

Printer::~Printer() {
  try {
    Close();
  } catch (...) {
  }
}

void Printer::Open() {
  if (out_) return;
  if (!dest_.empty() && dest_[0] == '|') {
    // A broken pipe must show as a printer fault, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    out_ = popen(dest_.c_str() + 1, "w");
    pipe_ = true;
  } else {
    out_ = std::fopen(dest_.c_str(), "ab");
    pipe_ = false;
  }
  if (!out_) throw DosError{ErrorCode::PrinterTimeout};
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
  if (pipe_) {
    pclose(out_);
  } else {
    std::fclose(out_);
  }
  out_ = nullptr;
  throw DosError{err == ENOSPC ? ErrorCode::PaperOut : ErrorCode::PrinterFault};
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
  if (!out_) return;
  FILE* f = out_;
  out_ = nullptr;
  int rc = pipe_ ? pclose(f) : std::fclose(f);
  if (rc != 0 && !pipe_) throw DosError{ErrorCode::PrinterFault};
}

}  // namespace gridel
