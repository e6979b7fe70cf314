// The verb table and its dispatcher: a new verb is one row here and a file of its own.
#include "cli/Verbs.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <sstream>

#include "cli/Options.h"
#include "console/Printable.h"
#include "shell/CommandLine.h"

namespace gridel {

const std::vector<Verb>& Verbs() {
  static const std::vector<Verb> verbs = {
      {"find", RunFind, "every word that fits a pattern such as c..t"},
      {"anagram", RunAnagram, "anagrams, sub-, super-anagrams and other letter searches"},
      {"cross", RunCross, "words for two crossing slots, grouped by the shared letter"},
      {"fill", RunFill, "the open cells of a grid filled with words that cross correctly"},
      {"new", RunNew, "an empty frame file of 6 x 6 to 21 x 21"},
      {"export", RunExport, "a saved puzzle as ipuz, Across Lite .puz, PDF or SVG"},
      {"import", RunImport, "an ipuz or Across Lite puzzle as GRIDEL frame and puzzle files"},
      {"info", RunInfo, "the credits of a saved puzzle, printed or set"},
  };
  return verbs;
}

namespace {

const Verb* FindVerb(const std::string& word) {
  const auto& verbs = Verbs();
  const auto it =
      std::find_if(verbs.begin(), verbs.end(), [&](const Verb& v) { return word == v.name; });
  return it == verbs.end() ? nullptr : &*it;
}

}  // namespace

bool IsCommandVerb(const std::string& word) {
  return FindVerb(word) != nullptr;
}

namespace {

// The commands of gridel-wordlists, which people type after gridel too.
const char* const kToolCommands[] = {"build", "expand", "stats"};

// Edits (a letter put in, taken out, changed, or two neighbours swapped) from a to b, in any
// case.
size_t Edits(const std::string& a, const std::string& b) {
  auto low = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i)
    for (size_t j = 1; j <= b.size(); ++j) {
      const bool same = low(a[i - 1]) == low(b[j - 1]);
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (same ? 0 : 1)});
      if (i > 1 && j > 1 && low(a[i - 1]) == low(b[j - 2]) && low(a[i - 2]) == low(b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

// The options a verb's help names (--to, -o, ...), the help text being where they are listed.
std::vector<std::string> VerbOptions(const Verb& v) {
  std::ostringstream out, err;
  RunCommandVerb({v.name, "--help"}, out, err);
  const std::string text = out.str();
  std::vector<std::string> options;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool starts =
        text[i] == '-' && (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) ||
                                       text[i - 1] == '-' || text[i - 1] == '_'));
    if (!starts) continue;
    size_t j = i + 1;
    if (j < text.size() && text[j] == '-') ++j;
    if (j >= text.size() || !std::isalpha(static_cast<unsigned char>(text[j]))) continue;
    while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '-'))
      ++j;
    options.push_back(text.substr(i, j - i));
    i = j;
  }
  return options;
}

// An option the full-screen program takes itself (--dir, --wordlists, -h, ...); its other
// words starting with one "-" are no options.
bool IsProgramOption(const std::string& option) {
  return option == "-h" ||
         (option.rfind("--", 0) == 0 && ParseCommandLine({option, "x"}).error.empty());
}

}  // namespace

std::string MistypedVerb(const std::vector<std::string>& args) {
  if (args.empty() || args[0].empty() || args[0][0] == '-' || IsCommandVerb(args[0])) return "";
  const std::string& word = args[0];
  std::string nearest;
  size_t best = 3;  // within two edits
  auto consider = [&](const std::string& name, const std::string& suggestion) {
    if (const size_t e = Edits(word, name); e < best) {
      best = e;
      nearest = suggestion;
    }
  };
  // One or two characters are the plain-characters switch's (S, /s), not a verb's.
  if (word.size() >= 3) {
    for (const Verb& v : Verbs()) consider(v.name, v.name);
    for (const char* c : kToolCommands) consider(c, std::string("gridel-wordlists ") + c);
  }
  if (nearest.empty()) {
    // Options of a verb after the word: the verb that takes them, the nearest if several do.
    std::string option;
    for (size_t i = 1; i < args.size() && option.empty(); ++i) {
      const std::string a = args[i].substr(0, args[i].find('='));
      if (a.size() > 1 && a[0] == '-' && !IsProgramOption(a)) option = a;
    }
    if (option.empty()) return "";
    best = std::string::npos;
    for (const Verb& v : Verbs()) {
      const auto options = VerbOptions(v);
      if (std::find(options.begin(), options.end(), option) == options.end()) continue;
      if (const size_t e = Edits(word, v.name); e < best) {
        best = e;
        nearest = v.name;
      }
    }
    if (nearest.empty()) return "";
  }
  return "unknown verb '" + Printable(word) + "' (did you mean " + nearest + "?)";
}

int RunCommandVerb(const std::vector<std::string>& args, VerbIo& io) {
  const std::string name = args.empty() ? "" : args[0];
  const Verb* verb = FindVerb(name);
  if (!verb) {
    io.Err() << "gridel: no verb named " << Printable(name) << "\n";
    return kExitError;
  }
  int status = kExitError;
  try {
    status = verb->run(args, io);
  } catch (const BadArgument& e) {
    io.Err() << "gridel " << name << ": " << Printable(e.message) << "\n";
    return kExitError;
  }
  if (!io.Flush()) {
    io.Err() << "gridel " << name << ": cannot write the results\n";
    return kExitError;
  }
  return status;
}

int RunCommandVerb(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  StreamVerbIo io(out, err);
  return RunCommandVerb(args, io);
}

std::string VerbSummary() {
  std::string text = "Verbs (gridel VERB --help for each):\n";
  for (const Verb& v : Verbs()) {
    std::string name = v.name;
    name.resize(std::max<size_t>(name.size() + 1, 10), ' ');
    text += "  " + name + v.summary + "\n";
  }
  return text;
}

}  // namespace gridel
