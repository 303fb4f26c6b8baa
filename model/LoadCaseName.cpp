/*
 * Turns a load case code into its name: first from a table of known names, then from the wind code
 * ranges, whose results join that table, and last from the analysis host for codes from 10001 up.
 * A code that none of them resolves leaves the caller's string as it was.
 */
#include "model/LoadCaseName.h"

#include "model/AnalysisHost.h"

#include <map>
#include <optional>

using namespace kvq::model;

namespace {

constexpr int kFirstHostLoadType = 10001;

// Filled once with the built-in names; wind names are added as they are first asked for.
std::map<int, CString>& KnownNames() {
  static std::map<int, CString> names = {
      {1, L"DEAD"},    {2, L"LIVE"},    {7, L"AIRD"},   {8, L"TMPU"},   {9, L"TMPD"},    {10, L"SX"},
      {11, L"SY"},     {12, L"SOIL"},   {13, L"WATER"}, {14, L"PRES"},  {16, L"FYWYX1"}, {17, L"FYWYX2"},
      {18, L"FYWYY1"}, {19, L"FYWYY2"}, {210, L"SXSP"}, {211, L"SYSP"},
  };
  return names;
}

std::optional<CString> WindCaseName(int code) {
  CString name;
  if (code >= 100 && code <= 399) {
    const wchar_t sideMark[] = {L' ', L'L', L'T'};
    // The hundreds digit picks the mark, the last two digits the number: 305 gives WIND5T, and 105
    // gives WIND5 with a trailing space.
    name.Format(L"WIND%d%c", code % 100, sideMark[code / 100 - 1]);
  } else if (code >= 400 && code <= 499) {
    name.Format(L"WIND%d", code);
  } else if (code >= 600 && code <= 699) {
    name.Format(L"WIND%d%s", code - 600, L"-i");
  } else if (code >= 700 && code <= 799) {
    name.Format(L"WIND%d%s", code - 700, L"不平衡2");
  } else {
    return std::nullopt;
  }
  return name;
}

}  // namespace

void LoadCaseName(int code, CString& name) {
  std::map<int, CString>& known = KnownNames();
  // Comes before the wind ranges because 210 and 211 lie inside them and would otherwise become
  // WIND10L and WIND11L.
  if (auto at = known.find(code); at != known.end()) {
    name = at->second;
    return;
  }
  if (std::optional<CString> wind = WindCaseName(code)) {
    known.emplace(code, *wind);
    name = *wind;
    return;
  }
  if (code >= kFirstHostLoadType) {
    HostLoadType type;
    if (AnalysisHost().LoadType(code, type)) name = type.name;
  }
}
