// "jsjt3dbo": the model as built up to the construction step chosen in the floor list (which lists
// the steps). A later step is drawn over the earlier one; an earlier step clears the view first.
#include "diagrams/CommandSteps.h"
#include "diagrams/DiagramState.h"
#include "diagrams/Diagrams.h"
#include "host/GraphicFunc.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "resources/strings/DiagramStringIds.h"
#include "services/ModuleInterface.h"

#include <cstdlib>
#include <set>

namespace {

template <class Table>
void AddSteps(const Table& members, std::set<int>& steps) {
  for (const auto& [id, member] : members)
    if (member.floor != 0) steps.insert(member.constructionStage);
}

// The construction steps of the members above the ground level, ascending.
std::vector<int> ConstructionSteps(const CPDataSS* store) {
  std::set<int> steps;
  if (store) {
    AddSteps(store->beams, steps);
    AddSteps(store->columns, steps);
    AddSteps(store->braces, steps);
    AddSteps(store->walls, steps);
  }
  return {steps.begin(), steps.end()};
}

}  // namespace

void OnCmdJsjt3dbo() {
  using namespace kvq::diagrams;
  EnterDiagramMode();
  if (!HasModelToDraw()) return;
  if (!CPModuleInterface::IsHookFunc(OnCmdJsjt3dbo)) {
    FillNumberedFloorList(kStrFloorListStep, ConstructionSteps(LoadedDiagramStore()));
    ClearDiagramView();
  }
  Set3DLineView(false);
  OpenDiagramView();
  if (const int step = CPModuleInterface::GetCurFloor(); step != 0) {
    GetDiagramBase();
    const int lastDrawn = ModuleDiagramSettings().constructionStep;
    if (lastDrawn < 0 && std::abs(lastDrawn) > step) ClearDiagramView();
    GetDiagramBase()->CreateLayers();
    StoreSettings([step](DiagramSettings& settings) {
      settings.floors = AllFloors();
      settings.viewKind = kView3DLine;
      settings.constructionStep = step;
    });
    DrawStoredView();
    StoreSettings([step](DiagramSettings& settings) { settings.constructionStep = -step; });
  }
  GraphicFunc::CloseCurrentDB();
  CPModuleInterface::SetRedrawFunc(OnCmdJsjt3dbo);
}
