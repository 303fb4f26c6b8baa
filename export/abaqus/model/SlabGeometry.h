#pragma once
// The slabs of the analysis model as the ABAQUS converter weighs them: which slabs the export
// carries as shells, their boundary nodes and their outline in their own plane.
#include <set>
#include <vector>

class CPDataSS;
class CPSB;

namespace kvq::abaqus {

class DataModel;

// The rigid-floor modes of the export model.
inline constexpr int kCouplingRigidFloors = 1;
inline constexpr int kShellSlabRigidFloors = 2;
inline constexpr int kForcedRigidFloors = 3;
// The slab kind of a rigid slab (0 none, above 1 elastic).
inline constexpr int kRigidSlabKind = 1;

// A slab the export carries as shells in the rigid-floor mode: slab kind not 0, thickness above 0;
// mode 3 takes none; mode 1 only meshed slabs other than rigid ones.
bool IsShellSlab(const DataModel& model, const CPSB& slab);

// The slab's boundary nodes in chain order: along its grid lines without the lines listed in
// excludedLines when analysis parameter 646 is set, else the slab's own corner loop.
std::vector<int> SlabBoundaryNodes(const CPDataSS& store, const CPSB& slab, const std::set<int>& excludedLines);

// The boundary in the slab's plane (first two local axes, from the first node): the area (mm², its
// magnitude) and the length of each side, side k running from node k to node k + 1 (closing).
struct SlabOutline {
  double area = 0;
  std::vector<double> sides;
};
SlabOutline SlabPlaneOutline(const CPDataSS& store, const CPSB& slab, const std::vector<int>& nodes);

// The concrete unit weight of the analysis parameters (kN/m³).
float ConcreteUnitWeight();

}  // namespace kvq::abaqus
