#pragma once
// Slab shells thickened where the host model describes more concrete than the slab's own thickness:
// at column capitals, on column feet and along slab-edge haunches. Only the extra thickness of
// existing mesh faces changes; no node, face or load is added.
#include "building/BuildingModel.h"
#include "model/PlateMesh.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class CPDataSS;
class CPSB;

namespace kvq::gen {

// The mean of per-point values over a face of three or more points; none for a smaller face or
// one that names a point outside the values.
std::optional<double> MeanOverFace(const kvq::model::MeshFace& face, const std::vector<float>& values);
// A face's extra thickness for a depth (mm): cut to whole millimetres, kept within 16 bits.
int16_t WholeThickness(double depth);

// Thickens the meshed slabs at the capitals (at a column's top node) and feet (at its bottom node)
// that the host defines for the columns of the store. Makes host floors current on the way.
void ThickenAtColumnHeads(CPDataSS& store);

// A haunch along one slab edge (mm): the half width of the member that carries the edge, and the
// haunch's width beyond it and its height.
struct SlabEdgeHaunchSize {
  double supportHalfWidth = 0.0;
  double width = 0.0;
  double height = 0.0;
};

// The haunch record of the slab's host room on each of its boundary grid lines, by grid-line id: the
// first of the room's records on the line's host member that is wider and higher than 50 mm. The
// slab's floor must be the host's current floor.
std::map<int32_t, kvqhost::Haunch> RoomEdgeHaunchRecords(const CPDataSS& store, const CPSB& slab);

// The haunches along the boundary grid lines of a slab, by grid-line id: the store's haunch list of
// the slab when it has one, else the haunch records of the slab's host room (its floor made current)
// that are wider and higher than 50 mm, on the member that carries the edge.
std::map<int32_t, SlabEdgeHaunchSize> SlabEdgeHaunchTable(const CPDataSS& store, const CPSB& slab);

// The haunch height at a plan point at distance from an edge's curve and at param along it (0 at
// its start, 1 at its end; the curve length long): full within the support's half width, running
// out over the haunch's width; nothing beyond, nor past an end of the curve by half that reach.
double EdgeHaunchHeight(const SlabEdgeHaunchSize& haunch, double distance, double param, double length);

// Thickens the meshed slabs of host rooms and the special slabs along their edge haunches.
void ThickenAlongSlabEdgeHaunches(CPDataSS& store);

}  // namespace kvq::gen
