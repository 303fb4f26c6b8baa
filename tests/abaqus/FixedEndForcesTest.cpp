// Fixed-end forces of bar elements against closed forms, their end forces in global axes, and the
// bar loads handed to the end nodes as nodal loads.
#include "HeldBars.h"
#include "ExportNodeFixture.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "export/abaqus/model/FixedEndForces.h"
#include "model/CPLoad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using namespace kvq::abaqus;

constexpr int kDistributed = kvq::model::kDistributedForce;
constexpr int kPointForce = kvq::model::kConcentratedForce;

DmLoadEntry Entry(int loadCase, int type, LoadPoints points, int origin = 0, int direction = 2,
                  int coordFlag = 0) {
  DmLoadEntry entry;
  entry.loadCase = loadCase;
  entry.loadType = type;
  entry.points = std::move(points);
  entry.origin = origin;
  entry.direction = direction;
  entry.coordFlag = coordFlag;
  return entry;
}

// Forces along global Z only, for the plane routine on its own.
const DirectionFactors kAlongZ{0, 0, 1, 0, 0, 0};
const DirectionFactors kNoMoments{};

BarEndForces PlaneForces(const DmLoadEntry& entry, double releaseJ, int plane = 1) {
  DmBarElem element;
  element.loads = {entry};
  FixedEndPlane p;
  p.plane = plane;
  p.ei = 1000;
  p.length = 6;
  p.releaseJ = releaseJ;
  p.forceFactors = &kAlongZ;
  p.momentFactors = &kNoMoments;
  BarEndForces out{};
  ComputeFixedEndForces(1, p, element, EndForceEntries::kAll, out);
  return out;
}

