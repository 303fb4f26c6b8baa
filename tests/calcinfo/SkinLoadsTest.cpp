// Skin loads: a skin's pressures reach the skin nodal loads of its outline nodes by the triangles'
// area shares, and the strip that a supporting beam carries moves from its end nodes onto the beam.
#include "CalcInfoFixture.h"

#include "building/ModelRelationData.h"

#include "generation/loads/LoadRegistry.h"
#include "generation/loads/SkinLoads.h"
#include "model/CPLoad.h"

#include <array>
#include <memory>
#include <vector>

using namespace calcinfotest;

namespace {

constexpr int32_t kSkinSlab = 1000900;
constexpr int32_t kSkinCase = 1;
// The roof skin's corners: 6000 × 4000 mm at 3000 mm, nodes 1000001 … 1000004.
constexpr std::array<std::array<double, 3>, 4> kRoof{
    {{0, 0, 3000}, {6000, 0, 3000}, {6000, 4000, 3000}, {0, 4000, 3000}}};

class SkinLoadTest : public CalcInfoTest {
 public:
  // Installs one standard floor whose skin 1 has the corners and triangles (three points each).
  void InstallSkin(const std::vector<std::array<double, 3>>& corners,
                   const std::vector<std::array<double, 3>>& triangles, std::array<double, 3> surface) {
    kvqhost::BuildingModel model;
    model.standardFloors.resize(1);
    model.standardFloors[0].hostId = 1;
    model.standardFloors[0].height = 3000;
    model.naturalFloors = {{1, 3000, 0.0}};
    kvqhost::Skin skin;
    skin.id = 7001;
    skin.surfaceDirection = surface;
    for (const auto& [x, y, z] : corners) skin.corners.push_back({0, x, y, z});
    for (const auto& [x, y, z] : triangles) skin.triangles.push_back({x, y, z});
    model.standardFloors[0].skins = {skin};
    Install(std::move(model));
    Get()->ReadModel();
    for (std::size_t k = 0; k < corners.size(); ++k) {
      const auto& [x, y, z] = corners[k];
      const auto id = static_cast<int32_t>(1000001 + k);
      AddNode(id, static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
      Store().nodeIndex.Add({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}, id);
    }
  }
  void InstallRoof(const std::vector<std::array<double, 3>>& triangles, std::array<double, 3> surface = {0, 0, 1}) {
    InstallSkin({kRoof.begin(), kRoof.end()}, triangles, surface);
  }
  // The two triangles of the roof, split along its diagonal from corner 1 to corner 3.
  static std::vector<std::array<double, 3>> RoofTriangles() {
    return {kRoof[0], kRoof[1], kRoof[2], kRoof[0], kRoof[2], kRoof[3]};
  }

  // The skin slab with pressures (case, direction kind, value), bounded by the grid lines.
  CPSB& Skin(const std::vector<std::array<float, 3>>& pressures, const std::vector<int32_t>& boundary = {}) {
    CPSB& slab = AddSlab(kSkinSlab, 3, 0, boundary);
    slab.skinFlag = 1;
    slab.numberOnFloor = 1;
    slab.mesh = std::make_shared<CPSup>();
    slab.loads = std::make_shared<std::vector<kvq::model::CaseLoad<CPLoadPn>>>();
    for (const auto& [loadCase, direction, value] : pressures) {
      CPLoadPn load;
      load.direction = static_cast<int32_t>(direction);
      load.values[0] = value;
      kvq::gen::AddPanelLoad(Store(), static_cast<int32_t>(loadCase), load, slab.loads.get());
    }
    return slab;
  }
  // A skin nodal load (Fz) of the case on the node, as the host's joint loads marked as skin give.
  void SkinNodalLoad(int32_t node, float fz, int32_t loadCase = kSkinCase) {
    CPLoadJD load;
    load.origin = kvq::gen::kSkinLoad;
    load.components[2] = fz;
    kvq::gen::AddNodalLoadToNode(Store(), node, loadCase, load);
  }
  // A uniform skin line load of the case on the beam's element.
  void SkinLineLoad(int32_t element, float value) {
    CPLoadLn load;
    load.origin = kvq::gen::kSkinLoad;
    load.distribution = kvq::model::kDistributedForce;
    load.direction = 2;
    load.pointCount = 2;
    load.points[0][1] = value;
    load.points[1][0] = -1.0f;
    load.points[1][1] = value;
    kvq::gen::AddLineLoad(Store(), kSkinCase, load, &Store().beamElements.Find(element)->lineLoads);
  }
  const std::array<float, 6>& NodalLoad(int32_t node) {
    const auto& loads = Store().nodes.at(node).loads;
    EXPECT_EQ(loads.size(), 1u);
    return loads.at(0).load->components;
  }
  const CPLoadLn& LineLoad(int32_t element) { return *Store().beamElements.Find(element)->lineLoads.at(0).load; }
};

TEST_F(SkinLoadTest, AVerticalPressureReachesTheSkinNodalLoadsByTriangleShares) {
  InstallRoof(RoofTriangles());
  Skin({{kSkinCase, 1, 2.0f}});
  for (const int32_t node : {1000001, 1000002, 1000003}) SkinNodalLoad(node, -1.0f);
  // Corner 4 carries a load of another case only: it receives nothing.
  SkinNodalLoad(1000004, -1.0f, 2);

  kvq::gen::DistributeSkinLoads(pipeline);
  // Each triangle is 12 m², a third to each corner: 2 kN/m² × 8 m² at corners 1 and 3, × 4 m² at
  // corner 2; the grid lines of the boundary are no beams, so nothing moves.
  EXPECT_FLOAT_EQ(NodalLoad(1000001)[2], -17.0f);
  EXPECT_FLOAT_EQ(NodalLoad(1000002)[2], -9.0f);
  EXPECT_FLOAT_EQ(NodalLoad(1000003)[2], -17.0f);
  EXPECT_FLOAT_EQ(NodalLoad(1000004)[2], -1.0f);
  EXPECT_EQ(Store().nodes.at(1000004).loads[0].loadCase, 2);
}

TEST_F(SkinLoadTest, ANormalPressurePushesAgainstTheSkinsOutwardSide) {
  struct Case {
    std::array<double, 3> surface;
    float fzAtFirstCorner;
  };
  // 1 kN/m² over 8 m² at corner 1: down on a roof that faces up, up on a soffit that faces down,
  // whichever way the host runs the triangles.
  const Case cases[] = {{{0, 0, 1}, -8.0f}, {{0, 0, -2}, 8.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surface[2]);
    Fresh();
    InstallRoof(RoofTriangles(), c.surface);
    Skin({{kSkinCase, 2, 1.0f}});
    SkinNodalLoad(1000001, 0.0f);
    kvq::gen::DistributeSkinLoads(pipeline);
    EXPECT_FLOAT_EQ(NodalLoad(1000001)[0], 0.0f);
    EXPECT_FLOAT_EQ(NodalLoad(1000001)[1], 0.0f);
    EXPECT_FLOAT_EQ(NodalLoad(1000001)[2], c.fzAtFirstCorner);
  }
}

TEST_F(SkinLoadTest, TheStripAlongASupportingBeamMovesFromItsEndNodesOntoTheBeam) {
  InstallRoof(RoofTriangles());
  // Beam 1000101 along the roof's first side; beam 1000102 rises straight up from corner 2 and has
  // no plan length to carry a strip.
  AddNode(1000005, 6000, 0, 6000);
  AddLine(1000103, 1000002, 1000003);
  AddLine(1000104, 1000003, 1000004);
  AddLine(1000105, 1000004, 1000001);
  AddBeam(1000101, 1000001, 1000002);
  AddBeam(1000102, 1000002, 1000005);
  SkinLineLoad(1000101, -1.5f);
  SkinLineLoad(1000102, -1.5f);
  Skin({{kSkinCase, 1, 2.0f}}, {1000101, 1000102, 1000103, 1000104, 1000105});
  for (const int32_t node : {1000001, 1000002}) SkinNodalLoad(node, -1.0f);

  kvq::gen::DistributeSkinLoads(pipeline);
  // Strip width 24 m² / 20 m = 1.2 m: the beam takes 2 kN/m² × 1.2 m = 2.4 kN/m more downwards,
  // and each end node gives back half of 2.4 kN/m × 6 m = 7.2 kN before its triangle shares
  // (16 kN at corner 1, 8 kN at corner 2) come in.
  const CPLoadLn& moved = LineLoad(1000101);
  EXPECT_FLOAT_EQ(moved.points[0][1], -3.9f);
  EXPECT_FLOAT_EQ(moved.points[1][1], -3.9f);
  EXPECT_FLOAT_EQ(NodalLoad(1000001)[2], -1.0f + 7.2f - 16.0f);
  EXPECT_FLOAT_EQ(NodalLoad(1000002)[2], -1.0f + 7.2f - 8.0f);
  EXPECT_FLOAT_EQ(LineLoad(1000102).points[0][1], -1.5f);
}

TEST_F(SkinLoadTest, AWallLikeSkinMovesNothingOntoBeamsButLoadsItsNodes) {
  // A skin standing in the x-z plane has no plan area; its outward side faces -y.
  InstallSkin({{0, 0, 0}, {6000, 0, 0}, {6000, 0, 3000}}, {{0, 0, 0}, {6000, 0, 0}, {6000, 0, 3000}}, {0, -1, 0});
  AddBeam(1000101, 1000001, 1000002);
  SkinLineLoad(1000101, -1.5f);
  Skin({{kSkinCase, 2, 1.5f}}, {1000101});
  SkinNodalLoad(1000001, 0.0f);
  SkinNodalLoad(1000002, 0.0f);

  kvq::gen::DistributeSkinLoads(pipeline);
  EXPECT_FLOAT_EQ(LineLoad(1000101).points[0][1], -1.5f);
  // 9 m², 3 m² to each corner, pushed towards +y at 1.5 kN/m².
  EXPECT_FLOAT_EQ(NodalLoad(1000001)[1], 4.5f);
  EXPECT_FLOAT_EQ(NodalLoad(1000001)[2], 0.0f);
}

TEST_F(SkinLoadTest, ATriangleOffTheOutlineAndAMissingSkinAreReportedAndLeftOut) {
  std::vector<std::array<double, 3>> triangles = RoofTriangles();
  triangles[4] = {3000, 2000, 3000};  // the second triangle's middle point lies inside the roof
  InstallRoof(triangles);
  Skin({{kSkinCase, 1, 2.0f}});
  SkinNodalLoad(1000001, 0.0f);
  CPSB& other = AddSlab(1000901, 3, 0, {});
  other.skinFlag = 1;
  other.numberOnFloor = 2;
  other.mesh = std::make_shared<CPSup>();
  other.loads = Store().slabs.Find(kSkinSlab)->loads;

  kvqtest::LogRecorder log;
  kvq::gen::DistributeSkinLoads(pipeline);
  ASSERT_EQ(log.warnings.size(), 2u);
  EXPECT_EQ(log.warnings[0].find(L"蒙皮的第2个三角形"), 0u) << log.warnings[0];
  EXPECT_EQ(log.warnings[1].find(L"未找到第2号蒙皮"), 0u) << log.warnings[1];
  EXPECT_FLOAT_EQ(NodalLoad(1000001)[2], -8.0f);
}

}  // namespace
