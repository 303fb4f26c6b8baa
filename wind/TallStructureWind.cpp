// The wind factors of one tower floor: the height factor at the floor's top, the along-wind
// vibration factor of every direction across its width and across its depth, and the cross-wind
// and torsional equivalent pressures of the 2012 edition, each written to the wind calculation log.
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/NaturalFloors.h"
#include "tower/Tower.h"
#include "wind/FactorSupport.h"
#include "wind/TowerFloorWind.h"
#include "wind/WindCodeParameters.h"
#include "wind/WindFactors.h"
#include "wind/WindGeometry.h"
#include "wind/WindLog.h"

#include <algorithm>
#include <cmath>

namespace kvq::wind {

namespace {

// The tower's widths (first: seen by the first wind axis, second: by the second) at the bottom and
// at the top of its floors: the floors whose base lies below, or above, every floor met before,
// starting from the current floor's base, in whole metres.
struct WidthRange {
  std::array<float, 2> bottom, top;
};
WidthRange WidthsOverTheHeight(const SpecialWindData& data, int floor, int tower, const std::vector<float>& widths) {
  WidthRange range{{DirectionEntry(widths, 0), DirectionEntry(widths, 2)}, {DirectionEntry(widths, 0), DirectionEntry(widths, 2)}};
  long lowest = static_cast<long>(kvq::services::NaturalFloorBase(floor));
  long highest = lowest;
  for (const auto& [key, floorWidths] : data.TowerWidths) {
    if (key.second != tower) continue;
    const long base = static_cast<long>(kvq::services::NaturalFloorBase(key.first));
    if (base < lowest) {
      lowest = base;
      range.bottom = floorWidths;
    } else if (base > highest) {
      highest = base;
      range.top = floorWidths;
    }
  }
  return range;
}

struct Periods {
  double x, y;
};
Periods PeriodsOf(int floor, int tower) {
  Periods periods{AnalysisFloat(203), AnalysisFloat(204)};
  if (floor <= AnalysisInt(104)) return periods;
  const StructureTowerInfo::STowPara* own = StructureTowerInfo::GetSTowPara(tower);
  if (own != nullptr) periods = {own->PeriodX.value, own->PeriodY.value};
  return periods;
}

void LogHeader(double w0, int category, float towerHeight, float z, double mu, double damping) {
  WriteWindLog(L"%-20s%.2f", LoadResString(kStrWindLogBasicPressure).GetString(), w0);
  WriteWindLog(L"%-20s%c", LoadResString(kStrWindLogRoughness).GetString(), static_cast<int>(L'A' + category - 1));
  WriteWindLog(L"%-20s%.2f", LoadResString(kStrWindLogTowerHeight).GetString(), towerHeight * 0.001);
  WriteWindLog(L"%-20s%.2f", LoadResString(kStrWindLogHeight).GetString(), z * 0.001);
  WriteWindLog(L"%-20s%g", L"μz", mu);
  WriteWindLog(L"%-20s%.2f", LoadResString(kStrWindLogDamping).GetString(), damping);
}

// What the factors of one tower floor are computed from.
struct FloorWind {
  int edition, category;
  double w0, damping;
  Periods periods;
  float z, towerHeight;  // mm
};

double AlongWindFactorOf(const FloorWind& wind, double period, double width, double bottomWidth, double topWidth) {
  if (wind.edition == kEdition2001)
    return AlongWindFactor(wind.w0, period, wind.z, wind.towerHeight, width, bottomWidth, topWidth, wind.category);
  return BuildingAlongWindFactor2012(period, wind.w0, wind.category, wind.damping, wind.z * 0.001,
                                     wind.towerHeight * 0.001, width * 0.001);
}

void AlongWindFactors(const FloorWind& wind, const WidthRange& range, const std::vector<float>& angles,
                      const std::vector<float>& widths, const std::vector<float>& depths,
                      TallStructureFactors& factors) {
  WriteWindLogText(LoadResString(kStrWindLogAlongWindFactor));
  for (std::size_t i = 0; i < angles.size(); ++i) {
    const bool aboutY = WindAboutY(angles[i]);
    // Wind about Y takes the first widths for its own factor, wind about X the second.
    const std::size_t across = aboutY ? 0 : 1, along = aboutY ? 1 : 0;
    const double period = aboutY ? wind.periods.y : wind.periods.x;
    const double otherPeriod = aboutY ? wind.periods.x : wind.periods.y;
    WriteWindLog(LoadResString(kStrWindLogWindDirection), angles[i]);
    LogFactor(LoadResString(kStrWindLogBottomWidth), range.bottom[across] * 0.001);
    LogFactor(LoadResString(kStrWindLogTopWidth), range.top[across] * 0.001);
    LogFactor(LoadResString(kStrWindLogWidth), DirectionEntry(widths, i) * 0.001);
    LogFactor(LoadResString(kStrWindLogPeriod), period);
    factors.betaAcross[i] = AlongWindFactorOf(wind, period, DirectionEntry(widths, i), range.bottom[across], range.top[across]);
    const WindLogPause quiet;
    factors.betaAlong[i] = AlongWindFactorOf(wind, otherPeriod, DirectionEntry(depths, i), range.bottom[along], range.top[along]);
  }
}

// The corner ratio b/B of a corner size b (m) on a width (mm): 0 without a width or below 5 %, and
// at most 20 %.
double CornerRatio(double cornerSize, double widthMm) {
  if (widthMm <= 0) return 0;
  const double ratio = cornerSize * 1000 / widthMm;
  return ratio < 0.05 ? 0 : std::min(ratio, 0.2);
}

// One wind axis of a rectangular section: the width across the wind, the depth along it (mm), the
// corner size (m) on the width, and the period across.
struct CrossWindAxis {
  const wchar_t* heading;
  const wchar_t* ratioLabel;
  double width, depth, cornerSize, period;
};

double RectangularCrossWind(const FloorWind& wind, const CrossWindAxis& axis, int cornerMode) {
  const double ratio = CornerRatio(axis.cornerSize, axis.width);
  WriteWindLogText(axis.heading);
  LogFactor(L"B(m)", axis.width * 0.001);
  LogFactor(L"D(m)", axis.depth * 0.001);
  LogFactor(axis.ratioLabel, ratio);
  LogFactor(L"T", axis.period);
  return RectCrossWindLoad(wind.category, axis.period, wind.w0, wind.damping, axis.width * 0.001,
                           axis.depth * 0.001, wind.z * 0.001, wind.towerHeight * 0.001, ratio, cornerMode);
}

void CrossWindPressures(const FloorWind& wind, double width, double depth, TallStructureFactors& factors) {
  WriteWindLogText(LoadResString(kStrWindLogCrossWindLoad));
  const double z = wind.z * 0.001, height = wind.towerHeight * 0.001;
  const int section = AnalysisInt(228);
  if (section == 22804) {
    LogFactor(L"D(m)", width * 0.001);
    LogFactor(L"T", wind.periods.x);
    factors.crossX = factors.crossY = CircularCrossWindLoad(wind.w0, wind.periods.x, wind.damping, wind.category,
                                                            width * 0.001, z, height, 1);
    return;
  }
  // Rectangular sections: square, recessed (2) or cut (1) corners.
  int cornerMode = 0;
  switch (section) {
    case 22801: cornerMode = 0; break;
    case 22802: cornerMode = 2; break;
    case 22803: cornerMode = 1; break;
    default: return;
  }
  // Wind along X moves the structure along Y: the period of that axis drives it, and the other way.
  factors.crossX = RectangularCrossWind(
      wind, {LoadResString(kStrWindLogCrossWindX), LoadResString(kStrWindLogCornerRatioX), width, depth, AnalysisFloat(229), wind.periods.y}, cornerMode);
  factors.crossY = RectangularCrossWind(
      wind, {LoadResString(kStrWindLogCrossWindY), LoadResString(kStrWindLogCornerRatioY), depth, width, AnalysisFloat(230), wind.periods.x}, cornerMode);
}

void TorsionalPressures(const FloorWind& wind, double width, double depth, TallStructureFactors& factors) {
  const double period = AnalysisFloat(232);
  const double z = wind.z * 0.001, height = wind.towerHeight * 0.001;
  WriteWindLogText(LoadResString(kStrWindLogTorsionalLoad));
  WriteWindLogText(LoadResString(kStrWindLogWindX));
  LogFactor(L"T", period);
  LogFactor(L"B(m)", width * 0.001);
  LogFactor(L"D(m)", depth * 0.001);
  factors.torsionX =
      TorsionalWindLoad(period, wind.w0, wind.damping, wind.category, width * 0.001, depth * 0.001, z, height);
  WriteWindLogText(LoadResString(kStrWindLogWindY));
  LogFactor(L"B(m)", depth * 0.001);
  LogFactor(L"D(m)", width * 0.001);
  LogFactor(L"T", period);
  factors.torsionY =
      TorsionalWindLoad(period, wind.w0, wind.damping, wind.category, depth * 0.001, width * 0.001, z, height);
}

}  // namespace

TallStructureFactors TallStructureWind(SpecialWindData& data, int floor, int tower, const std::vector<float>& directions,
                                       const std::vector<float>& widths, const std::vector<float>& depths, double mu) {
  TallStructureFactors factors;
  factors.betaAcross.assign(directions.size(), 1.0);
  factors.betaAlong.assign(directions.size(), 1.0);
  factors.z = HeightInTower(data, floor, tower);
  factors.storeyHeight = StoreyHeightInTower(floor, tower);
  factors.towerHeight = TowerHeightOf(data, tower);
  factors.mu = mu;
  const std::optional<int> category = TerrainCategory();
  const std::optional<int> edition = CodeEdition();
  if (!category || !edition) {
    factors.mu = 0;
    return factors;
  }
  const WidthRange range = WidthsOverTheHeight(data, floor, tower, widths);
  const FloorWind wind{*edition, *category,           AnalysisFloat(202), AnalysisFloat(205) * 0.01,
                       PeriodsOf(floor, tower), factors.z, factors.towerHeight};
  if (wind.edition == kEdition2001) factors.mu = HeightFactor(factors.z, wind.category);
  if (wind.edition == kEdition2012) factors.mu = HeightFactor2012(factors.z * 0.001, wind.category);
  LogHeader(wind.w0, wind.category, factors.towerHeight, factors.z, factors.mu, wind.damping);

  std::vector<float> angles = directions;
  const float planAngle = AnalysisFloat(622);
  for (float& angle : angles) angle -= planAngle;
  if (AnalysisInt(206) != 0) AlongWindFactors(wind, range, angles, widths, depths, factors);

  // The cross-wind and torsion section: given by the engineer, or the tower's mean widths.
  double width = 0, depth = 0;
  if (AnalysisInt(225) == 0) {
    width = AnalysisFloat(227) * 1000.0;
    depth = AnalysisFloat(226) * 1000.0;
  } else if (const auto mean = data.TowerMeanWidths.find(tower); mean != data.TowerMeanWidths.end()) {
    width = mean->second[0];
    depth = mean->second[1];
  }
  if (wind.edition != kEdition2012) return factors;
  if (AnalysisInt(207) != 0) CrossWindPressures(wind, width, depth, factors);
  if (AnalysisInt(222) != 0) TorsionalPressures(wind, width, depth, factors);
  return factors;
}

}  // namespace kvq::wind
