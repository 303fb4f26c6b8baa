#include "model/AnalysisHost.h"

#include "building/KvqLoads.h"
#include "building/Parameters.h"
#include "mfc/MessageBox.h"
#include "model/ElementTypeCode.h"
#include "specrecords/SpecialDefinitions.h"

namespace kvq::model {

namespace {
const AnalysisHostAccess kDefaultAccess;
const AnalysisHostAccess* installedAccess = nullptr;
constexpr int32_t kIntParameter = 1;
}  // namespace

float AnalysisHostAccess::ParameterValue(int number) const {
  const PvelRecord* record = kvqGetPvel(number);
  if (record == nullptr) return 0.0f;
  return record->kind == kIntParameter ? static_cast<float>(record->Int()) : record->Float();
}

bool AnalysisHostAccess::LoadType(int code, HostLoadType& type) const {
  CString name;
  double coefficient = 0.0;
  int loadClass = -1;
  if (kvqGetLoadGkByType(code, &name, &coefficient, &loadClass) != 1) return false;
  type = HostLoadType{name, static_cast<float>(coefficient), loadClass};
  return true;
}

int AnalysisHostAccess::SolidElementSetting(int kindCode, int hostEntityId) const {
  if (kindCode == kWallTypeCode) return GetSWallSolidElement(hostEntityId);
  if (kindCode == kBeamTypeCode) return GetSBeamSolidElement(hostEntityId);
  if (kindCode == kColumnTypeCode) return GetSColumnSolidElement(hostEntityId);
  return 0;
}

void AnalysisHostAccess::ShowMessage(const CString& text) const { AfxMessageBox(text); }

const AnalysisHostAccess* SetAnalysisHostAccess(const AnalysisHostAccess* access) {
  const AnalysisHostAccess* previous = installedAccess;
  installedAccess = access;
  return previous;
}

const AnalysisHostAccess& AnalysisHost() { return installedAccess ? *installedAccess : kDefaultAccess; }

}  // namespace kvq::model
