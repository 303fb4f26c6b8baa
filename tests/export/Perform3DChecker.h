#pragma once
// The reviewers' checker of PERFORM-3D folders (tools/check_perform3d.py) as the tests run it.
#include "CommandRun.h"
#include "Python.h"
#include "SvgCheck.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace exportfixture {

// A run of the checker and the sums it printed, by the file they belong to (JdMass: the three
// masses and the rotational value; JdDeadLoad and JdLiveLoad: FX to MZ).
struct Perform3DCheck : kvqtest::CommandRun {
  std::map<std::string, std::vector<double>> sums;
};

inline Perform3DCheck RunPerform3DChecker(const std::filesystem::path& folder) {
  const std::filesystem::path checker = std::filesystem::path(KVQ_SOURCE_DIR) / "tools" / "check_perform3d.py";
  Perform3DCheck run{kvqtest::RunCommandLine(kvqtest::Python3() + " '" + checker.string() + "' '" + folder.string() + "' 2>&1"), {}};
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string word;
    fields >> word;
    if (word != "JdMass" && word != "JdDeadLoad" && word != "JdLiveLoad") continue;
    for (double value; fields >> value;) run.sums[word].push_back(value);
  }
  return run;
}

}  // namespace exportfixture
