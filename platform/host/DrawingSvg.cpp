#include "host/DrawingSvg.h"

#include "host/SvgWriting.h"

#include "geometry/GeTol.h"
#include "win/CodePage.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

using kvqhost::svg::Escaped;
using kvqhost::svg::Num;
using kvqhost::svg::ReadableRgb;

const char* TextAnchor(int alignment);
const char* TextBaseline(int alignment);

struct Extent {
  double minX = std::numeric_limits<double>::max(), minY = minX;
  double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
  bool empty() const { return minX > maxX; }
  void Add(double x, double y, double r = 0) {
    minX = std::min(minX, x - r);
    minY = std::min(minY, y - r);
    maxX = std::max(maxX, x + r);
    maxY = std::max(maxY, y + r);
  }
};

// The corners of the box a text takes, as TextElement places it: from its anchor along the
// text's direction as its alignment says, its height about the baseline likewise, turned by the
// rotation about the insertion point.
void AddTextBox(Extent& extent, const DrawingEntity& e) {
  const DrawingText& t = e.textStyle;
  const double width = kvqhost::svg::TextLineWidth(e.text, t.height, t.widthFactor);
  const std::string anchor = TextAnchor(t.alignment), baseline = TextBaseline(t.alignment);
  const double left = anchor == "middle" ? -width / 2 : anchor == "end" ? -width : 0;
  double bottom = -0.25 * t.height, top = t.height;  // alphabetic: descenders below the baseline
  if (baseline == "text-after-edge") bottom = 0, top = t.height;
  if (baseline == "central") bottom = -t.height / 2, top = t.height / 2;
  if (baseline == "text-before-edge") bottom = -t.height, top = 0;
  const double angle = t.rotation * xAngle::PI / 180, c = std::cos(angle), s = std::sin(angle);
  for (const double u : {left, left + width})
    for (const double v : {bottom, top}) extent.Add(e.coords[0] + u * c - v * s, e.coords[1] + u * s + v * c);
}

Extent PlanExtent(const std::vector<const DrawingEntity*>& shown) {
  Extent extent;
  for (const DrawingEntity* e : shown) {
    for (size_t i = 0; i + 1 < e->coords.size(); i += 3) extent.Add(e->coords[i], e->coords[i + 1]);
    if (e->type == L"circle" || e->type == L"arc") extent.Add(e->curve.centre.x, e->curve.centre.y, e->curve.radius);
    if ((e->type == L"text" || e->type == L"mtext") && e->coords.size() >= 2) AddTextBox(extent, *e);
  }
  return extent;
}

// The SVG arc command to (x, y) of an arc of that radius and signed sweep (radians, positive
// counter-clockwise in the drawing's own y-up frame).
std::string ArcTo(double radius, double sweep, double x, double y) {
  return " A " + Num(radius) + " " + Num(radius) + " 0 " + (std::fabs(sweep) > xAngle::PI ? "1 " : "0 ") +
         (sweep > 0 ? "1 " : "0 ") + Num(x) + " " + Num(y);
}

// The path through the points (x, y, z triples) with the bulges of its segments (none: straight).
std::string PolyCurvePath(const std::vector<double>& coords, const std::vector<double>& bulges, bool closed) {
  const size_t n = coords.size() / 3;
  auto x = [&](size_t i) { return coords[3 * (i % n)]; };
  auto y = [&](size_t i) { return coords[3 * (i % n) + 1]; };
  std::string d = "M " + Num(x(0)) + " " + Num(y(0));
  const size_t segments = closed ? n : n - 1;
  for (size_t s = 0; s < segments; ++s) {
    const double bulge = bulges.empty() ? 0 : bulges[s];
    const double chord = std::hypot(x(s + 1) - x(s), y(s + 1) - y(s));
    const double sweep = 4 * std::atan(bulge);
    const bool closing = closed && s + 1 == segments;
    if (bulge == 0 || chord == 0) {
      if (!closing) d += " L " + Num(x(s + 1)) + " " + Num(y(s + 1));
    } else {
      d += ArcTo(chord / (2 * std::sin(std::fabs(sweep) / 2)), sweep, x(s + 1), y(s + 1));
    }
  }
  if (closed) d += " Z";
  return d;
}

const char* TextAnchor(int alignment) {
  switch (alignment & 15) {
    case 1:
    case 4: return "middle";
    case 2: return "end";
    default: return "start";
  }
}

const char* TextBaseline(int alignment) {
  if ((alignment & 15) == 4) return "central";
  switch (alignment >> 4) {
    case 1: return "text-after-edge";
    case 2: return "central";
    case 3: return "text-before-edge";
    default: return "alphabetic";
  }
}

std::string TextElement(const DrawingEntity& e, const std::string& colour, const std::string& common) {
  const DrawingText& t = e.textStyle;
  std::string transform = "translate(" + Num(e.coords[0]) + " " + Num(e.coords[1]) + ") scale(1 -1)";
  if (t.rotation != 0) transform += " rotate(" + Num(-t.rotation) + ")";
  if (t.widthFactor > 0 && t.widthFactor != 1) transform += " scale(" + Num(t.widthFactor) + " 1)";
  return "<text" + common + " transform=\"" + transform + "\" font-size=\"" + Num(t.height) + "\" fill=\"" + colour +
         "\" text-anchor=\"" + TextAnchor(t.alignment) + "\" dominant-baseline=\"" + TextBaseline(t.alignment) + "\">" +
         Escaped(e.text) + "</text>";
}

