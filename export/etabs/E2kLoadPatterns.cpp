// The load patterns of the .e2k file: dead and live, the wind (as nodal loads, after the Chinese code
// per wind segment, or after ASCE 7-10 when ETABS computes it), the user cases, the temperature and
// the vertical seismic pattern with the parameters ETABS computes them from.
#include "building/Parameters.h"
#include "export/etabs/E2kFile.h"
#include "host/HostApp.h"
#include "resources/strings/EtabsStringIds.h"
#include "services/ProblemReport.h"

#include <cmath>
#include <cstddef>
#include <cwctype>
#include <string>
#include <utility>
#include <vector>

namespace kvq::etabs {

namespace {

constexpr int kParameterBasicWindPressure = 202;
constexpr int kParameterDampingPercent = 205;
constexpr int kParameterWindSegments = 212;
constexpr int kParameterWindTopFloors = 213;
constexpr int kParameterWindShapeCoefficients = 214;
constexpr int kParameterBasicWindSpeed = 253;
constexpr int kParameterWindExposure = 254;
constexpr int kParameterVerticalPtdf = 310;
constexpr int kParameterVerticalDampingPercent = 311;
constexpr int kParameterVerticalTg = 312;
constexpr int kParameterVerticalAlphaMax = 313;
constexpr int kParameterTemperatureLoads = 113;
constexpr int kParameterWindKind = 603;
constexpr int kNoWind = 60301;
constexpr int kParameterSeismicKind = 604;
constexpr int kVerticalSeismic = 60403;
constexpr int kParameterWindAngle = 622;
constexpr int kAsceCodes = 2;
constexpr int kChineseCodes = 0;
// A wind segment's record in the shape-coefficient table: four fields, the last two the coefficients.
constexpr std::size_t kShapeRecordFields = 4;

float FloatParameter(int n) { return kvqGetPvel(n)->Float(); }
double Parameter(int n) { return static_cast<double>(kvqGetPvel(n)->Float()); }

// Records a load pattern the file now defines, so that later sections may name it.
void Declared(E2kOutput& out, std::wstring name) { out.model.writtenPatterns.push_back(std::move(name)); }

const wchar_t* PatternKeyword(const EtabsModel& model) {
  return model.options.version == 1 ? L"LOADPATTERN" : L"LOADCASE";
}

// The story below the lowest wind or seismic load: the top of the basement, else the base.
std::wstring BottomStory(const EtabsModel& model) {
  return StoryName(model, model.basementFloors != 0 ? model.basementFloors : -1, 1);
}
std::wstring TopStory(const EtabsModel& model) { return StoryName(model, model.StoryCount() - 1, 1); }

// Wind after ASCE 7-10, computed by ETABS over the diaphragms, along X and along Y.
void WriteAsceWind(E2kOutput& out) {
  const EtabsModel& model = out.model;
  out.file.Write(L"LOADPATTERN \"WINDX\"  TYPE  \"Wind\"  SELFWEIGHT  0\n");
  out.file.Write(L"LOADPATTERN \"WINDY\"  TYPE  \"Wind\"  SELFWEIGHT  0\n");
  Declared(out, L"WINDX");
  Declared(out, L"WINDY");
  const int exposure = kvqGetPvel(kParameterWindExposure)->Int();
  const wchar_t* letter = exposure == 25402 ? L"C" : exposure == 25403 ? L"D" : L"B";
  const double speed = Parameter(kParameterBasicWindSpeed) / 0.447;
  const std::wstring top = TopStory(model), bottom = BottomStory(model);
  struct Direction {
    const wchar_t* name;
    int windward, leeward, angle;
  };
  for (const Direction& d : {Direction{L"WINDX", 258, 259, 0}, Direction{L"WINDY", 266, 267, 90}}) {
    out.file.Print(L"WIND \"%s\"  \"ASCE 7-10\"  EXPOSUREFROM \"DIAPHRAGMS\"    WINDWARDCP %g  LEEWARDCP %g  TOPSTORY "
                   L"\"%s\"  BOTTOMSTORY \"%s\"  SPEED %g  EXPOSURE \"%s\"    KZT %g  GUSTFACTOR %g  KD %g  CASE ALL  "
                   L"E1 %g  E2 %g\n",
                   d.name, std::fabs(Parameter(d.windward)), std::fabs(Parameter(d.leeward)), top.c_str(), bottom.c_str(),
                   speed, letter, Parameter(255), Parameter(256), Parameter(257), Parameter(260), Parameter(261));
    out.file.Print(L"WINDEXPOSURE \"%s\"  \"SET\"  \"1\"  ANGLE %d\n", d.name, d.angle);
  }
}

// One wind segment of the Chinese code as the wind tables give it: its top floor and the sum of the
// sizes of its two shape coefficients.
struct WindSegment {
  int topFloor = 0;
  float shape = 0;
};

// The segments the tables hold, in order; a segment beyond them is reported, and it and the later
// ones get no definition.
std::vector<WindSegment> WindSegments(int count) {
  const std::vector<std::int32_t>& tops = kvqGetPvelIntTable(kParameterWindTopFloors);
  const std::vector<float>& shapes = kvqGetPvelFloatTable(kParameterWindShapeCoefficients);
  std::vector<WindSegment> segments;
  for (int j = 1; j <= count; ++j) {
    const auto top = static_cast<std::size_t>(j);
    const std::size_t first = (top - 1) * kShapeRecordFields + 2;
    if (top >= tops.size() || first + 1 >= shapes.size()) {
      kvq::services::ReportProblem(kStrEtabsWindSegmentBeyondTables, j, count);
      break;
    }
    segments.push_back({tops[top], std::fabs(shapes[first]) + std::fabs(shapes[first + 1])});
  }
  return segments;
}

// Wind after the Chinese code, computed by ETABS per segment, along X and along Y.
void WriteChineseWind(E2kOutput& out) {
  const EtabsModel& model = out.model;
  const int count = kvqGetPvel(kParameterWindSegments)->Int();
  for (int i = 1; i <= count; ++i) {
    out.file.Print(L"%s \"WIND%dX\" TYPE \"WIND\" SELFWEIGHT 0\n", PatternKeyword(model), i);
    out.file.Print(L"%s \"WIND%dY\" TYPE \"WIND\" SELFWEIGHT 0\n", PatternKeyword(model), i);
    Declared(out, L"WIND" + std::to_wstring(i) + L"X");
    Declared(out, L"WIND" + std::to_wstring(i) + L"Y");
  }
  const wchar_t* code = model.options.version == 0 ? L"CHINESE2002" : L"CHINESE2010";
  const int angle = kvqGetPvel(kParameterWindAngle)->Int();
  const std::wstring roughness = RoughnessLetter();
  const float damping = FloatParameter(kParameterDampingPercent) / 100;
  std::wstring bottom = BottomStory(model);
  int j = 0;
  for (const WindSegment& segment : WindSegments(count)) {
    ++j;
    const std::wstring top = StoryName(model, segment.topFloor, 1);
    for (const auto& [axis, turn] : {std::pair{L'X', 0}, std::pair{L'Y', 90}})
      out.file.Print(L"WIND \"WIND%d%c\" \"%s\" EXPOSUREFROM \"DIAPHRAGMS\" ANG %d BLDGWIDTH 6000 "
                     L"\t\t\t\t\t\t\t\t\t\t   SHAPECOEFUS %.2f TOPSTORY \"%s\" BOTTOMSTORY  \"%s\" BLDGWIDTH 6000 "
                     L"\t\t\t\t\t\t\t\t\t\t   BASICPRES %.2f GRNDROUGH \"%s\" PHIZOPT \"MODAL ANALYSIS\" T10PT "
                     L"\"MODAL ANALYSIS\" \t\t\t\t\t\t\t\t\t\t   DAMPRATIO %f\n",
                     j, axis, code, angle + turn, static_cast<double>(segment.shape), top.c_str(), bottom.c_str(),
                     Parameter(kParameterBasicWindPressure), roughness.c_str(), static_cast<double>(damping));
    bottom = top;
  }
}

void WriteWind(E2kOutput& out) {
  const EtabsModel& model = out.model;
  if (kvqGetPvel(kParameterWindKind)->Int() == kNoWind) return;
  if (model.options.windMode == 1) {
    if (QGetBuildingCodeType() == kAsceCodes && model.options.version != 0) WriteAsceWind(out);
    else WriteChineseWind(out);
    return;
  }
  for (const wchar_t* name : {L"WIND+X", L"WIND-X", L"WIND+Y", L"WIND-Y"}) {
    out.file.Print(L"%s \"%s\" TYPE \"WIND\" SELFWEIGHT 0\n", PatternKeyword(model), name);
    Declared(out, name);
  }
}

}  // namespace

std::wstring UserPatternType(const std::wstring& typeWord) {
  std::wstring word = typeWord;
  for (wchar_t& c : word) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  if (word == L"DEAD" || word == L"LIVE") return word;
  if (word.starts_with(L"WIND")) return L"WIND";
  if (word.starts_with(L"S")) return L"QUAKE";
  if (word == L"AIRD") return L"OTHER";
  return L"DEAD";
}

void WriteStaticLoads(E2kOutput& out) {
  const EtabsModel& model = out.model;
  const wchar_t* keyword = PatternKeyword(model);
  out.file.Write(model.options.version != 0 ? L"\n$ LOAD PATTERNS\n" : L"\n$ STATIC LOADS\n");
  out.file.Print(L"%s \"DEAD\" TYPE \"DEAD\" SELFWEIGHT %d\n", keyword, model.options.massSource != 0 ? 1 : 0);
  out.file.Print(L"%s \"LIVE\" TYPE \"LIVE\" SELFWEIGHT 0\n", keyword);
  Declared(out, L"DEAD");
  Declared(out, L"LIVE");
  WriteWind(out);
  for (const auto& [code, userCase] : model.userLoadCases) {
    out.file.Print(L"LOADPATTERN \"%s\"  TYPE  \"%s\"  SELFWEIGHT  0\n", userCase.name.c_str(),
                   UserPatternType(userCase.type).c_str());
    Declared(out, userCase.name);
  }
  if (kvqGetPvel(kParameterTemperatureLoads)->Int() == 1) {
    out.file.Print(L"%s \"TEMPU\" TYPE \"OTHER\" SELFWEIGHT 0\n", keyword);
    out.file.Print(L"%s \"TEMPD\" TYPE \"OTHER\" SELFWEIGHT 0\n", keyword);
    Declared(out, L"TEMPU");
    Declared(out, L"TEMPD");
  }
  if (kvqGetPvel(kParameterSeismicKind)->Int() == kVerticalSeismic && QGetBuildingCodeType() == kChineseCodes) {
    out.file.Print(L"%s \"EZ\"  TYPE  \"QUAKE\"  SELFWEIGHT  0\n", keyword);
    Declared(out, L"EZ");
    out.file.Print(L"SEISMIC \"EZ\"  \"CHINESE2002\"  DIR \"Z\"  ECC .05  TOPSTORY \"%s\"  BOTTOMSTORY \"%s\" PERIODTYPE "
                   L"\"PROGCALC\"  ALPHAMAX %.2f  SI \"%s\"  DAMPRATIO %.2f  TG %.2f  PTDF %.2f ENHANCEFAC 1.5\n",
                   TopStory(model).c_str(), BottomStory(model).c_str(), Parameter(kParameterVerticalAlphaMax),
                   ReportedIntensityText().c_str(), static_cast<double>(FloatParameter(kParameterVerticalDampingPercent) / 100),
                   Parameter(kParameterVerticalTg), Parameter(kParameterVerticalPtdf));
  }
}

}  // namespace kvq::etabs
