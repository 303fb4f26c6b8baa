// Reading what older versions stored: shorter arrays, numbers stored as doubles, packed entries,
// grades, and links that name a definition of the library. Nothing beyond a stored array is read.
#include "SpecDefTestSupport.h"

#include "specrecords/SpecialDefinitions.h"
#include "specrecords/StoredEntries.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

using namespace SpecialDefine;

namespace {

constexpr int kId = 3001;

void StoreArray(const wchar_t* name, const std::vector<double>& values) {
  kvqAddLayerPropertyArray(kId, name, values.data(), static_cast<int>(values.size()));
}

// An array of count entries, entry k holding k + 1.
std::vector<double> Counting(int count) {
  std::vector<double> values;
  for (int k = 0; k < count; ++k) values.push_back(k + 1);
  return values;
}

TEST(StorageVersions, AnOlderBeamGivesItsEntriesAndTheInitialValuesForTheRest) {
  StoreArray(L"SpBeam", {1, 2, 1, -1, 1, 11, 70103, 1.5, 0.5, 0.75, 2, 3, 1});
  SBeam beam;
  beam.slabSides = 1;
  GetSBeam(kId, beam);
  EXPECT_EQ(beam.leftEndRestraint, 1);
  EXPECT_EQ(beam.rightEndRestraint, 2);
  EXPECT_EQ(beam.noRedistribution, 1);
  EXPECT_EQ(beam.couplingBeam, -1);
  EXPECT_EQ(beam.transferBeam, 1);
  EXPECT_EQ(beam.portalFrameBeam, 1);
  EXPECT_EQ(beam.dissipativeBeam, 1);
  EXPECT_EQ(beam.seismicGrade, 70103);
  EXPECT_EQ(beam.stiffnessFactor, 1.5f);
  EXPECT_EQ(beam.redistributionFactor, 0.75f);
  EXPECT_EQ(beam.slabSides, 1u) << "as the caller had it";
  EXPECT_EQ(beam.couplingSlits, 3);
  EXPECT_EQ(beam.couplingRebarForm, 1);
  EXPECT_EQ(beam.detailingSeismicGrade, -1);
  EXPECT_EQ(beam.role, 1u);
  EXPECT_EQ(beam.performanceType, -3);
  EXPECT_EQ(beam.betaE, -1.0f);
}

TEST(StorageVersions, ArraysShorterThanAnyVersionWroteAreReadOnlyAsFarAsTheyGo) {
  StoreArray(L"SpBeam", {1, 2});
  SBeam beam;
  GetSBeam(kId, beam);
  EXPECT_EQ(beam.rightEndRestraint, 2);
  EXPECT_EQ(beam.noRedistribution, -2);
  EXPECT_EQ(beam.seismicGrade, -1);

  // Walls: the dual-limb pair came with 15 entries, the three importance factors with 17, the
  // three performance types with 23.
  for (int length : {14, 17, 18, 22}) {
    SCOPED_TRACE(length);
    kvqDelLayerProperty(kId, L"SpWall");
    StoreArray(L"SpWall", Counting(length));
    SWall wall;
    GetSWall(kId, wall);
    EXPECT_EQ(wall.dualLimbLeft, length >= 15 ? 14 : 0);
    EXPECT_EQ(wall.importanceBeam, length >= 17 ? 17.0f : -1.0f);
    EXPECT_EQ(wall.importanceLeft, length >= 18 ? 18.0f : -1.0f);
    EXPECT_EQ(wall.importanceRight, length >= 19 ? 19.0f : -1.0f);
    EXPECT_EQ(wall.performanceTypeBeam, -3);
  }

  // Slabs: values 1 to 6 came with 8 entries.
  StoreArray(L"SpSlab", {21, -1, 0.5, 0.5, 0.5});
  SSlab slab;
  EXPECT_EQ(GetSSlab(kId, slab), 1);
  EXPECT_EQ(slab.slabKindCode, 21);
  EXPECT_EQ(slab.civilDefence, -1);
  EXPECT_EQ(slab.values, (std::array<float, 7>{}));

  StoreArray(L"SpNode", {0, 1, -5, 0.5});
  SNode node;
  EXPECT_EQ(GetSNode(kId, node), 1);
  EXPECT_EQ(node.localFrame, 1);
  EXPECT_EQ(node.constraintPartner, -5);
  EXPECT_EQ(node.axisX, (std::array<float, 3>{0.5f, 0.0f, 0.0f}));
  EXPECT_EQ(node.supportDisplacement[0], -9999.0f);

  StoreArray(L"SpBarRig", {0.5, 0.25, 0.125});
  SBarRig barRig;
  EXPECT_EQ(GetSBarRig(kId, barRig), 1);
  EXPECT_EQ(barRig, (SBarRig{0.5f, 0.25f, 0.125f, -1.0f, -1.0f, -1.0f}));

  StoreArray(L"SpCombBeam", {1200, 120, 0, 0, 0, 1, 19});
  SCombBeam composite;
  GetSCombBeam(kId, composite);
  EXPECT_EQ(composite.stud2, 19);
  EXPECT_EQ(composite.stud3, 0);

  StoreArray(L"SpEndRig", {});
  SEndRig endRig;
  endRig.endRigMode = 4;
  EXPECT_EQ(GetSEndRig(kId, endRig), 1) << "an empty array is still stored";
  EXPECT_EQ(endRig.endRigMode, 4);
}

TEST(StorageVersions, StoredNumbersAreRoundedAsIntegersWithFourEntriesTruncated) {
  StoreArray(L"SpBrac", {0.9996, -0.9996, 1.9996, 70101.9996, 0, 0, 0.6, 0, 1.9996});
  SBrace brace;
  GetSBrace(kId, brace);
  EXPECT_EQ(brace.topEndRestraint, 1) << "0.9996 + 0.001";
  EXPECT_EQ(brace.bottomEndRestraint, -1) << "-0.9996 - 0.001";
  EXPECT_EQ(brace.cornerColumn, 0) << "0.6 + 0.001, not to the nearest";
  EXPECT_EQ(brace.braceLayout, -2) << "2 in a signed two-bit field";
  EXPECT_EQ(brace.seismicGrade, 70102);
  EXPECT_EQ(brace.trussMemberRole, 1) << "truncated";

  StoreArray(L"SpColm", {0, 0, 0, 0, -1, -1, 0, 2.9999});
  SColumn column;
  GetSColumn(kId, column);
  EXPECT_EQ(column.horizontalTransfer, 2) << "truncated";

  StoreArray(L"SpCombBeam", {0, 0, 0, 0, 0, 1.9996, 0, 0, 1.9996, -2.5});
  SCombBeam composite;
  GetSCombBeam(kId, composite);
  EXPECT_EQ(composite.stud1, 2);
  EXPECT_EQ(composite.stud4, 1);
  EXPECT_EQ(composite.stud5, -2);
}

TEST(StorageVersions, TheSolidElementFlagReadAloneIsTheOneTheWholeDefinitionGives) {
  // The flag is beam entry 20, column entry 14, wall entry 23: an array one short of it leaves 0.
  const auto beam = [] { SBeam r; GetSBeam(kId, r); return r.solidElement; };
  const auto column = [] { SColumn r; GetSColumn(kId, r); return r.solidElement; };
  const auto wall = [] { SWall r; GetSWall(kId, r); return r.solidElement; };
  struct Kind {
    const wchar_t* name;
    int entry;
    int (*whole)();
    std::int32_t (*alone)(std::int32_t);
  };
  struct Case {
    int length;  // from the entry
    double stored;
    int flag;
  };
  for (const Kind kind : {Kind{L"SpBeam", 20, +beam, &GetSBeamSolidElement},
                          Kind{L"SpColm", 14, +column, &GetSColumnSolidElement},
                          Kind{L"SpWall", 23, +wall, &GetSWallSolidElement}}) {
    SCOPED_TRACE(kind.entry);
    kvqDelLayerProperty(kId, kind.name);
    EXPECT_EQ(kind.alone(kId), 0) << "nothing stored";
    for (const Case c : {Case{0, 1.0, 0}, Case{1, 0.9996, 1}, Case{1, -0.9996, -1}, Case{8, 2.0, 2}}) {
      SCOPED_TRACE(c.length);
      std::vector<double> values(kind.entry + c.length, 0.0);
      if (c.length > 0) values[kind.entry] = c.stored;
      StoreArray(kind.name, values);
      EXPECT_EQ(kind.alone(kId), c.flag);
      EXPECT_EQ(kind.whole(), c.flag);
    }
    kvqAddLayerPropertydouble(kId, kind.name, 1.0);
    EXPECT_EQ(kind.alone(kId), 0) << "a number, not an array";
    EXPECT_EQ(kind.whole(), 0);
  }
}

TEST(StorageVersions, PackedMarksOfOneSignComeBackAndMixedSignsDoNot) {
  StoreArray(L"SpColm", {0, 0, -121});
  SColumn column;
  GetSColumn(kId, column);
  EXPECT_EQ(column.cornerColumn, -1);
  EXPECT_EQ(column.transferColumn, -2);
  EXPECT_EQ(column.portalFrameColumn, -1);

  SColumn mixed;
  mixed.cornerColumn = 1;
  mixed.transferColumn = -1;
  PutSColumn(kId, mixed);
  EXPECT_EQ(specdeftest::Stored(kId, L"SpColm")[2], -9.0);
  SColumn read;
  GetSColumn(kId, read);
  EXPECT_EQ(read.cornerColumn, -1) << "-9 in three bits";
  EXPECT_EQ(read.transferColumn, 0);
}

TEST(StorageVersions, GradesAreReadWhenStoredAboveAThousandth) {
  struct Case {
    double stored;
    int steelGrade;
  };
  for (const Case c : {Case{-345.0, -80202}, Case{0.0004, 77}, Case{240.0, 0}, Case{355.9996, 80215}}) {
    SCOPED_TRACE(c.stored);
    kvqAddLayerPropertydouble(kId, L"GANGH", c.stored);
    SWall wall;
    wall.steelGrade = 77;
    GetSWall(kId, wall);
    EXPECT_EQ(wall.steelGrade, c.steelGrade);
  }
  kvqAddLayerPropertyInt(kId, L"HNTDJ", 40);
  SBeam beam;
  GetSBeam(kId, beam);
  EXPECT_EQ(beam.concreteGrade, 0.0f) << "a grade that is not a double is not read";
}

TEST(StorageVersions, AnOldNodeMassBecomesTheMassInEveryDirection) {
  std::vector<double> old(27, 0.0);
  old[0] = 2.5;
  StoreArray(L"SpNode", old);
  SNode node;
  GetSNode(kId, node);
  EXPECT_EQ(node.mass, (std::array<float, 3>{2.5f, 2.5f, 2.5f}));
  EXPECT_EQ(node.legacyMass, 0.0f);

  std::vector<double> current(86, 0.0);
  current[0] = 2.5;
  StoreArray(L"SpNode", current);
  SNode kept;
  GetSNode(kId, kept);
  EXPECT_EQ(kept.legacyMass, 2.5f) << "an array with masses moves nothing";
  EXPECT_EQ(kept.mass, (std::array<float, 3>{}));
}

TEST(StorageVersions, ALinkNamingADefinitionBecomesTheLibrarysDefinition) {
  SNLProp named;
  named.linkType = 8;
  named.ke[0] = 5000;
  named.definitionId = 4;
  auto previous = kvq::specdef::SetLinkDefinitionLookup([&](int32_t id, SNLProp& link) {
    if (id != 4) return false;
    link = named;
    return true;
  });
  SNLProp own;
  own.linkType = 2;
  own.definitionId = 4;
  PutSNLProp(kId, own);
  SNLProp read;
  GetSNLProp(kId, read);
  EXPECT_EQ(read, named);

  own.definitionId = 9;
  PutSNLProp(kId, own);
  GetSNLProp(kId, read);
  EXPECT_EQ(read, own) << "a definition the library lacks leaves the stored values";

  SNode node;
  node.link.definitionId = 4;
  PutSNode(kId, node);
  SNode readNode;
  GetSNode(kId, readNode);
  EXPECT_EQ(readNode.link, named);

  std::vector<double> older(55, 0.0);
  older[0] = 2;
  StoreArray(L"SpNLProp", older);
  SNLProp readOlder;
  GetSNLProp(kId, readOlder);
  EXPECT_EQ(readOlder.linkType, 2) << "no definition entry, nothing replaced";
  kvq::specdef::SetLinkDefinitionLookup(previous);
}

TEST(StorageVersions, ValuesNoRecordCanHoldStopAtTheEndsOfTheirType) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  StoreArray(L"SpBeam", {1e300, -1e300, nan, 0, 0, 0, 0, 1e300});
  SBeam beam;
  GetSBeam(kId, beam);
  EXPECT_EQ(beam.leftEndRestraint, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(beam.rightEndRestraint, std::numeric_limits<int32_t>::min());
  EXPECT_EQ(beam.noRedistribution, 0);
  EXPECT_EQ(beam.stiffnessFactor, FLT_MAX);

  // The host hands over at most 100 entries.
  StoreArray(L"SpNode", std::vector<double>(150, 1.0));
  SNode node;
  EXPECT_EQ(GetSNode(kId, node), 1);
  EXPECT_EQ(node.mass, (std::array<float, 3>{1.0f, 1.0f, 1.0f}));

  kvqAddLayerPropertyInt(kId, L"SpSlab", 1);
  SSlab slab;
  EXPECT_EQ(GetSSlab(kId, slab), 0) << "a property that is no array is none";
  EXPECT_EQ(slab.slabKindCode, -11);
}

// Stored numbers read as integers at the edges of the 0.001 step and of the 32-bit range.
TEST(StorageVersions, StoredIntegersRoundByTheStepAndStopAtTheEndsOfTheRange) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double stored;
    int32_t asStored;     // StoredInt: plus 0.001 above 0.5, else minus 0.001, then truncated
    int32_t asTruncated;  // TruncatedInt
  };
  const Case cases[] = {
      {0.5, 0, 0},                          // 0.499
      {0.9995, 1, 0},                       // 1.0005
      {-0.9995, -1, 0},                     // -1.0005
      {-2.5, -2, -2},                       // -2.501
      {2147483646.9995, kMax, 2147483646},  // 2147483647.0005
      {2147483647.75, kMax, kMax},
      {2147483648.0, kMax, kMax},
      {-2147483648.75, kMin, kMin},  // -2147483648.751 is still above -2147483649
      {-2147483649.0, kMin, kMin},
      {-2147483649.5, kMin, kMin},
      {inf, kMax, kMax},
      {-inf, kMin, kMin},
      {std::numeric_limits<double>::quiet_NaN(), 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kvq::specdef::StoredInt(c.stored), c.asStored) << c.stored;
    EXPECT_EQ(kvq::specdef::TruncatedInt(c.stored), c.asTruncated) << c.stored;
  }
}

}  // namespace
