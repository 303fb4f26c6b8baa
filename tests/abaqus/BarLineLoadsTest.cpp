// Uniform line loads of bar elements for the gravity step: the slabs' self-weights, each beam's
// share of a slab's load, and the line loads less the shell slabs' own weight.
#include "AnalysisStoreBuilder.h"
#include "ExportNodeFixture.h"
#include "building/Parameters.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "model/CPLoad.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kvq::abaqus;
using kvqtest::StoreId;

constexpr int kDistributed = kvq::model::kDistributedForce;
constexpr int kFromSlab = kvq::model::kLoadSlabOnSolidNodes;

DmLoadEntry Uniform(int loadCase, float q, int origin, int slab = 0, int type = kDistributed) {
  DmLoadEntry entry;
  entry.loadCase = loadCase;
  entry.loadType = type;
  entry.origin = origin;
  entry.sourceSlab = slab;
  entry.points = {{0, q}, {1, q}};
  return entry;
}

// A slab of 1000 × 800 mm, 100 mm thick, with concrete of 25 kN/m³: 2 kN of own weight. Beams of
// 3 m along its sides, from node 1 to node 2 + k.
class SlabOnBeams : public ::testing::Test {
 protected:
  static constexpr int kSlab = 1000051;  // floor 1, number 51

  SlabOnBeams() {
    kvqSetPvel(801, 25.0f);
    kvqSetPvel(646, 0);
    builder.Node(StoreId(1, 1), 0, 0, 3000);
    builder.Node(StoreId(1, 2), 1000, 0, 3000);
    builder.Node(StoreId(1, 3), 1000, 800, 3000);
    builder.Node(StoreId(1, 4), 0, 800, 3000);
    CPSB& slab =
        builder.MeshedSlab(kSlab, {StoreId(1, 1), StoreId(1, 2), StoreId(1, 3), StoreId(1, 4)}, StoreId(1, 61), 1);
    slab.thickness = 100;
    model.m_nRigidFloorMode = 2;
    model.m_fDeadFactor = 1.2f;
    model.m_fLiveFactor = 1.4f;
    model.m_mapNode[1] = abaqustest::ExportNode(1, 1, 1, 0, 0, 0, 3000);
    DmSection concrete;
    concrete.concreteMaterial = L"C30";
    model.m_mapSection[L"B"] = concrete;
    DmSection rebar;
    rebar.steelMaterial = L"HRB400";
    model.m_mapSection[L"R"] = rebar;
  }

  DmBarElem& Beam(int number, double lengthMm, DmLoadList loads, const wchar_t* section = L"B") {
    model.m_mapNode[number + 1] = abaqustest::ExportNode(number + 1, 1, 1, 0, 0, lengthMm, 3000);
    DmBarElem& beam = model.m_mapBarElem[number];
    beam.number = number;
    beam.section = section;
    beam.nodeI = 1;
    beam.nodeJ = number + 1;
    beam.loads = std::move(loads);
    return beam;
  }

  kvqtest::AnalysisStoreBuilder builder;
  DataModel model;
  FeaInfoReader reader;
};

TEST_F(SlabOnBeams, SharesOfASlabsLoadAndTheLineLoadsLessItsWeight) {
  // Two beams carry 3 kN each of the slab (1 kN/m over 3 m); one carries 6 kN of another slab.
  Beam(10, 3000, {Uniform(1, 1, kFromSlab, kSlab), Uniform(2, 2, kFromSlab, kSlab)});
  Beam(11, 3000, {Uniform(1, 1, kFromSlab, kSlab)});
  Beam(12, 3000, {Uniform(1, 2, kFromSlab, 99)});
  reader.ComputeSlabLoadShares(model, builder.Store());
  EXPECT_EQ(reader.m_mapSlabSelfWeight.size(), 1u);
  EXPECT_NEAR(reader.m_mapSlabSelfWeight.at(kSlab), 2.0, 1e-9);
  EXPECT_DOUBLE_EQ(model.m_mapBarElem.at(10).loads[0].slabShare, 0.5);
  EXPECT_DOUBLE_EQ(model.m_mapBarElem.at(10).loads[1].slabShare, 0.5);  // every entry of that slab
  EXPECT_DOUBLE_EQ(model.m_mapBarElem.at(11).loads[0].slabShare, 0.5);
  EXPECT_DOUBLE_EQ(model.m_mapBarElem.at(12).loads[0].slabShare, 1.0);

  reader.SumElementLineLoads(model);
  // (3 − 0.5 × 2) kN over 3 m, × 1.2: 800 N/m; live 6 kN over 3 m × 1.4: 2800 N/m (the factors are
  // single precision).
  EXPECT_NEAR(model.m_mapBarElem.at(10).deadLineLoad, 800, 1e-3);
  EXPECT_NEAR(model.m_mapBarElem.at(10).liveLineLoad, 2800, 1e-3);
  EXPECT_NEAR(model.m_mapBarElem.at(11).deadLineLoad, 800, 1e-3);
  // A slab without self-weight (not a shell slab here) takes nothing off: 2 kN/m × 1.2.
  EXPECT_NEAR(model.m_mapBarElem.at(12).deadLineLoad, 2400, 1e-3);
}

