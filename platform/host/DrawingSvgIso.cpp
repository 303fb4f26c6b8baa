// The drawing seen isometrically from the south-west and above: plan x runs right and up, plan y
// left and up, z straight up. Each entity becomes faces and strokes in space; entities are drawn
// far to near (painter's order, by the mean depth of their points), and so are the faces of one
// extrusion. Circles and arcs are drawn as 48 segments, bulged segments as 16.
#include "geometry/GeTol.h"
#include "host/DrawingSvg.h"
#include "host/SvgWriting.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using kvqhost::svg::Escaped;
using kvqhost::svg::Num;

constexpr int kCircleSegments = 48;
constexpr int kBulgeSegments = 16;

struct Plane2d {
  double u = 0, v = 0;
};

// Screen position: u to the right, v up.
Plane2d Project(const gePoint3d& p) {
  static const double kCos30 = std::sqrt(3.0) / 2;
  return {(p.x - p.y) * kCos30, (p.x + p.y) * 0.5 + p.z};
}

// Distance from the viewer, up to a constant: larger is farther.
double Depth(const gePoint3d& p) { return p.x + p.y - p.z; }

geVector3d Unit(geVector3d v) {
  v.Normalize();
  return v;
}

// The in-plane axes of a plane of that normal (the arbitrary-axis rule of drawing exchange): a
// normal near z takes its x axis from y × n, any other from z × n.
void PlaneAxes(const geVector3d& normal, geVector3d& xAxis, geVector3d& yAxis) {
  const geVector3d n = Unit(normal);
  const bool nearZ = std::fabs(n.x) < 1.0 / 64 && std::fabs(n.y) < 1.0 / 64;
  xAxis = Unit((nearZ ? geVector3d(0, 1, 0) : geVector3d(0, 0, 1)).CrossProduct(n));
  yAxis = Unit(n.CrossProduct(xAxis));
}

struct Shape {
  std::vector<gePoint3d> points;
  bool closed = false;
  double fillOpacity = 0;  // 0: not filled
};

struct Drawn {
  const DrawingEntity* entity = nullptr;
  std::vector<Shape> shapes;
  double depth = 0;
};

std::vector<gePoint3d> Triples(const std::vector<double>& coords) {
  std::vector<gePoint3d> points;
  for (size_t i = 0; i + 2 < coords.size(); i += 3) points.emplace_back(coords[i], coords[i + 1], coords[i + 2]);
  return points;
}

// The points of a poly-curve with its bulged segments sampled.
std::vector<gePoint3d> PolyCurvePoints(const DrawingEntity& e) {
  const std::vector<gePoint3d> corners = Triples(e.coords);
  const size_t n = corners.size();
  std::vector<gePoint3d> points;
  const size_t segments = e.closed ? n : n - 1;
  for (size_t s = 0; s < segments; ++s) {
    const gePoint3d& a = corners[s];
    const gePoint3d& b = corners[(s + 1) % n];
    points.push_back(a);
    const double bulge = e.bulges.empty() ? 0 : e.bulges[s];
    if (bulge == 0) continue;
    // The arc of that bulge from a to b: sweep 4·atan(bulge), centre on the chord's normal.
    const double sweep = 4 * std::atan(bulge);
    const double chord = std::hypot(b.x - a.x, b.y - a.y);
    if (chord == 0) continue;
    const double radius = chord / (2 * std::sin(std::fabs(sweep) / 2));
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    const double toCentre = radius * std::cos(sweep / 2) * (sweep > 0 ? 1 : -1);
    const double cx = mx - (b.y - a.y) / chord * toCentre, cy = my + (b.x - a.x) / chord * toCentre;
    const double start = std::atan2(a.y - cy, a.x - cx);
    for (int k = 1; k < kBulgeSegments; ++k) {
      const double angle = start + sweep * k / kBulgeSegments;
      points.emplace_back(cx + radius * std::cos(angle), cy + radius * std::sin(angle), a.z);
    }
  }
  if (!e.closed) points.push_back(corners.back());
  return points;
}

std::vector<gePoint3d> CurvePoints(const DrawingEntity& e) {
  const DrawingCurve& c = e.curve;
  std::vector<gePoint3d> points;
  if (e.type == L"circle") {
    geVector3d xAxis, yAxis;
    PlaneAxes(c.normal, xAxis, yAxis);
    for (int k = 0; k < kCircleSegments; ++k) {
      const double t = 2 * xAngle::PI * k / kCircleSegments;
      points.push_back(c.centre + xAxis * (c.radius * std::cos(t)) + yAxis * (c.radius * std::sin(t)));
    }
    return points;
  }
  for (int k = 0; k <= kCircleSegments; ++k) {  // an arc: the plan arc lifted onto its plane
    const double angle = c.startAngle + c.sweep * k / kCircleSegments;
    const double x = c.centre.x + c.radius * std::cos(angle), y = c.centre.y + c.radius * std::sin(angle);
    points.emplace_back(x, y, c.HeightAt(x, y));
  }
  return points;
}

