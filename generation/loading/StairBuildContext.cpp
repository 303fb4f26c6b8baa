// The services the stair builder and the flight slabs share.
#include "generation/loading/StairBuildContext.h"

#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"
#include "building/ModelRelationExport.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Node.h"
#include "model/Slab.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr double kStoreyMargin = 50.0;  // mm around a storey's bottom and top
constexpr int32_t kElasticSlab = 3;

// Whether level z lies in the storey of natural floor n.
bool StoreyHolds(int n, double z) {
  // A missing natural-floor count reads as zero, so no storey matches and FloorOfLevel ends at 0.
  const ModelRelationData* host = Get();
  const int count = host->naturalCount ? *host->naturalCount : 0;
  if (n < 1 || n > count) return false;
  // Base elevations are scaled by 1000 to mm, while storey heights are used as they are. With a
  // base of 3.0 and a height of 3000, the storey takes levels above 3050 up to and including 6050,
  // so a node at 3000 goes to a storey beneath.
  const double bottom = host->baseElevations[n - 1] * 1000.0;
  return bottom + kStoreyMargin < z && z <= bottom + host->naturalHeights[n - 1] + kStoreyMargin;
}

}  // namespace

namespace kvq::gen {

StairPoint operator+(StairPoint a, StairPoint b) { return {a.x + b.x, a.y + b.y}; }
StairPoint operator-(StairPoint a, StairPoint b) { return {a.x - b.x, a.y - b.y}; }
StairPoint operator*(StairPoint a, double f) { return {a.x * f, a.y * f}; }
double Distance(StairPoint a, StairPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

StairPoint Direction(StairPoint from, StairPoint to) {
  const double length = Distance(from, to);
  // The length test avoids a division by zero when the two points coincide.
  return length > 0.0 ? (to - from) * (1.0 / length) : StairPoint{};
}

}  // namespace kvq::gen

using namespace kvq::gen;

StairBuildContext::StairBuildContext(CPDataSS& dataStore, StairTopNodes& stairTopNodes,
                                     kvq::model::FloorCounters& nodes, kvq::model::FloorCounters& grids,
                                     std::function<void(CPGJ&)> materialRule, int currentFloor,
                                     int32_t roomAndMidSlabCount)
    : store(dataStore),
      topNodes(stairTopNodes),
      nodeCounters(nodes),
      gridCounters(grids),
      assignMaterial(std::move(materialRule)),
      floor(currentFloor),
      slabsBefore(roomAndMidSlabCount) {}

StairBuildContext::~StairBuildContext() { assignMaterial = nullptr; }

int StairBuildContext::FloorOfLevel(double z) const {
  // The current floor is tried first, so it wins when storeys of several floors cover the same
  // level.
  if (StoreyHolds(floor, z)) return floor;
  std::vector<int32_t> below;
  StructModelRelationExport::RelDwFlr(floor, below);
  for (const int32_t n : below)
    if (StoreyHolds(n, z)) return n;
  const ModelRelationData* host = Get();
  const int count = host->naturalCount ? *host->naturalCount : 0;
  for (int n = 1; n <= count; ++n)
    if (StoreyHolds(n, z)) return n;
  return 0;
}

int32_t StairBuildContext::NodeAt(StairPoint point, double z, int32_t tower, int32_t kind) {
  CPJD node;
  node.floor = FloorOfLevel(z);
  node.tower = node.floor == floor ? tower : 0;
  node.kind = kind;
  node.x = static_cast<float>(point.x);
  node.y = static_cast<float>(point.y);
  node.z = static_cast<float>(z);
  // A floor without a counter yields no node, and callers must test for kUnsetId before using the
  // result.
  int* counter = nodeCounters.At(node.floor);
  return counter ? store.FindOrAddNode(node, *counter, -1) : kUnsetId;
}

int32_t StairBuildContext::GridLineBetween(int32_t nodeI, int32_t nodeJ, int lineFloor) {
  int* counter = gridCounters.At(lineFloor);
  if (counter == nullptr) return kUnsetId;
  CPWG line;
  line.floor = lineFloor;
  line.tower = 0;
  line.nodeI = nodeI;
  line.nodeJ = nodeJ;
  // Landing edges keep this number, while the flight slabs overwrite it with -1 once the line is
  // stored.
  line.numberOnFloor = *counter + 1;
  return store.AddGridLine(line, *counter);
}

int32_t StairBuildContext::StoreSlab(CPSB& slab, int32_t room) {
  int32_t number = slabsBefore + runningSlab + 1;
  // The count rises by one per call, even when no id is found or taken numbers are skipped. With
  // 12 rooms and mid slabs and 2 stair slabs made, the search starts at 15; if 15 is taken the
  // slab gets 16, and the next call starts at 16 and probes again.
  ++runningSlab;
  std::optional<int32_t> id = kvq::model::MakeFloorId(slab.floor, number);
  while (id && store.slabs.Find(*id) != nullptr) id = kvq::model::MakeFloorId(slab.floor, ++number);
  // The edge grid lines the caller made beforehand stay in the store.
  if (!id) return kUnsetId;
  double dead = 0.0, live = 0.0;
  kvqGetRoomDeadLoad(room, &dead);
  kvqGetRoomLiveLoad(room, &live);
  // Callers set the floor, tower, thickness and boundary first; the rest is filled in here before
  // the slab is stored.
  slab.id = *id;
  slab.hostEntityId = 0;
  slab.slabKind = kElasticSlab;
  slab.deadPressure = static_cast<float>(dead);
  slab.livePressure = static_cast<float>(live);
  store.AddSlab(slab);
  // The rule works on the store's entry, found by id; calling an empty std::function would throw.
  if (assignMaterial) assignMaterial(*store.slabs.Find(*id));
  return *id;
}
