#pragma once
// Rolled steel shapes by name, as the section tables list them (hot-rolled I-beams, channels and
// equal angles, H and cut-T shapes, seamless tubes), their outlines with root and toe radii, and
// the section kinds made of them. The dimensions and the table format are in docs/geometry.md.
#include "geometry/GePolygon.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct geSteelShape {
  enum class Family { kI, kH, kChannel, kAngle, kT, kPipe };
  std::wstring name;
  Family family = Family::kH;
  std::wstring standard;  // the standard the dimensions come from
  double h = 0.0;         // height; the outer diameter of a tube
  double b = 0.0;         // flange width; the leg of an angle
  double tw = 0.0;        // web thickness; the leg thickness of an angle, the wall of a tube
  double tf = 0.0;        // flange thickness, for a sloping flange its mean thickness
  double r = 0.0;         // root radius
  double r1 = 0.0;        // toe radius
};

// The inner slope of the flanges of hot-rolled I-beams (1:6) and channels (1:10); 0 otherwise.
double geSteelFlangeSlope(geSteelShape::Family family);
// Why the dimensions make no shape (radii that do not fit included); empty when they make one.
std::string geSteelShapeFault(const geSteelShape& shape);
// The outline about the centre of its bounding box: one counter-clockwise ring (a tube: the outer
// ring and the bore); radii drawn as arcs. Empty for dimensions that make no shape.
std::vector<gePolygon2d> geSteelShapeOutline(const geSteelShape& shape);
// The torsion constant: the sum over the shape's plates (at their mean thickness), exact for a tube.
double geSteelShapeTorsion(const geSteelShape& shape);

// Shapes by their names (compared exactly).
class geSteelShapeTable {
 public:
  // False, and the table unchanged, when it holds a shape of that name already.
  bool Add(geSteelShape shape);
  const geSteelShape* Find(const std::wstring& name) const;
  std::size_t Size() const { return shapes_.size(); }

 private:
  // Names compared character by character.
  struct NameBefore {
    bool operator()(const std::wstring& a, const std::wstring& b) const;
  };
  std::map<std::wstring, geSteelShape, NameBefore> shapes_;
};

// The tables section shapes come from: the project's own (null when it has none), searched first,
// and the default table. The host installs them whenever a project is opened or closed.
void geSetSteelShapeTables(std::shared_ptr<const geSteelShapeTable> defaults,
                           std::shared_ptr<const geSteelShapeTable> project);
const geSteelShape* geFindSteelShape(const std::wstring& name);

// Section kinds made of table shapes: 26 one rolled shape, 9 two channels (flanges outwards, the
// webs b apart), 10 a cross of two I or H shapes.
bool geIsSteelTableKind(int kind);
// Section kinds the kit computes from their values.
bool geIsComputedShapeKind(int kind);
