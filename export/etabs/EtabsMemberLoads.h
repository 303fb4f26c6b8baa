#pragma once
// The line loads of a beam, column or brace of the store as load records of its ETABS line object.
#include "export/etabs/EtabsModel.h"
#include "model/Bar.h"

#include <vector>

class CPLoadLn;

namespace kvq::etabs {

// The points (relative position → value) of one line load on a member of the given length (mm).
// Beams and braces count positions from the start, columns from the other end; each value is turned
// to point along its ETABS direction (a gravity value downward, a column's axes 1 and 3 reversed).
// Moments × 1000; values below 1e-6 in size are 0; positions above the member's end are at its end.
LoadPoints LineLoadPoints(const CPLoadLn& load, float length, bool column);

// Appends a record per load of the list that ETABS gets: not self-weight when ETABS computes masses,
// not loads handed on by slabs when the floor loads stay on them, only named cases, at least one
// point. kind: 1 beam, 2 column, 3 brace (a virtual beam counts as a beam). The store is not changed;
// the case names are kept in the model's memberLoadCaseNames.
void ConvertMemberLoads(EtabsModel& model, int kind, const kvq::model::LineLoadList& loads, float length,
                        std::vector<EtabsLineLoad>& target);

}  // namespace kvq::etabs
