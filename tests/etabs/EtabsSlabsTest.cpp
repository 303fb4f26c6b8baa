// Slabs as floor areas: one area turned counter-clockwise, two triangles for a four-node slab with a
// straight or reflex corner, pieces of a larger slab in split mode, mesh faces with the nodes made at
// their points, and the property, ramp mark and construction step of each.
#include "AnalysisStoreBuilder.h"
#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "building/Parameters.h"
#include "export/etabs/EtabsSlabs.h"
#include "export/etabs/EtabsWalls.h"
#include "host/CommandFunc.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace etabs_slabs {

using kvq::etabs::EtabsArea;
using kvq::etabs::EtabsModel;
using kvqtest::StoreId;

constexpr int kSlab = 1000401;  // slab 401 of floor 1

// Floor 1 at 3000 is story 1; slabs of C30 on nodes of that level.
class EtabsSlabsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::InstallBuildingModel({}, folder.path());
    kvqSetPvel(113, 0);
    concrete = &builder.Material(1, CPMat::kConcrete, 30);
    model.floors[0] = {0, 0, 0, {1}};
    model.floors[1] = {1, 3000, 3000, {1}};
    model.floorStory[1] = 1;
    model.floorTable[1] = 900;
  }

  // Nodes 1, 2, … of floor 1 at the plan points, at 3000 plus the rises given.
  std::vector<int> Nodes(const std::vector<std::array<float, 2>>& plan, const std::vector<float>& rises = {}) {
    std::vector<int> ids;
    for (std::size_t k = 0; k < plan.size(); ++k) {
      const int id = StoreId(1, static_cast<int>(k) + 1);
      const float z = 3000 + (k < rises.size() ? rises[k] : 0.0f);
      builder.Node(id, plan[k][0], plan[k][1], z);
      model.allNodes[id] = {};
      model.allNodes[id].id = id;
      model.allNodes[id].x = plan[k][0];
      model.allNodes[id].y = plan[k][1];
      model.allNodes[id].z = z;
      model.allNodes[id].floor = 1;
      ids.push_back(id);
    }
    return ids;
  }

  // A slab bounded by grid lines between consecutive nodes, 120 thick, kind 3.
  CPSB& Slab(const std::vector<int>& nodes, int id = kSlab) {
    CPSB slab;
    slab.id = id;
    slab.floor = 1;
    slab.numberOnFloor = 2;
    slab.hostEntityId = 77;
    slab.material = concrete;
    slab.thickness = 120;
    slab.slabKind = 3;
    for (std::size_t k = 0; k < nodes.size(); ++k)
      slab.boundary.push_back(builder.GridLine(id * 10 + static_cast<int>(k), nodes[k], nodes[(k + 1) % nodes.size()]).id);
    builder.Store().AddSlab(slab);
    return *builder.Store().slabs.Find(id);
  }

  void Read() {
    kvqhost::ClearCommandLine();
    kvq::etabs::ReadSlabs(model, builder.Store());
  }

  kvqtest::TempFolder folder{true};
  kvqtest::AnalysisStoreBuilder builder;
  EtabsModel model;
  CPMat* concrete = nullptr;
};

TEST_F(EtabsSlabsTest, AClockwiseConvexQuadrilateralIsOneAreaTurnedRound) {
  const std::vector<int> n = Nodes({{0, 0}, {0, 4000}, {6000, 4000}, {6000, 0}});
  Slab(n);
  Read();
  ASSERT_EQ(model.areas.size(), 1u);
  const EtabsArea& area = model.areas[0];
  EXPECT_EQ(area.readingName, L"F" + std::to_wstring(kSlab));
  EXPECT_EQ(area.floorNodes, (std::vector<int>{n[3], n[2], n[1], n[0]}));
  EXPECT_EQ(area.areaKind, 2);
  EXPECT_EQ(area.slabKind, 3);
  EXPECT_EQ(area.story, 1);
  EXPECT_EQ(area.roomIndex, 1);
  EXPECT_EQ(area.hostId, 77);
  EXPECT_EQ(area.property, L"F120C30T6");
  EXPECT_EQ(area.constructionStep, 1);
  EXPECT_EQ(area.isRamp, 0);
}

