#pragma once
// The section keys of a bar member: what the member gives the key (its section's id, its
// material's id, the two ints after its rotation angle and its local axes), the key's direction
// vector (also the section's n1) and the key in either naming mode.
#include "export/abaqus/model/SectionKeys.h"

class CPBar;

namespace kvq::abaqus {

// How the key's direction is taken from the member's local axes (first, second, third):
// standard shapes the third axis; shapes with a direction choice by the section's L subtype
// (0 the third negated, 1 the second negated, 2 the third, 3 the second); parts of built sections
// and equivalent steel the third turned about the bar by the rotation angle.
enum class KeyDirection { kStandardShape, kDirectionChoice, kRotated };

struct MemberKeyFacts {
  int sectionId = 0;
  int materialValue = 0;
  int memberValue1 = 0;
  int memberValue2 = 0;
  std::array<std::array<double, 3>, 3> axes{};  // first, second, third
};
MemberKeyFacts KeyFactsOf(const CPBar& member);

// The direction of the key (see KeyDirection); a rotation angle (degrees) of at most 1 in size
// leaves the third axis as it is.
std::array<double, 3> KeyDirectionOf(const MemberKeyFacts& facts, const DmSection& section, KeyDirection how,
                                     double angle);
// The key of the section: the long key in per-section mode (0), the short keys in named-set mode
// (1: the standard-shape key, the direction-choice key, the dimensions key of built parts), empty
// in any other mode. Sets the section's n1 direction to the key's direction.
CString MemberSectionKey(const MemberKeyFacts& facts, DmSection& section, int beamLoadMode, KeyDirection how,
                         double angle = 0);

// Whether a member's section carries no reinforcement of its own: a filled tube (kind 12), or a
// rectangle whose encased box is the whole section (kind 14 with the box's width and height equal
// to the rectangle's).
bool IsRebarFreeSection(const CPBar& member);

}  // namespace kvq::abaqus
