// The along-wind forces on the four faces of one tower floor for every wind direction, from the
// shape and shielding coefficients of the floor's height segment, and the cross-wind and torsional
// pressures turned into the floor's forces and moments.
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/NaturalFloors.h"
#include "tower/Tower.h"
#include "win/Format.h"
#include "wind/TowerFloorWind.h"
#include "wind/WindCodeParameters.h"

#include <algorithm>
#include <limits>

namespace kvq::wind {

namespace {

using Segment = WindSegment;
using SegmentCoefficients = WindSegmentCoefficients;

template <class T>
T Entry(const std::vector<T>& table, std::size_t i) {
  return i < table.size() ? table[i] : T{};
}

// The segment of the floor among (top floor, coefficients) pairs: the first whose top floor is at
// least the floor, else the first.
template <class TopOf, class SegmentOf>
Segment SegmentFor(int floor, int count, TopOf topOf, SegmentOf segmentOf) {
  for (int i = 0; i < count; ++i)
    if (topOf(i) >= floor) return segmentOf(i);
  return segmentOf(0);
}

// From the tower's own parameters where it has them, else from the analysis parameters.
Segment SegmentOfFloor(int floor, int tower) {
  if (const StructureTowerInfo::STowPara* own = StructureTowerInfo::GetSTowPara(tower)) {
    const int count = std::clamp(own->WindSegCount.value, 0, static_cast<int>(own->WindSegTopFlr.size()));
    return SegmentFor(
        floor, count, [&](int i) { return own->WindSegTopFlr[static_cast<std::size_t>(i)].value; },
        [&](int i) {
          const auto s = static_cast<std::size_t>(std::min(i, 2));
          return Segment{{own->WindXShield[s].value, own->WindXUp[s].value, own->WindXBack[s].value,
                          own->WindXSide[s].value},
                         {own->WindYShield[s].value, own->WindYUp[s].value, own->WindYBack[s].value,
                          own->WindYSide[s].value}};
        });
  }
  return AnalysisWindSegment(floor);
}

// The storey height (m) the faces take: the tower's on the floor; on a spatial floor the height
// its joints span.
double LoadedHeight(int floor, int tower) {
  if (!kvq::services::IsSpatialNaturalFloor(floor)) return StoreyHeightInTower(floor, tower) * 0.001;
  const int standard = kvq::services::NaturalFloorStandard(floor);
  if (standard > 0) Get()->ReadFlr(standard);
  int lowest = std::numeric_limits<int>::max(), highest = std::numeric_limits<int>::lowest();
  for (const kvqhost::HostJoint& joint : Get()->joints) {
    lowest = std::min(lowest, joint.dz);
    highest = std::max(highest, joint.dz);
  }
  return lowest > highest ? 0.0 : (static_cast<double>(highest) - lowest) * 0.001;
}

// Coefficients that put no force on any face: none given (every one 0), or no shielding factor.
bool GivesNoForce(const SegmentCoefficients& c) {
  return c.shielding == 0 || (c.windward == 0 && c.leeward == 0 && c.side == 0);
}

// A floor's segment whose coefficients of an axis give no force is an error of the run (once per
// axis), naming the parameters the coefficients come from: the wind along that axis would be 0.
void ReportMissingCoefficients(int floor, int tower, const Segment& segment) {
  const struct {
    const SegmentCoefficients& coefficients;
    unsigned int axis;
    int parameter;
  } axes[] = {{segment.x, kStrWindAxisX, 214}, {segment.y, kStrWindAxisY, 252}};
  for (const auto& a : axes) {
    if (!GivesNoForce(a.coefficients)) continue;
    const std::wstring text = FormatWide(LoadResString(kStrWindShapeCoefficientsMissing).GetString(), floor, tower,
                                         LoadResString(a.axis).GetString(), a.parameter);
    ReportWindParameterError(a.parameter, 0, text);
  }
}

}  // namespace

WindSegment AnalysisWindSegment(int floor) {
  const std::vector<std::int32_t>& tops = kvqGetPvelIntTable(213);
  const std::vector<float>& xs = kvqGetPvelFloatTable(214);
  const std::vector<float>& ys = kvqGetPvelFloatTable(252);
  auto coefficients = [](const std::vector<float>& table, int i) {
    const auto first = static_cast<std::size_t>(4 * i + 1);
    return SegmentCoefficients{Entry(table, first), Entry(table, first + 1), Entry(table, first + 2),
                               Entry(table, first + 3)};
  };
  return SegmentFor(
      floor, kvqGetPvel(212)->Int(), [&](int i) { return Entry(tops, static_cast<std::size_t>(i) + 1); },
      [&](int i) { return Segment{coefficients(xs, i), coefficients(ys, i)}; });
}

std::vector<std::array<double, 4>> AlongWindFaceForces(SpecialWindData&, int floor, int tower,
                                                       const std::vector<float>& directions,
                                                       const std::vector<float>& widths,
                                                       const std::vector<float>& depths,
                                                       const std::vector<float>& shieldedWidths,
                                                       TallStructureFactors& factors, float deviceFactor) {
  const double l = LoadedHeight(floor, tower);  // m
  const Segment segment = SegmentOfFloor(floor, tower);
  const float pressure = deviceFactor * kvqGetPvel(202)->Float();
  if (pressure > 0) ReportMissingCoefficients(floor, tower, segment);
  const float planAngle = kvqGetPvel(622)->Float();
  std::vector<std::array<double, 4>> faces(directions.size());
  for (std::size_t i = 0; i < directions.size(); ++i) {
    const float angle = i < 4 ? directions[i] - planAngle : directions[i];
    const SegmentCoefficients& c = WindAboutY(angle) ? segment.y : segment.x;
    const double across = i < factors.betaAcross.size() ? factors.betaAcross[i] : 1.0;
    const double along = i < factors.betaAlong.size() ? factors.betaAlong[i] : 1.0;
    const double width = DirectionEntry(widths, i);
    const double leewardWidth = std::max(width - DirectionEntry(shieldedWidths, i), 0.0);
    faces[i][0] = c.windward * c.shielding * across * factors.mu * pressure * l * width * 0.001;
    faces[i][1] = c.side * c.shielding * along * factors.mu * pressure * l * DirectionEntry(depths, i) * 0.001;
    faces[i][2] = c.leeward * c.shielding * across * factors.mu * pressure * l * leewardWidth * 0.001;
    faces[i][3] = faces[i][1];
  }
  const auto widthX = static_cast<float>(DirectionEntry(widths, 0) * 0.001);  // m
  const auto widthY = static_cast<float>(DirectionEntry(widths, 2) * 0.001);
  factors.crossX *= widthX * l;
  factors.crossY *= widthY * l;
  factors.torsionX *= widthX * widthX * l;
  factors.torsionY *= widthY * widthY * l;
  return faces;
}

}  // namespace kvq::wind
