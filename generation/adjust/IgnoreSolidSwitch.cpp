// The export model's switch that sets solid-element definitions aside.
#include "core/ProcessState.h"
#include "generation/Generation.h"

namespace {

bool g_ignoreSolidElementsForExport = false;
const kvq::core::ResetRegistration kResetSwitch(L"export ignores solid elements", kvq::core::ResetOrder::kModule,
                                                [] { g_ignoreSolidElementsForExport = false; });

}  // namespace

namespace kvq::gen {

void SetIgnoreSolidElementsForExport(bool on) { g_ignoreSolidElementsForExport = on; }
bool IgnoreSolidElementsForExport() { return g_ignoreSolidElementsForExport; }

}  // namespace kvq::gen
