#pragma once
// Where in a large word list the words that can fit a pattern lie, so that a search reads only
// those parts. The list is cut into blocks of 64 lines (from its first complete line on); for
// every block the index holds its offset in the file, the whole word of its first line (a block
// can be read on its own: that word stands in for its first line) and, per position and folded
// letter, one bit saying whether any word of the block has that letter there. A pattern's
// fixed letters then rule blocks out: a fixed first letter keeps only that letter's section of
// a sorted list, a rare letter elsewhere skips most of the file, and lines added at the end
// are blocks like any other. A letter rare at a position (in fewer than one word in 256) has its
// words kept whole in the index as well, in file order: a pattern with that letter reads them
// and not the list, whose blocks with such a word lie all over it. Every word has a 16-bit hash
// of its letters there too, in file order, so that the anagrams of given letters read only the
// few blocks with a word of the same hash. The index is a separate file
// in the cache folder, stamped with the list's size, times (the change time too, which no
// program can set back, so an edit hidden with touch -r still shows) and inode; a list that
// changed is indexed again. It also holds a 64-bit hash (XXH3) of the list's bytes and of each
// block's, made in the pass that reads the list: a search checks the bytes of the blocks it is
// to read against them before it reads any, and reads the whole list when one differs. The
// index checks itself as well: its header has a hash of its own, and every 4 KiB page of the
// rest a hash in a table at its end, checked as the page is first read; a damaged index is
// refused (and made again), never believed.
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridel {

struct ListStamp {
  uint64_t size = 0;
  int64_t mtimeNs = 0;
  uint64_t inode = 0;
  int64_t ctimeNs = 0;  // the status change time, set by the system on every write
  static ListStamp Of(const struct stat& st);
  bool operator==(const ListStamp&) const = default;
};

// A letter a word must have: position 1 to n, code the folded letter (65 to 95).
struct FixedLetter {
  int pos;
  unsigned code;
};

// Letters a word must have: every clause names (position, letter) pairs of which the word has
// at least one.
using LetterClauses = std::vector<std::vector<FixedLetter>>;

// Bytes [begin, end) of the list; seed is the whole word of the line at begin (none for a
// range from the start of the list). The blocks firstBlock to lastBlock lie in it, one after
// the other (none for the whole list).
struct ListRange {
  static constexpr uint64_t kNoBlock = UINT64_MAX;
  uint64_t begin;
  uint64_t end;
  std::string_view seed;
  uint64_t firstBlock = kNoBlock;
  uint64_t lastBlock = 0;
};

// Takes the bytes of an index file part after part; false stops the writing.
using IndexSink = std::function<bool(std::string_view)>;

class ListIndex {
 public:
  static constexpr int kBlockLines = 64;
  static constexpr int kSlots = 32;  // folded codes 64 to 95

  // Takes the lines of a list of n-letter words in file order, as the scan engine reads them
  // (without CR LF, the empty line that ends the list not included).
  class Builder {
   public:
    explicit Builder(int n);
    ~Builder();
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    // Room for the tables of a list of this many bytes at most, taken at once: grown line by
    // line they would hold up to twice their size (room not written to costs no memory).
    void Reserve(uint64_t listBytes);
    void Add(std::string_view line, uint64_t offset);
    // The list's bytes from its first on, in pieces, each after the lines it holds were added
    // (the bytes of a block end where Add saw the next one start): they are hashed, the whole
    // list and each block. All of them, up to the end the header names, before WriteBlocks.
    void AddBytes(std::string_view bytes);
    // After the last Add: the same lines once more, from the first, for the words of the rare
    // letters. Without this second pass no letter's words are kept.
    void AddAgain(std::string_view line);
    // The index of a list that ends at byte end (its empty line, or the end of the file), in
    // one piece; empty for a list too large to index.
    std::string Finish(const ListStamp& stamp, const std::string& path, uint64_t end);
    // The same in parts, so that the first pass's tables are written and let go before the
    // second pass: WriteBlocks after the last Add and AddBytes (the header's room, the path,
    // the blocks' offsets, first words, rows and hashes), then ReleaseBlocks; WriteKept after
    // the last AddAgain; WriteSeal (the hashes of the pages written); then the header over its
    // room (empty: a list too large to index, or bytes that did not fit the lines).
    bool WriteBlocks(const std::string& path, const IndexSink& put);
    void ReleaseBlocks();
    // The hashes of the second pass's words so far, put and let go: called now and then
    // during that pass, they are never all held. WriteKept puts the last of them first.
    bool WriteHashes(const IndexSink& put);
    bool WriteKept(const IndexSink& put);
    bool WriteSeal(const IndexSink& put);
    std::string Header(const ListStamp& stamp, const std::string& path, uint64_t end) const;

   private:
    // Lays a line over the word as the scan engine does: the first position it changed, or -1
    // for a line that belongs to no word.
    int Overlay(std::string_view line, bool& started);
    bool Rare(size_t pair) const;
    bool Kept() const;
    // Puts bytes of the file after the header's room, hashed page by page on the way.
    bool Emit(const IndexSink& put, const void* p, size_t size);
    bool EmitPad(const IndexSink& put, size_t size);

    int n_;
    bool started_ = false, startedAgain_ = false;
    uint64_t lines_ = 0, linesAgain_ = 0, blocks_ = 0;
    std::string word_;
    std::vector<uint64_t> offsets_;
    std::string words_;
    std::vector<std::vector<uint64_t>> rows_;  // [pos * kSlots + slot][block / 64]
    std::vector<uint64_t> counts_;             // words with each [pos * kSlots + slot]
    std::vector<std::string> rare_;            // their words, for the rare ones
    std::vector<uint16_t> hashes_;             // of the words' letters, not yet put
    std::vector<uint64_t> blockHashes_;        // of each block's bytes, as they end
    uint64_t bytesHashed_ = 0;                 // of the list, by AddBytes
    uint64_t blocksHashed_ = 0;                // blocks whose hash WriteBlocks put
    bool bytesFit_ = true;                     // the bytes came after the lines they hold
    struct Hashing;                            // the hash states, and the pages' hashes
    std::unique_ptr<Hashing> hashing_;
  };

  // An index in its file form (as Finish made it; empty for a list too large to index);
  // nullptr when it is not one, or not for this list.
  static std::unique_ptr<ListIndex> FromBytes(std::string bytes, int n, const ListStamp& stamp,
                                              const std::string& path);
  // The index file in the cache folder for a list, open; nullptr when there is none or it is
  // stale. Its parts are read as a search needs them, not mapped: the page cache may hold the
  // file in large pieces, and a mapping would count a whole piece as resident for one byte.
  static std::unique_ptr<ListIndex> Open(const std::filesystem::path& file, int n,
                                         const ListStamp& stamp, const std::string& path);
  ~ListIndex();
  ListIndex(const ListIndex&) = delete;
  ListIndex& operator=(const ListIndex&) = delete;

  // The parts of the list holding every word that meets the clauses, in file order. Words
  // inside a part may still fail them (parts close together are joined). A damaged index gives
  // the whole list. The seeds are valid until the next call.
  std::vector<ListRange> Ranges(const LetterClauses& clauses);
  // The parts of the list holding every word made of exactly these letters (folded, in any
  // order; as many as the words have), from the hashes of the words' letters, one for each
  // word of the list; nullopt when the index has none (made in one pass) or cannot be read.
  std::optional<std::vector<ListRange>> AnagramRanges(std::string_view letters);
  // Every word (n bytes each, whole, in file order) with the letter of one of the clauses of a
  // single letter: the letter with the fewest words, of those whose words the index keeps;
  // nullopt when it keeps none of them (or the index is damaged). Valid until the next call.
  std::optional<std::string_view> Words(const LetterClauses& clauses);
  uint64_t Blocks() const { return blocks_; }
  // Whether the bytes of every block of the ranges, read from the list open at fd, are those
  // the index was made from. Before a search reads a block it trusts the index's bits for.
  bool ListMatches(int fd, const std::vector<ListRange>& ranges);
  // Whether a part of the index read so far failed its check (or could not be read): what it
  // gave is not to be used, and the index is to be made again.
  bool Damaged() const { return damaged_; }
  // A list changed less than this many seconds before it is read is not indexed yet: an edit
  // within the same tick of the clock could leave its change time as it was.
  static int& SettleSeconds();
  // Bytes of an index file with its hashes made right for what they hold (for tests and the
  // fuzz target, which reach past the checks so); bytes that are no index come back as given.
  static std::string Resealed(std::string bytes);
  // What the header of index bytes says they were made for (word length, list stamp, path);
  // nullopt when they have no such header.
  struct MadeFor {
    int n;
    ListStamp stamp;
    std::string path;
  };
  static std::optional<MadeFor> HeaderOf(std::string_view bytes);
  // Rows of this many bytes in all or fewer are read at once: an anagram search takes dozens
  // of them.
  static size_t& RowsReadWhole();

 private:
  ListIndex() = default;
  bool Attach(uint64_t size, int n, const ListStamp& stamp, const std::string& path);
  bool ReadPageTable(uint64_t at, uint64_t pages, uint64_t hash);
  // size bytes of the file from at, unchecked.
  bool ReadRaw(uint64_t at, void* to, size_t size) const;
  // The ranges of the blocks whose bits are set.
  std::vector<ListRange> RangesOf(const std::vector<uint64_t>& keep);
  // size bytes of the file from at, each page they lie in checked against its hash when first
  // read; false (and Damaged()) when one fails or the file has fewer.
  bool ReadAt(uint64_t at, void* to, size_t size);

  std::string owned_;  // the file's bytes, or
  int fd_ = -1;        // the file open
  int n_ = 0;
  uint64_t end_ = 0;
  uint64_t blocks_ = 0;
  uint64_t keptCount_ = 0;
  uint64_t hashed_ = 0;
  // Where the parts start in the file.
  uint64_t offsetsAt_ = 0, wordsAt_ = 0, rowsAt_ = 0, blockHashesAt_ = 0, hashesAt_ = 0,
           keptAt_ = 0, keptWordsAt_ = 0, bodyEnd_ = 0;
  std::vector<uint64_t> pages_;    // the hash of each page after the header
  std::vector<uint64_t> checked_;  // one bit a page: checked already
  std::string scratch_;            // whole pages, read to be checked
  bool damaged_ = false;
  std::string read_;  // the words or seeds handed out last
};

// The hash of a word's letters, folded as the index folds them, the same in any order.
uint16_t LettersHash(std::string_view letters);

// Where the index of a list file lives: $XDG_CACHE_HOME/gridel, else ~/.cache/gridel; empty
// when neither is set.
std::filesystem::path IndexCacheDir();
// The index file for a list in that folder.
std::filesystem::path IndexFileFor(const std::filesystem::path& cacheDir,
                                   const std::string& listPath);
// An index file written through a temporary name beside it, which takes the old one's place
// on Commit and is removed if the writing fails or stops.
class IndexFileWriter {
 public:
  explicit IndexFileWriter(std::filesystem::path file);
  ~IndexFileWriter();
  IndexFileWriter(const IndexFileWriter&) = delete;
  IndexFileWriter& operator=(const IndexFileWriter&) = delete;
  // Bytes after those put so far; false once any write failed.
  bool Put(std::string_view part);
  // Bytes over some put before, from byte at.
  bool PutAt(uint64_t at, std::string_view part);
  bool Commit();
  IndexSink Sink() {
    return [this](std::string_view part) { return Put(part); };
  }

 private:
  bool Flush();
  bool WriteAll(const char* p, size_t size, uint64_t at);

  std::filesystem::path file_, tmp_;
  int fd_ = -1;
  bool ok_ = false, committed_ = false;
  uint64_t size_ = 0;
  std::string pending_;
};

// Writes an index file in place of the old one; false on failure.
bool WriteIndexFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace gridel
