#pragma once
// Checks that every member has an extent: a column and a wall some height, a brace and a secondary
// beam some length. A member of none would leave the analysis model with its loads and nothing said.
#include "building/BuildingModel.h"

namespace kvqhost {

void CheckMemberExtents(const BuildingModel& model);

}  // namespace kvqhost
