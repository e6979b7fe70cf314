#pragma once
// The option parser every verb shares.
#include <map>
#include <string>
#include <vector>

namespace gridel {

constexpr int kExitFound = 0, kExitNothing = 1, kExitError = 2;

// A wrong command line; the message names the argument.
struct BadArgument {
  std::string message;
};

// The words after the verb: options (flags, or options with a value) and the rest.
struct ParsedOptions {
  std::map<std::string, std::string> options;
  std::vector<std::string> words;
  bool Has(const std::string& name) const { return options.count(name) != 0; }
  const std::string& Value(const std::string& name) const { return options.at(name); }
};

// Parses args (the verb's words, without the verb): "--name value" or "--name=value" for valued
// options, "--" ends the options, "-h" is "--help". An unknown option, a flag given a value or a
// valued option without one throws BadArgument with a hint to gridel VERB --help; so does an
// empty value ("--name=", "--name ''"), but for the options in mayBeEmpty, which take it.
ParsedOptions ParseOptions(const std::vector<std::string>& args,
                           const std::vector<std::string>& flags,
                           const std::vector<std::string>& valued, const std::string& verb,
                           const std::vector<std::string>& mayBeEmpty = {});

// The words after the verb: args without args[0].
std::vector<std::string> VerbWords(const std::vector<std::string>& args);

}  // namespace gridel
