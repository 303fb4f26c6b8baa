// Every record kind written into the host model, saved, reopened and read back: the stored arrays
// hold the record's values in their places, and what is read back is what was written.
#include "SpecDefTestSupport.h"

#include "specrecords/SpecialDefinitions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace SpecialDefine;
using specdeftest::Stored;
using specdeftest::StoredScalar;

namespace {

constexpr int kMember = 3001;
constexpr int kCopy = 90001;  // where what was read back is written again

SBeam SampleBeam() {
  SBeam beam;
  beam.leftEndRestraint = 1;
  beam.rightEndRestraint = 2;
  beam.noRedistribution = 1;
  beam.couplingBeam = -1;
  beam.transferBeam = -3;
  beam.portalFrameBeam = 1;
  beam.dissipativeBeam = 1;
  beam.seismicGrade = 70102;
  beam.stiffnessFactor = 1.5f;
  beam.torsionReduction = -0.375f;
  beam.redistributionFactor = 0.875f;
  beam.slabSides = 2;
  beam.couplingSlits = 2;
  beam.couplingRebarForm = 3;
  beam.detailingSeismicGrade = -70103;
  beam.frameRoleFlag = -1;
  beam.importanceFactor = 1.25f;
  beam.shellModel = 2;
  beam.role = 3;
  beam.civilDefence = -1;
  beam.performanceType = 2;
  beam.solidElement = 1;
  beam.spaceStructureKind = 4;
  beam.trussMemberRole = -2;
  beam.craneBeam = 1;
  beam.couplingSteelPlate = (20 << 16) | 800;
  beam.verticalSeismic = 1;
  beam.performanceLevel = 203;
  beam.plasticDissipative = -1;
  beam.widthThicknessClass = 75003;
  beam.ductilityClass = 161102;
  beam.betaE = 0.75f;
  beam.concreteGrade = 35.0f;
  beam.steelGrade = -80211;
  beam.barRig = std::make_shared<SBarRig>(SBarRig{1.5f, -1.0f, -1.0f, 2.0f, 0.5f, 0.25f});
  return beam;
}

SBrace SampleBrace() {
  SBrace brace;
  brace.topEndRestraint = 1;
  brace.bottomEndRestraint = -1;
  brace.braceLayout = 1;
  brace.seismicGrade = 70104;
  brace.horizontalTransfer = -1;
  brace.detailingSeismicGrade = 70105;
  brace.cornerColumn = 1;
  brace.importanceFactor = 1.25f;
  brace.trussMemberRole = 2;
  brace.civilDefence = 1;
  brace.frameSupportColumn = -1;
  brace.performanceType = 1;
  brace.spaceStructureKind = 5;
  brace.verticalSeismic = -1;
  brace.forceMode = 2;
  brace.performanceLevel = 12;
  brace.plasticDissipative = 1;
  brace.widthThicknessClass = 75007;
  brace.ductilityClass = 161105;
  brace.betaE = 0.5f;
  brace.nodeWeightRatio = 12.5f;
  brace.concreteGrade = 40.0f;
  brace.innerConcreteGrade = 50.0f;
  brace.steelGrade = 80253;
  return brace;
}

SColumn SampleColumn() {
  SColumn column;
  column.topEndRestraint = -1;
  column.bottomEndRestraint = 1;
  column.cornerColumn = -1;
  column.transferColumn = -2;
  column.portalFrameColumn = -1;
  column.seismicGrade = -70102;
  column.shearFactorX = 1.25f;
  column.axialRatioLimitDelta = -0.0625f;
  column.horizontalTransfer = 1;
  column.detailingSeismicGrade = 70101;
  column.siloSupport = 1;
  column.civilDefence = -1;
  column.performanceType = 3;
  column.trussMemberRole = 1;
  column.solidElement = 2;
  column.spaceStructureKind = 1;
  column.verticalSeismic = 1;
  column.windColumn = 1;
  column.performanceLevel = 1001;
  column.plasticDissipative = 1;
  column.widthThicknessClass = 75001;
  column.ductilityClass = 161101;
  column.concreteGrade = 60.0f;
  column.steelGrade = -80215;
  column.barRig = std::make_shared<SBarRig>(SBarRig{1.25f, -1.0f, -1.0f, -1.0f, 0.5f, 0.5f});
  return column;
}

SWall SampleWall() {
  SWall wall;
  wall.wallKind = -2;
  wall.seismicGrade = 70103;
  wall.reserved2 = 0.5f;
  wall.verticalRebarRatio = 0.25f;
  wall.exposedWallLoad = 60.0f;
  wall.openingBeamStiffness = 0.5f;
  wall.openingBeamSlits = 2;
  wall.openingBeamRebarForm = -1;
  wall.hasOpeningBeam = 0;
  wall.shortPierLeft = -1;
  wall.shortPierRight = 1;
  wall.detailingSeismicGrade = -70104;
  wall.steelPlateStiffness = 0.75f;
  wall.dualLimbLeft = 1;
  wall.dualLimbRight = 2;
  wall.axialStiffnessReduction = 0.875f;
  wall.importanceBeam = 1.125f;
  wall.importanceRight = 1.5f;
  wall.civilDefence = 1;
  wall.performanceTypeBeam = 3;
  wall.performanceTypeLeft = -2;
  wall.performanceTypeRight = 1;
  wall.solidElement = 1;
  wall.reserved24 = 7;
  wall.verticalSeismic = 1;
  wall.bucklingRestrainedPlate = -1;
  wall.performanceLevelBeam = 11;
  wall.performanceLevelLeft = 22;
  wall.performanceLevelRight = 33;
  wall.outOfPlaneStiffness = 0.125f;
  wall.concreteGrade = 45.0f;
  wall.steelGrade = 80202;
  return wall;
}

SNLProp SampleLink() {
  SNLProp link;
  link.linkType = 6;
  link.dofActive = {1, 1, 0, 0, 0, 0};
  link.dofFixed = {0, 0, 1, 0, 0, 0};
  link.ke = {100, 200, 0, 0, 0, 0};
  link.ce = {5, 0, 0, 0, 0, 0};
  link.dofNonlinear = {1, 0, 0, 0, 0, 0};
  link.k = {300, 0, 0, 0, 0, 0};
  link.p2 = {40, 0, 0, 0, 0, 0};
  link.p3 = {0.125f, 0, 0, 0, 0, 0};
  link.p4 = {2, 0, 0, 0, 0, 0};
  return link;
}

SNode SampleNode() {
  SNode node;
  node.localFrame = 1;
  node.constraintPartner = -11002;
  node.axisX = {1, 0, 0};
  node.axisY = {0, 1, 0};
  node.dofFlags = {1, 1, 0, 0, 0, 1};
  node.dofValues = {0, 0, 2000, 0, 0, 0};
  node.supportDisplacement[2] = -0.0078125f;
  node.link.linkType = 2;
  node.link.dofActive[0] = 1;
  node.link.ke[0] = 1000;
  node.link.ce[0] = 50;
  node.link.p2[0] = 0.25f;
  node.mass = {1.5f, 1.5f, 0.0f};
  return node;
}

class StorageRoundTrip : public ::testing::Test {
 protected:
  specdeftest::OpenProject project;
};

TEST_F(StorageRoundTrip, MembersWithTheirGradesAndSectionStiffness) {
  std::vector<double> beam{1, 2, 1,  -1, -3, 11, 70102, 1.5, -0.375,  0.875, 2,   2,  3,     -70103, -1,  1.25,
                           2, 3, -1, 2,  1,  4,  -2,    1,   1311520, 1,     203, -1, 75003, 161102, 0.75};
  std::vector<double> brace{1, -1, 1,  70104, -1, 70105, 1,     1.25,   2,   1,   -1,
                            1, 5,  -1, 2,     12, 1,     75007, 161105, 0.5, 12.5};
  std::vector<double> column{-1, 1, -121, -70102, 1.25, -1, -0.0625, 1, 70101, 1,      -1, -1,
                             3,  1, 2,    1,      1,    1,  1001,    1, 75001, 161101, -1};
  std::vector<double> wall{-2,    70103, 0.5, 0.25, 60, 0.5, 2, -1, 0, -1, 1,  -70104, 0.75, 1,  2,    0.875,
                           1.125, -1,    1.5, 1,    3,  -2,  1, 1,  7, 1,  -1, 11,     22,   33, 0.125};
  const std::vector<double> barRig{1.5, -1, -1, 2, 0.5, 0.25};
  PutSBeam(kMember, SampleBeam());
  PutSBrace(kMember + 1, SampleBrace());
  PutSColumn(kMember + 2, SampleColumn());
  PutSWall(kMember + 3, SampleWall());
  EXPECT_EQ(Stored(kMember, L"SpBeam"), beam);
  EXPECT_EQ(Stored(kMember, L"SpBarRig"), barRig);
  EXPECT_EQ(StoredScalar(kMember, L"HNTDJ"), 35.0);
  EXPECT_EQ(StoredScalar(kMember, L"GANGH"), -355.0);
  EXPECT_EQ(Stored(kMember + 1, L"SpBrac"), brace);
  EXPECT_TRUE(Stored(kMember + 1, L"SpBarRig").empty()) << "only a record that holds one writes it";
  EXPECT_EQ(StoredScalar(kMember + 1, L"hntdjinner"), 50.0);
  EXPECT_EQ(StoredScalar(kMember + 1, L"GANGH"), 10355.0);
  EXPECT_EQ(Stored(kMember + 2, L"SpColm"), column);
  EXPECT_EQ(StoredScalar(kMember + 2, L"GANGH"), -356.0);
  EXPECT_FALSE(StoredScalar(kMember + 2, L"hntdjinner")) << "no infill grade, none written";
  EXPECT_EQ(Stored(kMember + 3, L"SpWall"), wall);
  EXPECT_EQ(StoredScalar(kMember + 3, L"HNTDJ"), 45.0);
  EXPECT_EQ(StoredScalar(kMember + 3, L"GANGH"), 345.0);

  project.Reopen();
  SBeam readBeam;
  GetSBeam(kMember, readBeam);
  SBrace readBrace;
  GetSBrace(kMember + 1, readBrace);
  SColumn readColumn;
  GetSColumn(kMember + 2, readColumn);
  SWall readWall;
  GetSWall(kMember + 3, readWall);
  EXPECT_EQ(readBeam.slabSides, 0u) << "derived from the floor again, never read";
  EXPECT_EQ(readBeam.concreteGrade, 35.0f);
  EXPECT_EQ(readBeam.steelGrade, -80211);
  ASSERT_TRUE(readBeam.barRig);
  EXPECT_EQ(*readBeam.barRig, *SampleBeam().barRig);
  EXPECT_EQ(readBrace.innerConcreteGrade, 50.0f);
  EXPECT_EQ(readBrace.steelGrade, 80253);
  EXPECT_FALSE(readBrace.barRig);
  EXPECT_EQ(readColumn.cornerColumn, -1);
  EXPECT_EQ(readColumn.transferColumn, -2);
  EXPECT_EQ(readColumn.portalFrameColumn, -1);
  EXPECT_EQ(readWall.concreteGrade, 45.0f);
  EXPECT_EQ(readWall.steelGrade, 80202);

  PutSBeam(kCopy, readBeam);
  PutSBrace(kCopy + 1, readBrace);
  PutSColumn(kCopy + 2, readColumn);
  PutSWall(kCopy + 3, readWall);
  beam[10] = 0;
  EXPECT_EQ(Stored(kCopy, L"SpBeam"), beam);
  EXPECT_EQ(Stored(kCopy + 1, L"SpBrac"), brace);
  EXPECT_EQ(Stored(kCopy + 2, L"SpColm"), column);
  EXPECT_EQ(Stored(kCopy + 2, L"SpBarRig"), (std::vector<double>{1.25, -1, -1, -1, 0.5, 0.5}));
  EXPECT_EQ(Stored(kCopy + 3, L"SpWall"), wall);
}

// The whole record as read back, with what lies beside the array (section stiffness, grades) as
// the caller gave it.
template <class Record>
Record WithoutWhatLiesBeside(Record record, const Record& given) {
  if constexpr (requires { record.barRig; }) record.barRig = given.barRig;
  record.concreteGrade = given.concreteGrade;
  record.steelGrade = given.steelGrade;
  if constexpr (requires { record.innerConcreteGrade; }) record.innerConcreteGrade = given.innerConcreteGrade;
  return record;
}

template <class Record>
void ExpectEntriesAlone(std::int32_t id, void (*whole)(std::int32_t, Record&), void (*entries)(std::int32_t, Record&)) {
  Record given;
  given.concreteGrade = 20.0f;
  given.steelGrade = 7;
  Record read = given;
  whole(id, read);
  Record alone = given;
  entries(id, alone);
  EXPECT_EQ(alone, WithoutWhatLiesBeside(read, given));
  EXPECT_NE(read, alone) << "the sample stores a grade beside the array";
}

TEST_F(StorageRoundTrip, TheArrayAloneReadsAsTheWholeDefinitionLessWhatLiesBesideIt) {
  PutSBeam(kMember, SampleBeam());
  PutSBrace(kMember + 1, SampleBrace());
  PutSColumn(kMember + 2, SampleColumn());
  PutSWall(kMember + 3, SampleWall());
  ExpectEntriesAlone<SBeam>(kMember, GetSBeam, GetSBeamEntries);
  ExpectEntriesAlone<SBrace>(kMember + 1, GetSBrace, GetSBraceEntries);
  ExpectEntriesAlone<SColumn>(kMember + 2, GetSColumn, GetSColumnEntries);
  ExpectEntriesAlone<SWall>(kMember + 3, GetSWall, GetSWallEntries);

  SBeam none;
  none.leftEndRestraint = 5;
  GetSBeamEntries(kMember + 10, none);
  EXPECT_EQ(none.leftEndRestraint, 5) << "no array, the record as given";
}

TEST_F(StorageRoundTrip, SlabsNodesAndTheirParts) {
  SSlab slab;
  slab.slabKindCode = 32;
  slab.civilDefence = 1;
  slab.values = {0.5f, 1, 0, 0, 1, 0, 250};
  SCombBeam composite{1500, 120, 80, 300, 250, 1, 19, 2, 150, 100};
  SEndRig endRig{1, {1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0}, {1000, 0, 0, 0, 0, 0.5f, 0, 2000, 0, 0, 0, 0}};
  PutSSlab(6001, slab);
  PutSNode(11001, SampleNode());
  PutSCombBeam(kMember, composite);
  PutSNLProp(kMember + 1, SampleLink());
  PutSEndRig(kMember + 2, endRig);

  const std::vector<double> slabEntries{32, 1, 0.5, 1, 0, 0, 1, 0, 250};
  // legacy mass, local frame, partner, x and y axes, flags, values, support displacements, the
  // link (56 entries), the masses.
  std::vector<double> node{0, 1, -11002, 1,    0, 0, 0, 1,     0,     1,          1,     0,     0,    0,
                           1, 0, 0,      2000, 0, 0, 0, -9999, -9999, -0.0078125, -9999, -9999, -9999};
  const std::vector<double> nodeLink{2,  1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 0, 0, 0, 0, 0,
                                     50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    0, 0, 0, 0, 0.25,
                                     0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    0, 0, 0, 0};
  node.insert(node.end(), nodeLink.begin(), nodeLink.end());
  node.insert(node.end(), {1.5, 1.5, 0});
  const std::vector<double> link{6, 1, 1, 0, 0, 0,     0, 0, 0, 1, 0, 0, 0,   100, 200, 0, 0, 0, 0,
                                 5, 0, 0, 0, 0, 0,     1, 0, 0, 0, 0, 0, 300, 0,   0,   0, 0, 0, 40,
                                 0, 0, 0, 0, 0, 0.125, 0, 0, 0, 0, 0, 2, 0,   0,   0,   0, 0, 0};
  const std::vector<double> endRigEntries{1,    1, 0, 0, 0, 0,   1, 0,    1, 0, 0, 0, 0,
                                          1000, 0, 0, 0, 0, 0.5, 0, 2000, 0, 0, 0, 0};
  EXPECT_EQ(Stored(6001, L"SpSlab"), slabEntries);
  EXPECT_EQ(Stored(11001, L"SpNode"), node);
  EXPECT_EQ(Stored(kMember, L"SpCombBeam"), (std::vector<double>{1500, 120, 80, 300, 250, 1, 19, 2, 150, 100}));
  EXPECT_EQ(Stored(kMember + 1, L"SpNLProp"), link);
  EXPECT_EQ(Stored(kMember + 2, L"SpEndRig"), endRigEntries);

  project.Reopen();
  SSlab readSlab;
  SNode readNode;
  SCombBeam readComposite;
  SNLProp readLink;
  SEndRig readEndRig;
  EXPECT_EQ(GetSSlab(6001, readSlab), 1);
  EXPECT_EQ(GetSNode(11001, readNode), 1);
  EXPECT_EQ(GetSCombBeam(kMember, readComposite), 1);
  EXPECT_EQ(GetSNLProp(kMember + 1, readLink), 1);
  EXPECT_EQ(GetSEndRig(kMember + 2, readEndRig), 1);
  EXPECT_EQ(readSlab, slab);
  EXPECT_EQ(readNode, SampleNode());
  EXPECT_EQ(readComposite, composite);
  EXPECT_EQ(readLink, SampleLink());
  EXPECT_EQ(readEndRig, endRig);
  EXPECT_EQ(IsCompositeBeam(kMember), 1);
  EXPECT_EQ(IsLinkMember(kMember + 1), 1);
}

TEST_F(StorageRoundTrip, AnEntityWithoutDefinitionsLeavesTheRecordsAsTheCallerGaveThem) {
  SSlab slab;
  slab.slabKindCode = 23;
  SNode node;
  SBarRig barRig{2, 2, 2, 2, 2, 2};
  EXPECT_EQ(GetSSlab(kMember, slab), 0);
  EXPECT_EQ(GetSNode(kMember, node), 0);
  EXPECT_EQ(GetSBarRig(kMember, barRig), 0);
  EXPECT_EQ(slab.slabKindCode, 23);
  EXPECT_EQ(node, SNode());
  EXPECT_EQ(barRig, (SBarRig{2, 2, 2, 2, 2, 2}));
  SBeam beam;
  auto kept = std::make_shared<SBarRig>();
  beam.barRig = kept;
  beam.concreteGrade = 25.0f;
  GetSBeam(kMember, beam);
  EXPECT_EQ(beam.barRig, kept) << "a member without section stiffness keeps the one it had";
  EXPECT_EQ(beam.concreteGrade, 25.0f);
  EXPECT_EQ(beam.performanceType, -3);
  EXPECT_EQ(IsCompositeBeam(kMember), 0);
  EXPECT_EQ(IsLinkMember(kMember), 0);
}

}  // namespace
