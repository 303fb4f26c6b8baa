#pragma once
// How a member page is made: a table of row rules per member kind, each rule saying whether the
// record has the row, what the row shows and how a changed value goes back into the record. The
// helpers read the values the grid hands back (a choice as its text, a typed number as a number).
#include "resources/StringTable.h"
#include "resources/strings/MemberPageStringIds.h"
#include "specdef/dialogs/MemberPages.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace kvq::specdef {

// The comma-separated options, in order (none for an empty text).
std::vector<CString> SplitOptions(const CString& options);
// Whether the comma-separated options hold the text.
bool OffersText(const CString& options, const CString& text);
// The strings of the ids joined by commas: a row's options.
CString OptionList(std::initializer_list<unsigned int> ids);
// Whether the value chosen is the string of the id.
bool ChoseText(const COleVariant& value, unsigned int id);

// Name and description are string ids; a row without options (a number typed in) has none.
template <class S>
struct PageRowRule {
  unsigned int name;
  unsigned int description;
  CString (*options)();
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
    PropGridRowEx row{LoadResString(rule.name), rule.show(record), LoadResString(rule.description),
                      rule.options ? rule.options() : CString()};
    if (row.value.vt == VT_BSTR && !row.options.IsEmpty() && !OffersText(row.options, row.value.bstrVal))
      row.options += CString(L",") + row.value.bstrVal;
    page.push_back(std::move(row));
  }
}

// The rule of the row of that name applied; false without one.
template <class S>
bool WriteBack(const std::vector<PageRowRule<S>>& rules, S& record, const CString& name, const COleVariant& value) {
  for (const PageRowRule<S>& rule : rules)
    if (name == LoadResString(rule.name)) {
      rule.apply(record, value);
      return true;
    }
  return false;
}

// Yes/no rows: yes or no by whether the field reads yes; whether yes was chosen.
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

CString YesNoOptions();
// The options of the rows every page ends with.
CString DesignTypeOptions();
CString SeismicGradeOptions();
CString ConcreteGradeOptions();
CString SteelGradeOptions();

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
      {kStrPageDesignTypeRow, kStrPageDesignTypeDescription, DesignTypeOptions,
       [](const S& r) { return DesignTypeValue(DesignTypeOf(r)); },
       [](S& r, const COleVariant& v) { DesignTypeField(r) = DesignTypeCode(v); }},
      {kStrSeismicGradeRow, kStrPageSeismicGradeDescription, SeismicGradeOptions,
       [](const S& r) { return SeismicGradeValue(r.seismicGrade); },
       [](S& r, const COleVariant& v) { r.seismicGrade = SeismicGradeCode(v, r.seismicGrade); }},
      {kStrPageConcreteGradeRow, kStrPageConcreteGradeDescription, ConcreteGradeOptions,
       [](const S& r) { return MagnitudeValue(r.concreteGrade); },
       [](S& r, const COleVariant& v) { r.concreteGrade = FloatOf(v); },
       [](const S& r) { return HasConcreteGrade(r.concreteGrade); }},
      {kStrPageSteelGradeRow, kStrPageSteelGradeDescription, SteelGradeOptions,
       [](const S& r) { return SteelGradeValue(r.steelGrade); },
       [](S& r, const COleVariant& v) { r.steelGrade = SteelGradeCode(v, r.steelGrade); },
       [](const S& r) { return HasSteelGrade(r.steelGrade); }},
  };
}

}  // namespace kvq::specdef
