// The design records of slabs with sub-elements or sub-regions, and of links: two-node links of
// link braces and node pairs, single-node links of elastic links.
#include "output/designdata/BuildContext.h"
#include "output/designdata/BuildSteps.h"
#include "output/designdata/FloorBuckets.h"

#include "model/Brace.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "specrecords/SpecialDefinitions.h"

#include <cmath>
#include <vector>

namespace kvq::output {

namespace {

// About 2.3 degrees: an axis leaning less than that from its plan axis counts as lying along it.
constexpr float kLevelCosine = 0.9992f;

// The slab's sub-elements: the pipeline's element numbers, with the point numbers and mean level
// of the mesh face each stands for.
void FillSubElements(const CPSB& slab, const std::vector<int32_t>& numbers, DsdSlab& record) {
  record.SubNo = numbers;
  record.SubCount = static_cast<int32_t>(numbers.size());
  record.SubPoints.assign(numbers.size(), {});
  record.SubLevel.assign(numbers.size(), 0.0f);
  // Without a mesh the numbers are still recorded, with zero points and levels.
  if (!slab.mesh) return;
  const CPSup& mesh = *slab.mesh;
  // The k-th number takes the k-th face, so both lists must run in the same order. Numbers beyond
  // the last face keep their zeros.
  for (std::size_t k = 0; k < numbers.size() && k < mesh.faces.size(); ++k) {
    const kvq::model::MeshFace& face = mesh.faces[k];
    float level = 0.0f;
    int used = 0;
    for (int i = 0; i < face.pointCount && i < 4; ++i) {
      record.SubPoints[k][i] = static_cast<float>(face.points[i]);
      const int point = face.points[i];
      // Point numbers count from 1. One outside the mesh is still recorded above but left out of
      // the mean: points 1, 2, 3, 0 with levels 3000, 3000 and 3300 for the first three give 9300
      // / 3 = 3100, before Metres.
      if (point >= 1 && point <= static_cast<int>(mesh.points.size())) {
        level += mesh.points[point - 1].z;
        ++used;
      }
    }
    if (used > 0) record.SubLevel[k] = Metres(level / static_cast<float>(used));
  }
}

// The slab's own frame, or the plan frame at its first node's level when the slab lies level.
void FillFrame(const CPDataSS& store, const CPSB& slab, DsdSlab& record) {
  kvq::model::Axis3f x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  float deviation = 0.0f;
  slab.LocalAxes(x, y, z, deviation);
  const Point3f first = record.Nodes.empty() ? Point3f{} : store.GetNodeCoord(record.Nodes.front());
  // The absolute values let axes pointing the opposite way pass too. A local x turned 30 degrees
  // in plan gives about 0.87 and keeps the slab's own frame. In the plan frame only OriginZ is set
  // here, since that frame isn't moved to the first node.
  if (std::fabs(x[0]) > kLevelCosine && std::fabs(y[1]) > kLevelCosine) {
    x = {1, 0, 0};
    y = {0, 1, 0};
    z = {0, 0, 1};
    record.OriginZ = Metres(first.z);
  } else {
    record.OriginX = Metres(first.x);
    record.OriginY = Metres(first.y);
    record.OriginZ = Metres(first.z);
  }
  record.AxisX = x;
  record.AxisY = y;
  record.AxisZ = z;
}

// The boundary nodes must be read before FillFrame, which takes the origin from the first of them.
DsdSlab SlabRecord(const BuildContext& context, const CPSB& slab) {
  const CToQelmData& set = context.set;
  DsdSlab record;
  record.Id = record.Id2 = slab.id;
  slab.BoundaryNodeLoop(record.Nodes);
  record.NodeCount = static_cast<int32_t>(record.Nodes.size());
  // A slab may be here for its sub-regions alone and then has no element numbers.
  if (const auto numbers = set.SlabElemNoMap.find(slab.id); numbers != set.SlabElemNoMap.end())
    FillSubElements(slab, numbers->second, record);
  FillFrame(context.store, slab, record);
  record.Floor = record.DesignFloor = slab.floor;
  record.Attr108 = slab.slabKind;
  record.Attr116 = slab.slabSubKind;
  record.MatKind = DesignMaterialKind(slab.material);
  record.ConcGrade = ConcreteGradeOf(slab.material);
  record.SteelGrade = SteelGradeOf(slab.material);
  SpecialDefine::SSlab definition;
  // The flag is raised for 1 and for -1. A slab without a host entity or a stored definition keeps
  // the record's default.
  if (slab.hostEntityId != 0 && GetSSlab(slab.hostEntityId, definition))
    record.SpecFlag = definition.civilDefence == 1 || definition.civilDefence == -1 ? 1 : 0;
  record.Attr136 = slab.skinFlag;
  record.SubRegions = SubRegionsOf(set, slab.id);
  record.HasSubRegions = record.SubRegions.empty() ? 0 : 1;
  return record;
}

bool CarriesSubData(const CToQelmData& set, const CPSB& slab) {
  return set.SlabElemNoMap.count(slab.id) != 0 || HasSubRegions(set, slab.id);
}

// The floor a node link belongs to: its node's, or the first floor for a node without a floor.
int LinkFloor(const CPJD& node) { return node.floor > 0 ? node.floor : 1; }

// Floor keeps the node's own value even where LinkFloor grouped the link elsewhere: a node of
// floor 0 is listed in the first floor's group, while its link still says floor 0.
DsdLink NodeLink(int32_t number, const CPJD& node) {
  DsdLink link;
  link.Id = link.Id2 = number;
  link.Floor = link.DesignFloor = node.floor;
  link.Tower = node.tower;
  link.FloorNo = node.numberOnFloor;
  link.NodeI = node.id;
  return link;
}

}  // namespace

// FloorCount must be set and FloorGroups must hold an entry for each floor before this runs,
// because floor n is written to FloorGroups[n - 1].
void BuildSlabs(BuildContext& context) {
  CToQelmData& set = context.set;
  // Slabs of floor 0 belong to no floor: they are built once, in the free group.
  const FloorBuckets<CPSB> byFloor =
      SortByFloor(context.store.slabs, set.FloorCount, [](const CPSB& slab) { return slab.floor; });
  for (int floor = 0; floor <= set.FloorCount; ++floor)
    for (const auto& [id, entry] : byFloor[static_cast<std::size_t>(floor)]) {
      const CPSB& slab = *entry;
      // Slabs with neither element numbers nor sub-regions get no record and no place in a group.
      if (context.LeftOut(slab) || !CarriesSubData(set, slab)) continue;
      set.SlabMap[id] = SlabRecord(context, slab);
      (floor == 0 ? set.FreeGroup : set.FloorGroups[floor - 1]).Slabs.push_back(id);
    }
}

// Goes floor by floor, and within a floor takes brace links before node links, which fixes the
// order of each group's Links.
void BuildLinks(BuildContext& context) {
  CToQelmData& set = context.set;
  const CPDataSS& store = context.store;
  // A floor of -1 marks a brace that isn't in the store. The loops below dereference what they
  // look up without a check, so such entries must stay out of the buckets from 1 up.
  const auto braceFloor = [&store](int32_t braceId) {
    const CPBR* brace = store.braces.Find(braceId);
    return brace == nullptr ? -1 : brace->floor;
  };
  const auto nodeFloor = [&store](int32_t nodeId) {
    const CPJD* node = store.FindNode(nodeId);
    return node == nullptr ? -1 : LinkFloor(*node);
  };
  const FloorBuckets<int32_t> bracesByFloor = SortByFloor(set.LinkBraceMap, set.FloorCount, braceFloor);
  const FloorBuckets<int32_t> nodesByFloor = SortByFloor(set.LinkNodeMap, set.FloorCount, nodeFloor);
  const FloorBuckets<int32_t> sourcesByFloor = SortByFloor(set.NodeLinkSrcMap, set.FloorCount, nodeFloor);
  for (int floor = 1; floor <= set.FloorCount; ++floor) {
    const std::size_t at = static_cast<std::size_t>(floor);
    DsdFloorGroup& group = set.FloorGroups[floor - 1];
    for (const auto& [number, braceId] : bracesByFloor[at]) {
      const CPBR* brace = store.braces.Find(*braceId);
      // Brace links and node links share LinkMap, so their numbers must not overlap: a node link
      // assigned later would replace the brace's record.
      DsdLink& link = set.LinkMap[number];
      link.Id = link.Id2 = number;
      link.Floor = link.DesignFloor = brace->floor;
      link.Tower = brace->tower;
      link.FloorNo = brace->numberOnFloor;
      link.BraceId = *braceId;
      link.NodeI = brace->NodeI();
      link.NodeJ = brace->NodeJ();
      SpecialDefine::SNLProp property;
      // Kind keeps its default when the brace has no stored link property.
      if (brace->hostEntityId != 0 && GetSNLProp(brace->hostEntityId, property)) link.Kind = property.linkType;
      group.Links.push_back(number);
    }
    for (const auto& [number, nodeId] : nodesByFloor[at]) {
      const CPJD& node = *store.FindNode(*nodeId);
      DsdLink& link = set.LinkMap[number] = NodeLink(number, node);
      // A node without a coupling leaves NodeJ at its default.
      if (const auto partner = store.nodeCouplings.find(*nodeId); partner != store.nodeCouplings.end())
        link.NodeJ = partner->second.partnerNode;
      if (const auto restraint = store.nodeConstraints.find(*nodeId); restraint != store.nodeConstraints.end())
        link.Kind = restraint->second[0];
      group.Links.push_back(number);
    }
    // These go to NodeLinkMap and NodeLinks, apart from the two-node links, so a number used in
    // LinkMap can occur here as well.
    for (const auto& [number, nodeId] : sourcesByFloor[at]) {
      // A source node without a constraint yields no link, and its number is passed over.
      if (store.nodeConstraints.count(*nodeId) == 0) continue;
      DsdLink& link = set.NodeLinkMap[number] = NodeLink(number, *store.FindNode(*nodeId));
      link.Kind = 1;
      group.NodeLinks.push_back(number);
    }
  }
}

// Lists the couplings first, then the link braces, whatever their floor and without using the link
// maps. A pair found both ways is entered twice.
void BuildLinkNodePairs(BuildContext& context) {
  CToQelmData& set = context.set;
  for (const auto& [node, coupling] : context.store.nodeCouplings)
    set.LinkNodePairs.emplace_back(node, coupling.partnerNode);
  for (const auto& [id, brace] : context.store.braces)
    if (brace.hostEntityId != 0 && IsLinkMember(brace.hostEntityId))
      set.LinkNodePairs.emplace_back(brace.NodeI(), brace.NodeJ());
}

}  // namespace kvq::output
