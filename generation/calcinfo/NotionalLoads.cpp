// Notional horizontal loads: a share of every mass-bearing node's dead and live totals as nodal
// forces in four plan directions, one load case per direction and part. Masters and mass centres
// carry none: their totals repeat those of the nodes they stand for.
#include "generation/calcinfo/RigidFloorPhases.h"
#include "generation/loads/LoadRegistry.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kvq::gen {
namespace {

constexpr int kNotionalLoadsParameter = 664;
constexpr int kNotionalLoadCodeParameter = 679;
constexpr int kNotionalLoadCode = 67902;
constexpr int kNotionalPlanAngleParameter = 622;
// A part smaller than this (kN) makes no load.
constexpr double kSmallestLoad = 0.001;
// Portal frames take a fixed share.
constexpr double kPortalFrameShare = 0.005;

// The load cases of each direction (0°, 90°, 180°, 270° from the plan angle): dead part, live part.
constexpr std::array<std::array<int32_t, 2>, 4> kCases{{{32, 36}, {34, 38}, {33, 37}, {35, 39}}};

bool HasPortalFrameColumn(const CPDataSS& store) {
  for (const auto& [id, column] : store.columns) {
    if (column.hostEntityId == 0) continue;
    SpecialDefine::SColumn definition;
    GetSColumn(column.hostEntityId, definition);
    if (definition.portalFrameColumn != 0) return true;
  }
  return false;
}

// The share of the gravity that acts sideways: α / 250 with α = √(0.2 + 1/n) for n storeys, at
// most 1.
double NotionalShare(const CPDataSS& store) {
  if (HasPortalFrameColumn(store)) return kPortalFrameShare;
  const double storeys = std::max(store.floorCount, 1);
  return std::clamp(std::sqrt(0.2 + 1.0 / storeys), 0.0, 1.0) / 250.0;
}

}  // namespace

void AddNotionalHorizontalLoads(CPDataSS& store) {
  if (kvq::specdef::IntParameter(kNotionalLoadsParameter) == 0 ||
      kvq::specdef::IntParameter(kNotionalLoadCodeParameter) != kNotionalLoadCode)
    return;
  const double share = NotionalShare(store);
  const double planAngle = kvq::specdef::FloatParameter(kNotionalPlanAngleParameter);
  for (std::size_t k = 0; k < kCases.size(); ++k) {
    const double theta = (90.0 * static_cast<double>(k) + planAngle) * std::numbers::pi / 180.0;
    for (auto& [id, node] : store.nodes) {
      if (node.rigidFloor < 0 || node.masterCode < 0) continue;
      const std::array<double, 2> parts{share * node.deadTotal, share * node.liveTotal};
      for (std::size_t part = 0; part < parts.size(); ++part) {
        if (parts[part] < kSmallestLoad) continue;
        CPLoadJD load;
        load.components = {static_cast<float>(parts[part] * std::cos(theta)),
                           static_cast<float>(parts[part] * std::sin(theta)),
                           0.0f,
                           0.0f,
                           0.0f,
                           0.0f};
        AddNodalLoad(store, kCases[k][part], load, &node.loads);
      }
    }
  }
}

}  // namespace kvq::gen
