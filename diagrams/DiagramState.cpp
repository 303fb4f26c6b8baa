#include "diagrams/DiagramState.h"

#include "core/ProcessState.h"
#include "diagrams/Diagrams.h"
#include "diagrams/SlabLoadCaseNames.h"
#include "model/DataStore.h"

#include <memory>

namespace kvq::diagrams {

namespace {
struct Drawers {
  PreModelGraph::CDrawingPlan plan;
  PreModelGraph::CDrawing3DLine lines;
  PreModelGraph::CDrawingSolid solid;
};

struct DiagramModuleState {
  DiagramSettings settings;
  DiagramLayerNames layers;
  LoadCaseNames loadCaseNames;
  LoadCaseNames tipCaseNames;
  SlabCaseNameTable slabCaseNames;
  std::map<std::pair<int, int>, hoxEntityId> entityIndex;
  std::unique_ptr<PreModelGraph::CDrawing> base;
  std::unique_ptr<Drawers> drawers;
  CPDataSS* storeOverride = nullptr;
};

DiagramModuleState& State() {
  static DiagramModuleState state;
  return state;
}

DiagramStoreSource& StoreSource() {
  static DiagramStoreSource source;
  return source;
}

const kvq::core::ResetRegistration kResetDiagrams(L"calculation diagrams", kvq::core::ResetOrder::kModule,
                                                  [] { State() = DiagramModuleState{}; });
}  // namespace

void SetDiagramStoreSource(DiagramStoreSource source) { StoreSource() = std::move(source); }

CPDataSS* DiagramStore() {
  if (State().storeOverride) return State().storeOverride;
  return StoreSource() ? StoreSource()() : nullptr;
}

CPDataSS* LoadedDiagramStore() {
  CPDataSS* store = DiagramStore();
  if (store && store->floorCount == 0) store->Load();
  return store;
}

DiagramStoreOverride::DiagramStoreOverride(CPDataSS& store) : previous_(State().storeOverride) {
  State().storeOverride = &store;
}

DiagramStoreOverride::~DiagramStoreOverride() { State().storeOverride = previous_; }

DiagramSettings& ModuleDiagramSettings() { return State().settings; }

DiagramLayerNames& DiagramLayers() { return State().layers; }

LoadCaseNames& DiagramLoadCaseNames() { return State().loadCaseNames; }
LoadCaseNames& DiagramTipCaseNames() { return State().tipCaseNames; }
SlabCaseNameTable& DiagramSlabCaseNames() { return State().slabCaseNames; }

std::map<std::pair<int, int>, hoxEntityId>& DiagramEntityIndex() { return State().entityIndex; }

PreModelGraph::CDrawing* GetDiagramBase() {
  if (!State().base) State().base = std::make_unique<PreModelGraph::CDrawing>();
  return State().base.get();
}

void DropDiagramBase() { State().base.reset(); }

PreModelGraph::CDrawing* GetDiagramDrawer() {
  if (!State().drawers) State().drawers = std::make_unique<Drawers>();
  Drawers& drawers = *State().drawers;
  switch (State().settings.viewKind) {
    case kViewPlan:
      return &drawers.plan;
    case kView3DLine:
      return &drawers.lines;
    case kViewSolid:
      return &drawers.solid;
    default:
      return nullptr;
  }
}

}  // namespace kvq::diagrams
