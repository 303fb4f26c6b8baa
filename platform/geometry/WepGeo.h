#pragma once
// Plan-geometry routines on plain numbers: projection on a line, line-circle and circle-circle
// crossings. Angles in degrees; an arc runs counter-clockwise from its start angle to its end
// angle, and equal angles stand for the whole circle.
namespace wepGeo {

// Foot (u, v) of the perpendicular from (px, py) onto the unbounded line through (x1, y1) and
// (x2, y2). value is the foot's parameter along the line (0 at the first point, 1 at the second).
// A line shorter than tol gives the first point and parameter 0. Returns 1, or 0 for such a line.
int Linvp(double x1, double y1, double x2, double y2, double px, double py, double tol, double& u, double& v,
          double& value);

// Crossings of the unbounded line through (x1, y1), (x2, y2) with the arc. On return the two
// points hold the crossings in order along the line; status is -1 when no crossing lies on the
// arc, 1 when one does (a touching line, or a line that leaves the arc's span once: both points
// then hold that crossing) and 2 when two do.
void Cirxp(double cx, double cy, double r, double startDeg, double endDeg, double& x1, double& y1, double& x2,
           double& y2, double tol, int& status);

// Crossings of two arcs. On return (c1x, c1y) and (c2x, c2y) hold the crossings; status as in Cirxp.
void Arcarc(double& c1x, double& c1y, double r1, double start1Deg, double end1Deg, double& c2x, double& c2y, double r2,
            double start2Deg, double end2Deg, double tol, int& status);

}  // namespace wepGeo
