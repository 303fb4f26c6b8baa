#pragma once
// Point operations of the calculation-information steps and the meshers on float points whose
// segment may follow a plan arc: the point at a fraction of the way, the length of the way, and
// the spatial distance of two points. An absent centre means a straight segment; an arc is the
// plan arc from the first point to the second about the centre (the kit's arc convention), along
// which heights are never taken.
#include "model/Point3f.h"

#include <array>
#include <cstdint>
#include <utility>

class CPJD;

// out = (first as a float, second).
void PairIntToFloatInt(std::pair<float, int32_t>& out, const std::pair<int32_t, int32_t>& in);

// Writes into out's x, y, z the point at fraction t from a to b: (1 - t)·a + t·b when straight; on
// the arc about the centre node's plan position the point at fraction t of the arc, at the mean
// height of a and b whatever t is.
void Point3fArcOrLinePointAt(const Point3f& a, const Point3f& b, CPJD& out, float t, const CPJD* centre);

// The spatial distance from a to b; with a centre (x, y) the plan arc length from a to b about it.
float Point3fArcOrLineDistance(const Point3f& a, const Point3f& b, const std::array<float, 2>* centre);
// The same to a node's position, the centre given as a node.
float Point3fArcOrLineDistanceToNode(const Point3f& a, const CPJD& b, const CPJD* centre);

double Distance3d(double x1, double y1, double z1, double x2, double y2, double z2);
