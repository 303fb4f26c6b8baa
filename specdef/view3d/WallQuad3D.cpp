// The panel of a wall of the current floor and its first opening.
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "geometry/GeArc.h"
#include "geometry/GeLine.h"
#include "services/GeometryHelpers.h"
#include "specdef/view3d/FloorGeometry.h"
#include "specdef/view3d/View3D.h"

#include <cmath>

using namespace kvq::specdef;
using kvqhost::HostJoint;

namespace {

void SetCorner(WallQuad3D& quad, int k, float x, float y, float z) {
  quad.Corner(k)[0] = x;
  quad.Corner(k)[1] = y;
  quad.Corner(k)[2] = z;
}

// Moves the bottom corners of a straight wall by its extensions along the wall and by its side
// offset across it; the top corners stay on the joints.
void ApplyExtensions(WallQuad3D& quad, const kvqhost::HostWall& wall) {
  float* c0 = quad.Corner(0);
  float* c1 = quad.Corner(1);
  const double theta = geLine2d(c0[0], c0[1], c1[0], c1[1]).Direction1();
  const float cosine = static_cast<float>(std::cos(theta)), sine = static_cast<float>(std::sin(theta));
  c0[0] -= wall.extensionI * cosine;
  c0[1] -= wall.extensionI * sine;
  c1[0] += wall.extensionJ * cosine;
  c1[1] += wall.extensionJ * sine;
  if (wall.eccentricity != 0) OffsetLineF(&c0[0], &c0[1], &c1[0], &c1[1], static_cast<float>(-wall.eccentricity));
}

// The opening whose record lies on the wall's grid line (the first such), else the first.
const WallOpeningInfo& ShownOpening(const std::vector<WallOpeningInfo>& openings, int grid) {
  for (const WallOpeningInfo& opening : openings) {
    const kvqhost::HostOpening* record = RecordOf(Get()->openings, opening.number);
    if (record && record->grid == grid) return opening;
  }
  return openings.front();
}

// The opening's panel: its bottom corners at the fractions t1 and t2 of the wall's length from end
// I, raised by the sill; the top corners its height above them. On an arc wall the corners lie on
// the arc.
void PlaceOpening(const WallQuad3D& quad, const geArc2d* arc, double length, const WallOpeningInfo& opening,
                  WallQuad3D& panel) {
  const float* c0 = quad.Corner(0);
  const float* c1 = quad.Corner(1);
  const float bottom = c0[2] + opening.sill, top = bottom + opening.height;
  const double fractions[2] = {length > 0 ? opening.position / length : 0,
                               length > 0 ? (opening.position + opening.width) / length : 0};
  for (int k = 0; k < 2; ++k) {
    const float t = static_cast<float>(fractions[k]);
    float x = c0[0] + t * (c1[0] - c0[0]), y = c0[1] + t * (c1[1] - c0[1]);
    if (arc) {
      const gePoint2d p = arc->PointAt(fractions[k]);
      x = static_cast<float>(p.x);
      y = static_cast<float>(p.y);
    }
    SetCorner(panel, k, x, y, bottom);
    SetCorner(panel, 3 - k, x, y, top);
  }
}

}  // namespace

bool GetWallQuad3D(int floorSelector, int wall, WallQuad3D& quad, int& centreJoint, float& xC, float& yC, float& zTopI,
                   int& hasOpening, WallQuad3D& opening) {
  const auto level = ResolveFloorSelector(floorSelector);
  const kvqhost::HostWall* record = RecordOf(Get()->walls, wall);
  const kvqhost::HostGrid* grid = record ? RecordOf(Get()->grids, record->grid) : nullptr;
  const HostJoint* i = grid ? RecordOf(Get()->joints, grid->jointI) : nullptr;
  const HostJoint* j = grid ? RecordOf(Get()->joints, grid->jointJ) : nullptr;
  if (!level || !i || !j) return false;
  int hI = 0, hJ = 0;
  kvqGetGJHHAll(kWallKind, wall, &hI, &hJ);
  const float xI = static_cast<float>(i->x), yI = static_cast<float>(i->y);
  const float xJ = static_cast<float>(j->x), yJ = static_cast<float>(j->y);
  const float bottom = static_cast<float>(record->bottom);
  SetCorner(quad, 0, xI, yI, bottom);
  SetCorner(quad, 1, xJ, yJ, bottom);
  SetCorner(quad, 2, xJ, yJ, static_cast<float>(level->height + hJ));
  SetCorner(quad, 3, xI, yI, static_cast<float>(level->height + hI));

  centreJoint = ArcCentreJoint(*grid);
  std::optional<geArc2d> arc;
  if (centreJoint != 0) {
    const HostJoint* c = RecordOf(Get()->joints, centreJoint);
    xC = static_cast<float>(c->x);
    yC = static_cast<float>(c->y);
    zTopI = static_cast<float>(level->height + hI);
    arc = geArc2d(gePoint2d(i->x, i->y), gePoint2d(j->x, j->y), gePoint2d(c->x, c->y));
  } else if (record->offsetFlag != 0) {
    ApplyExtensions(quad, *record);
  }

  std::vector<WallOpeningInfo> openings(kWallOpeningCapacity);
  int count = 0;
  kvqGetWallWndr(wall, &count, openings.data(), kWallOpeningCapacity);
  openings.resize(static_cast<size_t>(count));
  hasOpening = count > 0 ? 1 : 0;
  if (count == 0) return true;
  const double length = arc ? arc->Length() : std::hypot(j->x - i->x, j->y - i->y);
  PlaceOpening(quad, arc ? &*arc : nullptr, length, ShownOpening(openings, record->grid), opening);
  return true;
}
