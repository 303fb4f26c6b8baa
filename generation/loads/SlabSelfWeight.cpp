// The self-weight of a slab per unit plan area: its concrete less the voids of a hollow slab, plus
// its ribs, less the strips it shares with its supporting beams and walls, per plan area of its
// slope.
#include "generation/SlabLoads.h"

#include "building/KvqRooms.h"
#include "building/LoadLibraries.h"
#include "building/ModelRelationData.h"
#include "generation/loads/SlabRibWeight.h"
#include "model/Beam.h"
#include "model/CPSect.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/HostFloor.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using kvq::specdef::FloatParameter;
using kvq::specdef::IntParameter;

namespace {

constexpr int kUnitWeightParameter = 801;      // kN/m³
constexpr int kSupportOverlapParameter = 659;  // non-zero: the slab's strip over its supports is the support's
constexpr int kHollowTubes = 3;
constexpr int kMaxVoidBoxes = 1000;

struct HollowSlab {
  int kind = 0;
  int tubeDiameter = 0;
  int boxHeight = 0;
  int flanges = 0;
};

HollowSlab HollowSlabOf(int room) {
  std::int32_t record[20] = {};
  HollowSlab hollow;
  if (kvqGetHollowSlabFromRoom(room, record) == 0) return hollow;
  hollow.kind = record[0];
  hollow.tubeDiameter = record[1];
  hollow.boxHeight = record[3];
  hollow.flanges = record[6] + record[7];
  return hollow;
}

double Distance(const kvqhost::Point3& a, const kvqhost::Point3& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The weight (kN) of the voids of a hollow slab's room: tubes along the longer side of each box, or
// the boxes themselves.
double VoidWeight(int room, const HollowSlab& hollow, double unitWeight) {
  std::vector<kvqhost::Point3> corners(4 * kMaxVoidBoxes);
  int boxes = 0;
  kvqGetRoomBox(room, &boxes, corners.data(), kMaxVoidBoxes);
  double total = 0.0;
  for (int b = 0; b < boxes && b < kMaxVoidBoxes; ++b) {
    const kvqhost::Point3* box = &corners[4 * b];
    if (hollow.kind == kHollowTubes) {
      const float section = static_cast<float>(3.1416 / 4.0 * hollow.tubeDiameter * hollow.tubeDiameter * 1e-6);
      const double length = std::max(Distance(box[0], box[1]), Distance(box[1], box[2]));
      total += section * length * 0.001 * unitWeight;
    } else {
      double twice = 0.0;
      for (int k = 0; k < 4; ++k) twice += box[k].x * box[(k + 1) % 4].y - box[(k + 1) % 4].x * box[k].y;
      total += std::fabs(twice / 2.0) * 1e-6 * hollow.boxHeight * 0.001 * unitWeight;
    }
  }
  return total;
}

// The weight (kN) of the half strips of the slab over the beams and walls on its boundary.
double SupportOverlapWeight(const CPDataSS& store, const CPSB& slab, double unitWeight, int thickness) {
  double total = 0.0;
  for (int32_t lineId : slab.boundary) {
    double width = 0.0, depth = 0.0;
    if (const CPBE* beam = store.beams.Find(lineId)) {
      const geSect* section = beam->section ? GetMemberSect(*beam->section) : nullptr;
      if (!section) continue;
      width = section->B();
      depth = std::min<double>(section->H(), thickness);
    } else if (const CPWA* wall = store.walls.Find(lineId)) {
      width = wall->thickness;
      depth = thickness;
    } else {
      continue;
    }
    const CPWG* line = store.FindGridLine(lineId);
    if (width > 50.0 && line) total += 0.5 * line->Length(0) * width * depth * 1e-9 * unitWeight;
  }
  return total;
}

// 1 / |cos| of the slope of the slab's outline: the first corner whose two edges are not nearly
// parallel and whose normal is not upright gives the slope; none gives 1, a vertical outline 0.
double SlopeFactor(int room) {
  int count = 0;
  std::vector<double> x, y, z;
  Get()->RoomPolygon(room, count, x, y, z);
  count = std::min<int>(count, static_cast<int>(x.size()));
  std::array<double, 3> normal{0.0, 0.0, 1.0};
  for (int k = 0; k + 2 < count; ++k) {
    double e1[3] = {x[k + 1] - x[k], y[k + 1] - y[k], z[k + 1] - z[k]};
    double e2[3] = {x[k + 2] - x[k + 1], y[k + 2] - y[k + 1], z[k + 2] - z[k + 1]};
    const double l1 = std::sqrt(e1[0] * e1[0] + e1[1] * e1[1] + e1[2] * e1[2]);
    const double l2 = std::sqrt(e2[0] * e2[0] + e2[1] * e2[1] + e2[2] * e2[2]);
    if (!(l1 > 0.0) || !(l2 > 0.0)) continue;
    for (int c = 0; c < 3; ++c) e1[c] /= l1, e2[c] /= l2;
    const float dot = static_cast<float>(e1[0] * e2[0] + e1[1] * e2[1] + e1[2] * e2[2]);
    if (std::fabs(dot) > 0.95f) continue;
    std::array<double, 3> n{e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                            e1[0] * e2[1] - e1[1] * e2[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (double& c : n) c /= length;
    normal = n;
    if (std::fabs(n[2] - 1.0) > 0.01) break;
  }
  if (normal[2] == 0.0) return 0.0;
  const double squared = normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2];
  return std::sqrt(squared / (normal[2] * normal[2]));
}

}  // namespace

float CalcSlabSelfWeight(const CPDataSS& store, const CPSB& slab) {
  const double unitWeight = FloatParameter(kUnitWeightParameter);
  const int room = slab.numberOnFloor;
  const int standardFloor = room > 0 ? kvq::model::SelectHostFloor(slab.floor) : 0;
  int roomCount = 0;
  if (standardFloor != 0) kvqGetRoomCnt(&roomCount);
  const bool hostRoom = room > 0 && room <= roomCount;
  const double loadArea = standardFloor != 0 ? StructModelTransLoad::GetFBLoadArea(standardFloor, room) * 1e-6 : 0.0;
  auto perArea = [loadArea](double weight) { return loadArea > 0.0 ? weight / loadArea : 0.0; };

  int thickness = slab.thickness;
  double voids = 0.0;
  if (hostRoom) {
    const HollowSlab hollow = HollowSlabOf(room);
    if (hollow.kind > 0) {
      thickness = hollow.flanges + (hollow.kind == kHollowTubes ? hollow.tubeDiameter : hollow.boxHeight);
      voids = perArea(VoidWeight(room, hollow, unitWeight));
    }
  }
  const double overlap = IntParameter(kSupportOverlapParameter) != 0
                             ? perArea(SupportOverlapWeight(store, slab, unitWeight, thickness))
                             : 0.0;

  const double ribs = hostRoom ? perArea(kvq::gen::SlabRibWeight(room, unitWeight)) : 0.0;

  int precast = 0;
  if (hostRoom) kvqGetRoomYzbInfo(room, &precast);
  if (room <= 0 || standardFloor == 0 || precast != 0)
    return std::fabs(slab.specialValue) >= 0.001f ? static_cast<float>(thickness * unitWeight * 0.001) : 0.0f;

  const double factor = SlopeFactor(room);
  return static_cast<float>((thickness * unitWeight * 0.001 - voids + ribs - overlap) * factor);
}
