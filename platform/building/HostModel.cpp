#include "building/HostModel.h"

#include "core/ProcessState.h"

#include "building/HostState.h"
#include "building/LoadLibraries.h"
#include "building/ModelCheck.h"
#include "building/ModelError.h"
#include "building/ModelReader.h"
#include "building/ProjectFiles.h"
#include "building/SteelShapeTable.h"
#include "building/WepModel.h"
#include "host/Project.h"

#include "win/CodePage.h"

#include <algorithm>
#include <atomic>

namespace kvqhost {
namespace {

namespace fs = std::filesystem;

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The project's model document: the one file named "<name>.building.json" in the folder.
fs::path FindModelFile(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) throw ModelError(folder.string() + ": no such project folder");
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file() && EndsWith(entry.path().filename().string(), kModelSuffix))
      found.push_back(entry.path());
  if (found.empty())
    throw ModelError(folder.string() + ": no building model (a file named <project>" + kModelSuffix + ")");
  if (found.size() > 1) {
    std::sort(found.begin(), found.end());
    throw ModelError(folder.string() + ": more than one building model (" + found[0].filename().string() + ", " +
                     found[1].filename().string() + ")");
  }
  return found[0];
}

fs::path SideFile(const fs::path& folder, const std::wstring& project, const char* suffix) {
  return folder / (kvq::WideToUtf8(project) + suffix);
}

void AddEntities(std::vector<EntityRef>& out, std::int32_t floor, std::int32_t kind, const auto& records, auto gridOf) {
  for (std::size_t k = 0; k < records.size(); ++k)
    if (records[k].id != 0)
      out.push_back({records[k].id, floor, kind, static_cast<std::int32_t>(k + 1), gridOf(records[k])});
}

// Makes next the host's state (a project opened, or none), and lets nothing keep pointing into the
// project before: parameter records, the model-relation object and the object view start afresh.
void Replace(HostState next) {
  if (next.open) {
    next.currentFloor = next.model.standardFloors.empty() ? 0 : 1;
    BuildDerivedTables(next);
  }
  State() = std::move(next);
  geSetSteelShapeTables(DefaultSteelShapes(), State().steelShapes);
  ResetParameterRecords();
  ResetRelationData();
  wepProjectInfo::Instance().ClearData();
  // The project's folder and name (kvqGetPrjName gives them as "folder\name") and the floor table
  // model-check entries are filed by.
  if (State().open)
    SetProjectLocation(State().folder, State().model.projectName);
  else
    SetProjectLocation({}, {});
  SetNaturalFloorTableSource([] { return std::span<const int>(State().tables.naturalToStandard); });
}

}  // namespace

namespace {
// The state is made on first use, since other statics may ask for it while they are made. Its
// making lies out of line, so that the calls after it, millions in a run, take the short path only.
std::atomic<HostState*> madeState{nullptr};

[[gnu::noinline]] HostState& MakeState() {
  static HostState state;
  madeState.store(&state, std::memory_order_release);
  return state;
}
}  // namespace

HostState& State() {
  if (HostState* state = madeState.load(std::memory_order_acquire)) return *state;
  return MakeState();
}

namespace {
// A reset closes the project without saving what the module wrote into it.
const kvq::core::ResetRegistration kResetBuilding(L"building model", kvq::core::ResetOrder::kHost,
                                                  [] { Replace(HostState()); });
}  // namespace

const StandardFloor& CurrentFloor() {
  static const StandardFloor empty;
  const StandardFloor* floor = FloorAt(State().currentFloor);
  return floor ? *floor : empty;
}

const StandardFloor* FloorAt(std::int32_t n) {
  auto& floors = State().model.standardFloors;
  return n >= 1 && static_cast<std::size_t>(n) <= floors.size() ? &floors[n - 1] : nullptr;
}

const FloorIndex& CurrentFloorIndex() {
  static const FloorIndex empty;
  const FloorIndex* index = FloorIndexAt(State().currentFloor);
  return index ? *index : empty;
}

const FloorIndex* FloorIndexAt(std::int32_t n) {
  auto& indexes = State().floorIndexes;
  return n >= 1 && static_cast<std::size_t>(n) <= indexes.size() ? &indexes[n - 1] : nullptr;
}

const EntityRef* FindEntity(std::int32_t id) {
  const auto& entities = State().entities;
  auto it = std::lower_bound(entities.begin(), entities.end(), id,
                             [](const EntityRef& e, std::int32_t v) { return e.id < v; });
  return it != entities.end() && it->id == id ? &*it : nullptr;
}

