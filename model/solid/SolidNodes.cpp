#include "model/solid/SolidNodes.h"

#include "model/DataStore.h"
#include "model/solid/SectionOutline.h"
#include "model/solid/SupSolid.h"
#include "services/GeometryHelpers.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

#include <algorithm>
#include <cmath>

namespace kvq::model {

SolidNodeMaker::SolidNodeMaker(CPDataSS& store, const CPObj& member)
    : store_(store), member_(member), counters_(std::max(kFloorCounterSlots, store.floorCount + 1), 0) {
  MaxNodeIndexPerFloor(store.nodes, std::max(0, store.floorCount), counters_.data());
  if (member.floor < 0 || member.floor >= kFloorCounterSlots) {
    LogError(LoadResString(kStrSolidNodeFloorOutOfRange), DescriptionHead(member).GetString(), kFloorCounterSlots - 1);
    failed_ = true;
  }
}

int32_t SolidNodeMaker::At(const Point3f& p) {
  if (failed_) return 0;
  CPJD node;
  node.floor = member_.floor;
  node.tower = member_.tower;
  node.SetPosition(p);
  int32_t id = store_.FindOrAddSolidNode(node, counters_[member_.floor]);
  if (id == kUnsetId) {
    failed_ = true;
    return 0;
  }
  return id;
}

bool PrepareSolidSplit(CPGJ& member, const NodeMemberTable& members, SolidSectionMesh& mesh, float& size) {
  if (CurrentAnalysisData != nullptr && member.MeshSolid(mesh, members) != 0 && ReadSolidElementSize(size)) return true;
  member.solid.reset();
  return false;
}

float SolidLength(const Point3f& a, const Point3f& b) {
  return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

}  // namespace kvq::model
