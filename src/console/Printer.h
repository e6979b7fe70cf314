#pragma once
// The printer device "LPT1:". Bytes go unchanged to the destination named by GRIDEL_PRINTER:
// a file (appended to) or "|command" (a pipe); by default the file LPT1.PRN in the working
// directory.
#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace gridel {

class Printer {
 public:
  Printer() = default;
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // dest: a path, or "|command".
  void SetDestination(std::string dest) { dest_ = std::move(dest); }
  const std::string& Destination() const { return dest_; }

  // Raw bytes; opens the destination on first use. Throws DosError 24 (cannot open), 25 (write
  // failed) or 27 (no space).
  void Write(std::string_view bytes);
  // Direct output with the print zones of the screen: text, next zone, tab, line end (CR LF).
  void Print(std::string_view text);
  void NextZone();
  void Tab(int col);
  void EndLine();
  int Column() const { return col_; }

  // Ends the job: flushes and closes the destination. A pipe's command is waited for; when it
  // fails (an exit status other than 0, or a signal) the job is a printer fault (25) whose detail
  // is the last line the command wrote. The command's output and errors never reach the
  // terminal: they are kept aside for that detail.
  void Close();
  bool IsOpen() const { return out_ != nullptr; }

 private:
  void Open();
  void OpenPipe();
  // Closes the destination; for a pipe also waits for the command. "" when all went well, else
  // what to show of the failure.
  std::string Finish(bool& failed);
  std::string dest_ = "LPT1.PRN";
  FILE* out_ = nullptr;
  bool pipe_ = false;
  pid_t pid_ = -1;
  FILE* said_ = nullptr;  // the command's output and errors
  int col_ = 1;
};

}  // namespace gridel
