#pragma once
// The gravity loads of walls on their way to ETABS line objects or nodes: on the beam that lies on a
// wall or a virtual beam along its top (wall-load mode 0), or as the fixed-end forces of its top edge
// at its two top corners (mode 1); and what the arc-wall reading shares in reading them.
#include "export/etabs/EtabsModel.h"

class CPDataSS;
class CPLoadLn;
class CPWA;
class CPWG;

namespace kvq::etabs {

// Whether the options leave a stored load of this origin out of the file (the exporters' common
// choice): self weight when ETABS computes the masses, loads the floor-load transfer handed on when
// the floor loads stay on the slabs.
bool IsLeftOutByOptions(const EtabsOptions& options, int origin);
// The place of a concentrated load along the wall from its first bottom corner, mm: its grid line's
// start from there, plus the load's distance along the line where the line runs away from that
// corner, less it where it runs towards it.
float WallLoadPlace(const CPDataSS& store, const CPWA& wall, const CPWG& line, float position);
// The total of a distributed load over its grid line, (kN/m)·mm: positions in m, or -f for the
// fraction f of the line's plan length.
float DistributedLoadTotal(const CPLoadLn& load, const CPWG& line);

// Mode 0: the wall's loads onto the beam registered on one of its boundary grid lines, else onto a
// new virtual beam from its top-i to its top-j corner.
void WallLoadsToBeam(EtabsModel& model, const CPDataSS& store, const CPWA& wall);
// The wall's gravity loads into the line's case loads: a concentrated force as one point, a
// distributed force as its total spread uniformly over the wall's plan length. A further load of a
// case already present is added: uniform to uniform, any other as a member load of its own.
void AttachWallLoads(EtabsModel& model, const CPDataSS& store, const CPWA& wall, EtabsLine& line);
// Mode 0 for an arc-wall piece: a virtual beam along its top carrying its top loads.
void SegmentLoadsToBeam(EtabsModel& model, const CPDataSS& store, const EtabsArea& area);
// Mode 1 for an arc-wall piece: its top loads as fixed-end forces at its top corners.
void SegmentNodalLoads(EtabsModel& model, const EtabsArea& area);

}  // namespace kvq::etabs
