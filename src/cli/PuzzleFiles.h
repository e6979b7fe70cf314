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

// The whole file; nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& p);

// Whether the name ends in the extension, in any case (".GRD").
bool HasExtension(const std::filesystem::path& p, const std::string& upperExtension);

struct NewFile {
  std::filesystem::path path;
  std::string bytes;
};

// Writes the files side by side with their final names, all or none: each is written in full
// under a temporary name first. Without replace an existing file is never replaced, even one
// that appears meanwhile. A failure throws formats::FormatError naming the file at fault.
void WriteAllOrNone(const std::vector<NewFile>& files, bool replace);

// One line "gridel VERB: warning: ..." for each.
void ReportWarnings(const std::string& verb, const std::vector<std::string>& warnings,
                    std::ostream& err);

// Runs a verb of these files: a refusal (formats::FormatError) is one line "gridel VERB: why"
// on err and exit status 2.
int RunReportingRefusals(const std::string& verb, std::ostream& err,
                         const std::function<int()>& run);

}  // namespace gridel