// Second node on the line from the first to the third: cut at the first corner into (N3, N0, N1) and
// (N3, N1, N2), both counter-clockwise; a reflex corner cuts likewise.
TEST_F(EtabsSlabsTest, AStraightOrReflexCornerCutsAFourNodeSlabIntoTwoTriangles) {
  const std::vector<int> n = Nodes({{0, 0}, {3000, 0}, {6000, 0}, {3000, 4000}});
  Slab(n);
  Read();
  ASSERT_EQ(model.areas.size(), 2u);
  const std::wstring name = L"F" + std::to_wstring(kSlab);
  EXPECT_EQ(model.areas[0].readingName, name + L"A");
  EXPECT_EQ(model.areas[0].floorNodes, (std::vector<int>{n[3], n[0], n[1]}));
  EXPECT_EQ(model.areas[1].readingName, name + L"B");
  EXPECT_EQ(model.areas[1].floorNodes, (std::vector<int>{n[3], n[1], n[2]}));

  // An arrowhead, counter-clockwise, whose third corner (6000 → 2000 back in) turns right: cut at the
  // second corner's neighbours.
  EtabsModel arrow;
  arrow.floorStory[1] = 1;
  model = arrow;
  const std::vector<int> m = Nodes({{0, 0}, {6000, 2000}, {2000, 2000}, {0, 6000}});
  builder.Store().slabs.Clear();
  Slab(m);
  Read();
  ASSERT_EQ(model.areas.size(), 2u);
  EXPECT_EQ(model.areas[0].floorNodes, (std::vector<int>{m[0], m[1], m[2]}));
  EXPECT_EQ(model.areas[1].floorNodes, (std::vector<int>{m[0], m[2], m[3]}));
  for (const EtabsArea& area : model.areas) EXPECT_FALSE(kvq::etabs::NodesClockwise(model, area.floorNodes));
}

TEST_F(EtabsSlabsTest, AHexagonIsOneAreaInModeZeroAndPiecesOfItsNodesInModeOne) {
  const std::vector<int> n = Nodes({{0, 0}, {4000, 0}, {6000, 3000}, {4000, 6000}, {0, 6000}, {-2000, 3000}});
  Slab(n);
  Read();
  ASSERT_EQ(model.areas.size(), 1u);
  EXPECT_EQ(model.areas[0].floorNodes, n);

  model.areas.clear();
  model.options.slabMode = 1;
  Read();
  ASSERT_GE(model.areas.size(), 2u);
  const std::wstring name = L"F" + std::to_wstring(kSlab);
  std::set<int> used;
  for (std::size_t k = 0; k < model.areas.size(); ++k) {
    const EtabsArea& piece = model.areas[k];
    EXPECT_EQ(piece.readingName, name + static_cast<wchar_t>(L'A' + k));
    EXPECT_TRUE(piece.floorNodes.size() == 3 || piece.floorNodes.size() == 4) << k;
    EXPECT_FALSE(kvq::etabs::NodesClockwise(model, piece.floorNodes)) << k;
    for (const int node : piece.floorNodes) {
      EXPECT_NE(node, 0) << "every corner is a boundary node";
      used.insert(node);
    }
  }
  EXPECT_EQ(used, std::set<int>(n.begin(), n.end()));
  EXPECT_TRUE(kvqhost::CommandLineLines().empty());
}