TEST_F(SlabOnBeams, ASlabLoadNoMoreThanItsShareOfTheWeightAddsNothing) {
  // 1000 × 2400 mm: 6 kN, half of it 3 kN, as much as each beam's slab load.
  builder.Store().nodes.at(StoreId(1, 3)).y = 2400;
  builder.Store().nodes.at(StoreId(1, 4)).y = 2400;
  Beam(10, 3000, {Uniform(1, 1, kFromSlab, kSlab)});
  Beam(11, 3000, {Uniform(1, 1, kFromSlab, kSlab)});
  reader.ComputeSlabLoadShares(model, builder.Store());
  EXPECT_NEAR(reader.m_mapSlabSelfWeight.at(kSlab), 6.0, 1e-9);
  reader.SumElementLineLoads(model);
  EXPECT_EQ(model.m_mapBarElem.at(10).deadLineLoad, 0);
  EXPECT_EQ(model.m_mapBarElem.at(11).deadLineLoad, 0);
}

TEST_F(SlabOnBeams, WhichEntriesAndElementsCarryALineLoad) {
  struct Case {
    const char* name;
    double length;
    DmLoadEntry entry;
    const wchar_t* section;
    double dead, live;
  };
  const Case cases[] = {
      {"179 mm", 179, Uniform(1, 10, 2), L"B", 0, 0},
      {"180 mm", 180, Uniform(1, 10, 2), L"B", 12000, 0},
      {"point force", 3000, Uniform(1, 10, 2, 0, kvq::model::kConcentratedForce), L"B", 0, 0},
      {"self-weight", 3000, Uniform(1, 10, kvq::model::kLoadSelfWeight), L"B", 0, 0},
      {"equivalent steel", 3000, Uniform(1, 10, 2), L"R", 0, 0},
      {"live, downward", 3000, Uniform(2, -10, 2), L"B", 0, 14000},
      {"other case", 3000, Uniform(3, 10, 2), L"B", 0, 0},
  };
  for (const Case& c : cases) {
    model.m_mapBarElem.clear();
    Beam(10, c.length, {c.entry}, c.section);
    reader.SumElementLineLoads(model);
    EXPECT_NEAR(model.m_mapBarElem.at(10).deadLineLoad, c.dead, 1e-3) << c.name;
    EXPECT_NEAR(model.m_mapBarElem.at(10).liveLineLoad, c.live, 1e-3) << c.name;
  }
}

TEST_F(SlabOnBeams, ASlabWhoseLoadsIntegrateToNothingGivesZeroShares) {
  DmLoadEntry empty = Uniform(1, 0, kFromSlab, kSlab);
  Beam(10, 3000, {empty});
  Beam(11, 3000, {empty});
  reader.ComputeSlabLoadShares(model, builder.Store());
  EXPECT_EQ(model.m_mapBarElem.at(10).loads[0].slabShare, 0);
  EXPECT_EQ(model.m_mapBarElem.at(11).loads[0].slabShare, 0);
  reader.SumElementLineLoads(model);
  EXPECT_EQ(model.m_mapBarElem.at(10).deadLineLoad, 0);
}

TEST_F(SlabOnBeams, SlabsTheExportDoesNotCarryAsShellsHaveNoSelfWeight) {
  struct Case {
    int mode, kind;
    bool mesh, weighed;
  };
  for (const Case& c : {Case{2, 1, false, true}, Case{1, 1, true, false}, Case{1, 2, false, false},
                        Case{1, 2, true, true}, Case{3, 2, true, false}, Case{2, 0, true, false}}) {
    FeaInfoReader fresh;
    model.m_nRigidFloorMode = c.mode;
    CPSB& slab = *builder.Store().slabs.Find(kSlab);
    slab.slabKind = c.kind;
    if (!c.mesh) slab.mesh.reset();
    fresh.ComputeSlabLoadShares(model, builder.Store());
    EXPECT_EQ(fresh.m_mapSlabSelfWeight.contains(kSlab), c.weighed) << c.mode << " " << c.kind << " " << c.mesh;
    if (!c.mesh) slab.mesh = std::make_shared<CPSup>();
  }
}

}  // namespace
