#pragma once
// Edge geometry of the wall mesher: the point at a fraction of the way from one point to another and
// the length of that way, along a straight segment in space or a horizontal plan arc about a
// centre (the kit's arc from the first point to the second; heights are never taken along an arc),
// and the grid line of a wall edge that holds a point at a given distance from a reference point.
// The variants differ only in the kinds of record they take; a null centre means straight.
#include "generation/meshing/VornMesh.h"
#include "model/Point3f.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class CPJD;

// Writes into out's coordinates the point at fraction t from a to b: (1 - t)·a + t·b when
// straight; on an arc the arc's point at t, at the mean height of a and b whatever t is.
void EdgePointAt(const Point3f& a, const Point3f& b, float t, const CPJD* centre, CPVornMesh::SMeshOutJD& out);
void EdgePointAt(const Point3f& a, const CPVornMesh::SMeshOutJD& b, float t, const CPJD* centre,
                 CPVornMesh::SMeshOutJD& out);
void EdgePointAt(const CPVornMesh::SMeshOutJD& a, const CPVornMesh::SMeshOutJD& b, float t, const CPJD* centre,
                 CPVornMesh::SMeshOutJD& out);
void EdgePointAt(const CPVornMesh::SMeshOutJD& a, const Point3f& b, float t, const CPJD* centre,
                 CPVornMesh::SMeshOutJD& out);

// The spatial distance from a to b, or the plan arc length about the centre.
float EdgeLength(const Point3f& a, const CPVornMesh::SMeshOutJD& b, const std::array<float, 2>* centre);
float EdgeLength(const Point3f& a, const CPVornMesh::SMeshOutJD& b, const CPJD* centre);
float EdgeLength(const CPVornMesh::SMeshOutJD& a, const CPVornMesh::SMeshOutJD& b, const CPJD* centre);
float EdgeLength(const CPVornMesh::SMeshOutJD& a, const Point3f& b, const CPJD* centre);

// Of the grid lines ids (one wall edge's, in the wall's boundary order), the last that holds the
// point at distance x from ref: one whose end lies within 10 mm of that distance from ref, or whose
// ends lie on either side of it. On an arc the last line of the list also takes a point up to 20 mm
// beyond when no line matched. 0 for an empty list or no match; a single line without a test.
int32_t FindEdgeGridLine(const CPVornMesh& mesher, const Point3f& ref, float x, std::span<const int32_t> ids);
int32_t FindEdgeGridLine(const CPVornMesh& mesher, const CPVornMesh::SMeshOutJD& ref, float x,
                         std::span<const int32_t> ids);
