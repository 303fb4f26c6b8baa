#pragma once
// The converters from one record of the model document to the host's structs, by list name. Each
// checks its own fields; references between records are checked once the document is read.
#include "building/BuildingModel.h"
#include "building/JsonTree.h"
#include "building/ModelError.h"

#include <string>

namespace kvqhost {

// Adds a record of a standard floor's list; false when the list name is unknown.
bool AddFloorRecord(StandardFloor& floor, const std::string& list, const JsonValue& record, const Place& place);
// Adds a record of one of the document's own lists; false when the list name is unknown.
bool AddModelRecord(BuildingModel& model, const std::string& list, const JsonValue& record, const Place& place);

// Whether the name is one of the document's own record lists, or of a standard floor's.
bool IsModelList(const std::string& name);
bool IsFloorList(const std::string& name);

// The floor's own fields (height, host id, ...); its lists were streamed already.
void ReadFloorFields(StandardFloor& floor, const JsonValue& object, const Place& place);
void ReadParameters(BuildingModel& model, const JsonValue& object, const Place& place);
void ReadRelations(BuildingModel& model, const JsonValue& object, const Place& place);

}  // namespace kvqhost
