// The host's member-load types on a beam and a column of the frame, the axis and case a column load
// takes from its host case, unknown types reported and left out, and the joint-load record turned
// in plan.
#include "LoadsFixture.h"

#include "building/KvqLoads.h"
#include "generation/loads/HostLoadConversion.h"

#include <cmath>

using namespace loadingtest;
using namespace loadstest;

namespace {

struct TypeRow {
  double type;
  std::vector<double> r;
  LineShape shape;
};

// On beam 1 of the frame (straight, 6 m): each type with its expected shape.
const std::vector<TypeRow> kBeamRows = {
    {1, {10}, {3, 0, 2, {{0, -10}, {-1, -10}}}},
    {2, {5, 2}, {3, 0, 2, {{0, -5}, {2, -5}}}},
    {3, {5, 2}, {3, 0, 2, {{4, -5}, {-1, -5}}}},
    {4, {20, 3}, {1, 0, 2, {{3, -20}}}},
    {5, {100, 1, 0.2}, {1, 1, 1, {{5, 100}}}},
    {6, {8, 2}, {3, 0, 2, {{0, 0}, {-1.0f / 3, -8}, {-2.0f / 3, -8}, {-1, 0}}}},
    {6, {8, 4}, {3, 0, 2, {{0, 0}, {-2.0f / 3, -8}, {-1, 0}}}},
    {7, {4, 2}, {3, 1, 2, {{4, 4}, {-1, 4}}}},
    {8, {4, 2}, {1, 1, 2, {{4, 4}}}},
    {10, {6, 1, 2}, {3, 0, 2, {{1, 0}, {3, -6}, {5, 0}}}},
    {11, {2, 4, 1, 3}, {3, 0, 2, {{1, -2}, {4, -4}}}},
    {-11, {1, 2, 1, 2}, {3, 1, 2, {{3, 2}, {5, 1}}}},
    {21, {3}, {3, 1, 3, {{0, -3}, {-1, -3}}}},
    {24, {7, 2.5}, {1, 1, 3, {{2.5, -7}}}},
    {61, {1.5}, {4, 0, 1, {{0, 1.5}, {-1, 1.5}}}},
    {64, {2, 1}, {2, 1, 1, {{1, 2}}}},
};

}  // namespace

TEST_F(LoadingTest, EachHostLoadTypeOnABeamGivesItsShape) {
  json document = FrameDocument(1);
  for (const TypeRow& row : kBeamRows) AddLoad(document, 12, 1, 1, AddDefinition(document, row.type, row.r));
  Load(document);
  const CPBE* beam = store.beams.Find(FloorId(1, 1));
  ASSERT_NE(beam, nullptr);
  ASSERT_EQ(beam->lineLoads.size(), kBeamRows.size());
  for (std::size_t k = 0; k < kBeamRows.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "type " << kBeamRows[k].type << " row " << k);
    EXPECT_EQ(beam->lineLoads[k].loadCase, 1);
    EXPECT_EQ(beam->lineLoads[k].load->origin, 2);  // the engineer's input
    ExpectShape(*beam->lineLoads[k].load, kBeamRows[k].shape);
  }
}

TEST_F(LoadingTest, AnUnknownLoadTypeIsReportedNamingTheMemberAndLeftOut) {
  json document = FrameDocument(1);
  AddLoad(document, 12, 1, 1, AddDefinition(document, 1, {10}));
  AddLoad(document, 12, 1, 2, AddDefinition(document, 9, {5, 1}));
  AddLoad(document, 12, 1, 2, AddDefinition(document, 12, {5, 1}));
  AddLoad(document, 12, 1, 2, AddDefinition(document, 4, {20, 3}));
  LogRecorder log;
  Load(document);
  const CPBE* beam = store.beams.Find(FloorId(1, 1));
  ASSERT_NE(beam, nullptr);
  // The known loads keep their own cases; the unknown ones are in no case at all.
  ASSERT_EQ(beam->lineLoads.size(), 2u);
  EXPECT_EQ(beam->lineLoads[0].loadCase, 1);
  ExpectShape(*beam->lineLoads[0].load, {3, 0, 2, {{0, -10}, {-1, -10}}});
  EXPECT_EQ(beam->lineLoads[1].loadCase, 2);
  ExpectShape(*beam->lineLoads[1].load, {1, 0, 2, {{3, -20}}});
  const auto warnings = log.At(KVQLogNS::WARN);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].rfind(L"无法识别的荷载类型9，该荷载未计入(1000001:1层1号，", 0), 0u) << warnings[0];
  EXPECT_EQ(warnings[1].rfind(L"无法识别的荷载类型12，", 0), 0u) << warnings[1];
}

