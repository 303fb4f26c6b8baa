#pragma once
// The section values of a beam turned into shells, as the design library lists them.
#include "export/abaqus/model/ElementRecords.h"

#include <vector>

namespace kvq::abaqus {

// Copies the first 14 values into the record's section values, the first, third and ninth divided
// by 1,000,000. False, with the record untouched, for a list of fewer than 14 values.
bool TakeSectionValues(DmBeamShell& record, const std::vector<double>& values);

}  // namespace kvq::abaqus
