#pragma once
// Small geometry steps of the 3D line diagram's member and plate operations: stored positions to
// the host's points, end offsets, lines and arcs in space.
#include "geometry/GeArc.h"
#include "geometry/GeVector.h"
#include "host/GraphicFunc.h"
#include "model/Point3f.h"

#include <array>
#include <cmath>

namespace kvq::diagrams {

inline gePoint3d At(const Point3f& p) { return {p.x, p.y, p.z}; }
inline gePoint2d Plan(const Point3f& p) { return {p.x, p.y}; }
// A local axis of a member as a vector.
inline geVector3d Vector(const std::array<float, 3>& axis) { return {axis[0], axis[1], axis[2]}; }

inline Point3f Moved(const Point3f& p, const std::array<float, 3>& by) { return {p.x + by[0], p.y + by[1], p.z + by[2]}; }

// An end offset is drawn when one of its components exceeds 1 mm in magnitude.
inline bool OffsetShows(const std::array<float, 3>& offset) {
  return std::fabs(offset[0]) > 1.0f || std::fabs(offset[1]) > 1.0f || std::fabs(offset[2]) > 1.0f;
}

inline hoxEntityId AddLine(const Point3f& a, const Point3f& b) {
  hoxEntityId id = 0;
  GraphicFunc::AddLine3d(a.x, a.y, a.z, b.x, b.y, b.z, &id);
  return id;
}

inline hoxEntityId AddLine(const gePoint3d& a, const gePoint3d& b) {
  hoxEntityId id = 0;
  GraphicFunc::AddLine3d(a.x, a.y, a.z, b.x, b.y, b.z, &id);
  return id;
}

// The horizontal arc at the elevation from start to end about the centre, in plan.
inline hoxEntityId AddPlanArc(const gePoint2d& start, const gePoint2d& end, const gePoint2d& centre, double elevation) {
  hoxEntityId id = 0;
  GraphicFunc::AddArc3d(geArc2d(start, end, centre), elevation, &id);
  return id;
}

}  // namespace kvq::diagrams
