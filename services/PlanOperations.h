#pragma once
// Crossings of member lines in plan and Boolean operations of plan polygons (mm).
#include <vector>

namespace kvq::services {

// A member's line in plan: the straight line from (x1, y1) to (x2, y2), or, when isArc, the arc
// between those ends about the centre (cx, cy): the shorter of the two arcs, its radius the first
// end's distance from the centre.
struct MemberLine {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool isArc = false;
  float cx = 0, cy = 0;
};

enum PolygonBooleanMode : int { kPolygonUnion = 1, kPolygonIntersection = 2 };

// A closed plan polygon as its x and y coordinates.
struct PlanRing {
  std::vector<double> x;
  std::vector<double> y;
};

}  // namespace kvq::services

// The crossing of two member lines: straight lines are taken unbounded, arcs as they run. Two arcs
// that meet end to end (within 50 mm of the first arc's first or second end) cross at that end.
// Of two crossings, the one nearer to the reference point (rx, ry) (the first on a tie). Returns 1
// with the point in x, y; -1 (x, y untouched) when the lines do not cross.
int IntersectLineOrArc(const kvq::services::MemberLine& line1, const kvq::services::MemberLine& line2, float& x,
                       float& y, float rx, float ry);

// The union (mode kPolygonUnion) or common part (kPolygonIntersection) of two plan polygons of
// count1 and count2 points. A result point closer than the tolerance to the point before it is
// dropped, and so is a polygon left with fewer than three points. The result polygons (outlines
// counter-clockwise, each followed by its holes, clockwise) go one after the other into outX and
// outY; ends[k] is the position after the last point of polygon k; polygonCount receives their
// number. Returns false, with polygonCount 0 and nothing written, when the result needs more than
// pointCapacity points or endCapacity polygons, or the mode is none of the two.
bool PolygonBoolean(int count1, const double* x1, const double* y1, int count2, const double* x2, const double* y2,
                    int& polygonCount, int* ends, int endCapacity, double* outX, double* outY, int pointCapacity,
                    int mode, double tolerance);

// The same result polygons as PolygonBoolean, in lists that hold them whatever their size (none
// for a mode that is neither of the two).
std::vector<kvq::services::PlanRing> PolygonBooleanRings(int count1, const double* x1, const double* y1, int count2,
                                                        const double* x2, const double* y2, int mode,
                                                        double tolerance);
