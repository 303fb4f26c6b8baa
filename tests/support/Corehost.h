#pragma once
// Runs the host program the build made on a project folder, as a script or a user would.
#include "TempFolder.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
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
#endif

}  // namespace kvqtest
