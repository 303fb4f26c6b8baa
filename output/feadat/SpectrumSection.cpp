// The seismic part of the calculation data file: the eigenvalue control, the response-spectrum
// control with its damping and storey scale factors, the spectrum functions of the host's code
// family, the base-shear control, the spectrum load cases and the vertical seismic control.
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "output/feadat/FeaWriter.h"
#include "host/HostApp.h"
#include "output/feadat/RecordWriter.h"
#include "services/Invariant.h"
#include "services/SSStdioFile.h"
#include "resources/strings/OutputStringIds.h"
#include "specrecords/SpecialDefinitions.h"
#include "output/feadat/RecordFormat.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using kvq::output::RecordWriter;
using kvq::specdef::FloatParameter;
using kvq::specdef::IntParameter;

namespace {

constexpr double kPi = std::numbers::pi;

// Soil factor and corner periods of the European elastic spectrum: type 1 for ground types A to E,
// then type 2.
struct GroundRow {
  double s, tb, tc, td;
};
constexpr GroundRow kGroundRows[10] = {
    {1.0, 0.15, 0.4, 2.0}, {1.2, 0.15, 0.5, 2.0},  {1.15, 0.2, 0.6, 2.0},   {1.35, 0.2, 0.8, 2.0},
    {1.4, 0.15, 0.5, 2.0}, {1.0, 0.05, 0.25, 1.2}, {1.35, 0.05, 0.25, 1.2}, {1.5, 0.1, 0.25, 1.2},
    {1.8, 0.1, 0.3, 1.2},  {1.6, 0.05, 0.25, 1.2},
};

// The row of the ground type (parameter 338, 1 to 5) and spectrum type (parameter 339, 1 or 2); a
// value outside its range is reported and the nearest valid one taken.
const GroundRow& EuropeanGroundRow() {
  const int ground = IntParameter(338);
  const int type = IntParameter(339);
  KVQ_VERIFY(ground >= 1 && ground <= 5 && type >= 1 && type <= 2, kStrFeaGroundTypeOutOfRange, ground, type);
  return kGroundRows[5 * (std::clamp(type, 1, 2) - 1) + std::clamp(ground, 1, 5) - 1];
}

std::string JoinedValues(const char* format, const std::vector<double>& values) {
  std::string text;
  for (double value : values) kvq::output::AppendListItem(text, kvq::output::RecordText(format, value));
  return text;
}

// The modes: parameter 308, or with parameter 319 parameter 323 (322 set) else -1.
int ModeCount() {
  if (IntParameter(319) == 0) return IntParameter(308);
  return IntParameter(322) != 0 ? IntParameter(323) : -1;
}

// The storey scale factors of parameter 525 in storey order: X factors, then Y factors, 1 where
// the table has no entry for the storey's (floor, tower).
void StoreyScaleFactors(const std::map<std::pair<int, int>, int>& storeys, std::vector<double>& x,
                        std::vector<double>& y) {
  std::vector<std::pair<int, std::pair<int, int>>> ordered;
  for (const auto& [storey, number] : storeys) ordered.push_back({number, storey});
  std::sort(ordered.begin(), ordered.end());
  const std::vector<float>& table = kvqGetPvelFloatTable(525);
  const auto at = [&table](long long i) {
    return i >= 0 && i < static_cast<long long>(table.size()) ? table[i] : 0.0f;
  };
  const int floors = static_cast<int>(at(1) + 0.001f);
  const int entries = static_cast<int>(at(2) + 0.001f);
  const int values = static_cast<int>(at(3) + 0.001f);
  for (const auto& [number, storey] : ordered) {
    const auto [floor, tower] = storey;
    double fx = 1.0, fy = 1.0;
    if (floor <= floors && values >= 3)
      for (int k = 0; k < entries; ++k) {
        const long long begin = 4 + (static_cast<long long>(floor - 1) * entries + k) * values;
        if (begin + 2 >= static_cast<long long>(table.size())) break;
        if (static_cast<int>(std::lround(at(begin))) != tower) continue;
        fx = at(begin + 1);
        fy = at(begin + 2);
        break;
      }
    x.push_back(fx);
    y.push_back(fy);
  }
}

void WriteSpectrumControl(RecordWriter& out, int modes, const std::map<std::pair<int, int>, int>& storeys) {
  const int adp = IntParameter(336) == 33601 ? 1 : IntParameter(336) == 33602 ? 2 : 0;
  float angle = static_cast<float>(FloatParameter(622) * kPi / 180.0);
  if (angle <= 0.0f) angle = static_cast<float>(angle + 2.0 * kPi);
  const bool perStorey = IntParameter(524) == 52402;
  out.Line("*SPEC_CTRL");
  out.Line("VNUM=%d TR=%g T=%d E=0,0 SFT=%d SF=%g AUF=%d DP=%d ADP=%d ADMAX=%g AH=%g &", modes, FloatParameter(310),
           IntParameter(335) != 0 ? 4 : 1, perStorey ? 2 : 1, FloatParameter(513), IntParameter(317),
           IntParameter(325) == 32502 ? 1 : 0, adp, FloatParameter(337), angle);
  std::string damping = "D=";
  for (int mode = 0; mode < IntParameter(308); ++mode)
    damping += kvq::output::RecordText("%g,", static_cast<double>(FloatParameter(311)) * 0.01);
  if (damping.back() == ',') damping.pop_back();
  out.Line("%s%s", damping, perStorey ? " &" : "");
  if (!perStorey) return;
  std::vector<double> x, y;
  StoreyScaleFactors(storeys, x, y);
  out.Line("SFX=%s &\nSFY=%s", JoinedValues("%.2f", x), JoinedValues("%.2f", y));
}

void WriteUserCurve(RecordWriter& out) {
  const std::vector<float>& curve = kvqGetPvelFloatTable(334);
  const int pairs = curve.empty() ? 0 : static_cast<int>(curve[0] + 0.001f) / 2;
  std::vector<double> periods, values;
  for (int i = 0; i < pairs && static_cast<std::size_t>(2 * i + 2) < curve.size(); ++i) {
    periods.push_back(curve[static_cast<std::size_t>(2 * i + 1)]);
    values.push_back(curve[static_cast<std::size_t>(2 * i + 2)]);
  }
  out.Line("1 TYPE=10 N=%d &\n  T=%s &\n  A=%s", pairs, JoinedValues("%g", periods), JoinedValues("%g", values));
}

double NationalIntensity() {
  switch (IntParameter(302)) {
    case 30202: return 7.0;
    case 30203: return 7.5;
    case 30204: return 8.0;
    case 30205: return 8.5;
    case 30206: return 9.0;
    default: return 6.0;
  }
}

// The height of the building above the base floor, m, for the approximate period of the US code.
double UsBuildingHeight() {
  const ModelRelationData* host = Get();
  const int n = host && host->naturalCount ? *host->naturalCount : 0;
  if (n < 1) return 0.0;
  const int topFloor = n > 1 && host->IsSpatialFloor(n) ? n - 1 : n;
  const double top = host->baseElevations[topFloor - 1] + host->naturalHeights[topFloor - 1] * 0.001;
  const int base = n >= IntParameter(106) + 1 ? IntParameter(106) + 1 : n;
  return top - host->baseElevations[std::max(base, 1) - 1];
}

void WriteSpectrumFunctions(RecordWriter& out, int family) {
  out.Line("*SPEC_FUNC");
  if (family == 0) {
    if (IntParameter(331) != 0) return WriteUserCurve(out);
    const double intensity = NationalIntensity();
    const int tenths = static_cast<int>(std::lround(intensity * 10.0)) % 10;
    out.Line("1 TYPE=1 I=%g,1 ACC=%d M=%d,%d A=0 T=%g ALPHA=%g", intensity, tenths > 1 ? 1 : 0,
             IntParameter(303) - 30301, IntParameter(301), FloatParameter(312),
             FloatParameter(313) * FloatParameter(350));
  } else if (family == 1) {
    const GroundRow& row = EuropeanGroundRow();
    const char* format = "%d TYPE=31 S=%g TB=%g TC=%g TD=%g BETA=%g Q=%g AG=%g";
    if (IntParameter(331) == 0)
      out.Line(format, 1, row.s, row.tb, row.tc, row.td, FloatParameter(342), FloatParameter(343), FloatParameter(340));
    else
      WriteUserCurve(out);
    if (IntParameter(604) != 60401 && IntParameter(604) != 60402)
      out.Line(format, 2, row.s, row.tb, row.tc, row.td, FloatParameter(342), FloatParameter(344), FloatParameter(341));
  } else if (family == 2) {
    const char site = static_cast<char>((IntParameter(368) & 0xFF) + 128);
    out.Line("1 TYPE=41 SPEC=ASCE7_10 R=%g Ie=%g SS=%g S1=%g TL=%g SITE=%s FA=%g FV=%g C15=%g", FloatParameter(361),
             FloatParameter(364), FloatParameter(365), FloatParameter(366), FloatParameter(367), std::string(1, site),
             FloatParameter(369), FloatParameter(370), 1.0);
    const double ta = FloatParameter(380) * std::pow(UsBuildingHeight(), static_cast<double>(FloatParameter(381)));
    out.Line("*BOTSHEAR_CTRL CODE=ASCE7_10 R=%g Ie=%g SS=%g S1=%g TL=%g FA=%g FV=%g T1=0 Ta=%g", FloatParameter(361),
             FloatParameter(364), FloatParameter(365), FloatParameter(366), FloatParameter(367), FloatParameter(369),
             FloatParameter(370), ta);
  }
}

void WriteSpectrumCases(RecordWriter& out, int action) {
  const double theta = FloatParameter(622) * kPi / 180.0;
  out.Line("*SPEC_LDCASE");
  const char* mainFormat = "%d T=%s CURV=1 D=%g,%g,%g SP=%d OE=%d R=1.0";
  out.Line(mainFormat, 1, "SX", std::cos(theta), std::sin(theta), 0.0, 1, IntParameter(304));
  // Adding 0 turns the negative zero of a zero angle into the 0 the records write.
  out.Line(mainFormat, 2, "SY", -std::sin(theta) + 0.0, std::cos(theta), 0.0, 1, IntParameter(304));
  const int extra = IntParameter(315);
  const std::vector<float>& angles = kvqGetPvelFloatTable(316);
  for (int j = 1; j <= extra; ++j) {
    const double phi =
        (static_cast<std::size_t>(j) < angles.size() ? angles[static_cast<std::size_t>(j)] : 0.0f) * kPi / 180.0;
    const char* format = "%d T=%s%d CURV=1 D=%g,%g,%g R=1.0";
    out.Line(format, 2 * j + 1, "SXMS", j, std::cos(phi), std::sin(phi), 0.0);
    out.Line(format, 2 * j + 2, "SYMS", j, std::cos(phi + kPi / 2), std::sin(phi + kPi / 2), 0.0);
  }
  if (action >= 60404 && action <= 60406)
    out.Line("%d T=%s CURV=1 D=%g,%g,%g SP=0 OE=0 R=%g P=%d", 2 * std::max(0, extra) + 3, "SZ", 0.0, 0.0, 1.0,
             0.65 / FloatParameter(350), action == 60404 ? 1 : 2);
}

void WriteVerticalSeismic(RecordWriter& out, int action, int family, bool hasG1Nodes) {
  if (action < 60403 || action > 60406) return;
  out.Line("*VERT_SEISMIC");
  if (family == 2) {
    out.Add("T=3 C=1 LC=1,2 CC=%g,0", 0.2 * (2.0 / 3.0 * FloatParameter(365) * FloatParameter(369)));
  } else {
    const int type = action == 60403 ? 2 : action == 60404 ? 1 : 4;
    out.Add("T=%d C=0.2 C2A=%g LC=1,2 CC=1.0,0.5", type, action == 60403 ? 0.65 / FloatParameter(350) : 0.65);
  }
  if (action == 60406 && hasG1Nodes) out.Add(IntParameter(373) != 0 ? " AM=1,1,1 AG=G1" : " AM=0,0,1 AG=G1");
  out.EndLine();
}

}  // namespace

void kvq::output::FeaWriter::WriteFeaSpectrum() {
  const int action = IntParameter(604);
  if (action == 60401 || IntParameter(101) == 10112 || options.qt3d) return;
  const int family = QGetBuildingCodeType();
  const int modes = ModeCount();
  RecordWriter out(*outFile);
  out.Keyword("*EIGEN_CTRL");
  out.Line("N=%d TYPE=%d ERROR=%g MA=%g", modes, IntParameter(324) - 32400, 0.001,
           IntParameter(319) != 0 ? FloatParameter(321) * 0.01 : 1.0);
  WriteSpectrumControl(out, modes, numbering.StoreyNumberMap);
  WriteSpectrumFunctions(out, family);
  WriteSpectrumCases(out, action);
  WriteVerticalSeismic(out, action, family, !groupG1Nodes.empty());
}