TEST(AbaqusFixedEndForces, ClosedFormsOfOneSpan) {
  // L = 6, q = 10, P = 8 at mid-span. Slots of plane 1: shear i 1, moment i 5, shear j 7, moment j 11.
  struct Case {
    const char* name;
    DmLoadEntry entry;
    double releaseJ, vi, mi, vj, mj;
  };
  const Case cases[] = {
      // qL/2 = 30, qL²/12 = 30.
      {"uniform, fixed", Entry(1, kDistributed, {{0, 10}, {1, 10}}), 0, 30, 30, 30, -30},
      // Propped: qL²/8 = 45 at i, shears 5qL/8 = 37.5 and 3qL/8 = 22.5.
      {"uniform, j hinged", Entry(1, kDistributed, {{0, 10}, {1, 10}}), 100, 37.5, 45, 22.5, 0},
      // PL/8 = 6, P/2 = 4.
      {"point at mid-span", Entry(1, kPointForce, {{0.5f, 8}}), 0, 4, 6, 4, -6},
      // Triangle 0 → q: qL²/30 = 12 and qL²/20 = 18; shears 3qL/20 = 9 and 7qL/20 = 21.
      {"triangle", Entry(1, kDistributed, {{0, 0}, {1, 10}}), 0, 9, 12, 21, -18},
      // End j released 50 %: flexibility 2f, so k_ii = 8/(7f), k_ij = 2/(7f), k_jj = 4/(7f) with
      // θ = f qL²/8: Mi = 270/7, Mj = −90/7, shears 30 ± 30/7.
      {"uniform, j half released", Entry(1, kDistributed, {{0, 10}, {1, 10}}), 50, 240.0 / 7, 270.0 / 7, 180.0 / 7,
       -90.0 / 7},
      // An entry of another case adds nothing.
      {"other case", Entry(2, kDistributed, {{0, 10}, {1, 10}}), 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const BarEndForces out = PlaneForces(c.entry, c.releaseJ);
    EXPECT_NEAR(out[1], c.vi, 1e-6) << c.name;
    EXPECT_NEAR(out[5], c.mi, 1e-6) << c.name;
    EXPECT_NEAR(out[7], c.vj, 1e-6) << c.name;
    EXPECT_NEAR(out[11], c.mj, 1e-5) << c.name;
    for (std::size_t k : {0u, 2u, 3u, 4u, 6u, 8u, 9u, 10u}) EXPECT_EQ(out[k], 0) << c.name << " slot " << k;
  }
  // Plane 2 uses slots 2, 4, 8, 10.
  const BarEndForces plane2 = PlaneForces(Entry(1, kDistributed, {{0, 10}, {1, 10}}), 0, 2);
  EXPECT_NEAR(plane2[2], 30, 1e-9);
  EXPECT_NEAR(plane2[4], 30, 1e-9);
  EXPECT_NEAR(plane2[8], 30, 1e-9);
  EXPECT_NEAR(plane2[10], -30, 1e-9);
  EXPECT_EQ(plane2[1], 0);
}

TEST(AbaqusFixedEndForces, TrapezoidMomentTerm) {
  // A uniform 2 over 3 from the far end: 0.05 × 10 × 81 = 40.5; v enters with the other load.
  EXPECT_DOUBLE_EQ(TrapezoidMomentTerm(2, 2, 3, 0), 40.5);
  // 0.05 × ((4 + 2)·16 − (8 + 1)·1 − (4 + 2 + 1)(1 − 2)·2) = 0.05 × (96 − 9 + 14) = 5.05
  EXPECT_NEAR(TrapezoidMomentTerm(1, 2, 2, 1), 5.05, 1e-12);
}

// A level beam along X, 6 m, section axis n1 = (0, −1, 0): member axis 2 is up.
class LevelBeam : public ::testing::Test {
 protected:
  LevelBeam() {
    model.m_mapNode[1] = abaqustest::ExportNode(1, 1, 1, 0, 0, 0, 3000);
    model.m_mapNode[2] = abaqustest::ExportNode(2, 1, 1, 0, 6000, 0, 3000);
    DmSection section;
    section.name = L"S";
    section.concreteMaterial = L"C30";
    section.n1Direction = {0, -1, 0};
    section.constants = {1, 2, 0};
    model.m_mapSection[L"S"] = section;
    DmMaterial material;
    material.name = L"C30";
    material.elasticModulus = 30000;
    model.m_mapMaterial[L"C30"] = material;
    beam.number = 501;
    beam.section = L"S";
    beam.nodeI = 1;
    beam.nodeJ = 2;
  }

  DataModel model;
  DmBarElem beam;
};

TEST_F(LevelBeam, EndForcesInGlobalAxes) {
  // A downward 10 kN/m is stored as −10 and enters the entry as +10 along global Z.
  beam.loads = {Entry(1, kDistributed, {{0, 10}, {1, 10}}), Entry(1, kDistributed, {{0, 5}, {1, 5}}, 3),
                Entry(2, kPointForce, {{0.5f, 4}})};
  BarEndForces dead{};
  BarEndForcesToNodes(model, beam, dead, 1, EndForceEntries::kAll);
  // 15 kN/m: shears 45, end moments 45 about the member's third axis (0, −1, 0).
  const BarEndForces expected{0, 0, 45, 0, -45, 0, 0, 0, 45, 0, 45, 0};
  for (std::size_t k = 0; k < 12; ++k) EXPECT_NEAR(dead[k], expected[k], 1e-9) << k;
  BarEndForces ordinary{};
  BarEndForcesToNodes(model, beam, ordinary, 1, EndForceEntries::kWithoutSelfWeight);
  EXPECT_NEAR(ordinary[2], 30, 1e-9);
  // Each call adds to what is there.
  BarEndForcesToNodes(model, beam, ordinary, 1, EndForceEntries::kWithoutSelfWeight);
  EXPECT_NEAR(ordinary[2], 60, 1e-9);
  EXPECT_NEAR(ordinary[10], 60, 1e-9);

  // A hinge at j, unless the model ignores end hinges.
  beam.hingeJ = 1;
  BarEndForces hinged{};
  BarEndForcesToNodes(model, beam, hinged, 1, EndForceEntries::kAll);
  EXPECT_NEAR(hinged[2], 56.25, 1e-4);  // 5qL/8, the hinge taken as 1e7 times as flexible
  EXPECT_NEAR(hinged[4], -67.5, 1e-4);  // qL²/8
  EXPECT_NEAR(hinged[10], 0, 1e-4);
  model.m_bIgnoreEndHinge = 1;
  BarEndForces ignored{};
  BarEndForcesToNodes(model, beam, ignored, 1, EndForceEntries::kAll);
  EXPECT_NEAR(ignored[2], 45, 1e-9);
}

TEST_F(LevelBeam, LoadsKeptAtEndsRoundedOffTheSpanAndWithASectionDirectionAlongTheBar) {
  // 0.48333 m: the end point's fraction comes out as 1.0000001 in single precision.
  model.m_mapNode[2].x = 483.333;
  beam.loads = {Entry(1, kDistributed, {{0, 10}, {1.0000001f, 10}}), Entry(1, kPointForce, {{1.0000001f, 2}})};
  BarEndForces out{};
  BarEndForcesToNodes(model, beam, out, 1, EndForceEntries::kAll);
  EXPECT_NEAR(out[2] + out[8], 10 * 0.483333 + 2, 1e-6);
  EXPECT_NEAR(out[8], 10 * 0.483333 / 2 + 2, 1e-6);

  // n1 along the bar spans no bending plane: the vertical stands in, and the load is kept.
  model.m_mapNode[2].x = 6000;
  model.m_mapSection[L"S"].n1Direction = {1, 0, 0};
  beam.loads = {Entry(1, kDistributed, {{0, 10}, {1, 10}})};
  BarEndForces along{};
  BarEndForcesToNodes(model, beam, along, 1, EndForceEntries::kAll);
  EXPECT_NEAR(along[2], 30, 1e-9);
  EXPECT_NEAR(along[8], 30, 1e-9);
}

TEST_F(LevelBeam, NothingForCoincidentNodesOrNoStiffness) {
  beam.loads = {Entry(1, kDistributed, {{0, 10}, {1, 10}})};
  model.m_mapNode[2].x = 0;
  BarEndForces out{};
  BarEndForcesToNodes(model, beam, out, 1, EndForceEntries::kAll);
  EXPECT_EQ(out, BarEndForces{});
  model.m_mapNode[2].x = 6000;
  model.m_mapMaterial[L"C30"].elasticModulus = 0;  // no bending stiffness: the axial part only
  BarEndForcesToNodes(model, beam, out, 1, EndForceEntries::kAll);
  EXPECT_EQ(out, BarEndForces{});
}

TEST_F(LevelBeam, LoadsLumpedToTheEndNodesByCaseAndGroup) {
  // Two dead entries are counted once; the self-weight as the first dead entry sends all the
  // element's dead forces to group 2 and none to group 0; a live entry goes to group 0.
  struct Case {
    const char* name;
    DmLoadList loads;
    int barSelfWeight;
    float dead, deadGroup0, deadGroup2, live, liveGroup0;
  };
  const DmLoadEntry slab = Entry(1, kDistributed, {{0, 10}, {1, 10}}, 1);
  const DmLoadEntry self = Entry(1, kDistributed, {{0, 5}, {1, 5}}, 3);
  const DmLoadEntry live = Entry(2, kPointForce, {{0.5f, 4}});
  const Case cases[] = {
      {"two dead", {slab, slab, live}, 1, -60000, -60000, 0, -2000, -2000},
      {"ordinary first", {slab, self}, 1, -45000, -30000, 0, 0, 0},
      {"self-weight first", {self, slab}, 1, -45000, 0, -45000, 0, 0},
      {"self-weight off", {self, slab}, 0, -45000, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    DataModel m = model;
    m.m_bBarSelfWeight = c.barSelfWeight;
    DmBarElem element = beam;
    element.loads = c.loads;
    m.m_mapSectionBars[L"S"] = kvqtest::HeldBars(m, {element});
    FeaInfoReader().LumpBarLoadsToNodes(m);
    const auto fz = [](const DataModel::NodeTable<DmNodeLoad>& table, int node) {
      const auto found = table.find(node);
      return found == table.end() ? 0.0f : found->second.components[2];
    };
    for (int node : {1, 2}) {
      EXPECT_FLOAT_EQ(fz(m.m_mapNodeLoadDead, node), c.dead) << c.name;
      EXPECT_FLOAT_EQ(fz(m.m_mapNodeLoad3, node), c.deadGroup0) << c.name;
      EXPECT_FLOAT_EQ(fz(m.m_mapNodeLoad7, node), c.deadGroup2) << c.name;
      EXPECT_FLOAT_EQ(fz(m.m_mapNodeLoadLive, node), c.live) << c.name;
      EXPECT_FLOAT_EQ(fz(m.m_mapNodeLoad4, node), c.liveGroup0) << c.name;
    }
    // End moments: 15 kN/m × 36 / 12 = 45 kN·m about Y at end i, against it at j.
    if (c.dead == -45000) {
      EXPECT_FLOAT_EQ(m.m_mapNodeLoadDead.at(1).components[4], 45000) << c.name;
    }
  }
}

}  // namespace
