#pragma once
// The construction stage of an element the deck writer adds to the model.
#include "export/abaqus/model/DataModel.h"

#include <map>

namespace kvq::abaqus {

// With construction-sequence simulation on, enters the model's next element number with the
// member's stage (its entry in m_mapWallColumnStage, else the last stage, the number of stages) into
// stages, unless that element number is already there. Does nothing with the simulation off.
void AssignStageOfNewElement(std::map<int, int>& stages, const DataModel& model, int memberKey);

}  // namespace kvq::abaqus
