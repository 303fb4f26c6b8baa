#pragma once
// How a slab that carries its own loads (ExportArea::ownLoads: a stair's flight or landing) reaches
// a program without slab elements, or whose slabs take no loads in the mode chosen: as nodal forces
// on its boundary nodes.
#include "export/common/ExportModel.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace kvq::exporter {

struct OwnSlabNodalLoads {
  // (node id, load): global forces in N, z up, under the dead (0) and live (1) case codes.
  std::vector<std::pair<int, ExportNodalLoad>> loads;
  // The dead and live loads (kN, downward positive) of slabs none of whose nodes the program holds.
  std::array<double, 2> leftOut{};
};

// Per slab with own loads above the base (a slab on the base hands its load straight to the ground,
// as the calculation data have it): its dead and live pressure times its area (its mesh pieces',
// else its boundary polygon's; a flight's pressure acts along gravity on its sloping area), shared
// equally among the boundary nodes the program holds (`held`). A boundary node the model lacks is reported and passed over.
OwnSlabNodalLoads OwnSlabLoadsAtNodes(const ExportModel& model, const std::function<bool(int)>& held);

}  // namespace kvq::exporter
