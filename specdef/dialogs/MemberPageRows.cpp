// The values of the member pages' rows and their reading back.
#include "specdef/dialogs/MemberPageRows.h"


#include <cmath>
#include <cwchar>
#include <string>

namespace kvq::specdef {

namespace {

constexpr wchar_t kYes[] = L"是";
constexpr wchar_t kNo[] = L"否";

constexpr const wchar_t* kDesignTypes[] = {L"关键构件", L"普通竖向构件", L"耗能构件"};
constexpr std::int32_t kFirstSeismicGrade = 70101;
constexpr const wchar_t* kSeismicGrades[] = {L"特一级", L"一级", L"二级", L"三级", L"四级", L"非抗震"};

struct SteelName {
  std::int32_t code;
  const wchar_t* name;
};
// The steel grades the page names; "Q355" is shown but not offered.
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

COleVariant YesNoValue(bool yes) { return COleVariant(yes ? kYes : kNo); }

bool ChoseYes(const COleVariant& value) { return value.vt == VT_BSTR && value.bstrVal == kYes; }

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
  return COleVariant(magnitude == 1 ? kDesignTypes[0] : magnitude == 2 ? kDesignTypes[1] : kDesignTypes[2]);
}

std::int32_t DesignTypeCode(const COleVariant& value) {
  if (value.AsText() == kDesignTypes[0]) return 1;
  if (value.AsText() == kDesignTypes[1]) return 2;
  return 3;
}

COleVariant SeismicGradeValue(std::int32_t code) {
  const std::int32_t magnitude = Magnitude32(code);
  if (!IsSeismicGradeCode(magnitude)) return COleVariant(L"");
  return COleVariant(kSeismicGrades[magnitude - kFirstSeismicGrade]);
}

std::int32_t SeismicGradeCode(const COleVariant& value, std::int32_t code) {
  for (std::int32_t i = 0; i < 6; ++i)
    if (value.AsText() == kSeismicGrades[i]) return kFirstSeismicGrade + i;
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
