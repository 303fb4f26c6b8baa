#pragma once
// What exporters share about slabs: the floor loads they carry and the positions of slab mesh
// points.
#include "model/PlateMesh.h"
#include "model/Point3f.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

class CPDataSS;
class CPSB;

namespace kvq::exporter {

// The dead and live floor loads (kN/m²) of a slab.
struct RoomLoads {
  float dead = 0.0f;
  float live = 0.0f;
  bool own = false;  // the slab's own loads (no room, no mid slab), which no member is handed
};
// The floor loads of a slab of the store, without its self weight, by the rule the calculation data
// file follows (SlabCarriedLoadsOf): its room's or mid slab's loads over the room's load area, or a
// stair slab's own loads.
RoomLoads SlabFloorLoads(const CPDataSS& store, const CPSB& slab);
// The position of a slab's mesh point: its global x, y, z when the mesh holds global points; for a
// slab flat in plan (normal and local x within 0.9992 of Z and X) its (u, v) as plan x and y at the
// origin's level; otherwise origin + u along local x + v along local y. Axes: local x, local y,
// normal; the origin is the slab's first boundary node.
Point3f SlabMeshPointPosition(const CPSB& slab, const std::array<std::array<float, 3>, 3>& axes, const Point3f& origin,
                              const kvq::model::MeshPoint& point);

// The id of the outline point nearest (px, py) within tol: the points are x[k], y[k] for k = 1 to
// the number of ids (arrays from 1, as the polygon splitter takes them), ids[k - 1] their ids; the
// first of equally near ones; none when every point lies farther.
std::optional<int> NearestOutlineNode(const std::vector<double>& x, const std::vector<double>& y,
                                      const std::vector<int>& ids, double px, double py, double tol);

}  // namespace kvq::exporter
