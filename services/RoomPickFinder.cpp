#include "services/RoomPickFinder.h"

#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"
#include "services/GeometryHelpers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRoomKind = 65;
constexpr double kClickSpread = 10;        // mm: corners this close make a click
constexpr double kWindowMargin = 10;       // mm added to each side of a window
constexpr double kBoundaryTolerance = 50;  // mm: a click this near an outline holds the room

}  // namespace

void RoomPickFinder(double x1, double y1, double x2, double y2, std::vector<hoxXDataDict>& found) {
  const ModelRelationData& host = *Get();
  const bool click = std::fabs(x1 - x2) <= kClickSpread && std::fabs(y1 - y2) <= kClickSpread;
  const double left = std::min(x1, x2) - kWindowMargin, right = std::max(x1, x2) + kWindowMargin;
  const double bottom = std::min(y1, y2) - kWindowMargin, top = std::max(y1, y2) + kWindowMargin;
  std::vector<double> xs(kRoomEdgeCapacity), ys(kRoomEdgeCapacity);
  for (int room = 1; room <= host.roomCount; ++room) {
    int count = 0;
    host.RoomPolygon2D(room, count, xs.data(), ys.data(), kRoomEdgeCapacity);
    if (count < 3) continue;
    bool picked = false;
    if (click) {
      picked = PointPolygonRelationD(x1, y1, count, xs.data(), ys.data(), kBoundaryTolerance) != 0;
    } else {
      picked = true;
      for (int i = 0; i < count && picked; ++i)
        picked = xs[static_cast<std::size_t>(i)] >= left && xs[static_cast<std::size_t>(i)] <= right &&
                 ys[static_cast<std::size_t>(i)] >= bottom && ys[static_cast<std::size_t>(i)] <= top;
    }
    if (!picked) continue;
    int id = 0;
    kvqGetRoomId(room, &id);
    hoxXDataDict dict;
    dict.SetXDataset(kQotarSet, {kRoomKind, id});
    found.push_back(dict);
  }
}
