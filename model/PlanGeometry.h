#pragma once
// Plan geometry shared by the analysis-model classes: arc length, radial moves, projection on a
// line and plan distance (mm).

// Length of the plan arc from (x1, y1) to (x2, y2) about (cx, cy), as the kit's arc convention
// reads those three points.
float ArcLength2d(float x1, float y1, float x2, float y2, float cx, float cy);

// Puts both points on the circle about (cx, cy) whose radius is the first point's plus d, each
// on its own direction; nothing moves when |d| < 0.001 (then |d| is returned). Returns the new y2.
float ExtendRadially(float& x1, float& y1, float& x2, float& y2, float cx, float cy, float d);

// Foot (u, v) of the perpendicular from (x3, y3) onto the unbounded line through (x1, y1) and
// (x2, y2), t being the line tolerance; returns the foot's parameter along the line.
double IntersectLines2d(double x1, double y1, double x2, double y2, double x3, double y3, double t, double& u,
                        double& v);

double Distance2d(double x1, double y1, double x2, double y2);
