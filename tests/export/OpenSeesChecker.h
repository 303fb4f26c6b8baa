#pragma once
// The reviewers' checkers of OpenSees scripts as the tests run them: tools/check_opensees.tcl, and
// tools/check_opensees_stiffness.py, the rank test of the script's linear stiffness.
#include "CommandRun.h"
#include "Python.h"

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

// python3 tools/check_opensees_stiffness.py on a script: "error: zero pivot at node N UX" lines,
// "stiffness: E equations, rank R", then "OK" or "FAILED".
inline kvqtest::CommandRun RunOpenSeesStiffnessCheck(const std::filesystem::path& script) {
  const std::filesystem::path checker = std::filesystem::path(KVQ_SOURCE_DIR) / "tools" / "check_opensees_stiffness.py";
  return kvqtest::RunCommandLine(kvqtest::Python3() + " '" + checker.string() + "' '" +
                                 std::filesystem::absolute(script).string() + "' 2>&1");
}

// Why the stiffness check cannot run here, or empty when it can.
inline std::string StiffnessCheckMissing() {
  if (!HaveTclsh()) return "tclsh (Debian package tcl) is not installed";
  if (!kvqtest::Python3HasModule("numpy")) return "numpy is needed: apt-get install python3-numpy (scripts/install-deps.sh)";
  return {};
}

}  // namespace exportfixture
