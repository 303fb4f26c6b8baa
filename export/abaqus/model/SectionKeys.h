#pragma once
// The keys of bar sections: equal keys share one section record and one element set, so the exact
// text decides what is shared.
#include "export/abaqus/model/MaterialRecords.h"
#include "mfc/CString.h"

#include <array>

namespace kvq::abaqus {

// What the long key takes from the member besides the section record: its section's id, its
// material's further int, the section direction (also the section's n1) and the member's two ints
// that follow its rotation angle.
struct SectionKeyParts {
  int sectionId = 0;
  int materialValue = 0;
  std::array<double, 3> direction{};
  int memberValue1 = 0;
  int memberValue2 = 0;
};

// "%d+%d+%.2f+%.2f+%.2f+%d+%d+%d+%d+%.1f+…": the parts, the element kind, the section type and the
// six dimensions; the key when sections are written per section.
CString LongSectionKey(const SectionKeyParts& parts, const DmSection& section);
// The keys of named-set mode: the six dimensions "%.1fx…"; for standard shapes a rectangle
// "%.fx%.f", a box its six whole dimensions and other types none; for parts with a direction choice
// the six dimensions joined by "+".
CString DimensionsKey(const DmSection& section);
CString StandardShapeKey(const DmSection& section);
CString DirectionChoiceKey(const DmSection& section);
// "_1" on the key of a short element when short bars are B31 elements and the elements are not B31
// already, so that short elements get sections of their own.
void AddShortElementSuffix(CString& key, bool shortElement, int beamElementType, int shortBarB31);

}  // namespace kvq::abaqus
