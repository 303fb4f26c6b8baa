#pragma once
// How a member page is made: a table of row rules per member kind, each rule saying whether the
// record has the row, what the row shows and how a changed value goes back into the record. The
// helpers read the values the grid hands back (a choice as its text, a typed number as a number).
#include "specdef/dialogs/MemberPages.h"

#include <cstdint>
#include <vector>

namespace kvq::specdef {

// The comma-separated options, in order (none for an empty text).
std::vector<CString> SplitOptions(const CString& options);
// Whether the comma-separated options hold the text.
bool OffersText(const CString& options, const CString& text);

template <class S>
struct PageRowRule {
  const wchar_t* name;
  const wchar_t* description;
  const wchar_t* options;
  COleVariant (*show)(const S&);
  void (*apply)(S&, const COleVariant&);
  bool (*present)(const S&) = nullptr;  // none: every record has the row
};

// The rows of the rules the record has, each with its options; a shown choice that is none of the
// options (a steel grade outside the page's list) is offered besides them.
template <class S>
void BuildPage(const std::vector<PageRowRule<S>>& rules, const S& record, MemberPage& page) {
  for (const PageRowRule<S>& rule : rules) {
    if (rule.present && !rule.present(record)) continue;
    PropGridRowEx row{rule.name, rule.show(record), rule.description, rule.options};
    if (row.value.vt == VT_BSTR && !row.options.IsEmpty() && !OffersText(row.options, row.value.bstrVal))
      row.options += CString(L",") + row.value.bstrVal;
    page.push_back(std::move(row));
  }
}

// The rule of the row of that name applied; false without one.
template <class S>
bool WriteBack(const std::vector<PageRowRule<S>>& rules, S& record, const CString& name, const COleVariant& value) {
  for (const PageRowRule<S>& rule : rules)
    if (name == rule.name) {
      rule.apply(record, value);
      return true;
    }
  return false;
}

// Yes/no rows: "是" or "否" by whether the field reads yes; the text chosen.
COleVariant YesNoValue(bool yes);
bool ChoseYes(const COleVariant& value);
// The value as a number: a typed number, or a chosen option's text read as a number (0 for text
// that is none).
float FloatOf(const COleVariant& value);
std::int32_t IntOf(const COleVariant& value);
// The magnitude of a float field as a float row value.
COleVariant MagnitudeValue(float field);

// The rows every page ends with.
COleVariant DesignTypeValue(std::int32_t type);
std::int32_t DesignTypeCode(const COleVariant& value);
COleVariant SeismicGradeValue(std::int32_t code);
// The grade code of the text chosen; the code kept for a text that names none.
std::int32_t SeismicGradeCode(const COleVariant& value, std::int32_t code);
bool HasConcreteGrade(float grade);
bool HasSteelGrade(std::int32_t code);
COleVariant SteelGradeValue(std::int32_t code);
std::int32_t SteelGradeCode(const COleVariant& value, std::int32_t code);

inline constexpr wchar_t kYesNoOptions[] = L"是,否";

// The performance-design type a page shows: a wall's is that of its coupling beam.
template <class S>
std::int32_t& DesignTypeField(S& record) {
  return record.performanceType;
}
inline std::int32_t& DesignTypeField(SpecialDefine::SWall& wall) { return wall.performanceTypeBeam; }
template <class S>
std::int32_t DesignTypeOf(const S& record) {
  return record.performanceType;
}
inline std::int32_t DesignTypeOf(const SpecialDefine::SWall& wall) { return wall.performanceTypeBeam; }

template <class S>
std::vector<PageRowRule<S>> CommonRows() {
  return {
      {L"性能设计类型", L"指定构件性能设计时的类型。(用于全国高规性能设计)", L"关键构件,普通竖向构件,耗能构件",
       [](const S& r) { return DesignTypeValue(DesignTypeOf(r)); },
       [](S& r, const COleVariant& v) { DesignTypeField(r) = DesignTypeCode(v); }},
      {L"抗震等级", L"指定构件抗震等级。", L"特一级,一级,二级,三级,四级,非抗震",
       [](const S& r) { return SeismicGradeValue(r.seismicGrade); },
       [](S& r, const COleVariant& v) { r.seismicGrade = SeismicGradeCode(v, r.seismicGrade); }},
      {L"混凝土等级", L"指定构件混凝土强度等级。", L"15,20,25,30,35,40,45,50,55,60,65,70,75,80",
       [](const S& r) { return MagnitudeValue(r.concreteGrade); },
       [](S& r, const COleVariant& v) { r.concreteGrade = FloatOf(v); },
       [](const S& r) { return HasConcreteGrade(r.concreteGrade); }},
      {L"钢号", L"指定钢或型钢混凝土构件钢号。",
       L"Q235,Q235GJ,Q345,Q345GJ,Q390,Q390GJ,Q420,Q420GJ,Q460,Q460GJ,Q500,Q550,Q620,Q690",
       [](const S& r) { return SteelGradeValue(r.steelGrade); },
       [](S& r, const COleVariant& v) { r.steelGrade = SteelGradeCode(v, r.steelGrade); },
       [](const S& r) { return HasSteelGrade(r.steelGrade); }},
  };
}

}  // namespace kvq::specdef
