// The floor's moving loads (wheel or crane loads travelling along beams): one record per host moving
// load with the beam or joint each of its points acts on, and, when moving and crane loads are
// combined automatically, a node on the beam at each point so that the beam is split there.
#include "building/KvqLoads.h"
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "building/ModelRelationExport.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/LoadingSteps.h"
#include "generation/loads/MovingLoadPoint.h"
#include "geometry/GeArc.h"
#include "geometry/GeLine.h"
#include "model/Beam.h"
#include "model/DataStore.h"
#include "services/DesignControlKeys.h"
#include "services/Invariant.h"
#include "resources/strings/LoadsStringIds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>

namespace {

constexpr double kPlanSlack = 50.0;  // mm a point may lie outside a straight grid line's extent
constexpr double kNearJoint = 50.0;  // mm
constexpr xTol kOnLine{10.0, 1e-6};
constexpr double kMovingParamSlack = 0.0001;

// A definition value truncated to an integer; a value beyond the integers stops at their ends.
int32_t Truncated(double value) {
  if (!(value > INT32_MIN)) return value < 0 ? INT32_MIN : 0;
  return value < INT32_MAX ? static_cast<int32_t>(value) : INT32_MAX;
}

bool AutoCombination() {
  CString value;
  ReadDesignControlKey(value, L"移动荷载与吊车荷载自动组合", L"1", 1);
  return std::wcstol(value.GetString(), nullptr, 10) != 0;
}

const kvqhost::HostJoint* JointAt(int32_t number) {
  const ModelRelationData* host = Get();
  return number >= 1 && static_cast<std::size_t>(number) <= host->joints.size()
             ? &host->joints[static_cast<std::size_t>(number - 1)]
             : nullptr;
}

// Whether the point lies on grid line `grid` of the current floor, with its parameter along it.
bool OnGridLine(const kvqhost::HostGrid& grid, const gePoint2d& p, double& t) {
  const ModelRelationData* host = Get();
  const kvqhost::HostJoint* a = JointAt(grid.jointI);
  const kvqhost::HostJoint* b = JointAt(grid.jointJ);
  if (a == nullptr || b == nullptr) return false;
  const gePoint2d start(a->x, a->y), end(b->x, b->y);
  bool on = false;
  const kvqhost::HostAxis* axis = grid.axis >= 1 && static_cast<std::size_t>(grid.axis) <= host->axes.size()
                                      ? &host->axes[static_cast<std::size_t>(grid.axis - 1)]
                                      : nullptr;
  if (axis != nullptr && axis->IsArc()) {
    const kvqhost::HostJoint* centre = JointAt(-axis->first);
    if (centre == nullptr) return false;
    // The arc of the centre joint's radius through both ends, on the side of the centre joint.
    const double radius = std::hypot(a->x - centre->x, a->y - centre->y);
    const double side = (b->x - a->x) * (centre->y - a->y) - (b->y - a->y) * (centre->x - a->x);
    geArc2d arc;
    if (!arc.SetR2P(start, end, side >= 0 ? radius : -radius, geArc2d::kMinorArc)) return false;
    on = arc.PtOn(p, t, kOnLine);
  } else {
    if (p.x < std::min(a->x, b->x) - kPlanSlack || p.x > std::max(a->x, b->x) + kPlanSlack ||
        p.y < std::min(a->y, b->y) - kPlanSlack || p.y > std::max(a->y, b->y) + kPlanSlack)
      return false;
    on = geLine2d(start, end).PtOn(p, t, kOnLine);
  }
  return on && t >= -kMovingParamSlack && t <= 1.0 + kMovingParamSlack;
}

// A free node on the analysis beam at the point (parameter t from node i), so that the beam is
// split there later; a node already within the index's tolerance is taken as it is.
void AddNodeOnBeam(CPDataSS& store, const CPBE& beam, const gePoint2d& p, double t,
                   kvq::model::FloorCounters& counters) {
  const CPJD* nodeI = store.FindNode(beam.NodeI());
  const CPJD* nodeJ = store.FindNode(beam.NodeJ());
  if (nodeI == nullptr || nodeJ == nullptr) return;
  CPJD node = *nodeI;
  node.numberOnFloor = 0;
  node.hostEntityId = 0;
  node.kind = kFreeNode;
  node.restraints = {};
  node.loads.clear();
  node.x = static_cast<float>(p.x);
  node.y = static_cast<float>(p.y);
  node.z = static_cast<float>(nodeI->z + (nodeJ->z - nodeI->z) * t);
  if (int* counter = counters.At(node.floor)) store.FindOrAddNode(node, *counter, -1);
}

// Finds what the point acts on: the beam of the grid line it lies on (the first beam with an
// analysis beam ends the search when loads are combined automatically), else a joint with a column
// or walls within 50 mm.
void PlacePoint(CPDataSS& store, int floor, std::array<double, 4>& point, const std::vector<int32_t>& beamIds,
                bool autoCombine, kvq::model::FloorCounters& counters) {
  const ModelRelationData* host = Get();
  const gePoint2d p(point[kX], point[kY]);
  for (std::size_t g = 0; g < host->grids.size(); ++g) {
    double t = 0.0;
    if (!OnGridLine(host->grids[g], p, t)) continue;
    const int beam = kvqGetJJWGJ(12, static_cast<int>(g + 1));
    if (beam < 1 || static_cast<std::size_t>(beam) > host->beams.size()) continue;
    point[kTarget] = host->beams[static_cast<std::size_t>(beam - 1)].id;
    const int32_t beamId = static_cast<std::size_t>(beam) <= beamIds.size() ? beamIds[beam - 1] : 0;
    const CPBE* analysisBeam = beamId != 0 ? store.beams.Find(beamId) : nullptr;
    if (analysisBeam == nullptr || !autoCombine) continue;
    if (t > kMovingParamSlack && t < 1.0 - kMovingParamSlack) AddNodeOnBeam(store, *analysisBeam, p, t, counters);
    return;
  }
  for (std::size_t j = 0; j < host->joints.size(); ++j) {
    const kvqhost::HostJoint& joint = host->joints[j];
    if (std::fabs(joint.x - p.x) > kNearJoint || std::fabs(joint.y - p.y) > kNearJoint) continue;
    const int number = static_cast<int>(j + 1);
    if (StructModelRelationExport::JColumn(floor, number) != 0 || !host->JointWalls(number).empty())
      point[kTarget] = -joint.id;
    return;
  }
}

}  // namespace