// The faces of an extrusion: bottom, top, then one side per profile edge.
std::vector<Shape> ExtrusionFaces(const DrawingExtrude& x) {
  geVector3d xAxis, yAxis;
  PlaneAxes(geVector3d(x.base, x.top), xAxis, yAxis);
  auto place = [&](const gePoint3d& at, const std::vector<gePoint2d>& profile) {
    std::vector<gePoint3d> placed;
    for (const gePoint2d& p : profile)
      placed.push_back(at + xAxis * (p.x - x.origin.x) + yAxis * (p.y - x.origin.y));
    return placed;
  };
  const std::vector<gePoint3d> bottom = place(x.base, x.profile);
  const std::vector<gePoint3d> top = place(x.top, x.topProfile.empty() ? x.profile : x.topProfile);
  constexpr double kOpacity = 0.6;
  std::vector<Shape> faces{{bottom, true, kOpacity}, {top, true, kOpacity}};
  for (size_t i = 0; i < bottom.size(); ++i) {
    const size_t j = (i + 1) % bottom.size();
    faces.push_back({{bottom[i], bottom[j], top[j], top[i]}, true, kOpacity});
  }
  return faces;
}

std::vector<Shape> ShapesOf(const DrawingEntity& e) {
  if (e.type == L"line" || e.type == L"point" || e.type == L"text" || e.type == L"mtext")
    return {{Triples(e.coords), false, 0}};
  if (e.type == L"polyline") return {{Triples(e.coords), e.closed, 0}};
  if (e.type == L"polycurve") return {{PolyCurvePoints(e), e.closed, 0}};
  if (e.type == L"circle" || e.type == L"arc") return {{CurvePoints(e), e.type == L"circle", 0}};
  if (e.type == L"hatch") return {{Triples(e.coords), true, 0.35}};
  if (e.type == L"plane") return {{Triples(e.coords), true, 0.6}};
  if (e.type == L"extrude") return ExtrusionFaces(e.extrude);
  return {};
}

double MeanDepth(const std::vector<Shape>& shapes) {
  double sum = 0;
  size_t count = 0;
  for (const Shape& s : shapes)
    for (const gePoint3d& p : s.points) sum += Depth(p), ++count;
  return count ? sum / static_cast<double>(count) : 0;
}

std::string PathOf(const Shape& shape) {
  std::string d;
  for (const gePoint3d& p : shape.points) {
    const Plane2d q = Project(p);
    d += (d.empty() ? "M " : " L ") + Num(q.u) + " " + Num(q.v);
  }
  return shape.closed ? d + " Z" : d;
}

// The lines of a text: "\P" starts a new line.
std::vector<std::wstring> TextLines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(L"\\P", start);
    lines.push_back(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
    if (end == std::wstring::npos) return lines;
    start = end + 2;
  }
}

// The corners (on the picture) of the box a text takes as TextOf writes it: from its projected
// insertion point to the right, its first line's baseline there, each further line 1.2 heights
// lower.
std::vector<Plane2d> TextBoxCorners(const DrawingEntity& e) {
  const Plane2d at = Project(gePoint3d(e.coords[0], e.coords[1], e.coords[2]));
  const double height = e.textStyle.height;
  const std::vector<std::wstring> lines = TextLines(e.text);
  double width = 0;
  for (const std::wstring& line : lines) width = std::max(width, kvqhost::svg::TextLineWidth(line, height, 0));
  const double bottom = at.v - 1.2 * height * static_cast<double>(lines.size() - 1) - 0.25 * height;
  return {{at.u, bottom}, {at.u + width, at.v + height}};
}

// A text at its projected insertion point, upright on the screen; "\P" starts a new line.
std::string TextOf(const DrawingEntity& e, const std::string& colour) {
  const Plane2d at = Project(gePoint3d(e.coords[0], e.coords[1], e.coords[2]));
  std::string text = "<text transform=\"translate(" + Num(at.u) + " " + Num(at.v) + ") scale(1 -1)\" font-size=\"" +
                     Num(e.textStyle.height) + "\" fill=\"" + colour + "\">";
  bool first = true;
  for (const std::wstring& line : TextLines(e.text)) {
    text += "<tspan x=\"0\" dy=\"" + std::string(first ? "0" : "1.2em") + "\">" + Escaped(line) + "</tspan>";
    first = false;
  }
  return text + "</text>";
}