// One entity as an SVG element; empty for a kind the picture does not show. A filled entity's
// closed outlines are filled in its colour, half transparent, inside their stroke.
std::string Element(const DrawingEntity& e, const hoxColor& colour, double pointRadius, bool filled,
                    const SvgStyle& style) {
  std::string common = " data-id=\"" + std::to_string(e.id) + "\" data-layer=\"" + Escaped(e.layer) + "\"";
  const std::string c = ReadableRgb(colour);
  const bool closedOutline = e.type == L"circle" || (e.type == L"polycurve" && e.closed);
  const std::string fill = filled && closedOutline ? "\"" + c + "\" fill-opacity=\"0.5\"" : std::string("\"none\"");
  const std::string stroke = " fill=" + fill + " stroke=\"" + c + "\"";
  const std::vector<double>& p = e.coords;
  std::string shape;
  if (e.type == L"line")
    shape = "<line" + common + stroke + " x1=\"" + Num(p[0]) + "\" y1=\"" + Num(p[1]) + "\" x2=\"" + Num(p[3]) +
            "\" y2=\"" + Num(p[4]) + "\"";
  else if (e.type == L"point")
    shape = "<circle" + common + " fill=\"" + c + "\" cx=\"" + Num(p[0]) + "\" cy=\"" + Num(p[1]) + "\" r=\"" +
            Num(pointRadius) + "\"";
  else if (e.type == L"circle")
    shape = "<circle" + common + stroke + " cx=\"" + Num(p[0]) + "\" cy=\"" + Num(p[1]) + "\" r=\"" +
            Num(e.curve.radius) + "\"";
  else if (e.type == L"arc")
    shape = "<path" + common + stroke + " d=\"M " + Num(p[0]) + " " + Num(p[1]) +
            ArcTo(e.curve.radius, e.curve.sweep, p[3], p[4]) + "\"";
  else if (e.type == L"polycurve" || e.type == L"polyline" || e.type == L"plane")
    shape = "<path" + common + stroke + " d=\"" + PolyCurvePath(p, e.bulges, e.closed || e.type == L"plane") + "\"";
  else if (e.type == L"hatch")
    shape = "<path" + common + " fill=\"" + c + "\" fill-opacity=\"0.35\" stroke=\"none\" d=\"" +
            PolyCurvePath(p, {}, true) + "\"";
  else if (e.type == L"text" || e.type == L"mtext")
    return TextElement(e, c, common);
  else
    return {};
  const std::string title = kvqhost::svg::Title(e, style);
  if (title.empty()) return shape + "/>";
  return shape + ">" + title + "</" + shape.substr(1, shape.find(' ') - 1) + ">";
}

}  // namespace

std::string DrawingSvg(const DrawingDatabase& drawing, const SvgStyle& style) {
  if (drawing.display.renderMode == 2) return DrawingSvgIsometric(drawing, style);
  std::vector<const DrawingEntity*> shown;
  for (const auto& [id, e] : drawing.entities()) {
    const DrawingLayer* layer = drawing.FindLayer(e.layer);
    if (!layer || layer->visible) shown.push_back(&e);
  }
  Extent extent = PlanExtent(shown);
  if (extent.empty()) extent = {0, 0, 1000, 1000};
  const double size = std::max({extent.maxX - extent.minX, extent.maxY - extent.minY, 1.0});
  const double margin = size * 0.05;
  const double x0 = extent.minX - margin, y0 = -(extent.maxY + margin);
  const double width = extent.maxX - extent.minX + 2 * margin, height = extent.maxY - extent.minY + 2 * margin;

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" +
                    Num(x0) + " " + Num(y0) + " " + Num(width) + " " + Num(height) + "\">\n";
  svg += "<rect x=\"" + Num(x0) + "\" y=\"" + Num(y0) + "\" width=\"" + Num(width) + "\" height=\"" + Num(height) +
         "\" fill=\"black\"/>\n";
  // Lines are as wide in drawing units as two thousandths of the larger side, whatever the scale
  // the picture is viewed at: about two pixels on a picture a thousand pixels wide.
  svg += "<g transform=\"scale(1 -1)\" stroke-width=\"" + Num(size * 0.002) + "\" stroke-linecap=\"round\">\n";
  for (const DrawingEntity* e : shown) {
    const hoxColor colour = kvqhost::svg::ShownColour(drawing, *e);
    const bool filled = std::find(style.filledLayers.begin(), style.filledLayers.end(), e->layer) != style.filledLayers.end();
    std::string element = Element(*e, colour, size * 0.003, filled, style);
    if (!element.empty()) svg += element + "\n";
  }
  svg += "</g>\n</svg>\n";
  return svg;
}
