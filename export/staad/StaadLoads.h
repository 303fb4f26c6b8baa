#pragma once
// The STAAD load records of the loads step (AddStaadLoads), read case by case.
#include "export/staad/StaadModel.h"

#include <vector>

namespace kvq::staad {

// The STAAD direction of a load's direction code: 0 to 2 the member's local axes X, Y, Z; 3 to 5 the
// global GX, GY, GZ (gravity, 4, is STAAD's vertical GY). Wall-panel loads carry the bars' codes,
// so one table serves both. Null for any other code.
const wchar_t* LoadDirectionName(int code);

// Visits one case's load records in the file's order, made from the model: the joint loads (then
// the stair slabs' joint loads), the wall-panel loads on each panel's top member, the member loads
// and, for the dead case, the self weight; the SINKING SUPPORT case has one record without values
// when a support is displaced. The visitor may change the record it is handed, and returns false to
// stop; false when it did.
bool ForEachLoadOfCase(const StaadModel& model, StaadCase loadCase, const StaadLoadVisitor& visit);
// Whether a case has a record; the cases that have, dead, live, then SINKING SUPPORT.
bool HasLoadOfCase(const StaadModel& model, StaadCase loadCase);
std::vector<StaadCase> StaadLoadCases(const StaadModel& model);

}  // namespace kvq::staad
