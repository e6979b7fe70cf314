// The verb table and its dispatcher: a new verb is one row here and a file of its own.
#include "cli/Verbs.h"

#include <algorithm>
#include <ostream>

#include "cli/Options.h"
#include "console/Printable.h"

namespace gridel {

const std::vector<Verb>& Verbs() {
  static const std::vector<Verb> verbs = {
      {"find", RunFind, "every word that fits a pattern such as c..t"},
      {"anagram", RunAnagram, "anagrams, sub-, super-anagrams and other letter searches"},
      {"cross", RunCross, "words for two crossing slots, grouped by the shared letter"},
      {"fill", RunFill, "the open cells of a grid filled with words that cross correctly"},
      {"new", RunNew, "an empty frame file of 6 x 6 to 15 x 15"},
      {"export", RunExport, "a saved puzzle as ipuz, Across Lite .puz, PDF or SVG"},
      {"import", RunImport, "an ipuz or Across Lite puzzle as GRIDEL frame and puzzle files"},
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
