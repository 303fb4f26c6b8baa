#pragma once
// A few named properties read on many entities: the names are resolved once, and one look-up of an
// entity finds all of them (a generation step reads the same names on every member). Each property
// found is the one kvqGetLayerPropertyEx and kvqGetLayerProperty read under its name. The keys hold
// for the open model's properties, whatever is written into them later, until the model is closed
// or another is opened; the views hold until the next write.
#include "building/PropertyTable.h"

#include <cstdint>
#include <array>
#include <cstddef>
#include <optional>
#include <span>

namespace kvqhost {

class PropertySelection {
 public:
  static constexpr std::size_t kMostNames = 8;

  // At most kMostNames names; a null name holds a place that nothing is found in.
  explicit PropertySelection(std::span<const wchar_t* const> names);

  // The entity's property under each name, in the order the names were given (found has a place
  // for each).
  void Find(std::int32_t entity, std::span<std::optional<PropertyView>> found) const;

 private:
  std::array<PropertyTable::NameKey, kMostNames> keys_{};
  std::size_t count_ = 0;
};

}  // namespace kvqhost
