// The rooms of the current floor a pick window holds, for the room picks of other views: a click
// picks every room it lies in (or on the edge of), a window every room it holds whole. Mid slabs
// are never picked.
#include "specdef/view/ViewSupport.h"

#include "building/KvqRooms.h"
#include "geometry/GePolygon.h"
#include "geometry/GeTol.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kClickSize = 10;       // a window this small either way is a click
constexpr double kClickTolerance = 50;  // how near a room's edge a click still picks it
constexpr double kWindowMargin = 10;    // how far outside the window a vertex may lie
constexpr int kRoomSlab = 65;

struct Outline {
  int count = 0;
  std::vector<double> x = std::vector<double>(kRoomEdgeCapacity);
  std::vector<double> y = std::vector<double>(kRoomEdgeCapacity);
};

bool ClickInRoom(int room, double x, double y) {
  Outline outline;
  kvqGetRoomPoly(room, &outline.count, outline.x.data(), outline.y.data(), kRoomEdgeCapacity);
  const gePolygon2d polygon(outline.count, outline.x.data(), outline.y.data());
  const xTol tolerance(kClickTolerance, 1e-6);
  const gePoint2d point(x, y);
  return polygon.PtOn(point, tolerance) || polygon.PtIn(point, tolerance);
}

bool RoomInWindow(int room, double left, double bottom, double right, double top) {
  Outline outline;
  kvqGetRoomPolyEx3(room, &outline.count, outline.x.data(), outline.y.data(), kRoomEdgeCapacity);
  for (int i = 0; i < outline.count; ++i)
    if (outline.x[i] < left || outline.x[i] > right || outline.y[i] < bottom || outline.y[i] > top) return false;
  return true;
}

}  // namespace

void PickRoomsInWindow(double x1, double y1, double x2, double y2, std::vector<hoxXDataDict>& picked) {
  const bool click = std::fabs(x1 - x2) <= kClickSize && std::fabs(y1 - y2) <= kClickSize;
  const double left = std::min(x1, x2) - kWindowMargin, right = std::max(x1, x2) + kWindowMargin;
  const double bottom = std::min(y1, y2) - kWindowMargin, top = std::max(y1, y2) + kWindowMargin;
  const int rooms = kvq::specdef::ViewFloor().roomCount;
  for (int room = 1; room <= rooms; ++room) {
    if (click ? !ClickInRoom(room, x1, y1) : !RoomInWindow(room, left, bottom, right, top)) continue;
    int id = 0;
    kvqGetRoomId(room, &id);
    hoxXDataDict data;
    data.SetXDataset(kQotarSet, hoxXDataArray{kRoomSlab, id});
    picked.push_back(std::move(data));
  }
}
