#pragma once
// Whole writes to a file descriptor, and a program started on descriptors of ours.
#include <sys/types.h>

#include <array>
#include <string_view>

namespace gridel {

// All of bytes to fd, again after an interruption; false when the system refused some of it.
bool WriteAll(int fd, std::string_view bytes);

// Starts the program at path with argv and this program's environment, descriptors[i] as its
// descriptor i (0 to 2), and SIGPIPE and SIGINT as they are by default whatever this program
// ignores. 0, or the error number of a program that could not be started.
int SpawnOn(pid_t& pid, const char* path, char* const argv[],
            const std::array<int, 3>& descriptors);

}  // namespace gridel