void BuildDerivedTables(HostState& state) {
  const BuildingModel& model = state.model;
  FloorTables& t = state.tables;
  t = FloorTables();
  t.standardCount = static_cast<std::int32_t>(model.standardFloors.size());
  t.naturalCount = static_cast<std::int32_t>(model.naturalFloors.size());
  for (const NaturalFloor& floor : model.naturalFloors) {
    t.naturalToStandard.push_back(floor.standardFloor);
    t.heights.push_back(floor.height);
    t.floorIds.push_back(floor.floorId);
    t.floorKeys.push_back(floor.floorKey);
    t.bases.push_back(floor.base);
    t.tableNos.push_back(floor.tableNo);
  }
  auto& entities = state.entities;
  entities.clear();
  // Sized first: the table holds every member of the model for the whole run.
  std::size_t entityCount = 0;
  const auto withId = [](const auto& records) {
    return static_cast<std::size_t>(std::count_if(records.begin(), records.end(), [](const auto& r) { return r.id != 0; }));
  };
  for (const StandardFloor& floor : model.standardFloors)
    entityCount += withId(floor.joints) + withId(floor.grids) + withId(floor.walls) + withId(floor.columns) +
                   withId(floor.beams) + withId(floor.braces) + withId(floor.secondaryBeams) + withId(floor.openings) +
                   withId(floor.rooms);
  entities.reserve(entityCount);
  auto none = [](const auto&) { return 0; };
  auto grid = [](const auto& r) { return r.grid; };
  for (std::size_t f = 0; f < model.standardFloors.size(); ++f) {
    const StandardFloor& floor = model.standardFloors[f];
    auto n = static_cast<std::int32_t>(f + 1);
    AddEntities(entities, n, -1, floor.joints, none);
    AddEntities(entities, n, -2, floor.grids, none);
    AddEntities(entities, n, 1, floor.walls, grid);
    AddEntities(entities, n, 11, floor.columns, none);
    AddEntities(entities, n, 12, floor.beams, grid);
    AddEntities(entities, n, 13, floor.braces, none);
    AddEntities(entities, n, 14, floor.secondaryBeams, [](const SecondaryBeam& b) { return b.gridI; });
    AddEntities(entities, n, 15, floor.openings, grid);
    AddEntities(entities, n, 65, floor.rooms, none);
  }
  std::sort(entities.begin(), entities.end(), [](const EntityRef& a, const EntityRef& b) { return a.id < b.id; });
  state.floorIndexes = BuildFloorIndexes(model);
  state.relationIndex = IndexRelations(model);
  state.libraryIndex = IndexLoadLibraries(model.libraries);
}

namespace {

// When the load-transfer library computed loads for the rooms (the project brings no results of its
// own), it saves its mark in the project folder, drevo.sav, as the host does after a floor-load
// transfer: the generation reads transferred member loads only where the file is. The loads
// themselves are answered from the open model; the file holds only the format header and the
// model's name. A file that cannot be written is reported to the host program.
void SaveFloorLoadTransferMark(const fs::path& folder, const fs::path& modelFile) {
  const FloorLoadTransferSummary summary = kvqGetFloorLoadTransferSummary();
  const bool handsLoads = std::any_of(summary.totals.begin(), summary.totals.end(),
                                      [](const auto& entry) { return entry.second.handed != 0; });
  if (!summary.computed || !handsLoads) return;
  std::string error;
  WriteSideFile(folder / "drevo.sav", "kvq-floor-load-transfer", {{"model", modelFile.filename().string()}}, error);
}

}  // namespace

bool OpenBuildingModel(const fs::path& folder, std::string& error) {
  try {
    fs::path file = FindModelFile(folder);
    HostState next;
    next.model = ReadBuildingModelFile(file);
    next.documentParameters = next.model.parameters;
    next.folder = folder;
    fs::path parameters = SideFile(folder, next.model.projectName, ".parameters.json");
    fs::path properties = SideFile(folder, next.model.projectName, ".properties.json");
    std::error_code ec;
    if (fs::exists(parameters, ec)) {
      ReadSavedParameters(next.model, parameters);
      if (DocumentIsNewer(file, parameters))
        TakeDocumentParameters(next.model.parameters, *next.documentParameters,
                               kvq::Utf8ToWide(parameters.filename().string()), next.documentValuesTaken);
    }
    if (fs::exists(properties, ec)) {
      // The saved set replaces the document's whole: the document's is kept aside to compare.
      const PropertyTable documentProperties = std::move(next.model.properties);
      ReadSavedProperties(next.model, properties);
      if (DocumentIsNewer(file, properties))
        TakeDocumentProperties(next.model.properties, documentProperties,
                               kvq::Utf8ToWide(properties.filename().string()), next.documentValuesTaken);
    }
    fs::path steelShapes = SideFile(folder, next.model.projectName, kSteelShapeSuffix);
    if (fs::exists(steelShapes, ec))
      next.steelShapes = ReadSteelShapeTable(ReadWholeFile(steelShapes), steelShapes.filename().string());
    next.open = true;
    Replace(std::move(next));
    SaveFloorLoadTransferMark(folder, file);
    return true;
  } catch (const ModelError& e) {
    error = e.what();
    return false;
  } catch (const std::exception& e) {
    error = folder.string() + ": " + e.what();
    return false;
  }
}

void InstallBuildingModel(BuildingModel model, const fs::path& folder) {
  HostState next;
  next.model = std::move(model);
  next.folder = folder;
  next.open = true;
  Replace(std::move(next));
}

bool CloseBuildingModel(std::string& error) {
  bool saved = !State().propertiesChanged || SavePropertyChanges(error);
  Replace(HostState());
  return saved;
}

bool IsBuildingModelOpen() { return State().open; }
const BuildingModel& OpenModel() { return State().model; }
const fs::path& ProjectFolder() { return State().folder; }
fs::path ModelDocument() { return SideFile(State().folder, State().model.projectName, kModelSuffix); }
fs::path ParameterFile() { return SideFile(State().folder, State().model.projectName, ".parameters.json"); }
fs::path PropertyFile() { return SideFile(State().folder, State().model.projectName, ".properties.json"); }
int HostCallCount(const std::string& name) {
  for (std::size_t kind = 0; kind < kCountedCallNames.size(); ++kind)
    if (name == kCountedCallNames[kind]) return State().callCounts[kind];
  return 0;
}
const std::vector<std::wstring>& RecordedHostCalls() { return State().recordedCalls; }

}  // namespace kvqhost
