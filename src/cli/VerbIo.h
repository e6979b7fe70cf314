#pragma once
// Where a verb writes: its results and its one-line messages. A stream is made only when a verb
// first asks for one: the set-up of the C++ streams (their locale) was a tenth of a millisecond
// of every search's start, and a search that goes well writes its results as bytes.
#include <iosfwd>
#include <memory>
#include <string_view>

namespace gridel {

class VerbIo {
 public:
  virtual ~VerbIo() = default;
  virtual std::ostream& Out() = 0;
  virtual std::ostream& Err() = 0;
  // Results as they are, in order with what went to Out.
  virtual void Write(std::string_view bytes) = 0;
  // Everything written so far sent on; false when any of it could not be written.
  virtual bool Flush() = 0;
};

// Over two streams that exist already (tests).
class StreamVerbIo : public VerbIo {
 public:
  StreamVerbIo(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
  std::ostream& Out() override { return out_; }
  std::ostream& Err() override { return err_; }
  void Write(std::string_view bytes) override;
  bool Flush() override;

 private:
  std::ostream& out_;
  std::ostream& err_;
};

// Standard output and standard error, written with write(2) and unbuffered, so that bytes and
// stream output keep their order; the streams are made on first use.
class StandardVerbIo : public VerbIo {
 public:
  StandardVerbIo();
  ~StandardVerbIo() override;
  std::ostream& Out() override;
  std::ostream& Err() override;
  void Write(std::string_view bytes) override;
  bool Flush() override;

 private:
  struct Streams;
  std::unique_ptr<Streams> streams_;
  bool failed_ = false;
};

}  // namespace gridel
