#pragma once
// How a slab's surface load reaches the sides that bound it: for each side of a plan polygon, the
// tributary width w(s) at each place s along it (mm), so that a surface load q gives the side a
// line load q × w(s). The widths of all sides add up to the polygon's area.
#include <cstddef>
#include <optional>
#include <vector>

namespace kvqhost {

struct PlanPoint {
  double x = 0;
  double y = 0;
};

// A tributary width along a side, linear between its points: (s from the side's start, width),
// s rising from 0 to the side's length.
struct WidthPoint {
  double s = 0;
  double width = 0;
};
using WidthProfile = std::vector<WidthPoint>;

// The area under a profile, mm2.
double ProfileArea(const WidthProfile& profile);
// The profile between s = from and s = to (interpolated at both ends), measured from `from`.
WidthProfile ProfilePiece(const WidthProfile& profile, double from, double to);
// The profile with points that lie on the line through their neighbours left out.
WidthProfile SimplifiedProfile(const WidthProfile& profile);

// The signed area of a polygon (positive counter-clockwise), mm2.
double SignedArea(const std::vector<PlanPoint>& polygon);
// True when a counter-clockwise polygon turns left at every corner (no straight corners either).
bool IsStrictlyConvex(const std::vector<PlanPoint>& polygon);

// Side k runs from corner k to corner k + 1 of a counter-clockwise polygon.
//
// Two-way: each side takes the part of the slab nearer to it than to any other side, the area the
// bisectors of the corners cut off (the straight skeleton of a convex polygon). Empty when the
// polygon is not strictly convex.
std::optional<std::vector<WidthProfile>> TwoWayProfiles(const std::vector<PlanPoint>& polygon);
// Two-way on any simple outline: a convex one as above; one with re-entrant corners cut from each
// of them, on along the side that arrives there, into convex parts that share their loads the same
// way, the share of a cut going to the other sides of its part in proportion. Empty when the outline
// cannot be cut so (it crosses itself, or runs clockwise).
std::optional<std::vector<WidthProfile>> SkeletonProfiles(const std::vector<PlanPoint>& polygon);
// One-way: the slab spans in direction (dx, dy); each strip along it hands half its load to each
// of the two sides it ends on, and sides along the span take nothing. Empty when the polygon is not
// strictly convex or the direction has no length.
std::optional<std::vector<WidthProfile>> OneWayProfiles(const std::vector<PlanPoint>& polygon, double dx, double dy);

}  // namespace kvqhost
