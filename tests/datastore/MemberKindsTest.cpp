#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/ElementTypeCode.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "specdef/records/SpecialDefinitions.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using kvq::specdef::SetSpecialDefinitionAccess;
using kvq::specdef::SpecialDefinitionAccess;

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
  EXPECT_EQ(host.asked, (std::vector<int>{12, 11, 1}));
}

// Special definitions that ask for solid elements for entity 5.
class SolidDefinitions : public SpecialDefinitionAccess {
 public:
  void GetSWall(int32_t id, SpecialDefine::SWall& record) const override { record.solidElement = id == 5 ? 3 : 0; }
  void GetSBeam(int32_t id, SpecialDefine::SBeam& record) const override { record.solidElement = id == 5 ? 1 : 0; }
  void GetSColumn(int32_t id, SpecialDefine::SColumn& record) const override { record.solidElement = id == 5 ? 2 : 0; }
};

TEST(MemberKinds, WallsBeamsAndColumnsReadTheSettingFromTheirSpecialDefinitions) {
  SolidDefinitions definitions;
  SetSpecialDefinitionAccess(&definitions);
  CPBE beam;
  CPCL column;
  CPWA wall;
  EXPECT_EQ(beam.SolidElementFlag(), 0);
  EXPECT_EQ(wall.SolidElementFlag(), 0);
  beam.hostEntityId = 5;
  column.hostEntityId = 5;
  wall.hostEntityId = 5;
  EXPECT_EQ(beam.SolidElementFlag(), 1);
  EXPECT_EQ(column.SolidElementFlag(), 2);
  EXPECT_EQ(wall.SolidElementFlag(), 3);
  SetSpecialDefinitionAccess(nullptr);
  EXPECT_EQ(beam.SolidElementFlag(), 0);
  EXPECT_EQ(wall.SolidElementFlag(), 0);
}

}  // namespace
