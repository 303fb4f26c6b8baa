// The shell slabs' own weight taken off the nodal loads that already hold it, and the nodal masses
// formed from the nodal loads.
#include "export/abaqus/model/FeaInfoReader.h"

#include "export/abaqus/model/SlabGeometry.h"
#include "export/abaqus/model/SlabSteps.h"
#include "model/DataStore.h"
#include "model/Slab.h"

#include <algorithm>

namespace kvq::abaqus {

namespace {

constexpr double kCubicMmToCubicM = 1e-9;
constexpr float kRestAbove = 0.001f;
constexpr int kIdsPerFloor = 1000000;
constexpr std::size_t kVertical = 2;
constexpr float kDeadToMass = 10;
constexpr float kLiveToMass = 20;

// The slabs whose weight the shells carry: every slab in shell mode, meshed elastic ones with
// kinematic coupling.
bool CarriesOwnWeight(const DataModel& model, const CPSB& slab) {
  return (model.m_nRigidFloorMode == kShellSlabRigidFloors || model.m_nRigidFloorMode == kCouplingRigidFloors) &&
         IsShellSlab(model, slab);
}

int FloorOf(const DataModel& model, int node) {
  const auto found = model.m_mapNode.find(node);
  const int floor = found != model.m_mapNode.end() ? found->second.floor : node / kIdsPerFloor;
  return std::max(floor, 1);
}

// Moves a walk of a table by node on to the first entry at or after the node; false at its end.
template <class Table, class Iterator>
bool NextAtOrAfter(const Table& table, Iterator& at, int id) {
  while (at != table.end() && at->first < id) ++at;
  return at != table.end();
}

}  // namespace

void TakeSlabWeightOffNodeLoads(const FeaInfoReader& reader, DataModel& model, const CPDataSS& store) {
  const double unitWeight = ConcreteUnitWeight();
  for (const auto& [id, slab] : store.slabs) {
    if (!CarriesOwnWeight(model, slab) || model.m_setSlabId.contains(id)) continue;
    // The slab step has kept the boundary nodes of the slabs it recorded.
    const auto kept = model.m_mapSlabBoundaryNodes.find(slab.id);
    const std::vector<int> nodes =
        kept != model.m_mapSlabBoundaryNodes.end() ? kept->second : SlabBoundaryNodes(store, slab, {});
    const SlabOutline outline = SlabPlaneOutline(store, slab, nodes);
    double perimeter = 0;
    for (double side : outline.sides) perimeter += side;
    if (nodes.empty() || perimeter <= 0) continue;
    // Weight (N) per mm of boundary, half of it to each end of a side.
    const double weight = slab.thickness * outline.area * kCubicMmToCubicM * (unitWeight * 0.1) * 1000 * 10;
    const double perMm = weight * 0.5 / perimeter;
    float rest = 0;
    for (std::size_t j = 0; j < nodes.size(); ++j) {
      const double before = outline.sides[(j + nodes.size() - 1) % nodes.size()];
      const double after = outline.sides[j];
      rest += reader.OffsetNodeLoad(model, nodes[j], static_cast<float>(perMm * (before + after)));
    }
    if (rest > 0) rest = reader.OffsetNodeLoads(model, nodes, rest);
    if (rest > kRestAbove) model.m_mapFloorSlabWeight[slab.floor] += rest;
  }
  for (auto& [floor, rest] : model.m_mapFloorSlabWeight) {
    std::vector<int> floorNodes;
    for (const auto& [node, load] : model.m_mapNodeLoad3)
      if (FloorOf(model, node) == std::max(floor, 1)) floorNodes.push_back(node);
    rest = reader.OffsetNodeLoads(model, floorNodes, rest);
  }
}

void CollectNodeMasses(DataModel& model) {
  // The load tables, the node table and the masses all go by node: each is walked once alongside,
  // rather than looked up node by node.
  auto node = model.m_mapNode.cbegin();
  const auto defined = [&](int id) { return NextAtOrAfter(model.m_mapNode, node, id) && node->first == id; };
  auto mass = model.m_mapNodeMass.begin();
  for (const auto& [id, load] : model.m_mapNodeLoad3) {
    if (!defined(id)) continue;
    NextAtOrAfter(model.m_mapNodeMass, mass, id);
    mass = model.m_mapNodeMass.insert_or_assign(mass, id, -load.components[kVertical] / kDeadToMass);
  }
  node = model.m_mapNode.cbegin();
  mass = model.m_mapNodeMass.begin();
  for (const auto& [id, load] : model.m_mapNodeLoad4) {
    if (!defined(id)) continue;
    NextAtOrAfter(model.m_mapNodeMass, mass, id);
    mass = model.m_mapNodeMass.try_emplace(mass, id, 0.0f);
    mass->second += -load.components[kVertical] / kLiveToMass;
  }
}

}  // namespace kvq::abaqus
