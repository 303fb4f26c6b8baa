// The 3D line drawer's preparation before a full drawing: the panel's load-case groups and the
// springs of the basement walls' nodes, both from the store the diagrams read now.
#include "diagrams/DiagramPanel.h"
#include "diagrams/DiagramState.h"
#include "diagrams/Drawing.h"
#include "model/DataStore.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"

namespace PreModelGraph {

using namespace kvq::diagrams;

void CDrawing3DLine::BuildLoadCaseNames() {
  const CPDataSS* store = DiagramStore();
  const LoadCaseGroups groups = store ? ListLoadCaseGroups(*store, DiagramLoadCaseNames()) : LoadCaseGroups{};
  FillLoadCaseItems(LoadResString(kStrPanelWallSurfaceLoads), groups.wallSurface);
  FillLoadCaseItems(LoadResString(kStrPanelMemberLoads), groups.members);
}

void CDrawing3DLine::CollectNodeSprings() {
  const CPDataSS* store = DiagramStore();
  nodeSprings_ = store ? CollectWallNodeSprings(*store) : NodeSpringMap{};
}

}  // namespace PreModelGraph
