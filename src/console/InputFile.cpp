#include "console/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace gridel {

namespace {

std::string Size(size_t bytes) {
  return bytes >= (size_t{1} << 20) ? std::to_string(bytes >> 20) + " MiB"
                                    : std::to_string(bytes) + " bytes";
}

}  // namespace

std::optional<std::string> ReadInputFile(const std::filesystem::path& path, size_t maxBytes,
                                         std::string& problem) {
  // Opened without blocking: a FIFO without a writer cannot hold the program up.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    problem = std::strerror(errno);
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    problem = S_ISDIR(st.st_mode) ? "is a folder" : "is not a regular file";
    ::close(fd);
    return std::nullopt;
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    problem = "is larger than " + Size(maxBytes);
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes(static_cast<size_t>(st.st_size), '\0');
  size_t done = 0;
  // A file that grows meanwhile is read to the bound and one byte past it, no further.
  for (;;) {
    if (done == bytes.size()) bytes.resize(std::min(maxBytes + 1, bytes.size() + 65536));
    if (done == bytes.size()) break;
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      problem = std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  if (done > maxBytes) {
    problem = "is larger than " + Size(maxBytes);
    return std::nullopt;
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace gridel
