#include "wordlists/ListLines.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace gridel {

namespace {

// Reads of a large list from the command line: fewer calls than the screen's 16384 bytes.
constexpr size_t kBatchReadSize = 128 * 1024;
// Bytes between ranges that one read takes rather than making two.
constexpr uint64_t kReadGap = 4 * 1024;

}  // namespace

uint64_t& ListLines::IndexThreshold() {
  static uint64_t bytes = 64 * 1024;
  return bytes;
}

ListLines::ListLines(const ListSource& src, int n) : src_(src), n_(n) {}

ListLines::~ListLines() = default;

namespace {

// The list file open on its own, to read its bytes apart from the channel; -1 when the file at
// path is no longer the one the channel reads.
int OpenSameFile(const std::filesystem::path& path, const struct stat& st) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat now {};
  if (fd >= 0 && (::fstat(fd, &now) != 0 || now.st_dev != st.st_dev || now.st_ino != st.st_ino)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Bytes [from, to) of the file at fd to the builder, a part at a time; false when it has fewer.
bool HashBytes(ListIndex::Builder& builder, int fd, uint64_t from, uint64_t to) {
  std::string part;
  while (from < to) {
    part.resize(static_cast<size_t>(std::min<uint64_t>(to - from, 1 << 20)));
    const ssize_t got = ::pread(fd, part.data(), part.size(), static_cast<off_t>(from));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    builder.AddBytes(std::string_view(part.data(), static_cast<size_t>(got)));
    from += static_cast<uint64_t>(got);
  }
  return true;
}

// The first pass: every line to the builder, and after each batch the bytes before its last
// line, hashed in the same pass (read again apart: the page cache still holds them). end
// becomes where the list ends (its empty line, else the end of the file); false for a line far
// too long for a word list, or a file cut short under the reading.
bool FirstPass(Files& files, ListIndex::Builder& builder, int fd, uint64_t& end) {
  constexpr int ch = kListChannel;
  uint64_t hashedTo = 0;
  for (auto batch = files.ReadLines(ch); !batch.empty(); batch = files.ReadLines(ch)) {
    uint64_t last = hashedTo;
    for (std::string_view line : batch) {
      const uint64_t at = files.OffsetOf(ch, line);
      if (at == UINT64_MAX) return false;
      if (line.empty()) {
        end = at;
        return HashBytes(builder, fd, hashedTo, end);
      }
      builder.Add(line, at);
      last = at;
    }
    if (!HashBytes(builder, fd, hashedTo, last)) return false;
    hashedTo = last;
  }
  return HashBytes(builder, fd, hashedTo, end);
}

// A list changed so lately that an edit now could keep its change time is not indexed yet.
bool Settled(const struct stat& st) {
  const auto changed =
      std::chrono::seconds(st.st_ctim.tv_sec) + std::chrono::nanoseconds(st.st_ctim.tv_nsec);
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return now - changed >= std::chrono::seconds(ListIndex::SettleSeconds());
}

}  // namespace

std::unique_ptr<ListIndex> BuildListIndex(Files& files, int n) {
  constexpr int ch = kListChannel;
  std::filesystem::path path;
  struct stat st {};
  const std::filesystem::path cache = IndexCacheDir();
  if (cache.empty() || !files.DiskInput(ch, path, st) || !Settled(st)) return nullptr;
  std::error_code ec;
  const std::string name = std::filesystem::absolute(path, ec).lexically_normal().string();
  const int fd = OpenSameFile(path, st);
  if (fd < 0) return nullptr;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  ListIndex::Builder builder(n);
  builder.Reserve(static_cast<uint64_t>(st.st_size));
  uint64_t end = static_cast<uint64_t>(st.st_size);
  if (!FirstPass(files, builder, fd, end)) return nullptr;
  // The blocks' tables go to the file before the second pass, which needs only the counts.
  const auto file = IndexFileFor(cache, name);
  IndexFileWriter out(file);
  if (!builder.WriteBlocks(name, out.Sink())) return nullptr;
  builder.ReleaseBlocks();
  // Once more for the words of the rare letters, now that their counts are known.
  files.ReadRange(ch, 0, end);
  for (auto batch = files.ReadLines(ch); !batch.empty(); batch = files.ReadLines(ch)) {
    for (std::string_view line : batch) builder.AddAgain(line);
    if (!builder.WriteHashes(out.Sink())) return nullptr;
  }
  if (!builder.WriteKept(out.Sink()) || !builder.WriteSeal(out.Sink())) return nullptr;
  const std::string header = builder.Header(ListStamp::Of(st), name, end);
  if (header.empty() || !out.PutAt(0, header) || !out.Commit()) return nullptr;
  return ListIndex::Open(file, n, ListStamp::Of(st), name);
}

bool& ListLines::BuildInBackground() {
  static bool background = false;
  return background;
}

void ListLines::Finish() {
  if (buildAfter_) BuildAfterAnswer();
  buildAfter_ = false;
}

// After the answer: the index made for the next search, here or (the program's own choice) in
// a process of its own that this one does not wait for, so that the first search of a large
// list costs no more than reading it.
void ListLines::BuildAfterAnswer() {
  Files& files = src_.files;
  std::filesystem::path path;
  struct stat st {};
  if (!files.DiskInput(kListChannel, path, st) || !Settled(st)) return;
  if (BuildInBackground()) {
    const pid_t pid = ::fork();
    if (pid != 0) return;  // this process goes on (or no process could be made: no index)
    ::setsid();            // out of the terminal's reach: Ctrl+C there is not for it
    const int null = ::open("/dev/null", O_RDWR);
    for (int fd = 0; fd < 3; ++fd) ::dup2(null, fd);
    // Behind whatever the user runs next (the index only saves later searches time).
    [[maybe_unused]] const int niceness = ::nice(10);
  }
  try {
    files.ReadRange(kListChannel, 0, UINT64_MAX);
    BuildListIndex(files, n_);
  } catch (...) {
    // No index this time; the next search tries again.
  }
  if (BuildInBackground()) ::_exit(0);
}

// The index's parts for a search: kept words, or ranges whose blocks the list still holds as
// they were indexed; false when the index is damaged or the list's bytes differ.
bool ListLines::UseIndex(const LetterClauses& clauses, std::string_view anagramOf,
                         const std::filesystem::path& path, const struct stat& st) {
  auto anagrams = anagramOf.empty() ? std::nullopt : index_->AnagramRanges(anagramOf);
  if (anagrams) {
    ranges_ = std::move(*anagrams);
  } else if (const auto words = index_->Words(clauses)) {
    fromKept_ = true;
    kept_ = *words;
    keptAt_ = 0;
    keptLines_.resize(kKeptBatch);
    return !index_->Damaged();
  } else {
    ranges_ = index_->Ranges(clauses);
  }
  if (index_->Damaged()) return false;
  if (ranges_.empty()) return true;
  const int fd = OpenSameFile(path, st);
  const bool same = fd >= 0 && index_->ListMatches(fd, ranges_);
  if (fd >= 0) ::close(fd);
  return same && !index_->Damaged();
}

void ListLines::Narrow(const LetterClauses& clauses, std::string_view anagramOf) {
  std::filesystem::path path;
  struct stat st {};
  Files& files = src_.files;
  if (!src_.narrow || !files.DiskInput(kListChannel, path, st)) return;
  files.SetReadSize(kListChannel, kBatchReadSize);
  // The list is mapped only once it is to be read: the index may leave nothing to read in it.
  const std::filesystem::path cache = IndexCacheDir();
  if (clauses.empty() || static_cast<uint64_t>(st.st_size) < IndexThreshold() || cache.empty()) {
    files.MapReads(kListChannel);
    return;
  }
  std::error_code ec;
  const std::string name = std::filesystem::absolute(path, ec).lexically_normal().string();
  index_ = ListIndex::Open(IndexFileFor(cache, name), n_, ListStamp::Of(st), name);
  if (!index_ || !UseIndex(clauses, anagramOf, path, st)) {
    // No index, or one not to be trusted: the whole list answers, and the index is made after.
    index_.reset();
    ranges_.clear();
    fromKept_ = false;
    buildAfter_ = true;
    files.MapReads(kListChannel);
    return;
  }
  if (fromKept_) return;
  range_ = 0;
  if (ranges_.empty()) {
    done_ = true;
    return;
  }
  files.MapReads(kListChannel);
  StartRange();
}

// A read for a range also takes the ranges after it while the bytes between them cost less
// than a read call of their own.
void ListLines::StartRange() {
  const ListRange& r = ranges_[range_];
  uint64_t readTo = r.end;
  for (size_t next = range_ + 1; next < ranges_.size(); ++next) {
    if (ranges_[next].begin - readTo > kReadGap || ranges_[next].end - r.begin > kBatchReadSize)
      break;
    readTo = ranges_[next].end;
  }
  src_.files.ReadRange(kListChannel, r.begin, r.end, readTo);
  rangeStart_ = true;
}

bool ListLines::NextRange() {
  if (!index_ || ++range_ >= ranges_.size()) return false;
  StartRange();
  return true;
}

// A first try with no call through the policy for the reads that go well, then the policy, and
// the retries under it when it says so.
std::span<std::string_view> ListLines::Read() {
  try {
    return src_.files.ReadLines(kListChannel);
  } catch (const DosError& e) {
    if (src_.errors.Failed(e, src_.Name(n_)) == ListRecovery::Skip) {
      done_ = true;
      return {};
    }
  }
  std::span<std::string_view> batch;
  if (!RunUnder(src_, n_, [&] { batch = src_.files.ReadLines(kListChannel); })) done_ = true;
  return batch;
}

// The kept words as lines of the list would give them: the first whole, each next one the part
// that differs from the word before (the whole word where the first letter changes).
std::span<std::string_view> ListLines::NextKept() {
  const auto n = static_cast<size_t>(n_);
  size_t count = 0;
  for (; count < kKeptBatch && keptAt_ + n <= kept_.size(); ++count, keptAt_ += n) {
    const char* word = kept_.data() + keptAt_;
    size_t shared = 0;
    if (keptAt_ > 0)
      for (const char* before = word - n; shared + 1 < n && word[shared] == before[shared];)
        ++shared;
    keptLines_[count] = std::string_view(word + shared, n - shared);
  }
  if (count == 0) done_ = true;
  return {keptLines_.data(), count};
}

std::span<std::string_view> ListLines::Next() {
  if (fromKept_) return done_ ? std::span<std::string_view>() : NextKept();
  while (!done_) {
    std::span<std::string_view> batch = Read();
    if (!batch.empty()) {
      if (rangeStart_ && !ranges_[range_].seed.empty())
        batch[0] = ranges_[range_].seed;  // the block's first word, whole
      rangeStart_ = false;
      return batch;
    }
    if (done_ || !NextRange()) break;
  }
  done_ = true;
  return {};
}

}  // namespace gridel
