#include "diagrams/LinkLines.h"

#include "host/GraphicFunc.h"
#include "model/DataStore.h"

namespace kvq::diagrams {

namespace {

void LineToMaster(const CPDataSS& store, int32_t node, int32_t master) {
  if (master <= 0 || !store.FindNode(master)) return;
  const Point3f a = store.GetNodeCoord(node);
  const Point3f b = store.GetNodeCoord(master);
  GraphicFunc::AddLine3d(a.x, a.y, a.z, b.x, b.y, b.z);
}

}  // namespace

void DrawMasterLink(const CPDataSS& store, MasterKind kind, const CPJD& node) {
  LineToMaster(store, node.id, kind == MasterKind::kStrongRigid ? node.masterCode : node.rigidFloor);
}

void DrawRigidLink(const CPDataSS& store, const CPJD& node) { LineToMaster(store, node.id, node.replacementNode); }

}  // namespace kvq::diagrams
