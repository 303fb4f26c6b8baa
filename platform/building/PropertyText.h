#pragma once
// The text of the saved property file: the side-file header, then one property a line, written
// straight from the property set (the shortest decimal form that reads back as the same number).
#include "building/BuildingModel.h"

#include <functional>
#include <string_view>

namespace kvqhost {

// Hands the text to `write` in pieces of a few hundred kilobytes, in order, so that a large
// model's file is never held whole in memory.
void WritePropertyFileText(const char* format, const PropertyTable& properties,
                           const std::function<void(std::string_view)>& write);

}  // namespace kvqhost
