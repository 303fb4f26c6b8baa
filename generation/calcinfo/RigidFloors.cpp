// Rigid floors: every group of slabs rigid in its plane gets a master node at the weighted centre
// of its slaves, which carries their summed totals; the nodes of the slabs and of the members
// attached to them become its slaves. Nodes on top of coupling beams and over wall openings are let
// go where the analysis parameters say so. The later phases follow in the same call.
#include "generation/calcinfo/CalcInfoSettings.h"
#include "generation/calcinfo/RigidFloorPhases.h"
#include "generation/driver/CPProcSS.h"
#include "model/AnalysisIds.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "model/solid/SupSolid.h"
#include "specrecords/SpecialDefinitions.h"

#include <cmath>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

using namespace kvq::gen;

namespace {

constexpr int kReleaseParameter = 639;  // 0: release the tops of coupling beams and wall openings
constexpr int kRigidSlab = 1;
constexpr int kElasticSlab = 2;
constexpr float kOpeningMargin = 110.0f;  // mm inside the opening's edges

// Sums over the slaves of one master: weighted and plain coordinates and their count.
struct SlaveSums {
  double wx = 0, wy = 0, wz = 0;
  double x = 0, y = 0, z = 0;
  double count = 0;
};

// A plate whose top edge bounds a rigid floor: a wall, or a beam's shell with the beam's
// coupling-beam flag.
struct BoundingPlate {
  const CPWA* plate = nullptr;
  int32_t couplingBeam = 0;
};

// Per floor, the largest node id numbered on that floor or below it. Walked in id order, the nodes
// of a floor mostly follow one another: the floor's entry is looked up only when the floor changes.
std::map<int32_t, int32_t> LargestNodeIds(const CPDataSS& store) {
  std::map<int32_t, int32_t> largest;
  auto floorEntry = largest.end();
  for (const auto& [id, node] : store.nodes) {
    if (node.floor == 0 || id / kIdsPerFloor > node.floor) continue;
    if (floorEntry == largest.end() || floorEntry->first != node.floor)
      floorEntry = largest.try_emplace(node.floor, 0).first;
    floorEntry->second = std::max(floorEntry->second, id);
  }
  return largest;
}

// The nodes of members meshed into solids that keep out of rigid floors unless the key says so.
std::set<int32_t> SolidMemberNodes(const CPDataSS& store) {
  std::set<int32_t> nodes;
  for (const auto& [id, column] : store.columns)
    if (column.solid) nodes.insert({column.NodeI(), column.NodeJ()});
  for (const auto& [id, beam] : store.beams)
    if (beam.solid)
      for (const CPBeamEle* element : beam.segments)
        if (element != nullptr) nodes.insert({element->nodeI, element->nodeJ});
  for (const auto& [id, wall] : store.walls)
    if (wall.solid) nodes.insert({wall.corners[kvq::model::kTopI], wall.corners[kvq::model::kTopJ]});
  return nodes;
}

// The slab's nodes that join its rigid floor: its mesh or boundary nodes, then the ends of attached
// beams and the top corners of attached walls; into nodes, which the caller keeps from slab to slab.
void RigidFloorNodes(const CPDataSS& store, const CPSB& slab, std::vector<int32_t>& nodes) {
  if (slab.slabKind == kElasticSlab)
    slab.MeshNodeIds(nodes);
  else
    slab.BoundaryNodeSet(nodes);
  const auto add = [&nodes](int32_t node) {
    if (std::find(nodes.begin(), nodes.end(), node) == nodes.end()) nodes.push_back(node);
  };
  if (slab.attachedNodes)
    for (const int32_t member : *slab.attachedNodes) {
      if (const CPBE* beam = store.beams.Find(member)) {
        add(beam->NodeI());
        add(beam->NodeJ());
      } else if (const CPWA* wall = store.walls.Find(member)) {
        add(wall->corners[kvq::model::kTopI]);
        add(wall->corners[kvq::model::kTopJ]);
      }
    }
}

CPJD& AddMasterNode(CPDataSS& store, int32_t id, const CPSB& slab) {
  CPJD& master = store.nodes[id];
  master = CPJD();
  master.id = id;
  master.floor = slab.floor;
  master.tower = slab.tower;
  master.numberOnFloor = 0;
  master.kind = 0;
  master.rigidFloor = -slab.rigidFloorGroup;
  master.constructionStage = FloorStageParameter(slab.floor);
  return master;
}

void JoinRigidFloor(CPDataSS& store, CPJD& node, CPJD& master, SlaveSums& sums) {
  node.rigidFloor = master.id;
  master.deadTotal += node.deadTotal;
  master.liveTotal += node.liveTotal;
  master.liveMassTotal += node.liveMassTotal;
  if (node.floor != master.floor) {
    node.numberOnFloor = 0;
    node.floor = master.floor;
    node.tower = master.tower;
  }
  const Point3f p = store.GetNodeCoord(node.id);
  const double w = static_cast<double>(node.deadTotal) + node.liveTotal;
  sums.wx += w * p.x, sums.wy += w * p.y, sums.wz += w * p.z;
  sums.x += p.x, sums.y += p.y, sums.z += p.z;
  sums.count += 1;
}

// With solid members in rigid floors: the first layer of bricks of a solid column takes the
// master of its node i instead of that node; then no node of a solid member keeps a master.
void HandSolidColumnsToBricks(CPDataSS& store, const std::set<int32_t>& solidNodes) {
  for (const auto& [id, column] : store.columns) {
    CPJD* top = column.solid ? store.FindNode(column.NodeI()) : nullptr;
    if (top == nullptr || top->rigidFloor <= 0) continue;
    const auto* startFaces = column.solid->FaceGroup(kvq::model::kSolidStartFace);
    const std::size_t layer = std::min(startFaces ? startFaces->size() : 0, column.solid->bricks.size());
    for (std::size_t b = 0; b < layer; ++b)
      for (const int32_t n : column.solid->bricks[b])
        if (CPJD* node = store.FindNode(n)) node->rigidFloor = top->rigidFloor;
    top->rigidFloor = 0;
  }
  for (const int32_t n : solidNodes)
    if (CPJD* node = store.FindNode(n)) node->rigidFloor = 0;
}

void PlaceMasters(CPDataSS& store, const std::map<int32_t, SlaveSums>& sumsByMaster) {
  for (const auto& [id, sums] : sumsByMaster) {
    CPJD* master = store.FindNode(id);
    if (master == nullptr) continue;
    const double w = static_cast<double>(master->deadTotal) + master->liveTotal;
    if (std::fabs(w) > 0.001)
      master->SetPosition(
          {static_cast<float>(sums.wx / w), static_cast<float>(sums.wy / w), static_cast<float>(sums.wz / w)});
    else if (sums.count > 0.001)
      master->SetPosition({static_cast<float>(sums.x / sums.count), static_cast<float>(sums.y / sums.count),
                           static_cast<float>(sums.z / sums.count)});
  }
}

// The top-edge nodes of each plate, found at its first visit: a wall between two slabs is visited
// once for each, and setting masters moves no node, so the nodes found first serve every visit.
class PlateTopEdges {
 public:
  const std::vector<int32_t>& Of(const CPWA& plate) {
    const auto [entry, fresh] = edges_.try_emplace(&plate);
    if (fresh) plate.EdgeNodes(kvq::model::kTopEdge, entry->second);
    return entry->second;
  }

