// Minor beams left out of the export: the design library's answer recorded per (floor, member), the
// node look-up by floor number, and the slabs that lose boundary nodes through them.
#include "export/abaqus/model/FeaInfoReader.h"

#include "building/RcDesignLibrary.h"
#include "export/abaqus/model/SlabGeometry.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <map>
#include <set>

namespace kvq::abaqus {

namespace {

constexpr const char* kBeamSeg2JointsProcedure = "BeamSeg2Joints";
constexpr int kDrawingDataMode = 1;
constexpr int kGeometryMode = 0;
constexpr int kBottomEdge = 0;

}  // namespace

void FeaInfoReader::RecordMinorMembers(DataModel& model, const CPDataSS& store, int mode) {
  if (model.m_bIgnoreMinor == 0 || store.beamElements.Size() == 0) return;
  const std::set<int> floors(model.m_vecMinorFloor.begin(), model.m_vecMinorFloor.end());
  kvqhost::MinorBeamJoints joints;
  if (m_hRcDesignLib != nullptr || LoadRcDesignLib() != 0) {
    if (m_beamSeg2Joints == nullptr) m_beamSeg2Joints = GetProcAddress(m_hRcDesignLib, kBeamSeg2JointsProcedure);
    if (m_beamSeg2Joints != nullptr)
      reinterpret_cast<kvqhost::BeamSeg2JointsProc>(m_beamSeg2Joints)(floors, &joints, mode);
  }
  for (const auto& [key, list] : joints) model.m_mapMinorMember[key] = {key.first, key.second, 0, list};
  if (model.m_mapMinorMember.empty()) return;
  for (const auto& [id, node] : store.nodes) model.m_mapFloorNodeId[{node.floor, node.numberOnFloor}] = id;
}

void FeaInfoReader::RemoveMinorMembers(DataModel& model, const CPDataSS& store) {
  if (model.m_nMinorKind != 0) RecordMinorMembers(model, store, kDrawingDataMode);
}

void FeaInfoReader::RemoveMinorMembersPass2(DataModel& model, const CPDataSS& store) {
  if (model.m_nMinorKind != 1) RecordMinorMembers(model, store, kGeometryMode);
}

void FeaInfoReader::MarkSlabsOfRemovedMembers(DataModel& model, const CPDataSS& store) const {
  if (model.m_bIgnoreMinor == 0 || model.m_mapMinorMember.empty()) return;
  std::set<int> wallBottomLines;
  for (const auto& [id, wall] : store.walls) {
    std::vector<int32_t> lines;
    wall.EdgeGridLines(kBottomEdge, lines);
    wallBottomLines.insert(lines.begin(), lines.end());
  }
  // Node -> the slabs it bounds, for slabs with a boundary node that only removed members used.
  std::map<int, std::set<int>> slabsOfNode;
  for (const auto& [id, slab] : store.slabs) {
    if (!IsShellSlab(model, slab)) continue;
    const std::vector<int> boundary = SlabBoundaryNodes(store, slab, wallBottomLines);
    if (!HasMissingNode(model, store, boundary)) continue;
    for (int node : boundary) slabsOfNode[node].insert(id);
  }
  // A missing node that bounds one slab only marks it; marked slabs leave every node's set, which
  // may leave another missing node with one slab for the next pass.
  std::set<int> marked;
  for (bool more = true; more;) {
    more = false;
    std::set<int> newlyMarked;
    for (const auto& [node, slabs] : slabsOfNode)
      if (slabs.size() == 1 && !model.m_mapNode.contains(node) && !marked.contains(*slabs.begin()))
        newlyMarked.insert(*slabs.begin());
    for (int slab : newlyMarked) {
      marked.insert(slab);
      more = true;
    }
    for (auto& [node, slabs] : slabsOfNode)
      for (int slab : marked) slabs.erase(slab);
  }
  model.m_setSlabId = marked;
}

}  // namespace kvq::abaqus
