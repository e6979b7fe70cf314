#pragma once
// Searches run from the shell prompt: gridel find, gridel anagram, gridel cross. They print
// plain lines for pipes and never touch the terminal.
#include <iosfwd>
#include <string>
#include <vector>

namespace gridel {

// Whether the first word of a command line names one of the searches.
bool IsSearchCommand(const std::string& word);

// Runs the search named by args[0] with the words after it: results go to out, a one-line
// message to err. The exit status: 0 something was found, 1 nothing was, 2 an error.
int RunSearchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace gridel
