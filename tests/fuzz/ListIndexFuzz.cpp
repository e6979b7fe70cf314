// The list index reader on any bytes, as they are and with their hashes made right (so that the
// checks behind the hashes are reached too): an index is refused or read, and what it gives lies
// in the list: ranges in file order, inside it, each with its blocks and a seed of a word's
// length; kept words whole words. Reading every part never reads outside the file.
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "FuzzKit.h"
#include "wordlists/ListIndex.h"

using namespace gridel;
using namespace gridel::fuzz;

namespace {

void CheckRanges(const std::vector<ListRange>& ranges, const ListIndex::MadeFor& m) {
  uint64_t before = 0;
  for (const ListRange& r : ranges) {
    // (A list with no line makes the whole list an empty range.)
    if (r.begin < before || r.end < r.begin || r.end > m.stamp.size)
      Broken("a range outside the list or out of order");
    if (r.firstBlock != ListRange::kNoBlock &&
        (r.lastBlock < r.firstBlock || r.seed.size() != static_cast<size_t>(m.n)))
      Broken("a range without its blocks or its seed");
    before = r.end;
  }
}

void ReadAll(const std::string& bytes, int listFd) {
  const auto made = ListIndex::HeaderOf(bytes);
  if (!made) return;
  auto index = ListIndex::FromBytes(bytes, made->n, made->stamp, made->path);
  if (!index) return;
  const std::vector<ListRange> all = index->Ranges({});
  CheckRanges(all, *made);
  for (int pos = 1; pos <= made->n; ++pos)
    for (unsigned code = 'A'; code <= 'Z'; code += 5) {
      CheckRanges(index->Ranges({{{pos, code}}, {{1, 'E'}, {pos, code + 1}}}), *made);
      if (const auto words = index->Words({{{pos, code}}});
          words && words->size() % static_cast<size_t>(made->n) != 0)
        Broken("kept words that are not whole words");
    }
  if (const auto anagrams = index->AnagramRanges(std::string(static_cast<size_t>(made->n), 'E')))
    CheckRanges(*anagrams, *made);
  index->ListMatches(listFd, all);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(AsText(data, size));
  // The list the blocks are checked against: the same bytes, in a file of the process's own.
  static const int listFd = ::memfd_create("list", 0);
  if (listFd < 0) Broken("no memory file");
  if (::ftruncate(listFd, 0) != 0 || ::pwrite(listFd, data, size, 0) != static_cast<ssize_t>(size))
    Broken("memory file not written");
  ReadAll(bytes, listFd);
  ReadAll(ListIndex::Resealed(bytes), listFd);
  return 0;
}
