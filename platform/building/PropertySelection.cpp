#include "building/PropertySelection.h"

#include "building/HostState.h"

#include <limits>
#include <stdexcept>

namespace kvqhost {

namespace {
// The key of a null name: the table hands out keys from 0 up, one a name, and never this one.
constexpr PropertyTable::NameKey kNoName = std::numeric_limits<PropertyTable::NameKey>::max();
}  // namespace

PropertySelection::PropertySelection(std::span<const wchar_t* const> names) : count_(names.size()) {
  if (names.size() > kMostNames) throw std::length_error("a property selection holds at most 8 names");
  PropertyTable& table = State().model.properties;
  for (std::size_t k = 0; k < count_; ++k) keys_[k] = names[k] ? table.KeyFor(names[k]) : kNoName;
}

void PropertySelection::Find(std::int32_t entity, std::span<std::optional<PropertyView>> found) const {
  State().model.properties.FindEach(entity, std::span(keys_.data(), count_), found);
}

}  // namespace kvqhost
