/*
 * Splits a verb's command line into options and plain words. VerbWords drops the verb itself, then
 * ParseOptions goes through the rest once from left to right, knowing only the option names the
 * verb passes in. It throws at the first fault, so a caller never works with a half-read line.
 */
#include "cli/Options.h"

#include <algorithm>

namespace gridel {

ParsedOptions ParseOptions(const std::vector<std::string>& args,
                           const std::vector<std::string>& flags,
                           const std::vector<std::string>& valued, const std::string& verb,
                           const std::vector<std::string>& mayBeEmpty) {
  auto among = [](const std::vector<std::string>& names, const std::string& n) {
    return std::find(names.begin(), names.end(), n) != names.end();
  };
  const std::string hint = " (gridel " + verb + " --help)";
  ParsedOptions p;
  bool optionsEnd = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i];
    // A lone "-" is too short to be an option and counts as a word.
    if (optionsEnd || a.size() < 2 || a[0] != '-') {
      p.words.push_back(a);
      continue;
    }
    if (a == "--") {
      optionsEnd = true;
      continue;
    }
    if (a == "-h") a = "--help";
    std::string value;
    bool hasValue = false;
    // Only the first "=" divides: --notes=a=b gives the value a=b.
    if (const size_t eq = a.find('='); eq != std::string::npos) {
      value = a.substr(eq + 1);
      a.resize(eq);
      hasValue = true;
    }
    // Help is accepted even when the verb does not list it.
    if (a == "--help" || among(flags, a)) {
      if (hasValue) throw BadArgument{a + " takes no value" + hint};
      // Naming the key creates it with an empty value, which is all that Has looks for.
      p.options[a];
    } else if (among(valued, a)) {
      if (!hasValue) {
        // The next option is not a value (one that begins with "-" can follow "=").
        if (i + 1 >= args.size() || (args[i + 1].size() > 1 && args[i + 1][0] == '-'))
          throw BadArgument{a + " needs a value" + hint};
        value = args[++i];
      }
      if (value.empty() && !among(mayBeEmpty, a)) throw BadArgument{a + " needs a value" + hint};
      // An option given twice keeps its last value.
      p.options[a] = value;
    } else {
      throw BadArgument{"unknown option " + args[i] + hint};
    }
  }
  return p;
}

std::vector<std::string> VerbWords(const std::vector<std::string>& args) {
  // The test for empty args matters: begin() + 1 would lie beyond the end.
  return {args.empty() ? args.end() : args.begin() + 1, args.end()};
}

}  // namespace gridel
