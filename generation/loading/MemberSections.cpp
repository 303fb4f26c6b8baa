// The sections of loaded members: the registered record of a host section, and the check that it
// resolves to a shape with an area.
#include "generation/loading/FloorMembers.h"

#include "geometry/GeSect.h"
#include "geometry/SteelShapes.h"
#include "model/Bar.h"
#include "model/CPSect.h"
#include "model/DataStore.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/LoadingStringIds.h"

namespace kvq::gen {

CPSect* RegisteredSection(CPDataSS& store, int32_t kind, int32_t number) {
  const auto key = store.sectionKeys.find({kind, number});
  if (key == store.sectionKeys.end()) return nullptr;
  const auto section = store.sections.find(key->second);
  return section == store.sections.end() ? nullptr : &section->second;
}

void CheckMemberSection(CPBar& bar) {
  if (bar.section == nullptr || bar.section->number < 1) return;
  const geSect* section = GetMemberSect(*bar.section);
  if (section == nullptr || section->Ac() > 0.0) return;
  CString member;
  bar.Describe(member);
  const int kind = section->ShapeType();
  if (geIsSteelTableKind(kind)) {
    LogError(LoadResString(kStrSteelShapeNotFound), section->Name().c_str(), kind, member.GetString());
  } else if (!geIsComputedShapeKind(kind)) {
    LogError(LoadResString(kStrSectionKindUnknown), kind, member.GetString());
  } else {
    LogError(LoadResString(kStrSectionWithoutArea), kind, member.GetString());
  }
}

}  // namespace kvq::gen
