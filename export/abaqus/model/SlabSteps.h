#pragma once
// The parts of the ABAQUS converter's slab step: the rigid-floor groups, one slab's records and
// shells, the slabs' own weight taken off the nodal loads, and the nodal masses.
#include <array>

class CPDataSS;
class CPSB;

namespace kvq::abaqus {

class DataModel;
class FeaInfoReader;

// Rigid-floor master -> its exported slave nodes, and the nodes that are exported for the floors.
void FormRigidFloorGroups(const FeaInfoReader& reader, DataModel& model, const CPDataSS& store);
// The slab record, and the shells of a meshed elastic slab or of a rigid slab in shell mode. The
// area loads the slab keeps on its own elements (SlabAreaLoads.h) go to each element's nodes as
// nodal loads; answers the dead and live loads (kN) that no export node took.
std::array<double, 2> ConvertSlab(const FeaInfoReader& reader, DataModel& model, const CPDataSS& store,
                                  const CPSB& slab);
// The own weight of the shell slabs taken off the vertical dead loads of group 0: at each slab's
// boundary nodes by their share of the perimeter, then over the slab's nodes by their loads, then
// over the floor's nodes; what no load takes stays in m_mapFloorSlabWeight.
void TakeSlabWeightOffNodeLoads(const FeaInfoReader& reader, DataModel& model, const CPDataSS& store);
// Nodal masses of the export nodes from the vertical loads of group 0: dead / 10 plus live / 20.
void CollectNodeMasses(DataModel& model);

}  // namespace kvq::abaqus