void CollectMovingLoads(CPProcSS& pipeline, int floor, const std::vector<int32_t>& beamIds,
                        kvq::model::FloorCounters& nodeCounters) {
  int count = 0;
  kvqGetMovingLoadCnt(&count);
  if (count <= 0) return;
  const bool autoCombine = AutoCombination();
  int tableSize = 0;
  const kvqhost::HostLoadDef* table = nullptr;
  kvqGetNLod(&tableSize);
  kvqGetLod(&tableSize, &table);
  CPDataSS& store = *pipeline.data;
  std::vector<double> x(kFootprintCapacity), y(kFootprintCapacity);
  for (int j = 1; j <= count; ++j) {
    int definition = 0, points = 0;
    kvqGetMovingLoad(j, &definition, &points, x.data(), y.data(), kFootprintCapacity);
    if (definition <= 0 || points <= 0) continue;
    if (!KVQ_VERIFY(table != nullptr && definition <= tableSize, kStrMovingLoadDefinitionMissing, j, definition, floor))
      continue;
    const double* r = table[definition - 1].r;
    kvq::model::MovingLoadRecord record;
    record.number = static_cast<int32_t>(store.movingLoads.size()) + 1;
    record.floor = floor;
    record.definition = {static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[0]), 0.0f};
    record.counts = {Truncated(r[2]), Truncated(r[3]), Truncated(r[4])};
    for (int k = 0; k < std::min(points, kFootprintCapacity); ++k) {
      std::array<double, 4> point{0.0, x[static_cast<std::size_t>(k)], y[static_cast<std::size_t>(k)], 0.0};
      PlacePoint(store, floor, point, beamIds, autoCombine, nodeCounters);
      record.points.push_back(point);
    }
    store.movingLoads[record.number] = std::move(record);
  }
}
