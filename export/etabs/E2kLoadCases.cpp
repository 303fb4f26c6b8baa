// The load cases of an ETABS 2013 file: the modal case, the static cases of the load patterns the
// file defines and the response-spectrum cases of its spectrum. A case is written only when the
// patterns or the function it takes are in the file, so that no case names what is not there.
#include "building/Parameters.h"
#include "export/etabs/E2kAnalysisResults.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/E2kParameters.h"
#include "host/HostApp.h"

#include <cwctype>
#include <string>
#include <vector>

namespace kvq::etabs {

namespace p = e2kparam;

namespace {

constexpr double kSpectrumScale = 10000;  // g in mm/s²

void WriteModalCase(E2kOutput& out, int modes) {
  if (kvqGetPvel(p::kModeType)->Int() == p::kRitzVectors) {
    out.file.Write(L"LOADCASE \"Modal\"  TYPE  \"Modal - Ritz\"  INITCOND  \"PRESET\"\n");
    for (const wchar_t* pattern : {L"DEAD", L"LIVE"})
      if (HoldsName(out.model.writtenPatterns, pattern))
        out.file.Print(L"LOADCASE \"Modal\"  LOADPAT  \"%s\"  TARGETPAR 90\n", pattern);
    out.file.Print(L"LOADCASE \"Modal\"  %sMINMODES  1\n", ModeCountField(L"MAXMODES  %d ", modes).c_str());
  } else {
    out.file.Write(L"LOADCASE \"Modal\"  TYPE  \"Modal - Eigen\"  INITCOND  \"PRESET\"\n");
    out.file.Print(L"LOADCASE \"Modal\"  %sMINMODES  1 EIGENSHIFTFREQ  0 EIGENCUTOFF  0 EIGENTOL  1E-09\n",
                   ModeCountField(L"MAXMODES  %d ", modes).c_str());
  }
  out.model.writtenLoadCases.push_back(L"Modal");
}

// One pattern of a static case with its scale factor.
struct PatternFactor {
  std::wstring pattern;
  int factor = 1;
};

// A linear static case of the patterns; nothing when there are none. The lines of the patterns end
// in a blank, except in the wind cases ETABS computes after the American code (plainEnd).
void WriteStaticCase(E2kOutput& out, const std::wstring& name, const std::vector<PatternFactor>& patterns,
                     bool plainEnd = false) {
  if (patterns.empty()) return;
  out.file.Print(L"LOADCASE \"%s\"  TYPE  \"Linear Static\"  INITCOND  \"PRESET\"\n", name.c_str());
  for (const PatternFactor& pattern : patterns)
    out.file.Print(plainEnd ? L"LOADCASE \"%s\"  LOADPAT  \"%s\"  SF  %d\n" : L"LOADCASE \"%s\"  LOADPAT  \"%s\"  SF  %d \n",
                   name.c_str(), pattern.pattern.c_str(), pattern.factor);
  out.model.writtenLoadCases.push_back(name);
}

// The pattern alone with factor 1 when the file defines it.
std::vector<PatternFactor> Pattern(const EtabsModel& model, const std::wstring& name) {
  if (!HoldsName(model.writtenPatterns, name)) return {};
  return {{name, 1}};
}

// Whether the name is a wind pattern of one segment in the axis: "WIND" digits axis ("WIND2X").
bool IsSegmentWind(const std::wstring& name, wchar_t axis) {
  if (name.size() < 6 || name.compare(0, 4, L"WIND") != 0 || name.back() != axis) return false;
  for (std::size_t i = 4; i + 1 < name.size(); ++i)
    if (!std::iswdigit(name[i])) return false;
  return true;
}

// The patterns of a wind case after the Chinese code: its own pattern when the wind comes as nodal
// loads ("WIND+X"), else the pattern of every wind segment in its axis, negated for the minus cases.
std::vector<PatternFactor> ChineseWindPatterns(const EtabsModel& model, const std::wstring& name) {
  std::vector<PatternFactor> patterns = Pattern(model, name);
  if (!patterns.empty()) return patterns;
  const int sign = name[4] == L'-' ? -1 : 1;
  for (const std::wstring& pattern : model.writtenPatterns)
    if (IsSegmentWind(pattern, name.back())) patterns.push_back({pattern, sign});
  return patterns;
}

void WriteWindCases(E2kOutput& out) {
  if (QGetBuildingCodeType() == p::kAmericanCodes && out.model.options.windMode == 1) {
    WriteStaticCase(out, L"WX", Pattern(out.model, L"WINDX"), true);
    WriteStaticCase(out, L"WY", Pattern(out.model, L"WINDY"), true);
    return;
  }
  for (const wchar_t* name : {L"WIND+X", L"WIND+Y", L"WIND-X", L"WIND-Y"})
    WriteStaticCase(out, name, ChineseWindPatterns(out.model, name));
}

// A response-spectrum case along the direction with the scale factor and the constant damping.
void WriteSpectrumCase(E2kOutput& out, const wchar_t* name, const wchar_t* direction, double scale, double damping) {
  out.file.Print(L"LOADCASE \"%s\"  TYPE  \"Response Spectrum\"  MODALCASE  \"Modal\"\n", name);
  out.file.Print(L"LOADCASE \"%s\"  ACCEL  \"%s\"  FUNC  \"SPEC1\"  SF  %.2f\n", name, direction, scale);
  out.file.Print(L"LOADCASE \"%s\"  MODALDAMPTYPE  \"Constant\"  CONSTDAMP  %g\n", name, damping);
  out.model.writtenLoadCases.push_back(name);
}

void WriteSpectrumCases(E2kOutput& out, const std::wstring& resultFile) {
  double scaleX = kSpectrumScale, scaleY = kSpectrumScale;
  if (QGetBuildingCodeType() == p::kAmericanCodes) {
    const SpectrumAdjustment adjustment = ReadSpectrumAdjustment(resultFile).value_or(SpectrumAdjustment{});
    const double scale = static_cast<double>(kvqGetPvel(p::kSpectrumMultiplier)->Float()) * kSpectrumScale /
                         static_cast<double>(kvqGetPvel(p::kSpectrumDivisor)->Float());
    scaleX = scale * adjustment.x;
    scaleY = scale * adjustment.y;
  }
  if (!HoldsName(out.model.writtenFunctions, L"SPEC1")) return;
  const double damping = static_cast<double>(kvqGetPvel(p::kDampingPercent)->Float()) * 0.01;
  WriteSpectrumCase(out, L"EX", L"U1", scaleX, damping);
  WriteSpectrumCase(out, L"EY", L"U2", scaleY, damping);
  if (kvqGetPvel(p::kEccentricCases)->Short() != 1) return;
  const double ex = kvqGetPvel(p::kEccentricityX)->Float(), ey = kvqGetPvel(p::kEccentricityY)->Float();
  const struct {
    const wchar_t* name;
    const wchar_t* direction;
    double scale;
    double ratio;
  } eccentric[] = {{L"EX_1", L"U1", scaleX, ex}, {L"EX_2", L"U1", scaleX, -ex}, {L"EY_1", L"U2", scaleY, ey},
                   {L"EY_2", L"U2", scaleY, -ey}};
  for (const auto& c : eccentric) {
    WriteSpectrumCase(out, c.name, c.direction, c.scale, damping);
    out.file.Print(L"LOADCASE \"%s\"  ECCENRATIOTYPICAL  %g\n", c.name, c.ratio);
  }
}

}  // namespace

void WriteLoadCases(E2kOutput& out) {
  out.file.Write(L"\n$ LOAD CASES\n");
  const std::wstring resultFile = AnalysisResultPath();
  int modes = kvqGetPvel(p::kModes)->Int();
  if (kvqGetPvel(p::kModesFromResults)->Int() == 1) modes = ComputedModes(resultFile).value_or(modes);
  WriteModalCase(out, modes);
  WriteStaticCase(out, L"DEAD", Pattern(out.model, L"DEAD"));
  WriteStaticCase(out, L"LIVE", Pattern(out.model, L"LIVE"));
  WriteWindCases(out);
  WriteSpectrumCases(out, resultFile);
}

}  // namespace kvq::etabs
