// The stair sub-beams of a floor and the rooms that hold them.
#include "generation/loading/StairSubBeams.h"

#include "building/KvqMembers.h"
#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"
#include "building/Properties.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/ElementMaterials.h"
#include "generation/loading/FloorMembers.h"
#include "generation/loading/JointNodes.h"
#include "generation/loading/PipelineGeometry.h"
#include "model/Beam.h"
#include "model/CPSect.h"
#include "model/DataStore.h"
#include "model/Node.h"

#include <cmath>
#include <set>

namespace {

constexpr int kSecondaryBeamKind = 14;
constexpr int32_t kFirstTower = 1;
constexpr double kOnOutline = 50.0;  // mm: a point this near an outline lies on it

bool IsStairSubBeam(int32_t entity) {
  int type = 0, value = 0, count = 0;
  double number = 0.0;
  return kvqGetLayerProperty(entity, L"SubBeamForStair", &type, &value, &number, &count) != 0 &&
         type == kvqhost::kPropertyInt && value == 1;
}

// Bottom and top (mm) of a tower of the current floor; the floor's own when the tower is not listed.
std::pair<int32_t, int32_t> TowerLevels(const kvq::gen::FloorLoading& floor, int32_t tower) {
  if (const auto found = floor.towerElevations.find(tower); found != floor.towerElevations.end()) return found->second;
  const auto bottom = static_cast<int32_t>(std::lround(floor.baseElevation * 1000.0));
  return {bottom, bottom + floor.height};
}

kvq::gen::StairPoint PlanOf(const CPDataSS& store, int32_t node) {
  const Point3f p = store.GetNodeCoord(node);
  return {p.x, p.y};
}

}  // namespace

namespace kvq::gen {

std::pair<StairPoint, StairPoint> BeamLine(const CPDataSS& store, const CPBE& beam) {
  if (beam.gridLine == nullptr) return {};
  return {PlanOf(store, beam.gridLine->nodeI), PlanOf(store, beam.gridLine->nodeJ)};
}

bool BeamMiddleInside(const CPDataSS& store, const CPBE& beam, const std::vector<double>& xs,
                      const std::vector<double>& ys) {
  const auto [i, j] = BeamLine(store, beam);
  return PointPolygonRelationD((i.x + j.x) / 2, (i.y + j.y) / 2, static_cast<int>(xs.size()), xs.data(), ys.data(),
                               kOnOutline) != 0;
}

std::vector<int32_t> BuildStairSubBeams(CPProcSS& pipeline, StructureLoading& run) {
  CPDataSS& store = *pipeline.data;
  const FloorLoading& floor = run.current;
  const ModelRelationData& host = *Get();
  std::vector<int32_t> ids;
  for (std::size_t k = 0; k < host.secondaryBeams.size(); ++k) {
    const kvqhost::SecondaryBeam& record = host.secondaryBeams[k];
    if (!IsStairSubBeam(record.id)) continue;
    int heightI = 0, heightJ = 0;
    kvqGetGJHHAll(kSecondaryBeamKind, static_cast<int>(k + 1), &heightI, &heightJ);
    const int32_t grid = record.gridI != 0 ? record.gridI : record.gridJ;
    int32_t tower = kFirstTower;
    if (grid >= 1 && static_cast<std::size_t>(grid) <= host.grids.size())
      tower = floor.jointTowers[static_cast<std::size_t>(host.grids[grid - 1].jointI - 1)].tower;
    const int32_t top = TowerLevels(floor, tower).second;
    int* counter = run.nodeCounters.At(floor.floor);
    if (counter == nullptr) return ids;
    auto nodeAt = [&](double x, double y, int32_t height) {
      CPJD node;
      node.floor = floor.floor;
      node.tower = tower;
      node.x = static_cast<float>(x);
      node.y = static_cast<float>(y);
      node.z = static_cast<float>(top + height);
      return store.FindOrAddNode(node, *counter, -1);
    };
    CPWG line;
    line.floor = floor.floor;
    line.tower = tower;
    line.nodeI = nodeAt(record.x1, record.y1, heightI);
    line.nodeJ = nodeAt(record.x2, record.y2, heightJ);
    if (line.nodeI == kUnsetId || line.nodeJ == kUnsetId || line.nodeI == line.nodeJ) continue;
    const int32_t lineId = AddCountedGridLine(pipeline, run, line);
    if (lineId == kUnsetId) continue;
    CPBE beam;
    beam.id = lineId;
    beam.floor = floor.floor;
    beam.tower = tower;
    beam.stairSubBeam = 1;
    beam.gridLine = &store.gridLines.at(lineId);
    beam.section = RegisteredSection(store, CPSect::kBeam, record.sect);
    CPBE& stored = *store.beams.Find(store.AddBeam(beam));
    AssignElementMaterial(pipeline, stored);
    StorePlanEndPoints(stored);
    ids.push_back(lineId);
  }
  return ids;
}

std::map<int32_t, std::vector<int32_t>> SubBeamsOfRooms(const CPDataSS& store, const std::vector<int32_t>& built) {
  std::map<int32_t, std::vector<int32_t>> rooms;
  const std::set<int32_t> subBeams(built.begin(), built.end());
  if (subBeams.empty()) return rooms;
  const int32_t count = Get()->roomCount;
  std::vector<double> xs(kRoomEdgeCapacity), ys(kRoomEdgeCapacity);
  for (int32_t room = 1; room <= count; ++room) {
    int points = 0;
    kvqGetRoomPolyEx(room, &points, xs.data(), ys.data());
    const std::vector<double> x(xs.begin(), xs.begin() + points), y(ys.begin(), ys.begin() + points);
    std::vector<int32_t> found;
    for (const int32_t id : subBeams) {
      if (!BeamMiddleInside(store, *store.beams.Find(id), x, y)) continue;
      if (found.size() < 2) {
        found.push_back(id);
      } else {
        found[1] = id;
      }
    }
    if (!found.empty()) rooms[room] = found;
  }
  return rooms;
}

}  // namespace kvq::gen
