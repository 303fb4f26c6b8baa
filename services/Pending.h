#pragma once
// Routines of subsystems that are not built yet. Each stub is defined in a pending/ folder of the
// subsystem that owns it and registers its name, so that one list says what is still pending
// (module/pending.txt, which a test holds against what links). A pending command says on the
// host's command line that it is not available; a pending step of the generation does nothing.
#include "mfc/Dialog.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace kvq {

// Prints that the running command (or, outside a command, the routine) is not available.
void ReportUnavailable(const wchar_t* routine);
// The initialisation of a dialog that is not built yet: says so and ends the dialog with Cancel.
BOOL EndPendingDialog(CDialog& dialog, const wchar_t* name);

// Registers the names of the stubs of one source file for the life of the library.
class PendingRoutines {
 public:
  PendingRoutines(const wchar_t* subsystem, std::initializer_list<const wchar_t*> routines);
};

// "subsystem routine" for every registered stub, sorted.
std::vector<std::wstring> PendingList();
bool IsPending(const std::wstring& routine);

}  // namespace kvq

// Defines a command handler of the subsystem that is not built yet and registers it as pending.
#define KVQ_PENDING_COMMAND(subsystem, handler)              \
  void handler() { ::kvq::ReportUnavailable(L## #handler); } \
  static const ::kvq::PendingRoutines kvqPending_##handler(subsystem, {L## #handler})
