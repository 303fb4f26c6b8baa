// The entities the module adds to the current drawing model.
#include "host/EntityBuilder.h"
#include "host/GraphicFunc.h"
#include "host/HoxEntities.h"

#include <cmath>

namespace {

using kvqhost::NewEntity;
int Store(DrawingEntity entity, hoxEntityId* id) { return kvqhost::StoreEntity(std::move(entity), id); }

void AddPoint(DrawingEntity& e, double x, double y, double z) { e.coords.insert(e.coords.end(), {x, y, z}); }

DrawingEntity ArcEntity(const geArc2d& arc, double elevation, const geVector3d& normal) {
  DrawingEntity e = NewEntity(L"arc");
  e.curve.centre = {arc.Centre().x, arc.Centre().y, elevation};
  e.curve.radius = arc.Radius();
  e.curve.startAngle = arc.StartAngle();
  e.curve.sweep = arc.Sweep();
  e.curve.normal = normal;
  for (const gePoint2d& p : {arc.StartPoint(), arc.EndPoint()}) AddPoint(e, p.x, p.y, e.curve.HeightAt(p.x, p.y));
  return e;
}

// Adds a text of that type with its placement; settings fill in the rest of its look. -1 for a
// missing text.
template <class Settings>
int AddTextEntity(const wchar_t* type, const wchar_t* text, const gePoint3d& at, int alignment, double height,
                  hoxEntityId* id, Settings settings) {
  if (!text) return -1;
  DrawingEntity e = NewEntity(type);
  e.text = text;
  AddPoint(e, at.x, at.y, at.z);
  e.textStyle.style = CurrentDrawing().textStyle;
  e.textStyle.alignment = alignment;
  e.textStyle.height = height;
  settings(e.textStyle);
  return Store(std::move(e), id);
}

// The look of a plan text, and of a 3D text in the plane of the two vectors.
auto Flat(double rotation, double widthFactor) {
  return [=](DrawingText& t) {
    t.rotation = rotation;
    t.widthFactor = widthFactor;
  };
}
auto Oriented(double rotation, double widthFactor, const geVector3d& first, const geVector3d& second) {
  return [=](DrawingText& t) {
    Flat(rotation, widthFactor)(t);
    t.oriented = true;
    t.first = first;
    t.second = second;
  };
}

}  // namespace

