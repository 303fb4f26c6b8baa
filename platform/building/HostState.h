#pragma once
// The host's state behind the kvq* functions (private to the building stand-in).
#include "building/BuildingModel.h"
#include "building/DocumentPrecedence.h"
#include "building/FloorIndex.h"
#include "building/FloorLoadTransfer.h"
#include "building/LoadLibraryIndex.h"
#include "building/RelationIndex.h"
#include "geometry/SteelShapes.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kvqhost {

// Where an entity id lives: its standard floor, member kind and 1-based number there.
struct EntityRef {
  std::int32_t id = 0;
  std::int32_t floor = 0;
  std::int32_t kind = 0;
  std::int32_t number = 0;
  std::int32_t grid = 0;
};

// The floor tables kvqGetLayer hands out, parallel to the natural floors.
struct FloorTables {
  std::int32_t standardCount = 0;
  std::int32_t naturalCount = 0;
  std::vector<std::int32_t> naturalToStandard;
  std::vector<std::int32_t> heights;
  std::vector<std::int32_t> floorIds;
  std::vector<std::int32_t> floorKeys;
  std::vector<double> bases;
  std::vector<std::int32_t> tableNos;
};

// The host calls whose number tests observe, counted by kind: a property read counts itself on every
// call, millions of times in a run.
enum class CountedCall : std::uint8_t { kRedlyr, kGetBzcId, kOpenProjectToMem, kGetLayerProperty, kKinds };
// The call's name as tests ask for it.
constexpr std::array<const char*, static_cast<std::size_t>(CountedCall::kKinds)> kCountedCallNames = {
    "kvqRedlyr", "kvqGetBzcId", "kvqOpenProjectToMem", "kvqGetLayerProperty"};

// What one standard floor's floor-load transfer adds to the summary: a small part of the transfer,
// kept for the whole run.
struct FloorTransferOutcome {
  std::map<std::int32_t, TransferCaseTotal> totals;
  std::vector<std::int32_t> unsupportedRooms;
  bool selfWeightLeftOut = false;
};

struct HostState {
  bool open = false;
  std::filesystem::path folder;
  BuildingModel model;
  FloorTables tables;
  std::vector<EntityRef> entities;       // sorted by id
  std::vector<FloorIndex> floorIndexes;  // per standard floor
  RelationIndex relationIndex;
  // The parameters as the model document gave them when it was opened (none for a model installed
  // without a document).
  std::optional<std::map<std::int32_t, ParameterValue>> documentParameters;
  // The values taken from the model document over a side file saved before it was last edited.
  std::vector<DocumentValueTaken> documentValuesTaken;
  std::int32_t currentFloor = 0;  // the standard floor loaded, 0 none
  // How often each CountedCall was made.
  std::array<int, static_cast<std::size_t>(CountedCall::kKinds)> callCounts{};
  bool propertiesChanged = false;
  bool inMemory = false;
  std::vector<std::wstring> recordedCalls;
  std::shared_ptr<const geSteelShapeTable> steelShapes;  // the project's own table, null when none
  LoadLibraryIndex libraryIndex;
  // Natural floor → per joint, the number of floors above it without a gap (filled on first use).
  std::map<std::int32_t, std::vector<std::int32_t>> upFloorCounts;
  // Standard floor → what its floor-load transfer adds to the summary (filled on first use, dropped
  // when the settings it was computed with change).
  std::map<std::int32_t, FloorTransferOutcome> floorTransferOutcomes;
  // Standard floor → its whole floor-load transfer, which the members' loads read: kept from when it
  // is worked out until they turn to a natural floor above every natural floor on it (worked out
  // again should they come back to it), and dropped with the outcomes.
  std::map<std::int32_t, FloorLoadTransfer> floorTransfers;
  std::int32_t transferNaturalFloor = 0;  // the natural floor the members' loads asked for last
  FloorLoadTransferSettings floorTransferSettings;
  // The side profiles of the rooms' outlines, which hold under any settings; emptied once every
  // standard floor has its transfer.
  SideProfileMemo sideProfiles;
};

HostState& State();

// Record `number` (1-based) of a table, or null.
template <class T>
const T* RecordAt(const std::vector<T>& records, int number) {
  return number >= 1 && static_cast<std::size_t>(number) <= records.size() ? &records[number - 1] : nullptr;
}

// Hands a table's size to a caller's count output and returns it.
inline int AnswerCount(std::size_t size, int* count) {
  if (count) *count = static_cast<int>(size);
  return static_cast<int>(size);
}
// The current standard floor's records; an empty floor when none is loaded.
const StandardFloor& CurrentFloor();
// The standard floor n (1-based), or null.
const StandardFloor* FloorAt(std::int32_t n);
// The indexes of the current standard floor (empty ones when none is loaded), and of floor n.
const FloorIndex& CurrentFloorIndex();
const FloorIndex* FloorIndexAt(std::int32_t n);
const EntityRef* FindEntity(std::int32_t id);
// Counts a host call that tests observe.
inline void CountCall(CountedCall call) { ++State().callCounts[static_cast<std::size_t>(call)]; }

// Builds the derived tables of a model about to be installed.
void BuildDerivedTables(HostState& state);
// Reads the saved parameter and property files of a folder over the model (throws ModelError).
void ReadSavedParameters(BuildingModel& model, const std::filesystem::path& file);
void ReadSavedProperties(BuildingModel& model, const std::filesystem::path& file);
// Forgets what the model-relation object read of the project before.
void ResetRelationData();
// Parameter records are rebuilt when the parameter set is replaced.
void ResetParameterRecords();

}  // namespace kvqhost
