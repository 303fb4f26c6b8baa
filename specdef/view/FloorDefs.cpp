// Definitions of one kind deleted from every member of the current floor, and the changes the
// definition commands make without a panel: the brace pick with a fixed change and the two
// clearings of composite-beam data.
#include "specdef/view/ViewSupport.h"

#include "building/Properties.h"
#include "services/ModuleInterface.h"
#include "specdef/picks/SpecDefSetProp.h"

#include <initializer_list>

using namespace kvq::specdef;
using namespace SpecialDefine;

namespace {

// Besides its array, each member loses its grades and its end and section stiffness.
void DeleteFromEach(const auto& members, const wchar_t* array) {
  for (const auto& member : members)
    for (const wchar_t* name : {array, L"HNTDJ", L"GANGH", L"SpEndRig", L"SpBarRig"})
      kvqDelLayerProperty(member.id, name);
}

}  // namespace

void DeleteFloorBeamDefs() { DeleteFromEach(ViewFloor().beams, L"SpBeam"); }
void DeleteFloorCombBeamDefs() { DeleteFromEach(ViewFloor().beams, L"SpCombBeam"); }
void DeleteFloorBraceDefs() { DeleteFromEach(ViewFloor().braces, L"SpBrac"); }
void DeleteFloorLinkDefs() { DeleteFromEach(ViewFloor().braces, L"SpNLProp"); }
void DeleteFloorColumnDefs() { DeleteFromEach(ViewFloor().columns, L"SpColm"); }
void DeleteFloorNodeDefs() { DeleteFromEach(ViewFloor().joints, L"SpNode"); }
void DeleteFloorWallDefs() { DeleteFromEach(ViewFloor().walls, L"SpWall"); }

void PickBracesWithSetter(void (*setter)(SBrace&)) {
  CSpecDefSetPropDo0<SBrace, 13> change(setter, {});
  CPModuleInterface::PickPlanEntitiesOnceNoPanel(
      13, [&change](hoxXDataDict& data, PropValueMap& values) { change.Apply(data, values); }, L"");
}

void ClearCombBeam(SCombBeam& record) { record = SCombBeam{}; }

void ClearShearStuds(SCombBeam& record) {
  record.stud1 = record.stud2 = record.stud3 = record.stud4 = record.stud5 = 0;
}
