#pragma once
// The pieces of the STAAD loads step (AddStaadLoads runs them in order: the dead joint, wall-panel
// and member loads, the self weight, then the live ones).
#include "export/staad/StaadModel.h"

namespace kvq::staad {

// The STAAD direction of a load's direction code: 0 to 2 the member's local axes X, Y, Z; 3 to 5 the
// global GX, GY, GZ (gravity, 4, is STAAD's vertical GY). Wall-panel loads carry the bars' codes,
// so one table serves both. Null for any other code.
const wchar_t* LoadDirectionName(int code);

// The joint loads of a case (0 dead, 1 live) in STAAD's axes, kN and kN·m.
void AddJointLoads(StaadModel& model, int caseCode);
// The wall-panel loads of a case, on each panel's top member.
void AddWallLoads(StaadModel& model, int caseCode);
// The member loads of a case; their positions are clamped to the member's length, in the model.
void AddMemberLoads(StaadModel& model, int caseCode);
// The self-weight record over every member.
void AddSelfWeightLoad(StaadModel& model);

}  // namespace kvq::staad
