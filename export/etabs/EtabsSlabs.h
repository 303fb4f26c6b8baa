#pragma once
// The slabs of the analysis data store as floor area objects, and the plan tests on node lists they
// use: orientation, turn and straightness.
#include "export/etabs/EtabsModel.h"

#include <vector>

class CPDataSS;
class CPSB;

namespace kvq::etabs {

// Whether the plan polyline through the nodes (their records in allNodes, made there when missing),
// repeated points purged, runs clockwise.
bool NodesClockwise(EtabsModel& model, const std::vector<int>& nodes);
// Whether r lies strictly to the left of the direction from p to q, in plan.
bool TurnsLeft(EtabsModel& model, int p, int q, int r);
// Whether the three nodes lie on one straight line within 40 mm of the plan distances.
bool Collinear(EtabsModel& model, int p, int q, int r);

// The areas of the faces of the slab's mesh ("F<number>E<face>"), from the prepared record, appended
// to list; a slab without mesh is one area of its boundary nodes as they are.
void ReadMeshedSlab(EtabsModel& model, const CPDataSS& store, const CPSB& slab, const EtabsArea& record,
                    EtabsAreaList& list);

}  // namespace kvq::etabs