 private:
  std::unordered_map<const CPWA*, std::vector<int32_t>> edges_;
};

// The top-edge nodes of a plate between two corners of one rigid floor join that floor, except the
// inner ones over a coupling beam or over the wall's opening (110 mm inside its edges), which are
// let go when parameter 639 is 0.
void SetPlateTopMasters(CPDataSS& store, const BoundingPlate& bounding, bool releaseOverOpenings,
                        PlateTopEdges& topEdges) {
  const CPWA& plate = *bounding.plate;
  const CPJD* topI = store.FindNode(plate.corners[kvq::model::kTopI]);
  const CPJD* topJ = store.FindNode(plate.corners[kvq::model::kTopJ]);
  const int32_t master = topI ? topI->rigidFloor : 0;
  if ((topJ ? topJ->rigidFloor : 0) != master) return;
  const std::vector<int32_t>& edge = topEdges.Of(plate);
  const std::size_t n = edge.size();
  for (std::size_t k = 0; k < n; ++k) {
    CPJD* node = store.FindNode(edge[k]);
    if (node == nullptr) continue;
    bool release = false;
    if (releaseOverOpenings && k > 0 && k + 1 < n && (plate.HasOpening() || bounding.couplingBeam != 0)) {
      if (bounding.couplingBeam != 0) {
        release = true;
      } else if (plate.mesh) {
        for (const kvq::model::MeshPoint& point : plate.mesh->points)
          if (point.nodeId == edge[k]) {
            const float u = static_cast<float>(static_cast<int32_t>(point.x));
            release = u >= plate.openingStart + kOpeningMargin &&
                      u <= plate.openingStart + plate.openingWidth - kOpeningMargin;
            break;
          }
      }
    }
    if (release) {
      node->rigidFloor = 0;
      node->masterCode = 0;
    } else {
      node->rigidFloor = master;
    }
  }
}

}  // namespace

