// Services of sub-modules that are not built yet: nothing to save, free or show.
#include "plugin/SubmoduleServices.h"

#include "plugin/CommandHandlers.h"
#include "plugin/pending/PendingCommand.h"

void FreeSpecDefStore() {}
// The empty functions here print nothing, so that leaving a view or quitting a module stays quiet
// on the command line; the legacy import and export do report.
void LeaveSpecView() {}
void ExportLegacyDefs() { kvqframe::ReportUnavailable(L"ExportLegacyDefs"); }
void ImportLegacyDefs() { kvqframe::ReportUnavailable(L"ImportLegacyDefs"); }

void OnQuitClmuModule() {}
void OnQuitTempModule() {}
void OnQuitLlcoModule() {}

void EnterWindView() {}
// Offsets the index by 100 with no range check: 0 gives 100 and 3 gives 103.
int WindCaseId(int directionIndex) { return directionIndex + 100; }
// There is no panel to return, so callers must be ready for null.
QManagerWnd* GetWindDirPanel() { return nullptr; }
void CloseWindDirPanel() {}
void FreeSpecialWind() {}
void LeaveWindView() {}

void LeaveBuildOrderView() {}
void LeaveEnvelopeView() {}
void FreeTowerData() {}
void StructureTowerInfo::OnQuitModule() {}

void ExitDiagramMode() {}
