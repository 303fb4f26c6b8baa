// The values of the member pages' rows and their reading back.
#include "specdef/dialogs/MemberPageRows.h"

#include <cmath>
#include <cwchar>
#include <string>

namespace kvq::specdef {

namespace {

// Performance-design types 1 to 3 in order.
constexpr unsigned int kDesignTypes[] = {kStrPageKeyMember, kStrPageOrdinaryVerticalMember, kStrPageDissipativeMember};
constexpr std::int32_t kFirstSeismicGrade = 70101;
// Seismic grades 70101 to 70106 in order.
constexpr unsigned int kSeismicGrades[] = {kStrSpecialGradeOne,        kStrPageSeismicGradeFirst,
                                           kStrPageSeismicGradeSecond, kStrPageSeismicGradeThird,
                                           kStrPageSeismicGradeFourth, kStrNonSeismic};

struct SteelName {
  std::int32_t code;
  const wchar_t* name;
};
// The steel grades the page names (the standard designations, the same in every language); "Q355" is
// shown but not offered.
constexpr SteelName kSteelNames[] = {
    {80201, L"Q235"},   {80202, L"Q345"},   {80203, L"Q390"},   {80204, L"Q420"},   {80205, L"Q460"},
    {80206, L"Q500"},   {80207, L"Q550"},   {80208, L"Q620"},   {80209, L"Q690"},   {80210, L"Q235GJ"},
    {80211, L"Q345GJ"}, {80212, L"Q390GJ"}, {80213, L"Q420GJ"}, {80214, L"Q460GJ"}, {80215, L"Q355"},
};

std::int32_t Magnitude32(std::int32_t value) { return value < 0 ? -value : value; }

}  // namespace

std::vector<CString> SplitOptions(const CString& options) {
  std::vector<CString> pieces;
  const std::wstring& all = options.str();
  if (all.empty()) return pieces;
  size_t start = 0;
  for (;;) {
    const size_t end = all.find(L',', start);
    pieces.emplace_back(all.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start).c_str());
    if (end == std::wstring::npos) return pieces;
    start = end + 1;
  }
}

bool OffersText(const CString& options, const CString& text) {
  for (const CString& option : SplitOptions(options))
    if (option == text) return true;
  return false;
}

CString OptionList(std::initializer_list<unsigned int> ids) {
  CString list;
  for (const unsigned int id : ids) {
    if (!list.IsEmpty()) list += L",";
    list += LoadResString(id);
  }
  return list;
}

bool ChoseText(const COleVariant& value, unsigned int id) { return value.AsText() == LoadResString(id); }

COleVariant YesNoValue(bool yes) { return COleVariant(LoadResString(yes ? kStrPageYes : kStrPageNo)); }

bool ChoseYes(const COleVariant& value) { return value.vt == VT_BSTR && value.bstrVal == LoadResString(kStrPageYes); }

CString YesNoOptions() { return OptionList({kStrPageYes, kStrPageNo}); }
CString DesignTypeOptions() { return OptionList({kDesignTypes[0], kDesignTypes[1], kDesignTypes[2]}); }
CString SeismicGradeOptions() {
  return OptionList({kSeismicGrades[0], kSeismicGrades[1], kSeismicGrades[2], kSeismicGrades[3], kSeismicGrades[4],
                     kSeismicGrades[5]});
}
CString ConcreteGradeOptions() { return L"15,20,25,30,35,40,45,50,55,60,65,70,75,80"; }
CString SteelGradeOptions() {
  return L"Q235,Q235GJ,Q345,Q345GJ,Q390,Q390GJ,Q420,Q420GJ,Q460,Q460GJ,Q500,Q550,Q620,Q690";
}

float FloatOf(const COleVariant& value) {
  if (value.vt == VT_BSTR) return std::wcstof(value.bstrVal.GetString(), nullptr);
  return static_cast<float>(value.AsDouble());
}

std::int32_t IntOf(const COleVariant& value) {
  if (value.vt == VT_I4) return value.lVal;
  return static_cast<std::int32_t>(std::wcstol(value.AsText().GetString(), nullptr, 10));
}

COleVariant MagnitudeValue(float field) { return COleVariant(std::fabs(field)); }

COleVariant DesignTypeValue(std::int32_t type) {
  const std::int32_t magnitude = Magnitude32(type);
  return COleVariant(LoadResString(magnitude == 1   ? kDesignTypes[0]
                                   : magnitude == 2 ? kDesignTypes[1]
                                                    : kDesignTypes[2]));
}

std::int32_t DesignTypeCode(const COleVariant& value) {
  if (ChoseText(value, kDesignTypes[0])) return 1;
  if (ChoseText(value, kDesignTypes[1])) return 2;
  return 3;
}

COleVariant SeismicGradeValue(std::int32_t code) {
  const std::int32_t magnitude = Magnitude32(code);
  if (!IsSeismicGradeCode(magnitude)) return COleVariant(L"");
  return COleVariant(LoadResString(kSeismicGrades[magnitude - kFirstSeismicGrade]));
}

std::int32_t SeismicGradeCode(const COleVariant& value, std::int32_t code) {
  for (std::int32_t i = 0; i < 6; ++i)
    if (ChoseText(value, kSeismicGrades[i])) return kFirstSeismicGrade + i;
  return code;
}

bool HasConcreteGrade(float grade) { return std::fabs(grade) > 1.0f; }

bool HasSteelGrade(std::int32_t code) { return Magnitude32(code) > 0; }

// A code the page does not list shows the name the grade has elsewhere, or its number when it is no
// grade at all.
COleVariant SteelGradeValue(std::int32_t code) {
  const std::int32_t magnitude = Magnitude32(code);
  for (const SteelName& steel : kSteelNames)
    if (steel.code == magnitude) return COleVariant(steel.name);
  if (SteelGradeValueFromCode(magnitude) == 0.0) return COleVariant(CString(std::to_wstring(magnitude).c_str()));
  return COleVariant(SteelGradeDisplayName(magnitude));
}

std::int32_t SteelGradeCode(const COleVariant& value, std::int32_t code) {
  for (const SteelName& steel : kSteelNames)
    if (value.AsText() == steel.name) return steel.code;
  return code;
}

}  // namespace kvq::specdef
