#pragma once
// Properties of the open model read in place: each property found is the one kvqGetLayerPropertyEx
// and kvqGetLayerProperty read under its name, as a view that holds until the next write. A
// selection reads a few names on many entities: the names are resolved once, and one look-up of an
// entity finds all of them (a generation step reads the same names on every member). Its keys hold
// for the open model's properties, whatever is written into them later, until the model is closed
// or another is opened.
#include "building/PropertyTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kvqhost {

// The entity's property under the name, or none.
std::optional<PropertyView> FindProperty(std::int32_t entity, const wchar_t* name);

class PropertySelection {
 public:
  static constexpr std::size_t kMostNames = 8;
  static_assert(kMostNames <= PropertyTable::kMostVisited);

  // At most kMostNames names; a null name holds a place that nothing is found in.
  explicit PropertySelection(std::span<const wchar_t* const> names);

  // The entity's property under each name, in the order the names were given (found has a place
  // for each).
  void Find(std::int32_t entity, std::span<std::optional<PropertyView>> found) const;
  // The same answers handed to visit(place, view), for each place a property is found in (a name
  // given twice in each of its places), and for no other: for a reader that keeps them its own way.
  template <class Visit>
  void ForEachFound(std::int32_t entity, Visit visit) const {
    Table().VisitEach(entity, placeOfKey_, [&](std::size_t place, const PropertyView& view) {
      visit(place, view);
      if (repeats_)
        for (std::size_t k = place + 1; k < count_; ++k)
          if (firstPlace_[k] == place) visit(k, view);
    });
  }

 private:
  // The open model's properties.
  static const PropertyTable& Table();
  // The place of each name by its key (PropertyTable::FindEach); a name given twice, in any case,
  // is looked up in its first place and copied into the later ones.
  std::vector<std::uint8_t> placeOfKey_;
  std::array<std::uint8_t, kMostNames> firstPlace_{};
  std::size_t count_ = 0;
  bool repeats_ = false;  // a name is given twice
};

}  // namespace kvqhost
