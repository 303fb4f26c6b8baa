#pragma once
// The small geometric routines on export records. Distances are whole numbers, truncated toward
// zero: a spatial distance is the plan distance truncated first, then combined with the height
// difference and truncated again.
#include "export/common/ExportModel.h"

#include <span>
#include <vector>

namespace kvq::exporter {

int CoordPlanDistance(double x1, double y1, double x2, double y2);
int PointPlanDistance(const PlanPoint& a, const PlanPoint& b);
int NodePlanDistance(const ExportNode& a, const ExportNode& b);
int CoordDistance(double x1, double y1, double z1, double x2, double y2, double z2);
int NodeDistance(const ExportNode& a, const ExportNode& b);
int PointNodeDistance(const SpacePoint& point, const ExportNode& node);

// The angle in degrees from the direction p→a to the direction p→b, in [0, 360).
double PlanAngleBetween(const PlanPoint& p, const PlanPoint& a, const PlanPoint& b);
// The point rotated about the centre by the negated angle (radians): clockwise for a positive one.
PlanPoint RotatePointClockwise(const PlanPoint& centre, const PlanPoint& point, double angle);
// |(a − p) · ((b − p) × (c − p))|: zero for four points in one plane.
double TripleProductMagnitude(const SpacePoint& p, const SpacePoint& a, const SpacePoint& b, const SpacePoint& c);

std::vector<int> ReverseIntVector(const std::vector<int>& values);
void CopyIntTriple(std::span<const int, 3> source, std::span<int, 3> target);

}  // namespace kvq::exporter
