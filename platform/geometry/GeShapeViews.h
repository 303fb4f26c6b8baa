#pragma once
// A section's shape seen as the plates of a family (an H, a box, a ring, an angle or tee, two H
// shapes crossed), for exporters that describe a section by its plates rather than by the kit's
// value layout. Each view answers none when the section is not of that family. Values in mm.
#include "geometry/GeSect.h"

#include <array>
#include <optional>

// Kinds the kit holds values of but draws no outline of, so computes no properties for, besides the
// regular polygon and the trapezoid, whose outlines and properties it gives (layouts in
// docs/geometry.md).
enum geViewOnlyKind : int {
  kShapeRegularPolygon = 4,
  kShapeDoubleChannel = 9,
  kShapeTrapezoid = 11,
  kShapeZ = 22,
  kShapeCrossOfH = 10,
  kShapeRectEncasedCross = 15,
  kShapeVariableBox = 23,
  kShapeRolled = 26,
  kShapeRectEncasedUnequalCross = 101,
  kShapeCircleEncasedI = 103,
  kShapeFilledBox = 105,
};

// One flange: its reach beyond the web on each side and its thickness. A flange of thickness 0 is
// no flange, and its width is the web's.
struct geFlange {
  double outstandLeft = 0.0;
  double outstandRight = 0.0;
  double thickness = 0.0;
  double Width(double web) const { return thickness == 0.0 ? web : outstandLeft + outstandRight + web; }
};

// An I or H shape, or a channel (whose flanges reach to the right only).
struct geHShape {
  double h = 0.0;
  double tw = 0.0;
  geFlange top;
  geFlange bottom;
  double B1() const { return top.Width(tw); }
  double B2() const { return bottom.Width(tw); }
};

// A box: outer width and height, the side wall (web) and the top and bottom walls.
struct geBoxShape {
  double h = 0.0;
  double b = 0.0;
  double web = 0.0;
  double top = 0.0;
  double bottom = 0.0;
};

struct geRingShape {
  double outer = 0.0;
  double inner = 0.0;
  double Wall() const { return (outer - inner) / 2.0; }
  // The wall thickness, as the host's ring view names it.
  double Tr() const { return Wall(); }
};

// An angle or a tee: the vertical leg (the web) and the horizontal leg (the flange), each with its
// length and thickness. An angle's flange reaches to one side, a tee's to both.
struct geFlangedShape {
  double h = 0.0;  // the web's length, the flange included
  double webThickness = 0.0;
  geFlange flange;
  double B() const { return flange.Width(webThickness); }
};

// Two H shapes crossed: the first lies with its web along the height, the second turned a quarter.
struct geDoubleHShape {
  geHShape first;
  geHShape second;
};

// Two equal channels back to back: one channel, and the clear spacing of their webs.
struct geDoubleCShape {
  geHShape channel;
  double spacing = 0.0;
};

// The views of a section. Sections made of rolled shapes (kind 26) are read from the section
// tables by the section's name.
std::optional<geHShape> geHShapeOf(const geSect& section);
std::optional<geBoxShape> geBoxShapeOf(const geSect& section);
std::optional<geRingShape> geRingShapeOf(const geSect& section);
std::optional<geFlangedShape> geFlangedShapeOf(const geSect& section);
// Kind 9: the rolled channel the section names, and the spacing its section gave.
std::optional<geDoubleCShape> geDoubleCShapeOf(const geSect& section);
// Kinds 15 and 101: the two H shapes of the encased steel.
std::optional<geDoubleHShape> geDoubleHShapeOf(const geSect& section);
// The encased steel of a composite section as an H shape (kinds 13, 103), a box (kind 14) or a
// ring (kinds 12, 102, 104).
std::optional<geHShape> geEncasedHShapeOf(const geSect& section);
std::optional<geBoxShape> geEncasedBoxShapeOf(const geSect& section);
std::optional<geRingShape> geEncasedRingShapeOf(const geSect& section);
// A variable box (kind 23) at its first (0) or second (1) end.
std::optional<geBoxShape> geVariableBoxEnd(const geSect& section, int end);

// A web with flanges at its four corners, each reaching away from the web: 0 top left, 1 top right,
// 2 bottom left, 3 bottom right. A flange's H2 at a height is its thickness measured there; the
// kit's flanges are plates of constant thickness.
struct geFlangePlate {
  double outstand = 0.0;
  double thickness = 0.0;
  double H2(double /*at*/) const { return thickness; }
};
struct geCornerFlangedShape {
  double h = 0.0;
  double b = 0.0;
  double webThickness = 0.0;
  std::array<geFlangePlate, 4> flanges{};
};
// Channels (kind 5, a rolled channel), angles (kind 28, a rolled angle), tees (kind 29, a rolled
// T) and Z shapes (kind 22) as a web and corner flanges.
std::optional<geCornerFlangedShape> geCornerFlangesOf(const geSect& section);

// A regular polygon (kind 4): the number of sides and the circumscribed diameter; the edge length
// follows from them.
struct geISOPolyShape {
  int sides = 0;
  double diameter = 0.0;
  double Edge() const;
};
std::optional<geISOPolyShape> geISOPolyShapeOf(const geSect& section);

// A trapezoid (kind 11): height, core width and the widths e0 … e3 of its four flanges (0 top left,
// 1 top right, 2 bottom left, 3 bottom right) beyond the core.
struct geTrapezoidShape {
  double h = 0.0;
  double core = 0.0;
  std::array<double, 4> e{};
};
std::optional<geTrapezoidShape> geTrapezoidShapeOf(const geSect& section);

// A cross of two plates (kind 6): height and width, the vertical plate's thickness t1, the
// horizontal plate's thickness t2, the horizontal plate's reach right (e1) and left (e3) of the
// vertical plate and the distance e2 from the top down to the horizontal plate.
struct geXShape {
  double h = 0.0;
  double b = 0.0;
  double t1 = 0.0, t2 = 0.0, e1 = 0.0, e2 = 0.0, e3 = 0.0;
};
std::optional<geXShape> geXShapeOf(const geSect& section);

// The steel tube of a concrete-filled rectangular tube (kind 105).
std::optional<geBoxShape> geFilledBoxShapeOf(const geSect& section);

// The kind of a composite section's encased steel: 1 an I (kinds 13, 103), 2 a cross of two I
// shapes (15, 101), 3 a box (14), 4 a pipe (102, 104); 0 for a section without encased steel.
int geEncasedSteelCode(const geSect& section);
