#pragma once
// The reviewers' checker of OpenSees scripts (tools/check_opensees.tcl) as the tests run it.
#include "CommandRun.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

namespace exportfixture {

// A run of the checker and the sums it printed a pattern.
struct OpenSeesCheck : kvqtest::CommandRun {
  std::map<int, std::array<double, 6>> patterns;
};

inline bool HaveTclsh() { return std::system("command -v tclsh >/dev/null 2>&1") == 0; }

// tclsh tools/check_opensees.tcl on a script, in the current folder.
inline OpenSeesCheck RunOpenSeesChecker(const std::filesystem::path& script) {
  const std::filesystem::path checker = std::filesystem::path(KVQ_SOURCE_DIR) / "tools" / "check_opensees.tcl";
  OpenSeesCheck run{kvqtest::RunCommandLine("tclsh '" + checker.string() + "' '" + script.string() + "' 2>&1"), {}};
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("pattern ")) continue;
    std::istringstream fields(line.substr(8));
    int tag = 0;
    std::array<double, 6> sums{};
    fields >> tag >> sums[0] >> sums[1] >> sums[2] >> sums[3] >> sums[4] >> sums[5];
    run.patterns[tag] = sums;
  }
  return run;
}

}  // namespace exportfixture
