// Floor mass centres: a node at the mass centre of every floor and tower, and one per group of
// masses at the storey's elevation (rigid-floor masters first, then the other mass-bearing nodes);
// every mass-bearing node learns its group. The new nodes continue each floor's numbering.
#include "generation/calcinfo/CalcInfoSettings.h"
#include "generation/calcinfo/RigidFloorPhases.h"
#include "generation/loads/LoadRegistry.h"
#include "model/AnalysisIds.h"
#include "model/DataStore.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/CalcInfoStringIds.h"
#include "tower/Tower.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace kvq::gen {
namespace {

using Storey = std::pair<int32_t, int32_t>;  // (floor, tower)

// Mass-centre field values.
constexpr int32_t kCarriesMass = 1;
constexpr int32_t kCentreOfGroup = -1;
constexpr int32_t kCentreOfStorey = -2;
constexpr int32_t kOffStorey = -9999;
// How far (mm) a mass may lie from its storey's elevation and still belong to it.
constexpr float kStoreyBand = 50.0f;

// Sums over the nodes of a mass centre.
struct MassSums {
  int32_t id = 0;
  double wx = 0, wy = 0, wz = 0;
  double dead = 0, live = 0, liveMass = 0;
  double x = 0, y = 0, z = 0;
  double count = 0;
  double z0 = 0;  // a group's elevation

  void Add(const CPJD& node, const Point3f& p) {
    const double w = static_cast<double>(node.deadTotal) + node.liveTotal;
    wx += w * p.x, wy += w * p.y, wz += w * p.z;
    dead += node.deadTotal, live += node.liveTotal, liveMass += node.liveMassTotal;
    x += p.x, y += p.y, z += p.z;
    count += 1;
  }
};

// The next free node id of each floor, after the largest one numbered on it.
class FloorNumbering {
 public:
  explicit FloorNumbering(const CPDataSS& store) {
    for (const auto& [id, node] : store.nodes) {
      if (node.floor == 0 || node.floor == kUnsetId) continue;
      if (id < kIdsPerFloor) {
        LogWarning(LoadResString(kStrMassCentreNodeSkipped), DescriptionOf(node).GetString());
        continue;
      }
      int32_t& top = largest_[id / kIdsPerFloor];
      top = std::max(top, id);
    }
  }
  int32_t Next(int32_t floor) {
    int32_t& top = largest_[floor];
    if (top == 0) top = floor * kIdsPerFloor;
    return ++top;
  }

 private:
  std::map<int32_t, int32_t> largest_;
};

void AddCentreNode(CPDataSS& store, const MassSums& sums, const Storey& storey, int32_t field) {
  CPJD& node = store.nodes[sums.id];
  node = CPJD();
  node.id = sums.id;
  node.floor = storey.first;
  node.tower = storey.second;
  const double w = sums.dead + sums.live;
  if (std::fabs(w) > 0.001)
    node.SetPosition(
        {static_cast<float>(sums.wx / w), static_cast<float>(sums.wy / w), static_cast<float>(sums.wz / w)});
  else if (sums.count > 0)
    node.SetPosition({static_cast<float>(sums.x / sums.count), static_cast<float>(sums.y / sums.count),
                      static_cast<float>(sums.z / sums.count)});
  node.deadTotal = static_cast<float>(sums.dead);
  node.liveTotal = static_cast<float>(sums.live);
  node.liveMassTotal = static_cast<float>(sums.liveMass);
  node.rigidFloor = 0;
  node.masterCode = field;
  node.constructionStage = FloorStageParameter(storey.first);
}

// The mass groups of every storey, by the elevation they were opened at.
class MassGroups {
 public:
  MassGroups(CPDataSS& store, FloorNumbering& numbering) : store_(store), numbering_(numbering) {}

  // The storey's elevation (mm): the top of its tower floor, asked once; 0 when the tower data has
  // none or the node belongs to no floor and tower.
  float Elevation(const Storey& storey) {
    if (storey.first <= 0 || storey.second <= 0) return 0.0f;
    const auto [at, added] = elevations_.try_emplace(storey, 0.0f);
    if (added) {
      float bottom = 0.0f, top = 0.0f;
      if (StructureTowerInfo::GetTowerQ(storey.first, storey.second, bottom, top) != 0) at->second = top * 1000.0f;
    }
    return at->second;
  }

  // Adds the node to the first group of its storey at the storey's elevation when the node lies
  // there, else to a new group of its own; the group's id.
  int32_t Join(const CPJD& node, const Point3f& own, const Point3f& adjusted) {
    const Storey storey{node.floor, node.tower};
    const float e = Elevation(storey);
    std::vector<MassSums>& groups = groups_[storey];
    if (std::fabs(own.z - e) <= kStoreyBand)
      for (MassSums& group : groups)
        if (std::fabs(group.z0 - e) <= kStoreyBand) {
          group.Add(node, own);
          return group.id;
        }
    MassSums group;
    group.id = numbering_.Next(node.floor);
    group.Add(node, adjusted);
    group.z0 = adjusted.z;
    groups.push_back(group);
    return group.id;
  }

  void AddCentreNodes() {
    for (const auto& [storey, groups] : groups_)
      for (const MassSums& group : groups) AddCentreNode(store_, group, storey, kCentreOfGroup);
  }

 private:
  CPDataSS& store_;
  FloorNumbering& numbering_;
  std::map<Storey, float> elevations_;
  std::map<Storey, std::vector<MassSums>> groups_;
};

// One mass centre per floor and tower, over the nodes that carry mass there.
void AddStoreyCentres(CPDataSS& store, FloorNumbering& numbering) {
  std::map<Storey, MassSums> storeys;
  for (const auto& [id, node] : store.nodes) {
    if (node.masterCode == 0 || node.floor <= 0 || node.tower <= 0) continue;
    const auto [at, added] = storeys.try_emplace({node.floor, node.tower});
    if (added) at->second.id = numbering.Next(node.floor);
    at->second.Add(node, store.GetNodeCoord(id));
  }
  for (const auto& [storey, sums] : storeys) AddCentreNode(store, sums, storey, kCentreOfStorey);
}

}  // namespace

void AddMassCentres(CPDataSS& store) {
  FloorNumbering numbering(store);
  AddStoreyCentres(store, numbering);

  MassGroups groups(store, numbering);
  std::map<int32_t, int32_t> groupOfMaster;
  for (auto& [id, node] : store.nodes)
    if (node.floor > 0 && node.tower > 0) groups.Elevation({node.floor, node.tower});
  for (auto& [id, node] : store.nodes)
    if (node.rigidFloor < 0) groupOfMaster[id] = groups.Join(node, node.Position(), store.GetNodeCoord(id));
  for (auto& [id, node] : store.nodes) {
    if (node.rigidFloor < 0 || node.masterCode != kCarriesMass) continue;
    if (const auto master = groupOfMaster.find(node.rigidFloor); node.rigidFloor > 0 && master != groupOfMaster.end()) {
      node.masterCode = master->second;
    } else if (node.floor == 0) {
      node.masterCode = 0;
    } else {
      const Point3f p = store.GetNodeCoord(id);
      const float e = groups.Elevation({node.floor, node.tower});
      node.masterCode = std::fabs(p.z - e) <= kStoreyBand ? groups.Join(node, p, p) : kOffStorey;
    }
  }
  groups.AddCentreNodes();
}

}  // namespace kvq::gen
