#include "diagrams/SectionLabel.h"

#include "model/Bar.h"
#include "model/CPSect.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"
#include "specdef/SpecDef.h"

#include <map>

namespace kvq::diagrams {

namespace {

// The definition view's kind names and the three kinds only the diagram's labels name.
const std::map<int, CString>& LabelKindNames() {
  static const std::map<int, CString> names = [] {
    std::map<int, CString> all = SectionKindNames();
    all.emplace(24, LoadResString(kStrSectionKind24));
    all.emplace(25, LoadResString(kStrSectionKind25));
    all.emplace(405, LoadResString(kStrSectionKind405));
    return all;
  }();
  return names;
}

}  // namespace

std::wstring SectionLabelText(const CPBar& bar) {
  if (!bar.section) return {};
  const geSect* section = GetMemberSect(*bar.section);
  if (!section) return {};
  return SectionSizeText(bar.section->kind, bar.section->number, *section, LabelKindNames()).GetString();
}

}  // namespace kvq::diagrams
