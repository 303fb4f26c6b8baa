#pragma once
// The pieces of the automatic live-load reduction that need no host: the reduction class of a room
// type, the floors-above table, the area of a transferred-load record, the span of a rectangular
// slab, and the area and storey factors of code family 1.
#include <array>
#include <cstdint>
#include <vector>

namespace LiveLoadReduce {

// 1, 2 or 3 for the room types whose live load reduces by those rules, 0 for the others.
int RoomReductionClass(int roomType);

// The reduction factor of a member by the number of floors above it.
class FloorsAboveTable {
 public:
  static constexpr int kLast = 21;  // every count above 20 takes the last entry

  // From the seven values of analysis parameter 404 (entries 1 to 6 are used); fewer than seven
  // take the load code's table instead: GB 50009-2012, clause 5.1.2, table 5.1.2 (1 floor above
  // 1.00, 2-3 0.85, 4-5 0.70, 6-8 0.65, 9-20 0.60, more than 20 0.55).
  explicit FloorsAboveTable(const std::vector<float>& parameter404);
  // The factor of count floors above: entry count from 0 to 21, else entry 21.
  float At(int count) const;

 private:
  std::array<float, kLast + 1> factors_{};
};

// The area (m2) of a transferred-load record (shape code r0, then r1 .. r5; lengths mm) on a member
// of length mm: shape 1 a strip, 6 a trapezoid, 11 a piece; other shapes have none.
double RecordArea(const std::array<float, 6>& record, double length);

// Code family 1, EN 1991-1-1, 6.3.1.2: the area factor (6.1), 5/7 psi0 + A0/A with A0 = 10 m2, at
// most 1 and at least the lower limit (1 for an area of 0.001 m2 or less); and the storey factor
// (6.2), (2 + (n - 2) psi0) / n.
double AreaFactor(double area, double psi0, double lowerLimit);
double StoreyFactor(int floorsAbove, double psi0);

// How a slab spans, from its outline purged of repeated and straight-run points: one-way when it is
// a rectangle whose sides are longer than 0.001 mm and whose longer side is more than 2.999 times
// the shorter; shortSide is then the shorter side's direction. Anything else spans two ways.
struct SlabSpan {
  bool rectangle = false;
  bool oneWay = false;
  double shortX = 0, shortY = 0;
};
SlabSpan SpanOf(const std::vector<double>& x, const std::vector<double>& y);

// Whether the line from (x1, y1) to (x2, y2) runs parallel to the direction (dx, dy), either way.
bool ParallelTo(double x1, double y1, double x2, double y2, double dx, double dy);

}  // namespace LiveLoadReduce
