#pragma once
// Runs the module's commands one after the other, as the host does when the engineer types them.
#include <cstdio>
#include <string>
#include <vector>

namespace corehost {

// Runs the commands (full names) in order, echoing each on out. A command that stops with an
// exception, or reports that it stopped on a failure, ends the run: the reason goes to err, the later commands do not
// run, and the answer is false, so that the host can still close the project and keep what was written into it.
bool RunCommands(const std::vector<std::wstring>& fullNames, std::FILE* out, std::FILE* err);

}  // namespace corehost
