// The analysis-parameter dialog of the host: the European codes' dialog under those codes, else the
// general one, after which a change of parameter 642 makes the host read its project data afresh.
#include "building/ParameterDialogs.h"
#include "building/Parameters.h"
#include "host/HostApp.h"
#include "services/HostModelLink.h"
#include "specdef/SpecDef.h"

namespace {

constexpr int kProjectDataParameter = 642;

bool IsEuropeanCodes(int codeType) { return codeType == 1 || codeType == 2; }

}  // namespace

void OnCmdParadlg() {
  if (IsEuropeanCodes(QGetBuildingCodeType())) {
    kvqShowParaDlgEur();
    return;
  }
  const PvelRecord before = *kvqGetPvel(kProjectDataParameter);
  kvqShowParaDlg(0);
  const PvelRecord& after = *kvqGetPvel(kProjectDataParameter);
  if (after.kind != before.kind || after.value != before.value) kvq::services::ClearProjectInfo();
}
