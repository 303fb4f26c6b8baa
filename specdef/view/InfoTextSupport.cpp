#include "specdef/view/InfoTextSupport.h"

#include "resources/StringTable.h"
#include "resources/strings/SpecDefStringIds.h"
#include "resources/strings/SpecViewStringIds.h"
#include "specrecords/SpecialDefinitions.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>

namespace kvq::specdef {

namespace {

constexpr std::int32_t kFirstGrade = 70101;
const unsigned int kGradeNames[] = {kStrSpecialGradeOne, kStrGradeOne,  kStrGradeTwo,
                                    kStrGradeThree,      kStrGradeFour, kStrNonSeismic};

void AppendGradeLine(CString& text, unsigned int prefix, std::int32_t grade) {
  const long long index = std::llabs(grade) - kFirstGrade;
  if (index >= 0 && index < 6) AppendText(text, prefix, LoadResString(kGradeNames[index]).GetString());
  AppendValueMark(text, grade);
  text += L"\n";
}

// The role texts of a space structure's kind: roles 1 to 8 (0: none).
struct RoleTexts {
  unsigned int roles[8];
};
constexpr RoleTexts kChordRoles{
    {kStrRoleUpperChord, kStrRoleWeb, kStrRoleMiddleChord, kStrRoleLowerChord, kStrRoleSupportWeb}};
constexpr RoleTexts kShellRoles{{kStrRoleInPlane, kStrRoleOutOfPlane}};
constexpr RoleTexts kNoRoles{};
constexpr RoleTexts kGreenhouseRoles{{0, 0, 0, 0, 0, kStrRoleMainBearing, kStrRoleArch, kStrRoleOther}};
constexpr RoleTexts kBarRoles{{kStrRoleChord, kStrRoleWeb}};

const RoleTexts& RolesOf(long long kind, bool brace) {
  switch (kind) {
    case 1:
    case 4:
    case 5: return kChordRoles;
    case 2: return brace ? kChordRoles : kBarRoles;
    case 3: return kShellRoles;
    case 6:
    case 7:
    case 8: return kNoRoles;
    case 9: return kGreenhouseRoles;
    default: return kBarRoles;
  }
}

unsigned int KindText(long long kind) {
  constexpr unsigned int kKinds[] = {kStrSpaceGrid,           kStrSpaceDoubleShell, kStrSpaceSingleShell,
                                     kStrSpaceTruss3D,        kStrSpaceTruss,       kStrSpaceCentricBrace,
                                     kStrSpaceEccentricBrace, kStrSpacePortalBrace, kStrSpaceGreenhouse};
  return kind >= 1 && kind <= 9 ? kKinds[kind - 1] : 0;
}

}  // namespace

void AppendValueMark(CString& text, double governing) {
  text += LoadResString(governing > 0 ? kStrUserMark : kStrDefaultMark);
}

void AppendText(CString& text, unsigned int id, ...) {
  const CString format = LoadResString(id);
  va_list args;
  va_start(args, id);
  CString formatted;
  formatted.FormatV(format, args);
  va_end(args);
  text += formatted;
}

void AppendSeismicGradeLine(CString& text, std::int32_t grade) { AppendGradeLine(text, kStrInfoSeismicGrade, grade); }

void AppendDetailingGradeLine(CString& text, std::int32_t grade) {
  AppendGradeLine(text, kStrInfoDetailingGrade, grade);
}

int MaterialGradeText(float concreteGrade, std::int32_t steelGrade, float innerConcreteGrade, bool withInner,
                      CString& text) {
  text.Empty();
  const double c = std::fabs(concreteGrade), inner = std::fabs(innerConcreteGrade);
  const long long s = std::llabs(steelGrade);
  const CString name = SteelGradeDisplayName(steelGrade);
  if (c < 1 && s > 1)
    text = name;
  else if (c > 1 && s < 1)
    text.Format(L"C%g", c);
  else if (c > 1 && s > 1 && withInner && inner > 0.001)
    text.Format(L"C%g/%s/C%g", c, name.GetString(), inner);
  else if (c > 1 && s > 1)
    text.Format(L"C%g/%s", c, name.GetString());
  return concreteGrade > 0 || steelGrade > 0 || (withInner && innerConcreteGrade > 0) ? 1 : 0;
}

int SpaceStructureText(std::int32_t kind, std::int32_t role, bool brace, CString& text) {
  text.Empty();
  if (kind == 0) return 0;
  const long long k = std::llabs(kind), r = std::llabs(role);
  if (const unsigned int id = KindText(k)) text = LoadResString(id);
  const RoleTexts& roles = RolesOf(k, brace);
  if (r >= 1 && r <= 8 && roles.roles[r - 1] != 0) text += L"-" + LoadResString(roles.roles[r - 1]);
  return kind > 0 || role > 0 ? 1 : 0;
}

}  // namespace kvq::specdef
