#pragma once
// A member's axis for the solid steps: a straight line between two points, or the plan arc about a
// centre between them. Positions along it are foot parameters (0 at the start, 1 at the end).
#include "model/Point3f.h"

#include <cstdint>
#include <optional>

class CPDataSS;

namespace kvq::model {

class SolidAxis {
 public:
  // A straight axis; planOnly makes its feet and length those of the plan projection.
  SolidAxis(const Point3f& start, const Point3f& end, bool planOnly = false);
  // With a centre: the plan arc about (cx, cy) from the start to the end (the shorter arc).
  SolidAxis(const Point3f& start, const Point3f& end, float cx, float cy);
  // The arc about the given node's own (x, y) when arcCentreNode names a node of the store, else
  // the straight line.
  static SolidAxis About(const Point3f& start, const Point3f& end, int32_t arcCentreNode, const CPDataSS& store);

  bool IsArc() const { return centre_.has_value(); }
  // The length: 3D (or plan) for a straight axis, the plan arc length for an arc.
  double Length() const;
  // The foot parameter of p; 0 on an axis of no length.
  double Foot(const Point3f& p) const;
  // The distance from the axis's start to the foot of p (straight) or the length times the foot
  // parameter (arc).
  double Position(const Point3f& p) const { return IsArc() ? Length() * Foot(p) : StraightPosition(p); }

 private:
  double StraightPosition(const Point3f& p) const;
  Point3f start_;
  Point3f end_;
  bool planOnly_ = false;
  struct Centre {
    double x, y;
  };
  std::optional<Centre> centre_;
};

}  // namespace kvq::model
