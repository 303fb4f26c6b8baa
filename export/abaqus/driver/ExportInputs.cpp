// The inputs an export needs, checked before it writes anything: a missing one that would empty a
// part of the model or leave a deck file unwritten stops the export with a clear error, and a mode
// count that is not set is told as an error while the rest of the deck is written.
#include "export/abaqus/driver/MailControl.h"

#include "building/Parameters.h"
#include "export/abaqus/deck/MaterialCards.h"
#include "export/abaqus/model/LogText.h"
#include "generation/Generation.h"
#include "model/DataStore.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/ProblemReport.h"
#include "win/Format.h"

namespace kvq::abaqus {

namespace {

constexpr int kExportModeCountParameter = 308;
constexpr int kModesAskedByKind = 0;  // the linear analysis asks for modes

// Told on the command line and as an error in the check report, as the automatic export tells a
// missing wave (the host program's exit status says so); no "done" follows.
template <typename... Args>
void StopExportFor(unsigned int textId, Args... args) {
  kvq::services::ReportProblem(textId, args...);
  AppendCheckReportError(FormatWide(LoadResString(textId).GetString(), args...).c_str());
}

}  // namespace

bool MailControl::CheckExportInputs(const CPDataSS& store) {
  const std::size_t segments = static_cast<std::size_t>(store.beamElements.Size()) + store.columnElements.Size() + store.braceElements.Size();
  if (segments > 0 && m_reader.InitBeamData() == 0) {
    StopExportFor(kStrAbaqusNoBarDesignData, static_cast<int>(segments));
    return false;
  }
  if (!deck::MassSummaryReadable(*m_pModel)) {
    StopExportFor(kStrAbaqusNoMassSummary, deck::MassSummaryPath(m_pModel->m_strProjectFolder).GetString());
    return false;
  }
  return true;
}

void MailControl::ReportUnsetModeCount(TextStream* log) const {
  const int modes = kvqGetPvel(kExportModeCountParameter)->Int();
  if (m_pModel->m_nAnalysisKind != kModesAskedByKind || modes >= 1) return;
  kvq::services::ReportProblem(kStrAbaqusNoModeCount, modes);
  if (log != nullptr) PrintTableLine(*log, kStrAbaqusNoModeCount, modes);
}

}  // namespace kvq::abaqus