namespace GraphicFunc {

int AddLine2d(double x1, double y1, double x2, double y2, hoxEntityId* id) {
  return AddLine3d(x1, y1, 0, x2, y2, 0, id);
}

int AddLine2d(const geLine2d& line, hoxEntityId* id) {
  return AddLine2d(line.X1(), line.Y1(), line.X2(), line.Y2(), id);
}

int AddLine3d(double x1, double y1, double z1, double x2, double y2, double z2, hoxEntityId* id) {
  DrawingEntity e = NewEntity(L"line");
  AddPoint(e, x1, y1, z1);
  AddPoint(e, x2, y2, z2);
  return Store(std::move(e), id);
}

int AddPoint2d(double x, double y, hoxEntityId* id) { return AddPoint3d(x, y, 0, 0, id); }
int AddPoint3d(double x, double y, double z, hoxEntityId* id) { return AddPoint3d(x, y, z, 0, id); }

int AddPoint3d(double x, double y, double z, int style, hoxEntityId* id) {
  DrawingEntity e = NewEntity(L"point");
  AddPoint(e, x, y, z);
  e.pointStyle = style;
  return Store(std::move(e), id);
}

int AddPolyLine3d(int count, const double* x, const double* y, const double* z, int closed, hoxEntityId* id) {
  if (count < 2 || !x || !y || !z) return -1;
  DrawingEntity e = NewEntity(L"polyline");
  for (int i = 0; i < count; ++i) AddPoint(e, x[i], y[i], z[i]);
  e.closed = closed != 0;
  return Store(std::move(e), id);
}

int AddSimpleCurve2d(const std::vector<gePoint2d>& points, int closed, hoxEntityId* id) {
  return AddPolyCurve2d(points, {}, closed != 0, id);
}

int AddEntity(const hoxEntity& description, hoxEntityId* id) {
  DrawingEntity e = NewEntity(L"");
  if (!description.Describe(e)) return -1;
  return Store(std::move(e), id);
}

int AddExtrude(const hoxExtrude& extrude, hoxEntityId* id) { return AddEntity(extrude, id); }

int AddExtrude(const std::vector<gePoint2d>& profile, const gePoint2d& origin, double bottom, double top, int style,
               hoxEntityId* id) {
  return AddEntity(hoxExtrude(profile, origin, gePoint3d(origin, bottom), gePoint3d(origin, top), style), id);
}

int AddPlane(const hoxPlane& plane, hoxEntityId* id) { return AddEntity(plane, id); }

int AddCircle2d(double x, double y, double radius, hoxEntityId* id) {
  return AddCircle3d({x, y, 0}, radius, {0, 0, 1}, id);
}

int AddCircle3d(const gePoint3d& centre, double radius, const geVector3d& normal, hoxEntityId* id) {
  DrawingEntity e = NewEntity(L"circle");
  AddPoint(e, centre.x, centre.y, centre.z);
  e.curve.centre = centre;
  e.curve.radius = radius;
  e.curve.sweep = 2 * xAngle::PI;
  e.curve.normal = normal;
  return Store(std::move(e), id);
}

int AddArc3d(const geArc2d& arc, double elevation, double nx, double ny, double nz, hoxEntityId* id) {
  return Store(ArcEntity(arc, elevation, {nx, ny, nz}), id);
}

int AddArc3d(const geArc2d& arc, double elevation, hoxEntityId* id) {
  return Store(ArcEntity(arc, elevation, {0, 0, 1}), id);
}

int AddArc2d(const geArc2d& arc, hoxEntityId* id) { return AddArc3d(arc, 0, id); }

int AddPolyCurve2d(const std::vector<gePoint2d>& points, const std::vector<double>& bulges, bool closed,
                   hoxEntityId* id) {
  const size_t segments = points.size() < 2 ? 0 : closed ? points.size() : points.size() - 1;
  if (segments == 0 || (!bulges.empty() && bulges.size() != segments)) return -1;
  DrawingEntity e = NewEntity(L"polycurve");
  for (const gePoint2d& p : points) AddPoint(e, p.x, p.y, 0);
  e.bulges = bulges;
  e.closed = closed;
  return Store(std::move(e), id);
}

int AddHatch(const wchar_t* pattern, double scale, int flags, const std::vector<gePoint2d>& boundary, hoxEntityId* id) {
  if (boundary.size() < 3) return -1;
  DrawingEntity e = NewEntity(L"hatch");
  for (const gePoint2d& p : boundary) AddPoint(e, p.x, p.y, 0);
  e.hatch = {pattern ? pattern : L"", scale, flags};
  return Store(std::move(e), id);
}

int AddText(const wchar_t* text, const gePoint2d& at, hoxEntityId* id, int alignment, double height, double rotation,
            double widthFactor) {
  return AddTextEntity(L"text", text, gePoint3d(at), alignment, height, id, Flat(rotation, widthFactor));
}

int AddText(const wchar_t* text, const gePoint3d& at, hoxEntityId* id, int alignment, double height, double rotation,
            double widthFactor, const geVector3d& first, const geVector3d& second) {
  return AddTextEntity(L"text", text, at, alignment, height, id, Oriented(rotation, widthFactor, first, second));
}

int AddMText(const wchar_t* text, const gePoint2d& at, hoxEntityId* id, int alignment, double height, double rotation,
             double widthFactor) {
  return AddTextEntity(L"mtext", text, gePoint3d(at), alignment, height, id, Flat(rotation, widthFactor));
}

int AddMText(const wchar_t* text, const gePoint3d& at, hoxEntityId* id, int alignment, int secondCode, double height,
             double boxWidth, const geVector3d& first, const geVector3d& second) {
  return AddTextEntity(L"mtext", text, at, alignment, height, id, [&](DrawingText& t) {
    Oriented(0, 0, first, second)(t);
    t.secondCode = secondCode;
    t.boxWidth = boxWidth;
  });
}

}  // namespace GraphicFunc
