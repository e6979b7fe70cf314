#pragma once
// Where the engines find a word list and whom they tell how it goes, all given by the caller:
// the file layer with its places (drives, the vocabulary folder, the built-in lists), the drive a
// name is read under, the lengths the session reads, a progress callback and an error policy.
// The engines know no program state: the full-screen programs pass the error window and the
// status line (shell/ScreenLists.h), the verbs a policy that ends the search with a message.
#include <string>
#include <string_view>

#include "console/DosError.h"
#include "console/Files.h"

namespace gridel {

// The lengths of the lists the full-screen programs read; the command line reads those built in.
inline constexpr int kScreenListMin = 4;
inline constexpr int kScreenListMax = 7;

// The channel the engines read a list on.
inline constexpr int kListChannel = 1;

enum class ListRecovery { Retry, Skip };

// What a failed operation on a list does.
class ListErrors {
 public:
  virtual ~ListErrors() = default;
  // e failed on the list named name (drive and file name): Retry runs the operation again, its
  // name worked out afresh; Skip goes on without it. Or throws, which ends the search.
  virtual ListRecovery Failed(const DosError& e, std::string_view name) = 0;
};

// What a search says while it reads; each call may do nothing.
class ListProgress {
 public:
  virtual ~ListProgress() = default;
  virtual void Opening(std::string_view /*fileName*/) {}  // "5LETTER.WLF", before its open
  virtual void Opened(std::string_view /*name*/) {}       // open now: drive and file name
  virtual void Mark(int /*step*/) {}                      // a complete line read: steps 1, 2, ...
  virtual void Working() {}                               // a batch of lines read
};

struct ListSource {
  Files& files;
  const std::string& drive;  // names are resolved under it; read afresh on every retry
  ListErrors& errors;
  ListProgress& progress;
  std::string_view extension = ".WLF";
  int minLength = kScreenListMin;
  int maxLength = kScreenListMax;
  // The command line's reading: a large list through its index, a small one mapped.
  bool narrow = false;
  // A pattern of full stops alone takes every word of its length (else it finds nothing).
  bool fullStopsTakeAll = false;
  // The opt-in classes taken in besides the list (wordlists/WordClasses.h); none by default.
  unsigned classes = 0;

  std::string FileName(int n) const {
    return std::to_string(n) + "LETTER" + std::string(extension);
  }
  std::string Name(int n) const { return drive + FileName(n); }
};

// Runs op under the source's error policy for the list of n-letter words: Retry runs it again,
// Skip goes on after it (false).
template <class Op>
bool RunUnder(const ListSource& src, int n, Op&& op) {
  for (;;) {
    try {
      op();
      return true;
    } catch (const DosError& e) {
      if (src.errors.Failed(e, src.Name(n)) == ListRecovery::Skip) return false;
    }
  }
}

// Opens the list of n-letter words (n from minLength to maxLength) on kListChannel through the
// file layer's buffer, telling progress before and after. Whether it is open; other lengths do
// nothing (false).
bool OpenList(const ListSource& src, int n);

}  // namespace gridel
