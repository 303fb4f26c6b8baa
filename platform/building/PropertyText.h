#pragma once
// The text of the saved property file: the side-file header, then one property a line, written
// straight from the property set (the shortest decimal form that reads back as the same number).
#include "building/BuildingModel.h"

#include <string>

namespace kvqhost {

std::string PropertyFileText(const char* format, const PropertyTable& properties);

}  // namespace kvqhost
