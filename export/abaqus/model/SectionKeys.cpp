// Long and short keys of bar sections.
#include "export/abaqus/model/SectionKeys.h"

namespace kvq::abaqus {

namespace {

constexpr int kB31 = 1;

// The six dimensions with one decimal, joined by the separator.
CString JoinedDimensions(const DmSection& section, const wchar_t* separator) {
  CString key;
  for (std::size_t k = 0; k < section.dimensions.size(); ++k) {
    if (k > 0) key += separator;
    key.AppendFormat(L"%.1f", section.dimensions[k]);
  }
  return key;
}

}  // namespace

CString LongSectionKey(const SectionKeyParts& parts, const DmSection& section) {
  const auto& d = section.dimensions;
  CString key;
  key.Format(L"%d+%d+%.2f+%.2f+%.2f+%d+%d+%d+%d+%.1f+%.1f+%.1f+%.1f+%.1f+%.1f", parts.sectionId, parts.materialValue,
             parts.direction[0], parts.direction[1], parts.direction[2], parts.memberValue1, parts.memberValue2,
             section.elementKind, section.sectionType, d[0], d[1], d[2], d[3], d[4], d[5]);
  return key;
}

CString DimensionsKey(const DmSection& section) { return JoinedDimensions(section, L"x"); }

CString StandardShapeKey(const DmSection& section) {
  const auto& d = section.dimensions;
  CString key;
  if (section.sectionType == kSectionRect) key.Format(L"%.fx%.f", d[0], d[1]);
  if (section.sectionType == kSectionBox) key.Format(L"%.fx%.fx%.fx%.fx%.fx%.f", d[0], d[1], d[2], d[3], d[4], d[5]);
  return key;
}

CString DirectionChoiceKey(const DmSection& section) { return JoinedDimensions(section, L"+"); }

void AddShortElementSuffix(CString& key, bool shortElement, int beamElementType, int shortBarB31) {
  if (shortElement && beamElementType != kB31 && shortBarB31 != 0) key += L"_1";
}

}  // namespace kvq::abaqus
