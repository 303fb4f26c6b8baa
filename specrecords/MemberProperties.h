#pragma once
// The stored properties of a member's definition found together: its array, its section stiffness
// ("SpBarRig"), its grades ("HNTDJ", "GANGH", "hntdjinner"), and beside the definition a beam's
// composite data ("SpCombBeam") and the member's rebar level ("RebarLevel"). A pass that reads the
// definition of every member keeps one reader: the names are resolved once, and one look-up of a
// member finds all of them.
#include "building/PropertyReads.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kvq::specdef {

// The places of a member's properties in MemberProperties.
enum class MemberProperty : std::size_t {
  kArray,
  kBarRig,
  kConcreteGrade,
  kSteelGrade,
  kInnerGrade,
  kComposite,
  kRebarLevel,
  kCount
};
constexpr std::size_t kMemberPropertyPlaces = static_cast<std::size_t>(MemberProperty::kCount);
// MemberProperties marks the places found in one byte.
static_assert(kMemberPropertyPlaces <= 8);

// One member's properties as a reader found them, by place; each holds until the next write.
class MemberProperties {
 public:
  // Nothing found yet. Written out, so that MemberProperties{} too leaves the views unset: only a
  // found place's view is read.
  MemberProperties() {}

  std::optional<kvqhost::PropertyView> operator[](MemberProperty place) const {
    const auto at = static_cast<std::size_t>(place);
    if ((foundPlaces_ >> at & 1u) == 0) return std::nullopt;
    const View& view = views_[at];
    return kvqhost::PropertyView{view.type, {view.values, view.count}, {view.text, view.textLength}};
  }

 private:
  friend class MemberPropertyReader;
  // A found property's view in parts that need no setting before they are written: a pass reads
  // the properties of every member, and clearing room for every place of each cost more than the
  // look-up itself.
  struct View {
    std::int32_t type;
    const double* values;
    std::size_t count;
    const wchar_t* text;
    std::size_t textLength;
  };
  void Set(std::size_t at, const kvqhost::PropertyView& view) {
    views_[at] = View{view.type, view.values.data(), view.values.size(), view.text.data(), view.text.size()};
    foundPlaces_ |= static_cast<std::uint8_t>(1u << at);
  }

  std::array<View, kMemberPropertyPlaces> views_;
  std::uint8_t foundPlaces_ = 0;  // bit k: place k was found
};

// The kinds of definition stored as an array with grades beside it.
enum class DefinitionKind { kBeam, kColumn, kBrace, kWall };

class MemberPropertyReader {
 public:
  // The properties the kind's definition is made of; with `besides`, also those stored beside it
  // (a beam's composite data, the rebar level). It holds while the model open now stays open.
  MemberPropertyReader(DefinitionKind kind, bool besides);

  // The member's properties.
  MemberProperties Find(std::int32_t id) const;
  // One member's properties of the kind's definition, each looked up by its name (for a read of one
  // member, which would not repay resolving the names).
  static MemberProperties FindOne(DefinitionKind kind, std::int32_t id);

 private:
  kvqhost::PropertySelection selection_;
};

// The member's rebar level, when it is stored as an int.
std::optional<std::int32_t> StoredRebarLevel(const MemberProperties& found);

}  // namespace kvq::specdef
