#include "building/PropertyReads.h"

#include "building/HostState.h"

#include <optional>
#include <stdexcept>

namespace kvqhost {

std::optional<PropertyView> FindProperty(std::int32_t entity, const wchar_t* name) {
  return State().model.properties.Find(entity, name);
}

PropertySelection::PropertySelection(std::span<const wchar_t* const> names) : count_(names.size()) {
  if (names.size() > kMostNames) throw std::length_error("a property selection holds at most 8 names");
  PropertyTable& table = State().model.properties;
  std::array<std::optional<PropertyTable::NameKey>, kMostNames> keys;
  for (std::size_t k = 0; k < count_; ++k)
    if (names[k]) keys[k] = table.KeyFor(names[k]);
  for (std::size_t k = 0; k < count_; ++k) {
    firstPlace_[k] = static_cast<std::uint8_t>(k);
    if (!keys[k]) continue;
    if (*keys[k] >= placeOfKey_.size()) placeOfKey_.resize(*keys[k] + 1, PropertyTable::kNoPlace);
    std::uint8_t& place = placeOfKey_[*keys[k]];
    if (place == PropertyTable::kNoPlace) place = static_cast<std::uint8_t>(k);
    firstPlace_[k] = place;
    repeats_ |= place != k;
  }
}

const PropertyTable& PropertySelection::Table() { return State().model.properties; }

void PropertySelection::Find(std::int32_t entity, std::span<std::optional<PropertyView>> found) const {
  State().model.properties.FindEach(entity, placeOfKey_, found);
  if (!repeats_) return;
  for (std::size_t k = 0; k < count_ && k < found.size(); ++k)
    if (firstPlace_[k] != k) found[k] = found[firstPlace_[k]];
}

}  // namespace kvqhost
