#pragma once
// Three floors of a small frame for the switch-driven redraw and the display-switch panel: on floor
// f (its top at 3000·f) node 10f+1 at (0, 0) and 10f+2 at (6000, 0) on top, 10f+3 and 10f+4 below
// them; beam 100+f across the top released at its i end and carrying a uniform load of case 1 and
// one of case 2; column 200+f up from 10f+3, carrying a point load of case 1; brace 300+f from
// 10f+3 to 10f+2; wall 400+f on the four nodes with a one-cell mesh carrying a surface load of
// case 1 and one of case 2; slab 500+f on 10f+1, 10f+2 and 10f+5 at (6000, 6000) on top, meshed as
// one cell, with dead 3 and live 1.5 of its own. The bottom-left node of each floor is fixed.
#include "LineFixture.h"
#include "model/CPLoad.h"

#include <deque>
#include <map>
#include <string>

namespace switchtest {

using linetest::json;

constexpr int kCaseDead = 1;
constexpr int kCaseLive = 2;

class SwitchFixture : public linetest::LineDiagramTest {
 protected:
  void SetUp() override {
    LineDiagramTest::SetUp();
    Store().floorCount = 3;
    for (int32_t f = 1; f <= 3; ++f) Floor(f);
    Settings().floors = {1, 2, 3};
    Settings().loadCaseFilter.clear();
  }

  void Floor(int32_t f) {
    const float top = 3000.0f * static_cast<float>(f), bottom = top - 3000.0f;
    const int32_t a = 10 * f + 1, b = 10 * f + 2, c = 10 * f + 3, d = 10 * f + 4;
    Node(a, f, 0, 0, top);
    Node(b, f, 6000, 0, top);
    Node(c, f, 0, 0, bottom).kind = 1;
    Node(d, f, 6000, 0, bottom);
    CPBE& beam = Beam(100 + f, f, {{a, b}});
    beam.endCodeI = 1;
    beam.lineLoads = {{kCaseDead, Uniform(10)}, {kCaseLive, Uniform(4)}};
    CPCL& column = Column(200 + f, f, c, a);
    column.lineLoads = {{kCaseDead, Point(0.5f, 20)}};
    Brace(300 + f, f, c, b);
    CPWA& wall = Wall(400 + f, f, {c, d, b, a});
    wall.mesh = Mesh({{0, 0}, {6000, 0}, {6000, 3000}, {0, 3000}}, {});
    const int32_t nodes[4] = {c, d, b, a};
    for (int k = 0; k < 4; ++k) wall.mesh->points[static_cast<std::size_t>(k)].nodeId = nodes[k];
    kvq::model::MeshFace face;
    face.pointCount = 4;
    for (int16_t k = 0; k < 4; ++k) face.points[static_cast<std::size_t>(k)] = static_cast<int16_t>(k + 1);
    face.loads = std::make_shared<kvq::model::FaceLoadList>();
    face.loads->push_back({kCaseDead, Surface(5)});
    face.loads->push_back({kCaseLive, Surface(2)});
    wall.mesh->faces.push_back(face);
    Node(10 * f + 5, f, 6000, 6000, top);
    Line(1000 + 10 * f + 1, a, b), Line(1000 + 10 * f + 2, b, 10 * f + 5), Line(1000 + 10 * f + 3, 10 * f + 5, a);
    CPSB slab;
    slab.id = 500 + f;
    slab.floor = f;
    slab.slabKind = 2;
    slab.boundary = {1000 + 10 * f + 1, 1000 + 10 * f + 2, 1000 + 10 * f + 3};
    slab.mesh = Mesh({{0, 0}, {6000, 0}, {6000, 6000}}, {{{1, 2, 3}, 0}});
    const int32_t slabNodes[3] = {a, b, 10 * f + 5};
    for (int k = 0; k < 3; ++k) slab.mesh->points[static_cast<std::size_t>(k)].nodeId = slabNodes[k];
    slab.deadPressure = 3.0f;
    slab.livePressure = 1.5f;
    Store().slabs.Put(slab.id, slab);
  }

  CPLoadLn* Uniform(float value) {
    CPLoadLn& load = lineLoads_.emplace_back();
    load.distribution = kvq::model::kDistributedForce;
    load.pointCount = 2;
    load.points[0][CPLoadLn::kPosition] = -0.0f;
    load.points[0][CPLoadLn::kValue] = value;
    load.points[1][CPLoadLn::kPosition] = -1.0f;
    load.points[1][CPLoadLn::kValue] = value;
    return &load;
  }
  CPLoadLn* Point(float fraction, float value) {
    CPLoadLn& load = lineLoads_.emplace_back();
    load.pointCount = 1;
    load.points[0][CPLoadLn::kPosition] = -fraction;
    load.points[0][CPLoadLn::kValue] = value;
    return &load;
  }
  CPLoadPn* Surface(float value) {
    CPLoadPn& load = surfaceLoads_.emplace_back();
    load.distribution = 1;
    load.direction = 1;
    for (std::size_t k = 0; k < 4; ++k) load.values[k] = value;
    return &load;
  }

  static int& Switch(kvq::diagrams::DiagramSwitch which) { return Settings().switches[which]; }

  // The drawing's entities by layer, each without its id, sorted: two drawings that hold the same
  // entities compare equal.
  static std::map<std::string, std::vector<std::string>> ByLayer() {
    std::map<std::string, std::vector<std::string>> layers;
    for (json e : diagramtest::DrawnEntities()) {
      const std::string layer = e["layer"];
      e.erase("id");
      layers[layer].push_back(e.dump());
    }
    for (auto& [layer, entities] : layers) std::sort(entities.begin(), entities.end());
    return layers;
  }
  static std::size_t CountOn(const std::string& layer) {
    const auto layers = ByLayer();
    const auto found = layers.find(layer);
    return found == layers.end() ? 0 : found->second.size();
  }
  // A full draw of the current settings into an empty drawing.
  static void DrawAfresh() {
    CurrentDrawing().ClearEntities();
    Drawer().Draw();
  }

  std::deque<CPLoadLn> lineLoads_;
  std::deque<CPLoadPn> surfaceLoads_;
};

}  // namespace switchtest
