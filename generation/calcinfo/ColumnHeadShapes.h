#pragma once
// The shapes of column capitals and column feet as the host defines them about a column's end node:
// plan points in the column's own axes, the depth of a layer that slopes away from the column's
// section, the host's capital record with its two plan outlines, and the depth a foot gives a plan
// point.
#include "model/Point3f.h"

#include <array>
#include <cstdint>
#include <vector>

class CPBar;

namespace kvq::gen {

// The width and depth of a bar's section (mm); 0 without a section.
struct SectionSize {
  double b = 0.0;
  double h = 0.0;
};
SectionSize SectionSizeOf(const CPBar& bar);

// A plan point in a column's own axes about its end node (mm).
struct ColumnAxesPoint {
  double x = 0.0;
  double y = 0.0;
};

// The plan point (px, py) in the axes of a column turned by angleDegrees, about its end node.
ColumnAxesPoint ToColumnAxes(double px, double py, const Point3f& end, double angleDegrees);

// The depth of a layer of plan size (sizeX, sizeY) that slopes from depth at the faces of a column
// section (b, h) down to nothing at its own edge, along the axis whose sector holds the point; 0 in
// neither sector, never more than depth. A layer no wider than the section along that axis does
// not slope: it has the full depth up to its edge.
double SlopedLayerDepth(const ColumnAxesPoint& at, double sizeX, double sizeY, double b, double h, double depth);

// A plan outline of a capital layer as the host hands it (absolute mm).
struct CapitalOutline {
  std::vector<double> x, y;

  bool Empty() const { return x.empty(); }
  // 0 outside, 1 inside, 2 on the outline (within 1 mm).
  int32_t Relation(double px, double py) const;
};

// A column's capital: kind (0 none), layer 1 (widths along the column's x and y, thickness), layer 2
// (likewise), and the outlines of the two layers clipped by the floor's slabs.
struct ColumnCapital {
  std::array<int32_t, 7> values{};
  CapitalOutline layer1, layer2;

  int32_t Kind() const { return values[0]; }
};

// The capital of a column of the current host floor (its number on the floor, from 1). The host
// hands the first outline written twice over: its second half is the outline.
ColumnCapital ReadColumnCapital(int32_t column);
// The extra depth that a capital gives a plan point: its second layer where the point lies within
// that layer's rectangle (10 mm tolerance) and in or on its outline, plus its first layer likewise
// (0.1 mm tolerance). Kind 4 slopes the second layer, kind 5 keeps the first layer flat; every
// other kind has a flat second and a sloped first layer.
double CapitalDepthAt(const ColumnCapital& capital, const ColumnAxesPoint& local, int32_t relation1, int32_t relation2,
                      double b, double h);

// A column's foot as the host gives it (the record's last five values): kind (1 a cone), widths
// along the column's x and y, the thickness over the inner part, and the cone's slope angle
// (degrees) for kind 1, else the thickness at the inner edge of the sloped part.
struct ColumnFoot {
  int32_t kind = 0;
  int32_t widthX = 0;
  int32_t widthY = 0;
  int32_t thickness = 0;
  int32_t second = 0;
};

// The foot of a column of the current host floor (its number on the floor, from 1); none when the
// host has no foot for it.
bool ReadColumnFoot(int32_t column, ColumnFoot& foot);

// What a foot gives a plan point: its depth and whether the point lies well inside the foot (a core
// point). The inner part (the column's section, for a cone the foot's own plan) has the foot's
// thickness; around it the depth slopes to the outer edge (the foot's plan, for a cone that plan
// widened by the slope) along the axis whose sector holds the point. A cone runs from its thickness
// down to nothing at its outer edge; other kinds from the second value down to the thickness.
struct FootPoint {
  double depth = 0.0;
  bool core = false;
};
FootPoint FootDepthAt(const ColumnFoot& foot, const ColumnAxesPoint& local, double b, double h);

}  // namespace kvq::gen
