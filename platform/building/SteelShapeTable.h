#pragma once
// The section tables of rolled steel shapes: the table shipped with the host and a project's own
// table, "<project>.steel-shapes.json" beside its model document (format: docs/geometry.md).
#include "geometry/SteelShapes.h"

#include <memory>
#include <string>
#include <string_view>

namespace kvqhost {

constexpr const char* kSteelShapeFormat = "kvq-steel-shapes";
constexpr const char* kSteelShapeSuffix = ".steel-shapes.json";

// Reads a table document; a fault throws ModelError starting with name and naming the place.
std::shared_ptr<const geSteelShapeTable> ReadSteelShapeTable(std::string_view text, const std::string& name);
// The host's own table.
std::shared_ptr<const geSteelShapeTable> DefaultSteelShapes();
// The text of the host's own table.
std::string_view DefaultSteelShapeText();

}  // namespace kvqhost
