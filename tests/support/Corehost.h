#pragma once
// Runs the host program the build made on a project folder, as a script or a user would.
#include "TempFolder.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace kvqtest {

#ifdef KVQ_BINARY_DIR
inline std::filesystem::path CorehostProgram() { return std::filesystem::path(KVQ_BINARY_DIR) / "bin" / "corehost"; }

// Runs `corehost [options] project commands...`; returns its exit status (-1 when it did not exit)
// and what it wrote to standard output and standard error, in `output`.
inline int RunCorehost(const std::vector<std::string>& arguments, std::string& output) {
  TempFolder scratch;
  std::string command = "'" + CorehostProgram().string() + "'";
  for (const std::string& argument : arguments) command += " '" + argument + "'";
  command += " >'" + (scratch / "output").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  output = ReadBytes(scratch / "output");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts `corehost arguments...` (its output thrown away) and kills it (SIGKILL) after delay.
inline void KillCorehostAfter(const std::vector<std::string>& arguments, std::chrono::microseconds delay) {
  std::vector<char*> argv{const_cast<char*>("corehost")};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const std::string program = CorehostProgram().string();
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return;
  if (child == 0) {
    if (std::freopen("/dev/null", "w", stdout) == nullptr || std::freopen("/dev/null", "w", stderr) == nullptr)
      ::_exit(126);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  std::this_thread::sleep_for(delay);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
}
#endif

}  // namespace kvqtest
