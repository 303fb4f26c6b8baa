/*
 * Holds the global flags of the run's mode and registers a reset that restores them.
 */
#include "model/RunFlags.h"

#include "core/ProcessState.h"

using namespace kvq::model;

int GenQt3dRun = 0;
int GenFullRun = 1;
bool GenEsbRun = false;
int ExportTransferFlag = 0;
MemberDivisionSettings MemberDivision;

namespace {
const kvq::core::ResetRegistration kResetRunFlags(L"run flags", kvq::core::ResetOrder::kModule, [] {
  GenFullRun = 1;
  ExportTransferFlag = 0;
  MemberDivision = {};
  SetRunModeFlags(0);
});
}  // namespace

namespace kvq::model {

void SetRunModeFlags(int mode) {
  // Mode 10 gives GenQt3dRun 0 and GenEsbRun true; mode 11 sets both.
  GenQt3dRun = mode % 10 != 0 ? 1 : 0;
  GenEsbRun = (mode / 10) % 10 != 0;
}

}  // namespace kvq::model
