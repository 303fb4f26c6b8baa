// The drawing database as JSON: layers, then entities with every attribute that their kind has.
#include "geometry/GeTol.h"
#include "host/DrawingDatabase.h"
#include "win/CodePage.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

json Colour(const hoxColor& c) { return json::array({c.Red(), c.Green(), c.Blue()}); }
json Vector(const geVector3d& v) { return json::array({v.x, v.y, v.z}); }
double Degrees(double radians) { return radians * xAngle::DEGREE; }

json XDataJson(const hoxXDataDict& dict) {
  json sets = json::object();
  for (const auto& [name, array] : dict.sets()) {
    json values = json::array();
    for (const auto& v : array.values()) {
      if (v.IsInt())
        values.push_back(v.I32());
      else if (v.IsInt64())
        values.push_back(v.I64());
      else if (v.IsReal())
        values.push_back(v.Real());
      else
        values.push_back(kvq::WideToUtf8(v.Text()));
    }
    sets[kvq::WideToUtf8(name)] = values;
  }
  return sets;
}

void AddText(json& j, const DrawingEntity& e) {
  const DrawingText& t = e.textStyle;
  j["text"] = kvq::WideToUtf8(e.text);
  j["style"] = kvq::WideToUtf8(t.style);
  j["alignment"] = t.alignment;
  j["height"] = t.height;
  j["rotation"] = t.rotation;
  j["widthFactor"] = t.widthFactor;
  if (e.type == L"mtext") {
    j["secondCode"] = t.secondCode;
    j["boxWidth"] = t.boxWidth;
  }
  if (t.oriented) j["vectors"] = json::array({Vector(t.first), Vector(t.second)});
}

void AddCurve(json& j, const DrawingEntity& e) {
  const DrawingCurve& c = e.curve;
  j["centre"] = json::array({c.centre.x, c.centre.y, c.centre.z});
  j["radius"] = c.radius;
  if (e.type == L"arc") {
    j["startAngle"] = Degrees(c.startAngle);
    j["sweep"] = Degrees(c.sweep);
  }
  j["normal"] = Vector(c.normal);
}

json Points2d(const std::vector<gePoint2d>& points) {
  json list = json::array();
  for (const gePoint2d& p : points) list.push_back(json::array({p.x, p.y}));
  return list;
}

json ExtrudeJson(const DrawingExtrude& x) {
  json j{{"profile", Points2d(x.profile)}, {"origin", json::array({x.origin.x, x.origin.y})}, {"style", x.style}};
  if (!x.topProfile.empty()) j["topProfile"] = Points2d(x.topProfile);
  return j;
}

json EntityJson(const DrawingEntity& e) {
  json j{{"id", e.id}, {"type", kvq::WideToUtf8(e.type)}, {"layer", kvq::WideToUtf8(e.layer)}};
  if (e.colour) j["colour"] = Colour(*e.colour);
  if (e.lineWeight != kLineWeightDefault) j["lineWeight"] = e.lineWeight;
  j["coords"] = e.coords;
  if (e.type == L"point" && e.pointStyle != 0) j["pointStyle"] = e.pointStyle;
  if (e.type == L"text" || e.type == L"mtext")
    AddText(j, e);
  else if (!e.text.empty())
    j["text"] = kvq::WideToUtf8(e.text);
  if (e.type == L"circle" || e.type == L"arc") AddCurve(j, e);
  if (e.type == L"extrude") j["extrude"] = ExtrudeJson(e.extrude);
  if (e.type == L"polyline") j["closed"] = e.closed;
  if (e.type == L"polycurve") {
    j["closed"] = e.closed;
    if (!e.bulges.empty()) j["bulges"] = e.bulges;
  }
  if (e.type == L"hatch")
    j["hatch"] = {{"pattern", kvq::WideToUtf8(e.hatch.pattern)}, {"scale", e.hatch.scale}, {"flags", e.hatch.flags}};
  if (!e.xdata.empty()) j["xdata"] = XDataJson(e.xdata);
  return j;
}

json LayerJson(const DrawingLayer& layer) {
  json j{{"name", kvq::WideToUtf8(layer.name)},
         {"id", layer.id},
         {"colour", Colour(layer.colour)},
         {"visible", layer.visible},
         {"pickLocked", layer.pickLocked}};
  if (layer.drawMethod != 0) j["drawMethod"] = layer.drawMethod;
  return j;
}

}  // namespace

std::string DrawingDatabase::DumpJson() const {
  json root;
  root["layers"] = json::array();
  for (const auto& [name, layer] : layers_) root["layers"].push_back(LayerJson(layer));
  root["entities"] = json::array();
  for (const auto& [id, e] : entities_) root["entities"].push_back(EntityJson(e));
  return root.dump(1);
}
