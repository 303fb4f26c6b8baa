/*
 * Runs commands in turn until one fails, then lists the script marks that were never reached. A
 * failure is either an exception or a message the command left behind, and both end in the same
 * report on err. The marks are looked at only after a run without failure.
 */
#include "CommandRunner.h"

#include "core/HostScript.h"
#include "host/CommandFunc.h"
#include "win/CodePage.h"

#include <exception>

namespace corehost {

bool RunCommands(const std::vector<std::wstring>& fullNames, std::FILE* out, std::FILE* err) {
  for (const auto& full : fullNames) {
    std::string name = kvq::WideToUtf8(full);
    std::fprintf(out, "> %s\n", name.c_str());
    std::fflush(out);
    const char* reason = nullptr;
    std::string what;
    try {
      CommandFunc::RunCommand(full.c_str());
    } catch (const std::exception& e) {
      what = e.what();
      // The pointer refers to a string declared outside the try block, so it is still valid when
      // the reason is printed.
      reason = what.c_str();
    } catch (...) {
      reason = "an unknown failure";
    }
    if (!reason && !kvqhost::LastCommandFailure().empty()) {
      what = kvq::WideToUtf8(kvqhost::LastCommandFailure());
      reason = what.c_str();
    }
    if (reason) {
      // Flushing out first keeps the echoed command ahead of its error when both streams go to one
      // place.
      std::fflush(out);
      std::fprintf(err, "corehost: the command %s stopped: %s\n", name.c_str(), reason);
      return false;
    }
  }
  // A mark that no command's end reached leaves the entries after it undone: say so.
  for (const auto& mark : kvqhost::Script().PendingAfterCommands()) {
    const std::string command = kvq::WideToUtf8(mark.command);
    std::fprintf(out, "[script] line %d: the entries after \"after %s\" were not made: no run of %s ended while it was next\n",
                 mark.line, command.c_str(), command.c_str());
  }
  return true;
}

}  // namespace corehost
