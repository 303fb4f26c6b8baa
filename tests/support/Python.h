#pragma once
// The Python interpreter the build was configured with (CMake's FindPython3, passed as KVQ_PYTHON3):
// tests run their checkers with it by its path, never through PATH, where a version manager's shim
// may stand in front of it and costs more than the script.
#include <cstdlib>
#include <string>

namespace kvqtest {

// The interpreter, quoted for a shell command line.
inline std::string Python3() { return std::string("'") + KVQ_PYTHON3 + "'"; }

// Whether the interpreter imports the module (a Debian python3-* package, scripts/install-deps.sh).
inline bool Python3HasModule(const std::string& module) {
  return std::system((Python3() + " -c 'import " + module + "' >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace kvqtest
