#pragma once
// A hand-made store for the 3D line diagram's tests and the helpers that draw it: nodes, grid
// lines, bars on their grid lines, walls on four boundary lines, meshes and solid records.
#include "DrawnEntities.h"
#include "core/Utf8.h"
#include "diagrams/DiagramState.h"
#include "diagrams/Drawing.h"
#include "diagrams/LineScene.h"
#include "host/GraphicFunc.h"
#include "host/Layer.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "model/solid/SupSolid.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace linetest {

using nlohmann::json;

class LineDiagramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CPDataSS& store = GetAnalysisData();
    CurrentAnalysisData = &store;
    store.floorCount = 2;
    kvq::diagrams::ModuleDiagramSettings().viewKind = kvq::diagrams::kView3DLine;
  }

  static CPDataSS& Store() { return GetAnalysisData(); }
  static kvq::diagrams::DiagramSettings& Settings() { return kvq::diagrams::ModuleDiagramSettings(); }

  static CPJD& Node(int32_t id, int32_t floor, float x, float y, float z) {
    CPJD& node = Store().nodes[id];
    node.id = id;
    node.floor = floor;
    node.SetPosition({x, y, z});
    return node;
  }
  static CPWG& Line(int32_t id, int32_t i, int32_t j, int32_t centre = 0) {
    CPWG& line = Store().gridLines[id];
    line.id = id;
    line.nodeI = i;
    line.nodeJ = j;
    line.arcCentre = centre;
    return line;
  }

  // A beam on grid line id from the first segment's node i to the last's node j, one segment per
  // node pair (segment ids id * 10 + k).
  static CPBE& Beam(int32_t id, int32_t floor, const std::vector<std::pair<int32_t, int32_t>>& segments) {
    CPBE beam;
    beam.id = id;
    beam.floor = floor;
    beam.gridLine = &Line(id, segments.front().first, segments.back().second);
    CPBE& stored = Store().beams.Put(id, beam);
    for (std::size_t k = 0; k < segments.size(); ++k) {
      CPBeamEle segment;
      segment.id = id * 10 + static_cast<int32_t>(k);
      segment.nodeI = segments[k].first;
      segment.nodeJ = segments[k].second;
      segment.member = &stored;
      stored.segments.push_back(&Store().beamElements.Put(segment.id, segment));
    }
    return stored;
  }
  template <class Bar, class Table>
  static Bar& OnLine(Table& table, int32_t id, int32_t floor, int32_t i, int32_t j) {
    Bar bar;
    bar.id = id;
    bar.floor = floor;
    bar.gridLine = &Line(id, i, j);
    return table.Put(id, bar);
  }
  static CPCL& Column(int32_t id, int32_t floor, int32_t i, int32_t j) { return OnLine<CPCL>(Store().columns, id, floor, i, j); }
  static CPBR& Brace(int32_t id, int32_t floor, int32_t i, int32_t j) { return OnLine<CPBR>(Store().braces, id, floor, i, j); }

  // A wall on corners bottom-i, bottom-j, top-j, top-i, bounded by the grid lines id * 10 + 1 … 4
  // (bottom, side j, top, side i); the top line runs about centre when it is given.
  static CPWA& Wall(int32_t id, int32_t floor, std::array<int32_t, 4> corners, int32_t centre = 0) {
    CPWA wall;
    wall.id = id;
    wall.floor = floor;
    wall.corners = corners;
    const int32_t ends[4][2] = {{corners[0], corners[1]}, {corners[1], corners[2]}, {corners[3], corners[2]},
                                {corners[3], corners[0]}};
    for (int k = 0; k < 4; ++k) {
      const int32_t line = id * 10 + 1 + k;
      const bool arc = centre != 0 && (k == 0 || k == 2);
      Line(line, ends[k][0], ends[k][1], arc ? centre : 0);
      wall.boundary.push_back(line);
    }
    return Store().walls.Put(id, wall);
  }

  static std::shared_ptr<CPSup> Mesh(std::vector<std::array<float, 2>> points,
                                     std::vector<std::pair<std::vector<int16_t>, int16_t>> cells) {
    auto mesh = std::make_shared<CPSup>();
    for (const auto& p : points) {
      kvq::model::MeshPoint point;
      point.x = p[0];
      point.y = p[1];
      mesh->points.push_back(point);
    }
    for (const auto& [numbers, kind] : cells) {
      kvq::model::MeshFace face;
      face.pointCount = static_cast<int16_t>(numbers.size());
      for (std::size_t k = 0; k < numbers.size() && k < 4; ++k) face.points[k] = numbers[k];
      face.faceValue = kind;
      mesh->faces.push_back(face);
    }
    return mesh;
  }

  static std::shared_ptr<CPSupSolid> Solid(std::vector<kvq::model::SolidBrick> bricks) {
    auto solid = std::make_shared<CPSupSolid>();
    solid->bricks = std::move(bricks);
    return solid;
  }

  static PreModelGraph::CDrawing3DLine& Drawer() {
    Settings().viewKind = kvq::diagrams::kView3DLine;
    kvq::diagrams::GetDiagramBase();
    return *static_cast<PreModelGraph::CDrawing3DLine*>(kvq::diagrams::GetDiagramDrawer());
  }
  // A scene over the module's store and settings, with layer made current.
  static kvq::diagrams::LineScene Scene(int layer) {
    const kvq::diagrams::LineScene scene{Drawer(), Store(), Settings()};
    scene.SetLayer(layer);
    return scene;
  }

  // The name of the layer new entities go to.
  static std::string CurrentLayer() {
    hoxLayer layer;
    GraphicFunc::GetCurrentLayer(layer);
    return kvq::WideToUtf8(layer.GetName());
  }

  // The full draw of the floors, as the dump gives it.
  static json Drawn(std::vector<int> floors) {
    Settings().floors = std::move(floors);
    Drawer().Draw();
    return diagramtest::DrawnEntities();
  }
};

inline std::vector<json> OnLayer(const json& entities, const std::string& layer, const std::string& type = "") {
  std::vector<json> found;
  for (const json& e : entities)
    if (e["layer"] == layer && (type.empty() || e["type"] == type)) found.push_back(e);
  return found;
}

inline std::vector<json> CoordsOf(const std::vector<json>& entities) {
  std::vector<json> coords;
  for (const json& e : entities) coords.push_back(e["coords"]);
  return coords;
}

// The diagram tag of an entity, as (kind, number); null when it has none.
inline json TagOf(const json& entity) {
  if (!entity.contains("xdata") || !entity["xdata"].contains("VORN_JSJT")) return nullptr;
  return entity["xdata"]["VORN_JSJT"];
}

}  // namespace linetest
