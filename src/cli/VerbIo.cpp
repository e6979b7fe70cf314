#include "cli/VerbIo.h"

#include <unistd.h>

#include <optional>
#include <ostream>
#include <streambuf>

#include "console/Descriptors.h"

namespace gridel {

namespace {

// A stream buffer with no buffer: every write goes to the file descriptor at once.
class FdBuffer : public std::streambuf {
 public:
  explicit FdBuffer(int fd) : fd_(fd) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return WriteAll(fd_, std::string_view(&byte, 1)) ? c : traits_type::eof();
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    return WriteAll(fd_, std::string_view(s, static_cast<size_t>(n))) ? n : 0;
  }

 private:
  int fd_;
};

}  // namespace

void StreamVerbIo::Write(std::string_view bytes) {
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool StreamVerbIo::Flush() {
  out_.flush();
  return static_cast<bool>(out_);
}

struct StandardVerbIo::Streams {
  FdBuffer outBuffer{STDOUT_FILENO}, errBuffer{STDERR_FILENO};
  std::optional<std::ostream> out, err;
};

StandardVerbIo::StandardVerbIo() = default;

StandardVerbIo::~StandardVerbIo() = default;

std::ostream& StandardVerbIo::Out() {
  if (!streams_) streams_ = std::make_unique<Streams>();
  if (!streams_->out) streams_->out.emplace(&streams_->outBuffer);
  return *streams_->out;
}

std::ostream& StandardVerbIo::Err() {
  if (!streams_) streams_ = std::make_unique<Streams>();
  if (!streams_->err) streams_->err.emplace(&streams_->errBuffer);
  return *streams_->err;
}

void StandardVerbIo::Write(std::string_view bytes) {
  if (!WriteAll(STDOUT_FILENO, bytes)) failed_ = true;
}

bool StandardVerbIo::Flush() {
  return !failed_ && !(streams_ && streams_->out && !*streams_->out);
}

}  // namespace gridel