TEST_F(LoadingTest, AColumnLoadTakesItsAxisFromItsCaseAndItsEccentricityAsAMoment) {
  json document = FrameDocument(1);
  const int lateral = AddDefinition(document, 7, {4, 1});
  const int linear = AddDefinition(document, 11, {1, 2, 0.5, 1});
  const int eccentric = AddDefinition(document, 5, {100, 1, 0.2});
  const int centred = AddDefinition(document, 5, {100, 1, 0.0005});
  const int point = AddDefinition(document, 8, {3, 1});
  AddLoad(document, 11, 1, 3, lateral);        // dead, axis 2
  AddLoad(document, 11, 1, 1, lateral);        // dead, axis 3
  AddLoad(document, 11, 1, 2, linear);         // measured from the column's end
  AddLoad(document, 11, 1, 4, eccentric);      // live, axis 2: the moment turns about local z
  AddLoad(document, 11, 1, 10001, eccentric);  // a project case, axis 3
  AddLoad(document, 11, 1, 1, centred);        // no moment
  AddLoad(document, 11, 1, -10002, point);     // a project case by its magnitude, axis 2
  document["loadCases"] = {{{"code", 10001}, {"name", "A"}}, {{"code", 10002}, {"name", "B"}}};
  Load(document);
  const CPCL* column = ColumnOf(store, 1, 1201);
  ASSERT_NE(column, nullptr);
  ASSERT_FLOAT_EQ(column->Length(0), 3600.0f);
  const std::vector<std::pair<int32_t, LineShape>> expected = {
      {1, {3, 1, 2, {{2.6f, 4}, {-1, 4}}}},   {1, {3, 1, 3, {{2.6f, 4}, {-1, 4}}}},
      {2, {3, 1, 3, {{2.1f, 2}, {3.1f, 1}}}}, {2, {1, 1, 1, {{2.6f, 100}}}},
      {2, {2, 1, 3, {{2.6f, -20}}}},          {10001, {1, 1, 1, {{2.6f, 100}}}},
      {10001, {2, 1, 2, {{2.6f, 20}}}},       {1, {1, 1, 1, {{2.6f, 100}}}},
      {10002, {1, 1, 2, {{2.6f, 3}}}},
  };
  ASSERT_EQ(column->lineLoads.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(column->lineLoads[k].loadCase, expected[k].first);
    EXPECT_EQ(column->lineLoads[k].load->origin, 0);
    ExpectShape(*column->lineLoads[k].load, expected[k].second);
  }
  // The host's definition of the linear load is still of type 11: the switch was made on a copy.
  int count = 0;
  const kvqhost::HostLoadDef* table = nullptr;
  kvqGetLod(&count, &table);
  EXPECT_EQ(table[linear - 1].type, 11.0);
}

TEST(HostLoadConversion, RescalingAndTheReferenceLengthApplyToUniformLoadsOnly) {
  CPLoadLn load, second;
  // An arc member of 6 m whose stored length is 8 m: the uniform value grows by 8 / 6.
  ASSERT_TRUE(ConvertHostLoad({1, 3, 0, 0, 0}, load, second, 6.0f, 8.0f, 0, true));
  ExpectShape(load, {3, 0, 2, {{0, -4}, {-1, -4}}});
  EXPECT_EQ(second.distribution, 0);
  // The trapezoid's ramps measured on the reference length, its value rescaled too.
  ASSERT_TRUE(ConvertHostLoad({6, 3, 2, 0, 0}, load, second, 6.0f, 8.0f, 0, true));
  ExpectShape(load, {3, 0, 2, {{0, 0}, {-0.25f, -4}, {-0.75f, -4}, {-1, 0}}});
  // No reference length (a column, or a member whose stored length is unknown): the member's own.
  ASSERT_TRUE(ConvertHostLoadRecord({6, 3, 2, 0, 0}, load, second, 8.0f, 0.0f, 0, false));
  ExpectShape(load, {3, 0, 2, {{0, 0}, {-0.25f, -3}, {-0.75f, -3}, {-1, 0}}});
  // A point load keeps its position whatever the lengths.
  ASSERT_TRUE(ConvertHostLoad({4, 3, 2, 0, 0}, load, second, 6.0f, 8.0f, 0, true));
  ExpectShape(load, {1, 0, 2, {{2, -3}}});
  // An unknown type leaves the second load empty and gives no load.
  second.distribution = 2;
  EXPECT_FALSE(ConvertHostLoad({9, 3, 2, 0, 0}, load, second, 6.0f, 6.0f, 0, false));
  EXPECT_EQ(second.distribution, 0);
}

TEST(HostLoadConversion, AJointLoadIsTurnedInPlanByItsAngle) {
  CPLoadJD load;
  // P, Mx, My, Fx, Fy, Mz, angle.
  ConvertHostNodalLoadRecord({10, 2, 0, 1, 0, 3, 90}, load);
  EXPECT_NEAR(load.components[0], 0.0f, 1e-6);
  EXPECT_FLOAT_EQ(load.components[1], 1.0f);
  EXPECT_FLOAT_EQ(load.components[2], -10.0f);
  EXPECT_NEAR(load.components[3], 0.0f, 1e-6);
  EXPECT_FLOAT_EQ(load.components[4], 2.0f);
  EXPECT_FLOAT_EQ(load.components[5], 3.0f);
  EXPECT_EQ(load.coordFlag, 0);
  // 30 degrees, the float flavour; an angle of 0.001 or less turns nothing.
  ConvertHostNodalLoad({0, 0, 0, 2, 0, 0, 30}, load);
  EXPECT_FLOAT_EQ(load.components[0], 2.0f * std::cos(3.1415926535898 / 6));
  EXPECT_FLOAT_EQ(load.components[1], 1.0f);
  ConvertHostNodalLoad({0, 0, 0, 2, 1, 0, 0.0009f}, load);
  EXPECT_EQ(load.components[0], 2.0f);
  EXPECT_EQ(load.components[1], 1.0f);
}
