// The slab step of the ABAQUS model converter.
#include "export/abaqus/model/FeaInfoReader.h"

#include "export/abaqus/model/SlabAreaLoads.h"
#include "export/abaqus/model/SlabGeometry.h"
#include "export/abaqus/model/SlabSteps.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "model/Slab.h"

namespace kvq::abaqus {

namespace {

// A node so marked is exported whatever its floor.
constexpr int kAlwaysExported = -2;

}  // namespace

void FormRigidFloorGroups(const FeaInfoReader& reader, DataModel& model, const CPDataSS& store) {
  for (const auto& [id, node] : store.nodes) {
    if (node.masterCode == kAlwaysExported) {
      reader.AddExportNode(model, store, node);
      continue;
    }
    // With two basement floors, floors 1 and 2 count as basement.
    const bool basement = node.floor <= model.m_nBasementFloors;
    if ((model.m_bBasementFixed != 0 && basement) || (model.m_nRigidFloorMode == kShellSlabRigidFloors && !basement))
      continue;
    // The store keeps one rigid-floor master per node, for every rigid-floor mode.
    const int master = node.rigidFloor;
    if (master < 0) reader.AddExportNode(model, store, node);
    // Only nodes already in the export model join a group, so this test must follow the export
    // above. A negative master is exported but never grouped.
    if (master >= 1 && model.m_mapNode.contains(id)) model.m_mapRigidFloor[master].push_back(id);
  }
}

void FeaInfoReader::ReadSlabs(DataModel& model, const CPDataSS& store) {
  MarkSlabsOfRemovedMembers(model, store);
  FormRigidFloorGroups(*this, model, store);
  // Cleared first, so that a second read does not add to the totals of an earlier one.
  m_slabLoadsLeftOut = {};
  for (const auto& [id, slab] : store.slabs) {
    std::array<double, 2> leftOut{};
    if (slab.slabKind != 0 && !model.m_setSlabId.contains(id)) {
      leftOut = ConvertSlab(*this, model, store, slab);
    } else if (DeckLoadsSlabElements(slab)) {
      std::vector<Point3f> positions;
      slab.MeshPointCoords(positions);
      // This slab is not converted, so none of its element forces reach a node and their whole
      // total counts as left out.
      leftOut = SlabForceTotals(SlabElementForces(store, slab, positions));
    }
    for (std::size_t c = 0; c < leftOut.size(); ++c) m_slabLoadsLeftOut[c] += leftOut[c];
  }
  if (model.m_nBeamLoadMode != 0) return;
  // The slab weight comes off before the masses are formed, because the masses are computed from
  // the same nodal loads and would otherwise still include it.
  TakeSlabWeightOffNodeLoads(*this, model, store);
  CollectNodeMasses(model);
  ShareLoadsOfDroppedNodes(model);
}

}  // namespace kvq::abaqus
