// The example projects carry definitions of every kind their members have; they read as meant.
#include "TempFolder.h"
#include "building/HostModel.h"
#include "specrecords/SpecialDefinitions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace SpecialDefine;

namespace {

// The getters in the tests take only member ids and read whatever model is open, so this must run
// first. Its fatal assertion returns from this helper alone: after a failed open the calling test
// still runs on, and its later failures may follow from this one.
void OpenExample(const std::string& name) {
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(kvqtest::CopyExample(name), error)) << error;
}

TEST(Examples, TheTwoStoreyFrameDefinesMembersSlabsAndNodes) {
  OpenExample("frame-2storey");
  SBeam hinged;
  GetSBeam(1301, hinged);
  EXPECT_EQ(hinged.leftEndRestraint, 1);
  EXPECT_EQ(hinged.noRedistribution, 1);
  EXPECT_EQ(hinged.concreteGrade, 30.0f);
  SBeam older;
  GetSBeam(1302, older);
  // Fatal, because the next line dereferences the pointer.
  ASSERT_TRUE(older.barRig);
  EXPECT_EQ(older.barRig->I3, 1.5f);
  EXPECT_EQ(older.performanceType, -3) << "a 13-entry array";
  EXPECT_EQ(IsCompositeBeam(1303), 1);
  SEndRig endRig;
  EXPECT_EQ(GetSEndRig(1304, endRig), 1);
  EXPECT_EQ(endRig.dofValues[5], 5000.0f);
  SColumn corner;
  GetSColumn(1201, corner);
  EXPECT_EQ(corner.cornerColumn, 1);
  EXPECT_EQ(corner.seismicGrade, 70102);
  SSlab slab;
  EXPECT_EQ(GetSSlab(1501, slab), 1);
  EXPECT_EQ(slab.slabKindCode, 2);
  SNode support;
  EXPECT_EQ(GetSNode(1001, support), 1);
  EXPECT_EQ(support.supportDisplacement[2], -5.0f);
  // Entries of the array are read separately: entry 0 must come back as -9999, not 0, although
  // entry 2 holds -5.
  EXPECT_EQ(support.supportDisplacement[0], -9999.0f);
}

TEST(Examples, TheFrameShearWallDefinesWallsCouplingBeamsAndADamper) {
  OpenExample("frame-shear-wall");
  SWall wall;
  GetSWall(1401, wall);
  EXPECT_EQ(wall.seismicGrade, 70102);
  // The comparison is exact, so the literal needs its f suffix: 0.6 as a double differs from the
  // float nearest to it.
  EXPECT_EQ(wall.openingBeamStiffness, 0.6f);
  EXPECT_EQ(wall.concreteGrade, 40.0f);
  SBeam coupling;
  GetSBeam(1305, coupling);
  EXPECT_EQ(coupling.couplingBeam, 1);
  EXPECT_EQ(coupling.stiffnessFactor, 0.7f);
  SColumn column;
  GetSColumn(1205, column);
  EXPECT_EQ(column.axialRatioLimitDelta, -0.05f);
  SNode damped;
  GetSNode(1005, damped);
  EXPECT_EQ(damped.link.linkType, 2);
  EXPECT_EQ(damped.link.p2[0], 500.0f);
  EXPECT_EQ(damped.mass[0], 2.0f);
  SSlab membrane;
  GetSSlab(2504, membrane);
  EXPECT_EQ(membrane.slabKindCode, 4);
}

}  // namespace
