#pragma once
// A member definition decoded from its stored properties, kept with a copy of them: members come
// floor by floor, and neighbouring members mostly store the same definition, so a member whose
// properties are the same as the last decoded ones takes that definition without decoding it again.
// Properties are the same when each place is present or absent alike, with the same type and the
// same bits of its numbers (decoding reads nothing else of them).
#include "specrecords/SpecialDefinitions.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace kvq::output {

template <class Definition>
class LastDefinition {
 public:
  using Place = kvq::specdef::MemberProperty;
  // The places a definition is decoded from: its array, section stiffness and grades (what is stored
  // beside it, composite data and rebar level, is not part of it).
  static constexpr std::array kPlaces{Place::kArray, Place::kBarRig, Place::kConcreteGrade, Place::kSteelGrade,
                                      Place::kInnerGrade};

  // The definition decode(found, definition) fills in from a definition in its initial state; the
  // one kept when found holds the same properties. Valid until the next call.
  const Definition& Of(const kvq::specdef::MemberProperties& found,
                       void (*decode)(const kvq::specdef::MemberProperties&, Definition&)) {
    if (held_ && SameAsKept(found)) return definition_;
    definition_ = Definition{};
    decode(found, definition_);
    Keep(found);
    held_ = true;
    ++decoded_;
    return definition_;
  }
  // How many definitions Of has decoded: unchanged between two calls, the second answered the
  // definition the first did.
  std::size_t Decoded() const { return decoded_; }

 private:
  struct Copy {
    bool present = false;
    int32_t type = 0;
    std::vector<double> numbers;
  };

  bool SameAsKept(const kvq::specdef::MemberProperties& found) const {
    for (std::size_t k = 0; k < kPlaces.size(); ++k) {
      const auto& property = found[kPlaces[k]];
      const Copy& kept = kept_[k];
      if (property.has_value() != kept.present) return false;
      if (!property) continue;
      if (property->type != kept.type || property->values.size() != kept.numbers.size()) return false;
      if (!property->values.empty() &&
          std::memcmp(property->values.data(), kept.numbers.data(), kept.numbers.size() * sizeof(double)) != 0)
        return false;
    }
    return true;
  }

  void Keep(const kvq::specdef::MemberProperties& found) {
    for (std::size_t k = 0; k < kPlaces.size(); ++k) {
      const auto& property = found[kPlaces[k]];
      Copy& kept = kept_[k];
      kept.present = property.has_value();
      kept.type = property ? property->type : 0;
      if (property) {
        kept.numbers.assign(property->values.begin(), property->values.end());
      } else {
        kept.numbers.clear();
      }
    }
  }

  std::array<Copy, kPlaces.size()> kept_;
  Definition definition_{};
  bool held_ = false;
  std::size_t decoded_ = 0;
};

}  // namespace kvq::output
