// The landing after a flight: four corner nodes at the flight's upper level, the landing slab, the
// landing beam along its inner edge (and along its free edge when the definition asks for it), and
// a post under each beam end down to the stair base, except where a column or wall already stands.
#include "generation/loading/StairLanding.h"

#include "building/ModelRelationData.h"
#include "generation/loading/FloorMembers.h"
#include "generation/loading/StairRecord.h"
#include "model/Beam.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "model/Slab.h"

#include <array>
#include <cmath>

using namespace kvq::gen;

namespace {

constexpr int kNarrowestLandingSlab = 51;  // mm: a narrower landing has beams and posts only
constexpr int32_t kPostSize = 300;         // mm: square section of the posts
constexpr double kJointReach = 50.0;       // mm: a landing beam end this near a carried joint has no post

struct LandingOutline {
  std::array<StairPoint, 4> q;
  int width = 0;  // depth of the landing along the flight
};

LandingOutline OutlineAfter(const StairRecord& stair, int flightIndex, const FlightCorners& corners) {
  const StairPoint p1 = corners.p[1], p2 = corners.p[2], p3 = corners.p[3];
  LandingOutline landing;
  landing.width =
      stair.LandingsByFlightWidth() ? stair.FlightWidth(flightIndex + 2) : stair.LandingWidth(flightIndex + 1);
  const StairPoint back = Direction(p2, p1);
  const StairPoint across = Direction(p2, p3) * stair.FlightWidth(flightIndex + 1);
  auto& q = landing.q;
  if (stair.LandingCentred()) {
    const double margin = (Distance(p1, p2) - landing.width) / 2.0;
    q[0] = p1 + Direction(p1, p2) * margin;
    q[2] = p2 + back * margin;
    q[1] = q[0] + across;
    q[3] = q[2] + across;
  } else if (stair.LandingsByFlightWidth()) {
    q[0] = p2 + back * landing.width;
    q[2] = p2;
    q[1] = q[0] + across;
    q[3] = p2 + across;
  } else {
    q[0] = p2 + back * landing.width;
    q[1] = p3 + back * landing.width;
    q[2] = p2;
    q[3] = p3;
  }
  return landing;
}

// Whether the first host joint of the floor within reach of the point carries a column or a wall.
bool CarriedJointAt(StairPoint point) {
  const ModelRelationData* host = Get();
  for (std::size_t j = 0; j < host->joints.size(); ++j) {
    const kvqhost::HostJoint& joint = host->joints[j];
    if (std::hypot(joint.x - point.x, joint.y - point.y) > kJointReach) continue;
    const int number = static_cast<int>(j + 1);
    return !host->JointColumn(number).empty() || !host->JointWalls(number).empty();
  }
  return false;
}

class LandingBuilder {
 public:
  LandingBuilder(StairBuildContext& context, const StairPlacement& stair, int landing)
      : context_(context), stair_(stair), record_(*stair.record), landing_(landing) {}

  void Build(const LandingOutline& outline, double level) {
    std::array<int32_t, 4> nodes{};
    for (int k = 0; k < 4; ++k) {
      nodes[k] = context_.NodeAt(outline.q[k], level, stair_.tower, kFreeNode);
      if (nodes[k] == kUnsetId) return;
    }
    if (outline.width >= kNarrowestLandingSlab) Slab(nodes);
    if (record_.definition.edgeBeam != 0 && Beam(nodes[0], nodes[1])) {
      Post(nodes[0], outline.q[0]);
      Post(nodes[1], outline.q[1]);
    }
    if (Beam(nodes[2], nodes[3])) {
      if (!CarriedJointAt(outline.q[2])) Post(nodes[2], outline.q[2]);
      if (!CarriedJointAt(outline.q[3])) Post(nodes[3], outline.q[3]);
    }
  }

 private:
  int FloorOf(int32_t node) const { return context_.store.FindNode(node)->floor; }

  void Slab(const std::array<int32_t, 4>& nodes) {
    static constexpr int kEdges[4][2] = {{0, 1}, {1, 3}, {0, 2}, {2, 3}};
    for (const auto& edge : kEdges)
      if (nodes[edge[0]] == nodes[edge[1]]) return;
    CPSB slab;
    for (const auto& edge : kEdges) {
      const int32_t line = context_.GridLineBetween(nodes[edge[0]], nodes[edge[1]], FloorOf(nodes[edge[0]]));
      if (line == kUnsetId) return;
      slab.boundary.push_back(line);
    }
    slab.floor = context_.store.gridLines.at(slab.boundary.front()).floor;
    slab.tower = stair_.tower;
    slab.thickness = record_.LandingThickness(landing_);
    context_.StoreSlab(slab, record_.room);
  }

  // A bar of the stair on a grid line of a floor, with a section the store made up (0: none).
  template <class Bar>
  Bar BarOn(int32_t line, int floor, int32_t section) const {
    CPDataSS& store = context_.store;
    Bar bar;
    bar.id = line;
    bar.floor = floor;
    bar.tower = stair_.tower;
    bar.gridLine = &store.gridLines.at(line);
    bar.section = section != 0 ? &store.sections.at(section) : nullptr;
    return bar;
  }

  // A landing beam between two landing nodes; false when none was made.
  bool Beam(int32_t nodeI, int32_t nodeJ) {
    if (nodeI == nodeJ) return false;
    CPDataSS& store = context_.store;
    const int floor = FloorOf(nodeI);
    const int32_t line = context_.GridLineBetween(nodeI, nodeJ, floor);
    if (line == kUnsetId) return false;
    const int32_t section =
        store.FindOrAddSect(CPSect::kBeam, record_.LandingBeamWidth(landing_), record_.LandingBeamHeight(landing_));
    CPBE& stored = *store.beams.Find(store.AddBeam(BarOn<CPBE>(line, floor, section)));
    if (context_.assignMaterial) context_.assignMaterial(stored);
    StorePlanEndPoints(stored);
    return true;
  }

  // A post from a landing node down to the stair base.
  void Post(int32_t top, StairPoint at) {
    CPDataSS& store = context_.store;
    const int32_t foot =
        context_.NodeAt(at, stair_.base, stair_.tower, stair_.lowerFloor == 0 ? kSupportNode : kFreeNode);
    if (foot == kUnsetId || foot == top) return;
    const int floor = FloorOf(top);
    const int32_t line = context_.GridLineBetween(top, foot, floor);
    if (line == kUnsetId) return;
    const int32_t section = store.FindOrAddSect(CPSect::kColumn, kPostSize, kPostSize);
    CPCL& stored = *store.columns.Find(store.AddColumn(BarOn<CPCL>(line, floor, section)));
    if (context_.assignMaterial) context_.assignMaterial(stored);
    stored.SectionCentreXY(stored.endOffsetI[0], stored.endOffsetI[1]);
  }

  StairBuildContext& context_;
  const StairPlacement& stair_;
  const StairRecord& record_;
  int landing_;
};

}  // namespace

namespace kvq::gen {

StairPoint BuildLanding(StairBuildContext& context, const StairPlacement& stair, int flightIndex,
                        const FlightCorners& corners) {
  const LandingOutline outline = OutlineAfter(*stair.record, flightIndex, corners);
  LandingBuilder(context, stair, flightIndex + 1).Build(outline, corners.z2);
  return outline.q[0];
}

}  // namespace kvq::gen