void CPProcSS::SetRigidFloors() {
  CPDataSS& store = *data;
  std::map<int32_t, int32_t> largest = LargestNodeIds(store);
  const std::set<int32_t> solidNodes = SolidMemberNodes(store);
  std::vector<BoundingPlate> plates;
  for (const auto& [id, beam] : store.beams)
    if (beam.shellWall) plates.push_back({beam.shellWall.get(), beam.couplingBeam});
  std::map<int32_t, const CPWA*> wallByTopLine;
  std::vector<int32_t> lines;
  for (const auto& [id, wall] : store.walls) {
    wall.EdgeGridLines(kvq::model::kTopEdge, lines);
    for (const int32_t line : lines) wallByTopLine[line] = &wall;
  }
  const bool solidsJoin = DecimalDesignKey(L"实体元构件参与刚性板约束", L"0") != 0.0;

  std::map<int32_t, SlaveSums> sums;
  std::vector<int32_t> nodes;  // of one slab at a time
  for (const auto& [id, slab] : store.slabs) {
    if (slab.slabKind != kRigidSlab && slab.slabKind != kElasticSlab) continue;
    const int32_t masterId = largest[slab.floor] + slab.rigidFloorGroup;
    for (const int32_t line : slab.boundary)
      if (const auto wall = wallByTopLine.find(line); wall != wallByTopLine.end()) plates.push_back({wall->second, 0});
    if (store.FindNode(masterId) == nullptr) {
      AddMasterNode(store, masterId, slab);
      sums[masterId] = SlaveSums();
    }
    CPJD& master = store.nodes.at(masterId);
    RigidFloorNodes(store, slab, nodes);
    for (const int32_t n : nodes) {
      CPJD* node = store.FindNode(n);
      if (node == nullptr || node->rigidFloor != 0 || node == &master) continue;
      if (!solidsJoin && solidNodes.count(n)) continue;
      JoinRigidFloor(store, *node, master, sums[masterId]);
    }
  }
  if (solidsJoin) HandSolidColumnsToBricks(store, solidNodes);
  PlaceMasters(store, sums);

  const bool release = kvq::specdef::IntParameter(kReleaseParameter) == 0;
  PlateTopEdges topEdges;
  for (const BoundingPlate& plate : plates) SetPlateTopMasters(store, plate, release, topEdges);
  for (const auto& [id, beam] : store.beams) {
    const CPJD* i = store.FindNode(beam.NodeI());
    const CPJD* j = store.FindNode(beam.NodeJ());
    if (i == nullptr || j == nullptr || i->rigidFloor <= 0 || i->rigidFloor != j->rigidFloor) continue;
    for (const CPBeamEle* element : beam.segments)
      if (element != nullptr)
        for (const int32_t n : {element->nodeI, element->nodeJ})
          if (CPJD* node = store.FindNode(n)) node->rigidFloor = i->rigidFloor;
  }

  MoveSlaveWindToMasters(store);
  AddMassCentres(store);
  AddNotionalHorizontalLoads(store);
}
