#pragma once
// Runs a shell command line as a reviewer would, and keeps what it printed and how it ended.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace kvqtest {

struct CommandRun {
  int status = -1;     // the exit status; -1 when the command did not exit
  std::string output;  // standard output, and standard error when the line sends it there
};

inline CommandRun RunCommandLine(const std::string& commandLine) {
  CommandRun run;
  FILE* pipe = popen(commandLine.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer;
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace kvqtest
