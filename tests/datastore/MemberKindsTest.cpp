/*
 * Checks the kind codes of the member classes and the setting that asks for solid elements. Walls,
 * beams and columns look the setting up by their host entity id, while braces and slabs answer 0
 * without a lookup. One test answers through a fake host, the other through special definitions
 * stored on an entity.
 */
#include "building/Properties.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/ElementTypeCode.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "specrecords/SpecialDefinitions.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(MemberKinds, KindCodesOfTheMemberClasses) {
  modeltest::FakeHost host;
  EXPECT_EQ(ElementTypeCode(CPWA()), 1);
  EXPECT_EQ(ElementTypeCode(CPCL()), 11);
  EXPECT_EQ(ElementTypeCode(CPBE()), 12);
  EXPECT_EQ(ElementTypeCode(CPBR()), 13);
  EXPECT_EQ(ElementTypeCode(CPSB()), 65);
  EXPECT_TRUE(host.messages.empty());
  // The class-level codes agree with the objects'.
  EXPECT_EQ(CPWA::WallTypeCode(), 1);
  EXPECT_EQ(CPCL::ColumnTypeCode(), 11);
  EXPECT_EQ(CPBE::BeamTypeCode(), 12);
  EXPECT_EQ(CPBR::BraceTypeCode(), 13);
  EXPECT_EQ(CPSB::SlabTypeCode(), 65);
}

TEST(MemberKinds, OnlyWallsBeamsAndColumnsAskForTheirSolidElementSetting) {
  modeltest::FakeHost host;
  host.solidEntity = 8;
  CPBE beam;
  beam.hostEntityId = 8;
  CPCL column;
  column.hostEntityId = 9;
  CPWA wall;
  wall.hostEntityId = 8;
  CPBR brace;
  brace.hostEntityId = 8;
  CPSB slab;
  slab.hostEntityId = 8;
  EXPECT_EQ(beam.SolidElementFlag(), 1);
  EXPECT_EQ(column.SolidElementFlag(), 0);
  EXPECT_EQ(wall.SolidElementFlag(), 1);
  EXPECT_EQ(brace.SolidElementFlag(), 0);
  EXPECT_EQ(slab.SolidElementFlag(), 0);
  // The host is asked with the kind code of each member, in the order of the calls above. Brace
  // and slab share entity 8 with the beam but leave no entry.
  EXPECT_EQ(host.asked, (std::vector<int>{12, 11, 1}));
}

// Special definitions in the host model that ask for solid elements for entity 5.
void DefineSolidElements() {
  // Each kind gets a different value, so reading the definition of the wrong kind would show.
  SpecialDefine::SWall wall;
  wall.solidElement = 3;
  PutSWall(5, wall);
  SpecialDefine::SBeam beam;
  beam.solidElement = 1;
  PutSBeam(5, beam);
  SpecialDefine::SColumn column;
  column.solidElement = 2;
  PutSColumn(5, column);
}

TEST(MemberKinds, WallsBeamsAndColumnsReadTheSettingFromTheirSpecialDefinitions) {
  DefineSolidElements();
  CPBE beam;
  CPCL column;
  CPWA wall;
  // Not yet tied to entity 5, the members find no definition and answer 0.
  EXPECT_EQ(beam.SolidElementFlag(), 0);
  EXPECT_EQ(wall.SolidElementFlag(), 0);
  beam.hostEntityId = 5;
  column.hostEntityId = 5;
  wall.hostEntityId = 5;
  EXPECT_EQ(beam.SolidElementFlag(), 1);
  EXPECT_EQ(column.SolidElementFlag(), 2);
  EXPECT_EQ(wall.SolidElementFlag(), 3);
  // Once the definitions are deleted the same objects answer 0 again, so the setting is read at
  // each call and not kept in the member.
  for (const wchar_t* name : {L"SpWall", L"SpBeam", L"SpColm"}) kvqDelLayerProperty(5, name);
  EXPECT_EQ(beam.SolidElementFlag(), 0);
  EXPECT_EQ(wall.SolidElementFlag(), 0);
}

}  // namespace
