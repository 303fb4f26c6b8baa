// The windward and leeward wind pressures of a tower floor under building-code type 2: the velocity
// pressure q(x) = 2.01 (max(x, 4.572 m) / zg)^(2/α) · 0.613 · V² (N/m²) times the three factors the
// engineer gives (analysis parameters 255, 257 and 256), at the floor's height for the windward face
// and at the tower's height for the leeward face, times the pressure coefficients of each axis.
#include "wind/TowerFloorWind.h"
#include "wind/WindCodeParameters.h"

#include <algorithm>
#include <cmath>

namespace kvq::wind {

namespace {

constexpr double kLeastHeight = 4.572;  // m: the profile holds from 15 ft up

}  // namespace

CodeType2Pressure CodeType2Pressures(SpecialWindData& data, int floor, int tower) {
  const std::optional<CodeType2Exposure> exposure = CodeType2ExposureRow();
  if (!exposure) return {};
  const double z = HeightInTower(data, floor, tower) * 0.001;
  const auto elevation = data.TowerElevations.find(tower);
  const double height =
      elevation == data.TowerElevations.end() ? 0.0 : (elevation->second[1] - elevation->second[0]) * 0.001;
  const double speed = AnalysisFloat(253);
  auto velocityPressure = [&](double x) {
    return 2.01 * std::pow(std::max(x, kLeastHeight) / exposure->gradientHeight, 2 / exposure->alpha) * 0.613 *
           AnalysisFloat(255) * AnalysisFloat(257) * speed * speed * AnalysisFloat(256);
  };
  const double atFloor = velocityPressure(z), atTop = velocityPressure(height);
  return {static_cast<float>(atFloor * AnalysisFloat(258) * 0.001),
          static_cast<float>(atTop * AnalysisFloat(259) * 0.001),
          static_cast<float>(atFloor * AnalysisFloat(266) * 0.001),
          static_cast<float>(atTop * AnalysisFloat(267) * 0.001)};
}

std::array<float, 2> CodeType2NetPressures(SpecialWindData& data, int floor, int tower) {
  const CodeType2Pressure p = CodeType2Pressures(data, floor, tower);
  return {p.windwardX - p.leewardX, p.windwardY - p.leewardY};
}

}  // namespace kvq::wind
