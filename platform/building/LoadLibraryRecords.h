#pragma once
// Reading and checking the "libraries" object of the model document.
#include "building/BuildingModel.h"
#include "building/JsonTree.h"
#include "building/ModelError.h"

namespace kvqhost {

// Reads the lists into model.libraries, checking the shape of every record.
void ReadLoadLibraries(BuildingModel& model, const JsonValue& object, const Place& place);
// Checks the floors and entities the lists name (once the whole model is read).
void CheckLoadLibraries(const BuildingModel& model);

}  // namespace kvqhost
