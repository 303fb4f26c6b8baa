// Frame hooks not yet given behaviour: the command table, page switching and floor selection are
// filled in by their own sources, which replace these definitions.
#include "plugin/ModuleHooks.h"

namespace kvqhooks {
void RegisterModuleCommands() {}
void ModuleSwitched(const wchar_t*, const wchar_t*) {}
void RibbonPageSwitched(const wchar_t*, const wchar_t*) {}
void FloorSelected(int) {}
void BeforeClose(const wchar_t*) {}
}  // namespace kvqhooks
