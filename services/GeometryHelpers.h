#pragma once
// Small geometry functions on coordinates held in plain float or double arrays (mm, degrees).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

void CrossProduct3(const float a[3], const float b[3], float& x, float& y, float& z);
float DotProduct3(const float a[3], const float b[3]);
// Scale to length 1 in place; a zero vector stays unchanged.
void Normalize3(float* x, float* y, float* z);
void Normalize3D(double* x, double* y, double* z);

// Signed area of the closed polygon: positive when it runs counter-clockwise.
double PolygonSignedArea(int count, const double* x, const double* y);
double PolygonArea(int count, const double* x, const double* y);
float PolygonSignedAreaF(int count, const float* x, const float* y);
// Area of a plane polygon in space (points with x, y, z members), by Newell's formula; 0 for fewer
// than three points.
template <class Point>
double SpacePolygonArea(const std::vector<Point>& corners) {
  double nx = 0.0, ny = 0.0, nz = 0.0;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const Point& a = corners[k];
    const Point& b = corners[(k + 1) % corners.size()];
    nx += (static_cast<double>(a.y) - b.y) * (static_cast<double>(a.z) + b.z);
    ny += (static_cast<double>(a.z) - b.z) * (static_cast<double>(a.x) + b.x);
    nz += (static_cast<double>(a.x) - b.x) * (static_cast<double>(a.y) + b.y);
  }
  return std::sqrt(nx * nx + ny * ny + nz * nz) / 2.0;
}

// Direction of the line from its first to its second point, degrees in [0, 360).
float LineAngleDeg(float x1, float y1, float x2, float y2);
double LineAngleDegD(double x1, double y1, double x2, double y2);

namespace kvq::services {

// Position codes of a crossing along a segment.
enum LineCrossingCode : int32_t {
  kCrossingParallel = -1,
  kCrossingOutside = 0,
  kCrossingAtEnd = 1,
  kCrossingInside = 3,
};

}  // namespace kvq::services

// Crossing of the lines line1 = (x1, y1, x2, y2) and line2 (likewise): the point goes to x, y
// (untouched for parallel lines) and each line's code tells where on it the crossing lies.
void LineLineIntersect(const float line1[4], const float line2[4], float& x, float& y, int32_t& code1, int32_t& code2,
                       double tolerance);

// Moves the line sideways by minus the distance (to the right of its direction for a positive
// distance).
void OffsetLineF(float* x1, float* y1, float* x2, float* y2, float distance);
void OffsetLineD(double* x1, double* y1, double* x2, double* y2, double distance);
// True when the plan line from a to b runs left to right: b more than 5 mm to the right of a, or
// within 5 mm of it in x and above it. A member's sideways offset is measured on its line taken
// in that sense, so that it lies on the same side whichever end the member was drawn from.
bool RunsLeftToRight(double ax, double ay, double bx, double by);
// Offsets the closed polygon outwards by distance (inwards when negative), whichever way it
// runs, keeping one point per corner; the count is unchanged.
void OffsetPolygonByCurve(int* count, float* x, float* y, float distance);
// Offsets the closed polygon through the outline-offset routine. The outline written back never
// holds more points than the count given (the room the arrays are known to have); an offset that
// fails or would need more room leaves the count 0.
void OffsetPolygon(int* count, float* x, float* y, float distance);
// The core of OffsetPolygon: the offset outline into outX/outY (room for capacity points), its
// point count into outCount (0 when the offset fails).
void OffsetPolygonLegacy(int count, const double* x, const double* y, int& outCount, double* outX, double* outY,
                         int capacity, double distance);
// The same two offsets on double coordinates, in lists that take the result whatever its size.
// OffsetPolygonD goes through the outline-offset routine with room for three times the points
// given and leaves the lists empty when it gives nothing; OffsetPolygonByCurveD keeps one point per
// corner and leaves the polygon as it was when it cannot be offset (fewer than three points).
void OffsetPolygonD(std::vector<double>& x, std::vector<double>& y, double distance);
void OffsetPolygonByCurveD(std::vector<double>& x, std::vector<double>& y, double distance);
// Grown outwards by distance through OffsetPolygonD, or, when that gives nothing, by
// OffsetPolygonByCurveD.
void GrowPolygonD(std::vector<double>& x, std::vector<double>& y, double distance);

// 0 outside, 1 inside, 2 on the boundary (within 1 mm); for float and double coordinates.
int32_t PointInPolygonLegacy(float px, float py, int count, const float* x, const float* y);
int32_t PointInPolygonLegacyD(double px, double py, int count, const double* x, const double* y);
// 2 on the boundary, 1 inside, 0 outside (tolerance in mm).
int32_t PointPolygonRelation(float px, float py, int count, const float* x, const float* y, double tolerance);
int PointPolygonRelationD(double x, double y, int count, const double* xs, const double* ys, double tolerance);

namespace kvq::services {

// The body of CPDataSS::MaxNodeIndexPerFloor: out[0 … floorCount] becomes, per floor, the largest
// number on that floor among the node ids (floor × 1,000,000 + number); ids of floors outside
// 0 … floorCount are skipped.
void MaxNodeIndexPerFloorOfIds(const int32_t* ids, std::size_t idCount, int floorCount, int32_t* out);

}  // namespace kvq::services

// The same over any table keyed by such ids (nodes, grid lines, slabs, …). A table that walks its
// ids alone (IdMap) is read so, without reading its entries.
template <class Table>
void MaxNodeIndexPerFloor(const Table& table, int floorCount, int32_t* out) {
  for (int f = 0; f <= floorCount; ++f) out[f] = 0;
  if constexpr (requires(void (*visit)(int32_t)) { table.ForEachId(visit); }) {
    table.ForEachId(
        [floorCount, out](int32_t id) { kvq::services::MaxNodeIndexPerFloorOfIds(&id, 1, floorCount, out); });
  } else {
    for (const auto& [id, object] : table) kvq::services::MaxNodeIndexPerFloorOfIds(&id, 1, floorCount, out);
  }
}
