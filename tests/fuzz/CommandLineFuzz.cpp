// The command-line parsers on any argument vector (arguments separated by NUL bytes): the
// program's options, and the searches of the shell prompt (find, anagram, cross) run on small
// real lists, or, after three NUL bytes, on the rest of the input as every word list. Messages
// are one line without control bytes; every entry printed is one line of plain text, and
// --count agrees with the lines the same search prints.
#include <sstream>

#include "FuzzKit.h"
#include "cli/Verbs.h"
#include "shell/CommandLine.h"

using namespace gridel;
using namespace gridel::fuzz;

namespace {

std::vector<std::string> Arguments(std::string_view text) {
  std::vector<std::string> args;
  size_t pos = 0;
  while (pos <= text.size() && args.size() < 32) {
    size_t e = text.find('\0', pos);
    if (e == std::string_view::npos) e = text.size();
    args.emplace_back(text.substr(pos, e - pos));
    pos = e + 1;
  }
  return args;
}

void CheckMessage(std::string_view message) {
  if (!message.empty() && message.back() == '\n') message.remove_suffix(1);
  if (message.find('\n') != std::string_view::npos) Broken("a message of several lines");
  for (unsigned char c : message)
    if (c < 32 || c == 127) Broken("control byte in a message");
}

// Lines of plain text (a tab only where --category puts one); their number.
long CheckEntries(const std::string& out) {
  long lines = 0;
  for (unsigned char c : out) {
    if (c == '\n') {
      ++lines;
    } else if ((c < 32 && c != '\t') || c >= 127) {
      Broken("a byte that is not plain text in an entry");
    }
  }
  return lines;
}

bool IsSearch(const std::string& verb) {
  return verb == "find" || verb == "anagram" || verb == "cross";
}

int Run(std::vector<std::string> args, const std::filesystem::path& words, std::string& out,
        std::string& err) {
  // The lists are ours: the search reads no folder the input names.
  for (size_t i = 1; i < args.size(); ++i)
    if (args[i].rfind("--wordlists", 0) == 0) args[i] = "--stored";
  args.push_back("--wordlists");
  args.push_back(words.string());
  std::ostringstream o, e;
  const int status = RunCommandVerb(args, o, e);
  out = o.str();
  err = e.str();
  return status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = AsText(data, size);
  std::filesystem::path words = Scratch() / "words";
  if (const size_t split = text.find(std::string_view("\0\0\0", 3));
      split != std::string_view::npos) {
    words = Scratch() / "cliwords";
    std::filesystem::create_directories(words);
    for (int n = 4; n <= 7; ++n)
      WriteBytes(words / (std::to_string(n) + "LETTER.WLF"), text.substr(split + 3));
    text = text.substr(0, split);
  }
  const std::vector<std::string> args = Arguments(text);
  CheckMessage(ParseCommandLine(args).error);
  if (args.empty() || !IsSearch(args[0])) return 0;
  std::string out, err;
  const int status = Run(args, words, out, err);
  CheckMessage(err);
  if (status == 2) return 0;
  const long lines = CheckEntries(out);
  // Only a search's entries are counted (not a help text, not the cross listing's columns).
  bool counted = false;
  for (const std::string& a : args)
    counted = counted || a == "--count" || a == "--help" || a == "-h";
  if (counted || args[0] == "cross") return 0;
  std::vector<std::string> again = args;
  again.push_back("--count");
  std::string countOut, countErr;
  if (Run(again, words, countOut, countErr) != status) Broken("--count changes the status");
  if (countOut != std::to_string(lines) + "\n") Broken("--count disagrees with the lines");
  return 0;
}
