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

// One member's properties as a reader found them, by place; each holds until the next write.
class MemberProperties {
 public:
  const std::optional<kvqhost::PropertyView>& operator[](MemberProperty place) const {
    return found_[static_cast<std::size_t>(place)];
  }

 private:
  friend class MemberPropertyReader;
  std::array<std::optional<kvqhost::PropertyView>, static_cast<std::size_t>(MemberProperty::kCount)> found_;
};

// The kinds of definition stored as an array with grades beside it.
enum class DefinitionKind { kBeam, kColumn, kBrace, kWall };

class MemberPropertyReader {
 public:
  // The properties the kind's definition is made of; with `besides`, also those stored beside it
  // (a beam's composite data, the rebar level). It holds while the model open now stays open.
  MemberPropertyReader(DefinitionKind kind, bool besides);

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
