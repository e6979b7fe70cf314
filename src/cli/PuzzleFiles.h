#pragma once
// Files of the export and import verbs: names matched without regard to case, as GRIDEL
// matches them, and outputs that appear whole or not at all.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace gridel {

// The entry of dir whose name equals name in any case (the exact spelling first).
std::optional<std::filesystem::path> FindCaseless(const std::filesystem::path& dir,
                                                  const std::string& name);

// The whole input file, a regular file of at most maxBytes (console/InputFile.h); a refusal
// (formats::FormatError "cannot read P: why") otherwise.
std::string ReadInput(const std::filesystem::path& p, size_t maxBytes);

// Whether the name ends in the extension, in any case (".GRD").
bool HasExtension(const std::filesystem::path& p, const std::string& upperExtension);

struct NewFile {
  std::filesystem::path path;
  std::string bytes;
};

// Writes the files as one set, all or none (console/FileSet.h), renamed in the order given.
// Names match existing files without regard to case, except the inputs'. Without replace an
// existing file is never replaced, even one that appears meanwhile ("P exists"), unless it holds
// the very bytes (a retry); onExists may throw a refusal of its own for that file. A failure
// throws formats::FormatError naming the file at fault.
void WriteAllOrNone(const std::vector<NewFile>& files, bool replace,
                    const std::vector<std::filesystem::path>& inputs = {},
                    const std::function<void(const std::filesystem::path&)>& onExists = {});

// One line "gridel VERB: warning: ..." for each.
void ReportWarnings(const std::string& verb, const std::vector<std::string>& warnings,
                    std::ostream& err);

// Runs a verb of these files: a refusal (formats::FormatError) is one line "gridel VERB: why"
// on err and exit status 2.
int RunReportingRefusals(const std::string& verb, std::ostream& err,
                         const std::function<int()>& run);

}  // namespace gridel
