// The floor loader: the host's building model read into the analysis data store floor by floor,
// from the bottom up, each floor's members in a fixed order, and the skins and devices after the
// last floor.
#include "building/KvqDefinitions.h"
#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/ElevationMatching.h"
#include "generation/loading/FloorMembers.h"
#include "generation/loading/FloorPreparation.h"
#include "generation/loading/LoadingState.h"
#include "generation/loading/LoadingSteps.h"
#include "generation/loading/WallChains.h"
#include "generation/loads/LoadRegistry.h"
#include "geometry/GeSect.h"
#include "host/VornProgress.h"
#include "model/AnalysisIds.h"
#include "model/DataStore.h"
#include "services/DesignControlKeys.h"
#include "services/FrameTrace.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/LoadingStringIds.h"

#include <cwchar>
#include <memory>

using namespace kvq::gen;

namespace {

constexpr int kStructureKindParameter = 101;
constexpr int kStructuralLoadsKind = 10112;  // structures whose loads come from the structural-load library
constexpr int kFloorLimitParameter = 1110;
constexpr int kTemperatureParameter = 113;
constexpr int kBaseElevationParameter = 109;
constexpr int kTransferredLoadsParameter = 608;
constexpr int kEquivalentLoadsParameter = 125;
constexpr int kCraneParameter = 617;
constexpr int kStairParameter = 641;
constexpr int kMaxFloors = kFloorCounterSlots - 1;

int IntParameter(int n) { return kvqGetPvel(n)->Int(); }

CString Key(const wchar_t* key, const wchar_t* fallback) {
  CString value;
  ReadDesignControlKey(value, key, fallback, 1);
  return value;
}

LoadingSettings ReadSettings() {
  LoadingSettings settings;
  settings.memberElevationTolerance = ReadMemberElevationTolerance();
  settings.braceElevationTolerance =
      static_cast<int>(std::wcstol(Key(L"斜杆标高忽略", L"100").GetString(), nullptr, 10));
  settings.floorByElevationOnSpatialFloors =
      std::wcstol(Key(L"空间层构件按标高分层", L"0").GetString(), nullptr, 10) != 0;
  settings.wallLengthTolerance = static_cast<float>(std::wcstod(Key(L"墙长忽略", L"180").GetString(), nullptr));
  settings.temperatureLoads = IntParameter(kTemperatureParameter) != 0;
  settings.baseElevation = kvqGetPvel(kBaseElevationParameter)->Float();
  return settings;
}

// The structural-load library serves structures of its kind, up to the floor limit, outside $QT3D.
bool StructuralLoadsFor(int floor, bool qt3dRun) {
  return IntParameter(kStructureKindParameter) == kStructuralLoadsKind && IntParameter(kFloorLimitParameter) >= floor &&
         !qt3dRun;
}

// The floors to load: every natural floor, or up to the floor limit for the structural-load kind
// (outside $QT3D). None, reported, when there are more than the counters hold.
int FloorsToLoad(int naturals, bool qt3dRun) {
  int floors = naturals;
  const int limit = IntParameter(kFloorLimitParameter);
  if (IntParameter(kStructureKindParameter) == kStructuralLoadsKind && limit < naturals && !qt3dRun)
    floors = std::max(limit, 0);
  if (floors > kMaxFloors) {
    LogError(LoadResString(kStrTooManyFloors), floors, kMaxFloors);
    return 0;
  }
  return floors;
}

// A section of kind 0 for every foundation-beam definition, after the host's sections: a T with
// its flange at the bottom when the definition has a wider flange, else a rectangle.
void AddFoundationBeamSections(CPDataSS& store, StructureLoading& run) {
  int count = 0;
  const kvqhost::FoundationBeamDef* definitions = nullptr;
  kvqGetFBeamDef(&count, &definitions);
  for (int k = 0; definitions && k < count; ++k) {
    const std::int32_t* v = definitions[k].values;
    auto shape = std::make_shared<geBeamSect>();
    if (v[2] > v[0] && v[3] > 0) {
      shape->SetShapeValue(kShapeT, v[0], -v[1], v[2], v[4]);
    } else {
      shape->SetShapeValue(kShapeRect, v[0], v[1]);
    }
    CPSect section;
    section.override = std::move(shape);
    const int32_t id = static_cast<int32_t>(store.sections.size()) + 1;
    run.foundationBeamSections[v[6]] = store.InsertSect(id, section);
  }
}

void CollectStairRooms(FloorLoading& floor) {
  int count = 0;
  kvqStairNum(&count);
  for (int n = 1; n <= count; ++n) {
    kvqhost::Stair stair;
    if (kvqStair(n, &stair)) floor.stairRooms.insert(stair.room);
  }
}

// A step of a floor, run when its condition holds; its name goes into the trace before it runs.
struct FloorStep {
  const wchar_t* name;
  bool (*when)(const StructureLoading& run);
  void (*run)(CPProcSS& pipeline, StructureLoading& run);
};

bool Always(const StructureLoading&) { return true; }
bool Lowest(const StructureLoading& run) { return run.current.lowestOfStandard; }
bool WithStairs(const StructureLoading&) { return IntParameter(kStairParameter) != 0; }

const FloorStep kFloorSteps[] = {
    {L"ReadTransferredLoads", [](const StructureLoading&) { return IntParameter(kTransferredLoadsParameter) != 0; },
     [](CPProcSS& p, StructureLoading& r) { ReadTransferredLoads(p, r.current.floor); }},
    {L"ReadStructLoads", [](const StructureLoading& r) { return StructuralLoadsFor(r.current.floor, r.settings.qt3dRun); },
     [](CPProcSS& p, StructureLoading& r) { ReadStructLoads(p, r.current.floor); }},
    {L"ReadEquivalentBeamLoads", [](const StructureLoading&) { return IntParameter(kEquivalentLoadsParameter) != 0; },
     [](CPProcSS& p, StructureLoading& r) { ReadEquivalentBeamLoads(p, r.current.floor); }},
    {L"ReadFloorCranes", [](const StructureLoading&) { return IntParameter(kCraneParameter) != 0; },
     [](CPProcSS&, StructureLoading& r) { ReadFloorCranes(r); }},
    {L"CollectStairRooms", WithStairs, [](CPProcSS&, StructureLoading& r) { CollectStairRooms(r.current); }},
    {L"LoadColumns", Always, LoadColumns},
    {L"LoadBeams", Always, LoadBeams},
    {L"LoadFloorBraces", Always, LoadFloorBraces},
    {L"LoadFloorWalls", Always, LoadFloorWalls},
    {L"LoadFloorInfillWalls", Always, LoadFloorInfillWalls},
    {L"LinkShiftedBeamEnds", Always, LinkShiftedBeamEnds},
    {L"BuildWallChains", Lowest,
     [](CPProcSS& p, StructureLoading& r) {
       const auto index = static_cast<std::size_t>(r.current.standardFloor - 1);
       if (index < p.wallChainsByStdFloor.size()) BuildWallChains(p, r.current.floor, p.wallChainsByStdFloor[index]);
     }},
    {L"LoadFloorSlabs", Always, LoadFloorSlabs},
    {L"LoadFreeJoints", Always, LoadFreeJoints},
    {L"LoadFloorStairs", WithStairs, LoadFloorStairs},
    {L"AddFloorCraneLoads", Always, AddFloorCraneLoads},
    {L"CollectMovingLoads", Always,
     [](CPProcSS& p, StructureLoading& r) {
       CollectMovingLoads(p, r.current.floor, r.current.beamGridLines, r.nodeCounters);
     }},
    {L"LoadRaftsAndFoundationBeams", Lowest, LoadRaftsAndFoundationBeams},
};

void LoadFloor(CPProcSS& pipeline, StructureLoading& run, int floor, int prevFloor) {
  const HostFloorSnapshot saved = PrepareFloor(pipeline, run, floor, prevFloor);
  pipeline.transLoadCache.fromLoadFile = kvq::gen::HasTransferredLoadFile();
  for (const FloorStep& step : kFloorSteps) {
    if (!step.when(run)) continue;
    kvq::services::Trace(step.name);
    step.run(pipeline, run);
  }
  saved.Restore();
}

}  // namespace

