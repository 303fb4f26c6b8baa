#pragma once
// The reviewers' deck checker (tools/check_abaqus.py) on a master deck: its output and exit status
// (0 when it finds nothing). With oldJob, an explicit deck's *IMPORT is checked against the implicit
// job it imports.
#include "CommandRun.h"
#include "Python.h"

#include <filesystem>
#include <string>

namespace abaqustest {

inline kvqtest::CommandRun CheckDeck(const std::filesystem::path& master, const std::string& oldJob = "") {
  const std::filesystem::path checker = std::filesystem::path(KVQ_SOURCE_DIR) / "tools" / "check_abaqus.py";
  std::string command = kvqtest::Python3() + " '" + checker.string() + "' '" + master.string() + "'";
  if (!oldJob.empty()) command += " --oldjob '" + oldJob + "'";
  return kvqtest::RunCommandLine(command + " 2>&1");
}

}  // namespace abaqustest