std::string EntityGroup(const Drawn& drawn, const std::string& colour, double pointRadius, const SvgStyle& style) {
  const DrawingEntity& e = *drawn.entity;
  std::string g = "<g data-id=\"" + std::to_string(e.id) + "\" data-layer=\"" + Escaped(e.layer) + "\">" +
                  kvqhost::svg::Title(e, style);
  if (e.type == L"text" || e.type == L"mtext") return g + TextOf(e, colour) + "</g>";
  if (e.type == L"point") {
    const Plane2d q = Project(drawn.shapes[0].points[0]);
    const bool ring = e.pointStyle == 600;
    return g + "<circle cx=\"" + Num(q.u) + "\" cy=\"" + Num(q.v) + "\" r=\"" + Num(pointRadius * (ring ? 2 : 1)) +
           "\" " + (ring ? "fill=\"none\" stroke=\"" + colour + "\"" : "fill=\"" + colour + "\"") + "/></g>";
  }
  // The faces of one entity, far to near.
  std::vector<const Shape*> shapes;
  for (const Shape& s : drawn.shapes) shapes.push_back(&s);
  std::stable_sort(shapes.begin(), shapes.end(),
                   [](const Shape* a, const Shape* b) { return MeanDepth({*a}) > MeanDepth({*b}); });
  for (const Shape* s : shapes) {
    const std::string fill =
        s->fillOpacity > 0 ? "\"" + colour + "\" fill-opacity=\"" + Num(s->fillOpacity) + "\"" : std::string("\"none\"");
    g += "<path fill=" + fill + " stroke=\"" + colour + "\" d=\"" + PathOf(*s) + "\"/>";
  }
  return g + "</g>";
}

}  // namespace

std::string DrawingSvgIsometric(const DrawingDatabase& drawing, const SvgStyle& style) {
  std::vector<Drawn> drawn;
  double minU = std::numeric_limits<double>::max(), minV = minU;
  double maxU = std::numeric_limits<double>::lowest(), maxV = maxU;
  for (const auto& [id, e] : drawing.entities()) {
    const DrawingLayer* layer = drawing.FindLayer(e.layer);
    if (layer && !layer->visible) continue;
    Drawn d{&e, ShapesOf(e), 0};
    if (d.shapes.empty() || d.shapes[0].points.empty()) continue;
    d.depth = MeanDepth(d.shapes);
    std::vector<Plane2d> corners;
    for (const Shape& s : d.shapes)
      for (const gePoint3d& p : s.points) corners.push_back(Project(p));
    if (e.type == L"text" || e.type == L"mtext") {
      const std::vector<Plane2d> box = TextBoxCorners(e);
      corners.insert(corners.end(), box.begin(), box.end());
    }
    for (const Plane2d& q : corners) {
      minU = std::min(minU, q.u), maxU = std::max(maxU, q.u);
      minV = std::min(minV, q.v), maxV = std::max(maxV, q.v);
    }
    drawn.push_back(std::move(d));
  }
  if (drawn.empty()) minU = minV = 0, maxU = maxV = 1000;
  std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.depth > b.depth; });

  const double size = std::max({maxU - minU, maxV - minV, 1.0});
  const double margin = size * 0.05;
  const double x0 = minU - margin, y0 = -(maxV + margin);
  const double width = maxU - minU + 2 * margin, height = maxV - minV + 2 * margin;
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" +
                    Num(x0) + " " + Num(y0) + " " + Num(width) + " " + Num(height) + "\">\n";
  svg += "<rect x=\"" + Num(x0) + "\" y=\"" + Num(y0) + "\" width=\"" + Num(width) + "\" height=\"" + Num(height) +
         "\" fill=\"black\"/>\n";
  svg += "<g transform=\"scale(1 -1)\" stroke-width=\"" + Num(size * 0.002) +
         "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" font-family=\"WenQuanYi Zen Hei, Noto Sans CJK SC, "
         "sans-serif\">\n";
  for (const Drawn& d : drawn) {
    const std::string colour = kvqhost::svg::ReadableRgb(kvqhost::svg::ShownColour(drawing, *d.entity));
    svg += EntityGroup(d, colour, size * 0.003, style) + "\n";
  }
  svg += "</g>\n</svg>\n";
  return svg;
}
