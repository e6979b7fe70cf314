#pragma once
// DOS-style files on numbered channels. A name is a drive prefix ("" or "A:" to "Z:") followed
// by a file name; names match existing files case-insensitively. Failures throw DosError with
// the codes of the error table; reading past the end yields an empty line instead. Only regular
// files are read or appended to: a FIFO, a device or a directory is refused at the open.
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gridel {

class Printer;
class Screen;

enum class OpenMode { Input, Output, Append };

struct Places {
  std::filesystem::path workDir;      // the current drive
  std::filesystem::path wordListDir;  // word lists of the current drive
  // The directory of drive X:, or nullopt when the drive is not mapped.
  std::function<std::optional<std::filesystem::path>(char)> drive;
};

// Maps GRIDEL_DRIVE_X from the environment.
std::optional<std::filesystem::path> DriveFromEnvironment(char letter);

class Files {
 public:
  static constexpr int kChannels = 4;
  static constexpr size_t kBufferSize = 16384;
  // Longer lines are read to their end but come back cut to this length: no file of the
  // program has lines anywhere near it, and an endless line cannot fill the memory.
  static constexpr size_t kLineLimit = 65536;
  // The DOS end-of-file byte: as the last byte of a file or at the start of a line it ends the
  // text.
  static constexpr char kEndOfText = '\x1a';

  Files();
  ~Files();
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  void SetPlaces(Places places) { places_ = std::move(places); }
  const Places& GetPlaces() const { return places_; }
  void SetDevices(Printer* printer, Screen* screen) {
    printer_ = printer;
    screen_ = screen;
  }
  // Text served for a word-list file of the current drive that does not exist on disk, or
  // nullopt. Name given in upper case ("5LETTER.WLF").
  void SetBuiltinSource(std::function<std::optional<std::string_view>(const std::string&)> f) {
    builtin_ = std::move(f);
  }

  // Opens a channel (1 to 4). "LPT1:" and "SCRN:" are the printer and screen devices.
  void Open(int channel, const std::string& name, OpenMode mode);
  bool IsOpen(int channel) const;
  // The next line without its CR LF or LF; "" at the end of the file.
  std::string ReadLine(int channel) { return std::string(ReadLineView(channel)); }
  // The same line without a copy, for long sequential reads: valid until the channel is read
  // again or closed.
  std::string_view ReadLineView(int channel);
  // The next lines at once, each as ReadLineView would give it: views into the channel's
  // buffer, valid until the channel is read again or closed; the caller may replace entries.
  // Empty at the end of the file.
  std::span<std::string_view> ReadLines(int channel);
  // The lines ReadLines gives on an input channel from the disk are those of bytes [begin, end)
  // of its file, as if they were the whole file (begin and end at the starts of lines).
  // A read the range takes from the disk goes on to readTo (within the buffer's size), so that
  // ranges soon to follow come without a read of their own.
  void ReadRange(int channel, uint64_t begin, uint64_t end, uint64_t readTo = 0);
  // Reads of an input channel from the disk take up to this many bytes at a time from now on
  // (never fewer than kBufferSize): for long reads with nobody waiting at the screen.
  void SetReadSize(int channel, size_t bytes);
  // An input channel from the disk reads on through a window of its file mapped into memory,
  // for long reads from the command line: no copy of what a read passes over, little kept
  // resident. Lines are as ReadLines gives them from the buffer; the buffer takes over where
  // a file cannot be mapped. A file cut short while mapped ends the program with a message.
  void MapReads(int channel);
  // Where in its file a line given by ReadLines starts; UINT64_MAX for a line that is not
  // in the buffer (one that ran across refills).
  uint64_t OffsetOf(int channel, std::string_view line) const;
  // All the bytes an input channel holds in memory, read or not yet: the lines ReadLines gives
  // lie in them (those it put together or a caller put in excepted), and any of them may be
  // read, also past the end of a line. Empty for other channels.
  std::string_view Held(int channel) const;
  // The file an input channel reads from the disk and its status; false for other channels.
  bool DiskInput(int channel, std::filesystem::path& path, struct stat& st) const;
  bool AtEnd(int channel);
  // On a file opened for appending every write is all or nothing: a failure cuts the file back
  // to its length before the write. The first write after an unterminated last line ends that
  // line first.
  void Write(int channel, std::string_view text);
  void WriteLineEnd(int channel);
  // The text and its line end in one write.
  void WriteLine(int channel, std::string_view text);
  // A replaced file takes the old one's place here.
  void Close(int channel);
  // Closes every channel. With dropReplacements, a file opened for writing is abandoned and the
  // old file stays (the error path); otherwise it is completed as by Close.
  void CloseAll(bool dropReplacements = false);
  // Closes a channel without completing it (a replacement is dropped); never fails. For the
  // start of an operation that may be a retry of one that failed half-way.
  void Abandon(int channel);

  // Writes whole files all or nothing (console/FileSet.h), replacing those of the names in any
  // case, in the order given (the one whose presence announces the others last); a name that is
  // a link writes the file the link names. Throws DosError; nothing is replaced then.
  void WriteSet(const std::vector<std::pair<std::string, std::string>>& namesAndBytes);

  void Delete(const std::string& name);
  bool Exists(const std::string& name) const;
  // Names of the files matching a wildcard name ("*.GRD", "A:*.PUZ"), sorted.
  std::vector<std::string> List(const std::string& wildcard) const;

  // The path a name stands for (existing file of any case, else the name as given).
  std::filesystem::path Resolve(const std::string& name) const;

 private:
  struct Channel;
  Channel& channel(int n);
  const Channel& channel(int n) const;
  bool FillBuffer(Channel& ch);
  bool FillAfterRest(Channel& ch);
  bool MapWindow(Channel& ch, uint64_t at, bool fresh);
  static void ReadFrom(Channel& ch, uint64_t at);
  bool AtEndMark(Channel& ch);
  std::string_view JoinedLine(Channel& ch, bool& ended);
  void WriteDisk(Channel& ch, std::string_view text);

  Places places_;
  Printer* printer_ = nullptr;
  Screen* screen_ = nullptr;
  std::function<std::optional<std::string_view>(const std::string&)> builtin_;
  std::array<std::unique_ptr<Channel>, kChannels> channels_;
};

// Case-insensitive wildcard match of a file name (* and ?).
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace gridel
