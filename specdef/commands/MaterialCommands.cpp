// The material commands: the engineer types concrete grades and a steel grade name and picks
// members. A grade row changes only a member of that material: the concrete grade of a member
// without concrete (grade 0) and the steel grade of a member without steel (code 0) stay as they
// are; walls always take the concrete grade. A filled tube's infill grade that is still a default
// follows the new outer grade. A steel name that is no known grade changes nothing and is reported.
#include "host/CommandFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/SpecCommandStringIds.h"
#include "specdef/RuleInputs.h"
#include "specdef/SpecDef.h"
#include "specdef/commands/PickCommand.h"

#include <cmath>

using namespace kvq::specdef;
using namespace SpecialDefine;

namespace {

template <class S>
void SetConcreteOfConcreteMember(S& record, const COleVariant& value) {
  if (record.concreteGrade != 0.0f) StoreEnteredValue(value, record.concreteGrade);
}

// The outer grade of a member that may be a filled tube: its default infill grade follows.
template <class S>
void SetOuterConcrete(S& record, const COleVariant& value) {
  if (record.concreteGrade == 0.0f || !StoreEnteredValue(value, record.concreteGrade)) return;
  if (record.innerConcreteGrade < 0.0f) record.innerConcreteGrade = -std::fabs(record.concreteGrade);
}

template <class S>
void SetInnerConcrete(S& record, const COleVariant& value) {
  if (record.innerConcreteGrade != 0.0f) StoreEnteredValue(value, record.innerConcreteGrade);
}

void SetWallConcrete(SWall& wall, const COleVariant& value) { StoreEnteredValue(value, wall.concreteGrade); }

template <class S>
void SetSteelGrade(S& record, const COleVariant& value) {
  if (record.steelGrade == 0) return;
  const CString name = value.AsText();
  if (!NamesSteelGrade(name)) {
    CString message;
    message.Format(LoadResString(kStrUnknownSteelGrade), name.GetString());
    CommandFunc::RefPrint(message, 1);
    return;
  }
  record.steelGrade = SteelGradeCodeFromName(name);
}

// A concrete row starts at the current floor's grade of the member group, a whole grade number.
template <class S>
SpecSetterEntry<S> ConcreteRow(MemberGroup group, unsigned int name, void (*setter)(S&, const COleVariant&)) {
  return {LoadResString(name), COleVariant(FloorConcreteGradeNumber(group)),
          LoadResString(kStrConcreteGradeRowDescription), setter};
}

template <class S>
SpecSetterEntry<S> SteelRow() {
  return {LoadResString(kStrSteelGradeRow), COleVariant(L"235"), LoadResString(kStrSteelGradeRowDescription),
          &SetSteelGrade<S>};
}

// Concrete and steel.
template <class S>
void MaterialCommand(MemberGroup group, void (*concrete)(S&, const COleVariant&), SpecLabelOp<S> label) {
  SetterPickCommand<S>(std::move(label), {ConcreteRow<S>(group, kStrConcreteGradeRow, concrete), SteelRow<S>()});
}

// A filled tube: outer and infill concrete, and steel.
template <class S>
void TubeMaterialCommand(MemberGroup group, SpecLabelOp<S> label) {
  SetterPickCommand<S>(std::move(label),
                       {ConcreteRow<S>(group, kStrOuterConcreteGradeRow, &SetOuterConcrete<S>),
                        ConcreteRow<S>(group, kStrInnerConcreteGradeRow, &SetInnerConcrete<S>), SteelRow<S>()});
}

}  // namespace

void OnCmdSPECMAT_BE() {
  MaterialCommand<SBeam>(MemberGroup::kBeam, &SetConcreteOfConcreteMember<SBeam>, &SBeam::GradeText);
}
void OnCmdSPECMAT_BR() { MaterialCommand<SBrace>(MemberGroup::kBrace, &SetOuterConcrete<SBrace>, &SBrace::GradeText); }
void OnCmdSPECMAT_BRDHZ() { TubeMaterialCommand<SBrace>(MemberGroup::kBrace, &SBrace::BraceMaterialText); }
void OnCmdSPECMAT_CL() {
  MaterialCommand<SColumn>(MemberGroup::kColumn, &SetOuterConcrete<SColumn>, &SColumn::GradeText);
}
void OnCmdSPECMAT_CLDHZ() { TubeMaterialCommand<SColumn>(MemberGroup::kColumn, &SColumn::ColumnMaterialText); }
void OnCmdSPECMAT_WA() { MaterialCommand<SWall>(MemberGroup::kWall, &SetWallConcrete, &SWall::GradeText); }
