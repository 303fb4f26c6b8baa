#pragma once
// The wind pressure coefficients of gable-roof portal frames, by wind direction, surface zone, end
// or middle zone and enclosure, as the portal-frame wind computation applies them. The values are
// those of the portal-frame code GB 51022-2015, clause 4.2.2, for the roof angles listed.
#include <array>
#include <compare>
#include <map>
#include <vector>

namespace kvq::wind {

enum class Enclosure { kEnclosed = 1, kPartiallyEnclosed = 2, kOpen = 3 };

// A key: wind direction (1 across the ridge, 2 along it), zone (1 windward wall, 2 windward roof,
// 3 leeward roof, 4 leeward wall, 5 and 6 side walls), end zone (1) or middle zone (0), enclosure
// (1 enclosed, 2 partially enclosed, 3 open).
struct PortalFrameKey {
  int direction = 1;
  int zone = 1;
  int endZone = 0;
  int enclosure = 1;
  auto operator<=>(const PortalFrameKey&) const = default;
};

// One row: the roof angle (degrees) and the coefficients with positive and with negative internal
// pressure (for open buildings the two load patterns of the code).
struct PortalFrameRow {
  double angle = 0;
  float first = 0;
  float second = 0;
};

using PortalFrameTable = std::map<PortalFrameKey, std::vector<PortalFrameRow>>;

// The whole table, rows in ascending roof angle; made on first use and never changed.
const PortalFrameTable& PortalFrameCoefTable();

// The three coefficients of a surface for the roof angle (degrees): the two of the row the angle
// selects (interpolated between the rows that bracket it for enclosed and partially enclosed
// buildings; the first row at least as steep, else the last, for open ones; the only row for wind
// along the ridge), and the open buildings' third pattern, which exists only for their 25° row.
// An unknown key gives three zeros.
std::array<float, 3> PortalFrameCoef(int enclosure, double roofAngle, int endZone, int zone, int direction);

}  // namespace kvq::wind
