#pragma once
// Writing a set of files all or nothing, the one way GRIDEL replaces or creates a file.
//
// Every file of the set is first written in full to a temporary beside its target, named
//   .gridel-PID-TOKEN-NAME   (PID the writer's process id, TOKEN 8 letters or digits, NAME the
//                             target's own name)
// and synced. A set of two or more files then gets a list of its targets, .gridel-PID-TOKEN,
// synced too: from then on the set is committed. The temporaries are renamed onto their targets
// in the order given (give the file whose presence announces the set last: .PUZ before .GRD, so
// that a reader never sees a frame without its puzzle), and the list is removed.
//
// Each write takes an advisory lock (flock) on the folders it writes in, so writers of names that
// match without regard to case are serialised. Under the lock it first tidies the folder: a
// temporary or list whose writer is no longer running is stale; a committed list of such a
// writer is finished (the targets it had not yet renamed are renamed, as long as nothing else
// changed them since), and every other stale temporary is removed. A temporary whose writer is
// alive is never touched.
#include <sys/types.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gridel {

// A file of a set: where it goes and what it holds.
struct SetFile {
  std::filesystem::path path;  // its folder must exist
  std::string bytes;
};

struct SetOptions {
  // An existing target is replaced; otherwise the set is refused (EEXIST) unless every existing
  // target already holds exactly the bytes it would get (a retry of a set that was completed).
  bool replace = false;
  // A target that is a symbolic link: true writes the file the link names (the link stays),
  // false replaces the link itself with the new file.
  bool followLinks = false;
  // Names match existing files without regard to case: an existing file of the target's name in
  // another spelling is the target and keeps its spelling. Files listed here (an input being
  // read, say) are never taken for a target that way.
  std::vector<std::filesystem::path> notTargets;
};

// A set that could not be written: the operating system's errno and the file at fault. Nothing
// of the set is in place then (the old files stay as they were).
class FileSetError : public std::runtime_error {
 public:
  FileSetError(int err, std::filesystem::path path);
  int err;
  std::filesystem::path path;
};

// Writes the set. Throws FileSetError.
void WriteFileSet(const std::vector<SetFile>& files, const SetOptions& options);

// The target a name stands for in dir: an existing entry of that name in any case (the exact
// spelling first), else dir / name.
std::filesystem::path CaselessTarget(const std::filesystem::path& dir, const std::string& name);

// The temporaries of a writer that replaces one file at a time (a channel open for writing): a
// fresh temporary for target with the pattern above, opened for writing (its descriptor), the
// folder tidied first; and its rename onto the target under the folder's lock, re-matching the
// name in case another writer made it meanwhile in another spelling. Both throw FileSetError.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary);
void PlaceTemporary(const std::filesystem::path& temporary, const std::filesystem::path& target);

// Finishes, under the folder's lock, the committed sets that writers which are gone left in dir
// (and removes their other temporaries), so that a reader that comes next reads every file of a
// set from the same write. A folder that cannot be locked or listed is left as it is.
void FinishInterruptedSets(const std::filesystem::path& dir);

// Whether a folder entry's name has the temporaries' pattern.
bool IsGridelTemporary(std::string_view name);

}  // namespace gridel