// Mesh mode: twelve faces on a 4 × 3 grid whose corner points alone are nodes; the other twelve
// points become nodes once each. A slab without mesh stays one area as stored.
TEST_F(EtabsSlabsTest, MeshFacesAreAreasOnNodesMadeOnceAPoint) {
  const std::vector<int> n = Nodes({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
  CPSB& slab = Slab(n);
  auto mesh = std::make_shared<CPSup>();
  for (int row = 0; row <= 3; ++row)
    for (int column = 0; column <= 4; ++column) {
      int node = 0;
      if (row == 0 && column == 0) node = n[0];
      if (row == 0 && column == 4) node = n[1];
      if (row == 3 && column == 4) node = n[2];
      if (row == 3 && column == 0) node = n[3];
      mesh->points.push_back({node, 0, column * 1000.0f, row * 1000.0f, 0, 0});
    }
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column) {
      kvq::model::MeshFace face;
      face.pointCount = 4;
      const auto p = [](int r, int c) { return static_cast<int16_t>(r * 5 + c + 1); };
      face.points = {p(row, column), p(row, column + 1), p(row + 1, column + 1), p(row + 1, column)};
      face.faceValue = static_cast<int16_t>(row == 0 ? 30 : 0);
      mesh->faces.push_back(face);
    }
  slab.mesh = mesh;
  slab.globalPoints = 1;
  for (auto& point : slab.mesh->points) point.z = 3000;
  Slab({n[0], n[1], n[2]}, StoreId(1, 402));  // a triangle without mesh
  model.options.slabMode = 2;
  Read();
  ASSERT_EQ(model.areas.size(), 13u);
  for (int f = 1; f <= 12; ++f)
    EXPECT_EQ(model.areas[static_cast<std::size_t>(f - 1)].readingName,
              L"F" + std::to_wstring(kSlab) + L"E" + std::to_wstring(f));
  EXPECT_EQ(model.areas[0].floorNodes[0], n[0]);
  EXPECT_EQ(model.areas[0].property, L"F150C30T6") << "120 + the face's 30";
  EXPECT_EQ(model.areas[4].property, L"F120C30T6");
  EXPECT_EQ(model.addedNodes.size(), 16u) << "the twenty points less the four corners, each once";
  EXPECT_EQ(model.areas[12].floorNodes, (std::vector<int>{n[0], n[1], n[2]})) << "no mesh: as stored";
  // A made node stands at its point, on story 1 with its level on the story's.
  const kvq::etabs::NodeRec& second = model.allNodes.at(model.areas[0].floorNodes[1]);
  EXPECT_FLOAT_EQ(second.x, 1000);
  EXPECT_FLOAT_EQ(second.z, 3000);
  EXPECT_EQ(second.floor, 1);
  EXPECT_FLOAT_EQ(second.storyOffset, 0);
}

TEST_F(EtabsSlabsTest, PropertyRampAndTheSlabsThatMakeNoArea) {
  // Thickness 0 is 1; a last corner 12 mm up is a ramp, 10 mm is not.
  const struct {
    float rise;
    int ramp;
  } rows[] = {{12, 1}, {10, 0}, {-12, 1}};
  for (const auto& row : rows) {
    model.areas.clear();
    builder.Store().slabs.Clear();
    const std::vector<int> n = Nodes({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, {0, 0, 0, row.rise});
    CPSB& slab = Slab(n);
    slab.thickness = 0;
    Read();
    ASSERT_EQ(model.areas.size(), 1u) << row.rise;
    EXPECT_EQ(model.areas[0].property, L"F1C30T6");
    EXPECT_EQ(model.areas[0].isRamp, row.ramp) << row.rise;
  }
  // Two boundary nodes: no area, the step registered all the same.
  model = EtabsModel();
  builder.Store().slabs.Clear();
  const std::vector<int> two = Nodes({{0, 0}, {6000, 0}});
  CPSB& line = Slab(two);
  line.constructionStage = 6;
  Read();
  EXPECT_TRUE(model.areas.empty());
  EXPECT_EQ(model.memberStage, (std::map<int, int>{{6, 1}}));
}

}  // namespace etabs_slabs
