#pragma once
// Failures of the console services, carried by the numeric codes the error handler knows.
#include <string>

namespace gridel {

struct DosError {
  int code;
  // What the failing party said about it, for the error window (a print command's last words).
  std::string detail = {};
};

namespace ErrorCode {
constexpr int PrinterTimeout = 24;
constexpr int PrinterFault = 25;
constexpr int PaperOut = 27;
constexpr int FileNotFound = 53;
constexpr int DeviceIo = 57;
constexpr int DiskFull = 61;
constexpr int PastEnd = 62;
constexpr int BadFileName = 64;
constexpr int NoSuchDevice = 68;
constexpr int PermissionDenied = 70;
constexpr int DiskNotReady = 71;
constexpr int PathNotFound = 76;
// Failures a user cannot provoke: shown on the fatal screen.
constexpr int BadFileMode = 54;
constexpr int FileAlreadyOpen = 55;
}  // namespace ErrorCode

// Unwinding signals: the key script ran out (replay and tests), or the process was asked to stop.
struct KeysExhausted {};
struct Interrupted {
  int signal;
};

}  // namespace gridel
