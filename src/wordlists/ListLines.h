#pragma once
// The lines of the word list open on kListChannel, a batch at a time, for the scan engines.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "console/Files.h"
#include "wordlists/ListIndex.h"
#include "wordlists/ListSource.h"

namespace gridel {

class ListLines {
 public:
  // n is the word length of the list; src says where it is and what a failed read does.
  ListLines(const ListSource& src, int n);
  ~ListLines();
  ListLines(const ListLines&) = delete;
  ListLines& operator=(const ListLines&) = delete;

  // For a search from the command line: a list on disk is read through a mapped window and,
  // when large, only the parts that can hold words meeting the clauses are read. The index
  // comes from the cache folder; when it is missing, stale or damaged, or the bytes of a block
  // to be read differ from those it was made from, the whole list is read and the index is
  // made by Finish. For a rare letter the words the index keeps are read in place of the list.
  // With anagramOf, the words of exactly those letters (in any order) are the ones wanted:
  // only the blocks with a word of the same letters' hash are read.
  void Narrow(const LetterClauses& clauses, std::string_view anagramOf = {});

  // The next lines, each as a line read gives it; empty at the end of the list, or when the
  // error policy skipped a read that failed. A failed read goes to the policy as any other
  // operation on the list does. Valid until the next call.
  std::span<std::string_view> Next();
  // After the last line, with the list still open: the index the search lacked (or could not
  // trust) is made, so that the answer never waits for it.
  void Finish();
  // The bytes the lines of the last batch lie in (but for a line put in from elsewhere): they
  // may be read past a line's end.
  std::string_view Held() const { return fromKept_ ? kept_ : src_.files.Held(kListChannel); }

  // Lists smaller than this are read whole: a tenth of a millisecond or less. (A bundled list
  // of 7 letters is 200 KB: its index saves most of a read of it for a rare letter.)
  static uint64_t& IndexThreshold();
  // Whether that index is made in a process of its own that nobody waits for (the program) or
  // in this one before Finish returns (tests, which look at it).
  static bool& BuildInBackground();

 private:
  std::span<std::string_view> Read();
  bool NextRange();
  void StartRange();
  std::span<std::string_view> NextKept();
  bool UseIndex(const LetterClauses& clauses, std::string_view anagramOf,
                const std::filesystem::path& path, const struct stat& st);
  void BuildAfterAnswer();

  static constexpr size_t kKeptBatch = 1024;

  const ListSource& src_;
  int n_;
  bool done_ = false;
  bool buildAfter_ = false;  // the whole list read for want of a sound index: make one after
  std::unique_ptr<ListIndex> index_;
  std::vector<ListRange> ranges_;
  size_t range_ = 0;
  bool rangeStart_ = false;
  // The words the index keeps for a rare letter of the search, read in place of the list.
  bool fromKept_ = false;
  std::string_view kept_;
  size_t keptAt_ = 0;
  std::vector<std::string_view> keptLines_;
};

// Builds the index of the list open on kListChannel (read from its start) and writes it to the
// cache folder; the channel is left at the end. nullptr when it cannot be written, or the list
// changed less than ListIndex::SettleSeconds() ago.
std::unique_ptr<ListIndex> BuildListIndex(Files& files, int n);

}  // namespace gridel
