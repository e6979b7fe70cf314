// The command-line argument parser on any argument vector (arguments separated by NUL bytes):
// options are read or refused with a one-line message without control bytes.
#include "FuzzKit.h"
#include "shell/CommandLine.h"

using namespace gridel;
using namespace gridel::fuzz;

namespace {

std::vector<std::string> Arguments(std::string_view text) {
  std::vector<std::string> args;
  size_t pos = 0;
  while (pos <= text.size() && args.size() < 64) {
    size_t e = text.find('\0', pos);
    if (e == std::string_view::npos) e = text.size();
    args.emplace_back(text.substr(pos, e - pos));
    pos = e + 1;
  }
  return args;
}

void CheckMessage(std::string_view message) {
  if (message.find('\n') != std::string_view::npos) Broken("a message of several lines");
  for (unsigned char c : message)
    if (c < 32 || c == 127) Broken("control byte in a message");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> args = Arguments(AsText(data, size));
  const Options opts = ParseCommandLine(args);
  CheckMessage(opts.error);
  return 0;
}
