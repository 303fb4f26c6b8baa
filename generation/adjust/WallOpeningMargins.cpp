// Wall openings after the joints moved: an opening is measured in the host model from the wall's
// top-i end, so a wall whose top-i corner moved has it measured again on the moved wall. Every
// opening is then kept inside its wall, widened to the wall's ends and edges where the strip left
// beside it is narrower than the margin the engineer ignores, and removed when it became too small.
#include "generation/calcinfo/CalcInfoSettings.h"
#include "generation/driver/CPProcSS.h"
#include "geometry/WepGeo.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr float kMarginCornerMoved = 1.0f;      // mm in plan
constexpr float kBeyondTopI = -1.0f;      // a foot this far behind top-i lies outside the wall
constexpr double kMarginFootTolerance = 1.0;    // mm
constexpr int32_t kSmallestOpening = 50;  // mm: an opening no wider or higher is no opening

// The opening's fields are 16-bit: a value beyond their range is held at its end.
int16_t ToField(int32_t value) {
  return static_cast<int16_t>(
      std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

struct Opening {
  int32_t start = 0;  // from the top-i end along the wall
  int32_t sill = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// The opening's start measured again from the moved top-i corner, on the moved wall line.
void MeasureFromMovedCorner(const CPDataSS& data, const CPWA& wall, Opening& opening) {
  const CPJD* topI = data.FindNode(wall.corners[kvq::model::kTopI]);
  if (topI == nullptr) return;
  const Point3f a = topI->Position();
  const Point3f a2 = data.GetNodeCoord(wall.corners[kvq::model::kTopI]);
  const Point3f b2 = data.GetNodeCoord(wall.corners[kvq::model::kTopJ]);
  if (std::hypot(a2.x - a.x, a2.y - a.y) < kMarginCornerMoved) return;
  float px = 0.0f, py = 0.0f, qx = 0.0f, qy = 0.0f;
  wall.OpeningPlanPoints(px, py, qx, qy, 0);
  double u = 0.0, v = 0.0, parameter = 0.0;
  wepGeo::Linvp(a2.x, a2.y, b2.x, b2.y, px, py, kMarginFootTolerance, u, v, parameter);
  const float fx = static_cast<float>(u), fy = static_cast<float>(v);
  const float distance = std::sqrt((fx - a2.x) * (fx - a2.x) + (fy - a2.y) * (fy - a2.y));
  if ((b2.x - a2.x) * (fx - a2.x) < kBeyondTopI || (b2.y - a2.y) * (fy - a2.y) < kBeyondTopI) {
    // The start lies beyond the moved corner: the part before the corner is cut off.
    opening.start = 0;
    opening.width = static_cast<int32_t>(static_cast<float>(opening.width) - distance);
  } else {
    opening.start = static_cast<int32_t>(distance);
  }
}

// Kept within the wall of length `length` and height `height`, widened over strips no wider than
// the margin, and removed when no more than 50 mm wide or high.
void FitToWall(Opening& o, float length, float height, float margin) {
  o.start = std::max(o.start, 0);
  o.sill = std::max(o.sill, 0);
  if (length < static_cast<float>(o.width + o.start))
    o.width = static_cast<int32_t>(std::max(length - static_cast<float>(o.start), 0.0f));
  if (height < static_cast<float>(o.height + o.sill))
    o.height = static_cast<int32_t>(std::max(height - static_cast<float>(o.sill), 0.0f));
  if (margin >= static_cast<float>(o.start)) {
    o.width += o.start;
    o.start = 0;
  }
  if (static_cast<float>(o.start + o.width) >= length - margin)
    o.width = static_cast<int32_t>(length - static_cast<float>(o.start));
  if (margin >= static_cast<float>(o.sill)) {
    o.height += o.sill;
    o.sill = 0;
  }
  if (static_cast<float>(o.sill + o.height) >= height - margin)
    o.height = static_cast<int32_t>(height - static_cast<float>(o.sill));
  if (o.width <= kSmallestOpening || o.height <= kSmallestOpening) o = Opening{};
}

}  // namespace

void CPProcSS::TrimWallOpeningMargins() {
  if (data == nullptr) return;
  const float margin = static_cast<float>(kvq::gen::DecimalDesignKey(L"墙洞边距忽略", L"180"));
  for (auto& [id, wall] : data->walls) {
    if (wall.openingWidth <= 1 || wall.openingHeight <= 1) continue;
    Opening opening{wall.openingStart, wall.openingSill, wall.openingWidth, wall.openingHeight};
    MeasureFromMovedCorner(*data, wall, opening);
    FitToWall(opening, wall.PlanLength(), WallHeightSpan(wall), margin);
    wall.openingStart = ToField(opening.start);
    wall.openingSill = ToField(opening.sill);
    wall.openingWidth = ToField(opening.width);
    wall.openingHeight = ToField(opening.height);
  }
}
