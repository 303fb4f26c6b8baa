#pragma once
// One entity of a drawing: its kind, layer, colour, line weight, geometry, text and extended data.
// What the attributes mean is in docs/platform.md.
#include "core/EntityId.h"
#include "geometry/GeVector.h"
#include "host/Layer.h"
#include "host/XData.h"

#include <optional>
#include <string>
#include <vector>

// The line weight of an entity drawn without one of its own (and of no override).
inline constexpr int kLineWeightDefault = 0x8000;

// How a text is placed and looks (texts and multi-line texts).
struct DrawingText {
  std::wstring style;        // the text style current when the text was added
  int alignment = 0;         // vertical placement × 16 + horizontal placement
  int secondCode = 0;        // multi-line texts: the host's second text code, as passed
  double height = 0;         // mm
  double rotation = 0;       // degrees, counter-clockwise from +x
  double widthFactor = 0;    // 0 or less: 1
  double boxWidth = 0;       // multi-line texts: width of the text box, 0 no wrapping
  bool oriented = false;     // the 3D forms: the text lies in the plane of the two vectors
  geVector3d first, second;  // as passed, in that order
};

// A circle or an arc: a plan circle (centre x, y, radius) lifted onto the plane through
// (centre x, y, elevation) with the normal; an arc runs from the start angle by the sweep.
struct DrawingCurve {
  gePoint3d centre;  // z: the elevation
  double radius = 0;
  double startAngle = 0;  // radians
  double sweep = 0;       // radians, counter-clockwise positive
  geVector3d normal{0, 0, 1};
  // The height of the curve's plane above the plan point (x, y); a normal without z counts as
  // horizontal.
  double HeightAt(double x, double y) const {
    if (normal.z == 0) return centre.z;
    return centre.z - (normal.x * (x - centre.x) + normal.y * (y - centre.y)) / normal.z;
  }
};

// The fill of a hatch.
struct DrawingHatch {
  std::wstring pattern;
  double scale = 0;
  int flags = 0;
};

// An extrusion: a plane profile carried from the base point to the top point. The profile's points
// are taken relative to its origin in the plane through the base point square to the extrusion's
// direction (docs/platform.md gives its axes); a tapered one has a profile of its own at the top.
struct DrawingExtrude {
  std::vector<gePoint2d> profile;
  std::vector<gePoint2d> topProfile;  // empty: the same as the profile
  gePoint2d origin;
  gePoint3d base, top;
  int style = 0;  // the host's code, as passed
};

struct DrawingEntity {
  hoxEntityId id = 0;
  // "line", "point", "circle", "arc", "polycurve", "polyline", "plane", "extrude", "hatch", "text",
  // "mtext".
  std::wstring type;
  // The layer's name; the database keeps its layer index by it, so it is changed only through
  // DrawingDatabase::MoveToLayer.
  std::wstring layer;
  std::optional<hoxColor> colour;  // the override colour it was drawn in; none: its layer's
  int lineWeight = kLineWeightDefault;
  int pointStyle = 0;  // points: the host's style code, 0 plain
  // x, y, z triples: the ends of a line or an arc, a point, the centre of a circle, the vertices
  // of a poly-curve, a poly-line, a plane or a hatch's boundary, the insertion point of a text, the
  // base and top points of an extrusion.
  std::vector<double> coords;
  DrawingExtrude extrude;
  std::wstring text;
  DrawingText textStyle;
  DrawingCurve curve;
  std::vector<double> bulges;  // poly-curves: per segment, tan(sweep / 4); none: all straight
  bool closed = false;         // poly-curves and poly-lines
  DrawingHatch hatch;
  hoxXDataDict xdata;
};
