#pragma once
// The verbs of the shell prompt (gridel find, gridel anagram, ...). Each prints plain lines for
// pipes and scripts and never touches the terminal.
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/VerbIo.h"

namespace gridel {

// Every verb takes the whole command line after the program name (args[0] is the verb itself),
// writes its results to io.Out() (or as bytes with io.Write) and one-line messages to io.Err(),
// and returns the exit status: 0 done or found, 1 nothing found (or no solution), 2 an error. A
// verb may throw BadArgument (cli/Options.h) for a wrong command line; the dispatcher prints it as
// "gridel VERB: message". The searches ask for a stream only when they have a message or help.
using VerbFunction = int (*)(const std::vector<std::string>& args, VerbIo& io);

int RunFind(const std::vector<std::string>& args, VerbIo& io);
int RunAnagram(const std::vector<std::string>& args, VerbIo& io);
int RunCross(const std::vector<std::string>& args, VerbIo& io);
int RunFill(const std::vector<std::string>& args, VerbIo& io);
int RunNew(const std::vector<std::string>& args, VerbIo& io);
int RunExport(const std::vector<std::string>& args, VerbIo& io);
int RunImport(const std::vector<std::string>& args, VerbIo& io);
int RunInfo(const std::vector<std::string>& args, VerbIo& io);

struct Verb {
  const char* name;
  VerbFunction run;
  const char* summary;  // one line for gridel --help
};

// The table of verbs, in the order gridel --help lists them.
const std::vector<Verb>& Verbs();

// Whether the first word of a command line names a verb.
bool IsCommandVerb(const std::string& word);

// A command line whose first word is no verb but looks meant for one: the word is within two
// edits of a verb (or of a gridel-wordlists command) and has three characters or more, or a
// verb's option follows it. Returns "unknown verb 'exprot' (did you mean export?)", or "" when
// the command line is the full-screen program's (whose words holding an S ask for plain
// characters).
std::string MistypedVerb(const std::vector<std::string>& args);

// Runs the verb named by args[0]; a wrong command line or an unwritable output is status 2.
int RunCommandVerb(const std::vector<std::string>& args, VerbIo& io);
// The same, writing to two streams.
int RunCommandVerb(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The verbs and their summaries, for the program's --help.
std::string VerbSummary();

}  // namespace gridel
