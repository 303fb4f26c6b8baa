// Braces of the spatial-member wind (every 3D member outside a group). An inclined brace takes the
// wind on the width it shows each direction, split along its three local axes; a brace standing
// upright takes it on its plan outline's width, along its section axes. With a spatial structure
// the engineer's shape factors and βz of the brace apply: an inclined brace takes w0 with μz at its
// top, an upright one the floor pressure (w0 · βz · μz of the floor) times its own βz.
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "building/Properties.h"
#include "building/WepModel.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/NaturalFloors.h"
#include "specdef/SpecDef.h"
#include "wind/FloorWind.h"
#include "wind/SpatialMembers.h"
#include "wind/TowerFloorWind.h"
#include "wind/WindCodeParameters.h"
#include "wind/WindFactors.h"
#include "wind/WindGeometry.h"
#include "wind/WindLog.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kvq::wind {

namespace {

constexpr double kUpright = 0.001;  // plan length over length at most this: the brace stands upright
constexpr int kBraceKind = 13;
constexpr int kBasementFloorsParameter = 106;

// What the wind on one brace takes: its shape factors across X and Y, βz and μz.
struct BraceFactors {
  double shapeX = kOtherShape, shapeY = kOtherShape, beta = 1, mu = 1;
  double ShapeFor(double angle) const { return WindAboutY(angle) ? shapeY : shapeX; }
};

// A brace factor the engineer gave as a number; none otherwise.
std::optional<double> Factor(int id, const wchar_t* name) {
  int type = 0;
  double value = 0;
  if (kvqGetLayerProperty(id, name, &type, nullptr, &value, nullptr) == 1 && type == kvqhost::kPropertyDouble)
    return value;
  return std::nullopt;
}

// The height (m) of the brace's top for μz: on a spatial floor its top elevation less the top of
// the last basement floor (when there are basements); on other floors its top above the floor's
// bottom plus the floor's bottom above the tower's base.
double MuHeight(const SpatialMemberRun& run, int brace) {
  int heightI = 0, heightJ = 0;
  kvqGetGjHh(kBraceKind, brace, &heightI, &heightJ);
  const double top = std::max(heightI, heightJ);
  if (kvq::services::IsSpatialNaturalFloor(run.floor)) {
    const int basements = AnalysisInt(kBasementFloorsParameter);
    const double elevation = kvq::services::NaturalFloorBase(run.floor) * 1000 + top;
    return (elevation - (basements > 0 ? FloorTopMm(basements) : 0.0)) * 0.001;
  }
  return (top + (run.z - run.storeyHeight)) * 0.001;
}

// A text of the wind log from the string table.
CString Text(unsigned int id) { return LoadResString(id); }

BraceFactors FactorsOf(const SpatialMemberRun& run, const kvqhost::HostBrace& record, int brace) {
  const geSect* section = wepProjectInfo::Instance().BraceSectAt(record.sect - 1);
  BraceFactors f;
  if (section != nullptr && section->IsCircle()) f.shapeX = f.shapeY = kRoundShape;
  if (!run.spatialStructure) return f;
  if (const std::optional<double> both = Factor(record.id, L"SSST_TX")) f.shapeX = f.shapeY = *both;
  f.shapeX = Factor(record.id, L"SSST_TX_X").value_or(f.shapeX);
  f.shapeY = Factor(record.id, L"SSST_TX_Y").value_or(f.shapeY);
  f.beta = Factor(record.id, L"SSST_FZ").value_or(f.beta);
  const double height = MuHeight(run, brace);
  f.mu = HeightFactorTable(height, run.category);
  WriteWindLog(Text(kStrWindLogBraceHeading), brace, record.id);
  WriteWindLog(Text(kStrWindLogBraceBeta), f.beta);
  WriteWindLog(Text(kStrWindLogBraceShapeX), f.shapeX);
  WriteWindLog(Text(kStrWindLogBraceShapeY), f.shapeY);
  WriteWindLog(Text(kStrWindLogBraceMuHeight), height);
  WriteWindLog(Text(kStrWindLogBraceMu), f.mu);
  return f;
}

void InclinedBraceLoads(const SpatialMemberRun& run, int brace, int id, const BraceFactors& f) {
  std::vector<PlanLine> lines;
  for (float direction : run.directions) {
    const double across = Radians(direction + 90.0);
    lines.push_back({0, 0, 1000 * std::cos(across), 1000 * std::sin(across)});
  }
  std::vector<float> widths;
  MemberFrame axes;
  BraceWindWidths(lines, kBraceKind, brace, widths, axes);
  for (std::size_t k = 0; k < run.directions.size(); ++k) {
    MemberLoad* load = AutomaticMemberLoad(run.data, kFirstWindCase + static_cast<int>(k), run.floor, id);
    if (load == nullptr) continue;
    const double alpha = Radians(run.directions[k]);
    const double pressure = run.spatialStructure ? run.w0 * f.mu * f.ShapeFor(run.directions[k]) * f.beta
                                                 : run.pressures[k] * f.ShapeFor(run.directions[k]);
    if (run.spatialStructure) {
      WriteWindLog(Text(kStrWindLogDirection), run.directions[k]);
      WriteWindLog(Text(kStrWindLogBraceWidth), widths[k]);
    }
    for (int i = 1; i <= 3; ++i) {
      const float* axis = axes.Axis(i);
      const double c = std::cos(alpha) * axis[0] + std::sin(alpha) * axis[1];
      (*load)[static_cast<std::size_t>(i) - 1] = static_cast<float>(widths[k] * pressure * c * 0.001);
    }
    if (!run.spatialStructure) continue;
    for (int i = 1; i <= 3; ++i)
      WriteWindLog(Text(kStrWindLogBraceAxisLoad), i, (*load)[static_cast<std::size_t>(i) - 1]);
  }
}

void UprightBraceLoads(const SpatialMemberRun& run, const wepBraceSeg& brace, bool firstHigher, bool secondHigher,
                       const BraceFactors& f) {
  const gePolygon2d outline = brace.Outline();
  const double angle = firstHigher ? brace.record.rotation : -brace.record.rotation;
  for (std::size_t k = 0; k < run.directions.size(); ++k) {
    MemberLoad* load = AutomaticMemberLoad(run.data, kFirstWindCase + static_cast<int>(k), run.floor, brace.record.id);
    if (load == nullptr) continue;
    const double alpha = Radians(run.directions[k]);
    std::array<float, 2> wind = WindInMemberAxes(alpha, angle);
    if (secondHigher) wind[0] = -wind[0];
    const double q = f.ShapeFor(run.directions[k]) * run.pressures[k] * f.beta * OutlineWidth(outline, alpha) * 0.001;
    (*load)[2] = static_cast<float>(q * wind[0]);
    (*load)[1] = static_cast<float>(q * wind[1]);
  }
}

}  // namespace

void SpatialBraceLoads(const SpatialMemberRun& run, const std::set<int>& grouped) {
  for (int n = 1; n <= run.floorObject.NumBraceSeg(); ++n) {
    const wepBraceSeg& brace = *run.floorObject.BraceSegAt(n - 1);
    if (grouped.contains(n) || !run.joints.contains(brace.record.jointI)) continue;
    const BraceFactors f = FactorsOf(run, brace.record, n);
    float a[3] = {}, b[3] = {};
    if (!GetBraceEnds3D(0, n, a[0], a[1], a[2], b[0], b[1], b[2])) continue;
    const double plan = std::hypot(b[0] - a[0], b[1] - a[1]);
    const double length = std::hypot(plan, static_cast<double>(b[2] - a[2]));
    if (length <= 0) continue;
    if (plan / length > kUpright)
      InclinedBraceLoads(run, n, brace.record.id, f);
    else
      UprightBraceLoads(run, brace, a[2] > b[2], b[2] > a[2], f);
  }
}

}  // namespace kvq::wind