void CPProcSS::LoadStructureModel() {
  CVornProgress* progress = VornProc();
  progress->SetText(LoadResString(kStrLoadingRunning));
  progress->SetCaption(LoadResString(kStrLoadingCaption));
  progress->Refresh();

  const ModelRelationData* host = Get();
  StructureLoading run;
  data->floorCount = host->naturalCount ? *host->naturalCount : 0;
  run.floorCount = FloorsToLoad(data->floorCount, options.qt3d);
  data->floorCount = run.floorCount;
  wallChainsByStdFloor.assign(static_cast<std::size_t>(host->standardCount ? *host->standardCount : 0), {});
  nodeByFloorJoint.clear();
  run.settings = ReadSettings();
  run.settings.qt3dRun = options.qt3d;
  AddFoundationBeamSections(*data, run);
  // The counter starts at the first floor: the range alone would keep the position an earlier stage
  // left (taken in at the upper end), and every floor would read "(N/N)".
  progress->SetRange(1, run.floorCount);
  progress->SetPos(1);
  progress->Refresh();

  for (int n = 1; n <= run.floorCount; ++n) {
    CString text;
    text.Format(LoadResString(kStrLoadingFloor).GetString(), n);
    progress->SetText(text);
    progress->Refresh();
    LoadFloor(*this, run, n, n - 1);
    progress->Step();
    progress->Refresh();
  }
  if (run.floorCount > 0) {
    kvq::services::Trace(L"LoadSkinsAndDevices");
    LoadSkinsAndDevices(*this, run);
  }

  progress->SetText(LoadResString(kStrLoadingDone));
  progress->SetCaption(L"");
  progress->SetPos(run.floorCount);
  progress->Refresh();
}
