// "jsjtsolid": the solid elements of every floor. The floor list and the redraw hook stay as they
// are. A model without solid elements draws an empty view, and the command line says so.
#include "diagrams/CommandSteps.h"
#include "diagrams/DiagramState.h"
#include "diagrams/Diagrams.h"
#include "host/GraphicFunc.h"
#include "model/Beam.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "model/solid/SupSolid.h"
#include "resources/strings/DiagramStringIds.h"

namespace {

template <class Table>
bool AnyMemberHasSolidElements(const Table& members) {
  for (const auto& entry : members)
    if (entry.second.solid && !entry.second.solid->bricks.empty()) return true;
  return false;
}

// Whether the solid diagram of the store draws anything: a beam, column or wall with solid elements.
bool HasSolidElements(const CPDataSS& store) {
  return AnyMemberHasSolidElements(store.beams) || AnyMemberHasSolidElements(store.columns) ||
         AnyMemberHasSolidElements(store.walls);
}

}  // namespace

void OnCmdJsjtsolid() {
  using namespace kvq::diagrams;
  EnterDiagramMode();
  if (!HasModelToDraw()) return;
  StoreSettings([](DiagramSettings& settings) {
    settings.floors = AllFloors();
    settings.viewKind = kViewSolid;
    settings.constructionStep = 0;
  });
  GraphicFunc::SetQ3dRendMode(kRender3DView);
  DrawIntoView();
  if (const CPDataSS* store = LoadedDiagramStore(); store && !HasSolidElements(*store)) SayNothingToDraw(kStrDiagramNoSolids);
}
