// Element loads of line elements, and braces with link properties as general links.
#include "AnalysisStoreBuilder.h"
#include "RolledShapesFixture.h"
#include "TempFolder.h"
#include "win/CodePage.h"
#include "export/midas/MidasBuild.h"
#include "export/midas/MidasMembers.h"
#include "specrecords/SpecialDefinitions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kvq::midas::MidasBeamLoad;
using kvq::midas::MidasBuildContext;
using kvq::midas::MidasLine;
using kvq::midas::MidasModel;
using kvqtest::LinePoint;
using Pairs = std::array<std::array<float, 2>, 4>;

// Points are pairs of distance and value as the store has them; pairs are what the MIDAS load must
// hold, with the distance as a part of the length. The coordinate flag comes last with a default,
// so only a row that needs it names it.
struct LoadCase {
  const char* what;
  int distribution, direction;
  std::vector<LinePoint> points;
  const wchar_t* type;
  const wchar_t* directionText;
  Pairs pairs;
  int coordFlag = 0;
};

// A positive distance is in metres, so 2.5 on 5 m gives 0.5; a negative one is already a part of
// the length, so -0.25 gives 0.25. At 7 m the part would be 1.4 and is cut to 1. A point force at
// 0.000001 m would be at 0.0000002 and is raised to 0.00001.
TEST(MidasMemberLoads, PositionsBecomePartsOfTheLengthAndSinglePointsAndEqualDistancesArePulledApart) {
  // On an element 5000 mm long.
  const LoadCase cases[] = {
      {"a single distributed value over the whole length", 3, 2, {{-1, -8}}, L"UNILOAD", L"GZ",
       Pairs{{{0.999f, -8}, {1, -8}}}},
      {"a single distributed value at 2.5 m", 3, 2, {{2.5f, -8}}, L"UNILOAD", L"GZ",
       Pairs{{{0.5f, -8}, {0.5f + 0.000001f, -8}}}},
      {"a single distributed value at the start", 3, 2, {{0, -8}}, L"UNILOAD", L"GZ",
       Pairs{{{0, -8}, {0.000001f, -8}}}},
      {"a point force at a quarter", 1, 2, {{-0.25f, -20}}, L"CONLOAD", L"GZ", Pairs{{{0.25f, -20}}}},
      {"a point force a micron from the start", 1, 1, {{0.000001f, 5}}, L"CONLOAD", L"LX", Pairs{{{0.00001f, 5}}}},
      {"past the end is the end", 2, 3, {{7, 3}}, L"CONMOMENT", L"LY", Pairs{{{1, 3}}}},
      {"a trapezoid", 3, 2, {{0, -10}, {-1, -20}}, L"UNILOAD", L"GZ", Pairs{{{0, -10}, {1, -20}}}},
      {"a step at 1 m: the first of two equal distances moves back", 3, 2, {{0, -5}, {1, -5}, {1, -9}, {-1, -9}},
       L"UNILOAD", L"GZ", Pairs{{{0, -5}, {0.2f - 0.000001f, -5}, {0.2f, -9}, {1, -9}}}},
      {"two points at the start: the second moves on", 4, 3, {{0, 2}, {0, 4}}, L"UNIMOMENT", L"LY",
       Pairs{{{0, 2}, {0.000001f, 4}}}},
      {"vertical in member axes", 3, 2, {{0, -1}, {-1, -1}}, L"UNILOAD", L"LZ", Pairs{{{0, -1}, {1, -1}}}, 1},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    kvqtest::AnalysisStoreBuilder builder;
    kvq::model::LineLoadList loads;
    builder.LineLoad(loads, 2, c.distribution, c.direction, c.points);
    // The flag is set on the finished load. With 1, direction 2 is written as LZ in member axes
    // instead of GZ.
    loads.front().load->coordFlag = c.coordFlag;
    MidasModel model;
    MidasBuildContext context;
    MidasLine line;
    // Any number would do; it only has to come back on the load.
    line.number = 7;
    // The length is passed in millimetres although the load's distances are in metres.
    kvq::midas::AddMemberLoads(context, line, 5000.0f, loads, model);
    ASSERT_EQ(model.beamLoads.size(), 1u);
    const MidasBeamLoad& load = model.beamLoads.front();
    EXPECT_EQ(load.elementNumber, 7);
    EXPECT_EQ(load.loadCase, 2);
    // The view makes this a comparison of the text; two equal wide literals need not have the same
    // address.
    EXPECT_EQ(load.loadType, std::wstring_view(c.type));
    EXPECT_EQ(load.direction, std::wstring_view(c.directionText));
    // All four pairs are compared, so the ones a row leaves out must be zero. The float comparison
    // allows four units in the last place, about 0.00000024 at 0.5, which is fine enough to notice
    // a missing shift of 0.000001.
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_FLOAT_EQ(load.points[k][0], c.pairs[k][0]) << "distance " << k;
      EXPECT_FLOAT_EQ(load.points[k][1], c.pairs[k][1]) << "value " << k;
    }
  }
}

TEST(MidasMemberLoads, SelfWeightBraceLoadsWithMassesFromLoadsAndSlabLoadsOnPlatesStayOut) {
  // Kind is the line's (0 beam, 1 column, 2 brace), origin is the load's, and the next two are
  // model options; together they decide whether the load is kept.
  struct Case {
    const char* what;
    int kind, origin, massFromLoads, floorLoadMode;
    bool kept;
  };
  // The rows come in pairs that differ in one input. A slab's load is dropped only when floor
  // loads go on plates, and making masses from loads drops the brace's load but not the column's.
  const Case cases[] = {
      {"a host load on a beam", 0, 0, 0, 0, true},
      {"self weight", 0, 3, 0, 0, false},
      {"a slab's load with floor loads on beams", 0, 1, 0, 0, true},
      {"a slab's load with floor loads on plates", 0, 1, 0, 1, false},
      {"a brace's load when MIDAS makes the masses", 2, 0, 1, 0, false},
      {"a column's load when MIDAS makes the masses", 1, 0, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kvqtest::AnalysisStoreBuilder builder;
    kvq::model::LineLoadList loads;
    builder.LineLoad(loads, 1, 3, 2, {{0, -10}, {-1, -10}}, c.origin);
    MidasModel model;
    // The options are read while the loads are added, so they must be set before the call.
    model.options.massFromLoads = c.massFromLoads;
    model.options.floorLoadMode = c.floorLoadMode;
    MidasBuildContext context;
    MidasLine line;
    line.kind = c.kind;
    kvq::midas::AddMemberLoads(context, line, 6000.0f, loads, model);
    EXPECT_EQ(model.beamLoads.size(), c.kept ? 1u : 0u);
  }
}

// Braces between a floor-0 node and the nodes above it or beside it, with link properties.
class BraceLinks : public ::testing::Test {
 protected:
  BraceLinks() {
    builder.Node(kvqtest::StoreId(0, 1), 0, 0, 0);
    builder.Node(kvqtest::StoreId(1, 1), 0.5f, 0, 3000);  // 0.5 mm off in plan: vertical
    builder.Node(kvqtest::StoreId(1, 2), 6000, 0, 3000);
    section.id = 1;
    section.override = std::make_shared<geSect>(kvqtest::TestSection(8, {219, 199}));
  }
  // The link is not set on the brace but stored under its host id, so each brace in a test needs a
  // number of its own. The brace always starts at node 0-1, and its top node decides whether it
  // counts as vertical.
  CPBR& Brace(int number, int top, SpecialDefine::SNLProp link) {
    CPBR& brace = builder.SegmentedBrace(kvqtest::StoreId(1, number), {kvqtest::StoreId(0, 1), top},
                                         kvqtest::StoreId(1, 100 + number), &material);
    brace.section = &section;
    brace.hostEntityId = 7000 + number;
    PutSNLProp(brace.hostEntityId, link);
    return brace;
  }
  // Store materials are left out, since these tests look at links and at the keys of line elements
  // but write no text.
  void Build() {
    kvq::midas::AddStoreNodes(context, model, builder.Store());
    kvq::midas::AddLineMembers(context, model, builder.Store());
  }

  kvqtest::TempFolder project{true};  // the design-control keys' folder
  kvqtest::AnalysisStoreBuilder builder;
  // A reference into the builder's store, so it has to be declared after the builder, which is
  // constructed first.
  CPMat& material = builder.Material(1, CPMat::kSteel, 0, 345);
  CPSect section;
  MidasBuildContext context;
  MidasModel model;
};

// The active directions carry different values, 100, 200 and 50, so that a swapped or lost
// direction shows up in the result.
SpecialDefine::SNLProp Gap() {
  SpecialDefine::SNLProp link;
  link.linkType = 7;
  link.dofActive = {1, 1, 0, 0, 1, 0};
  link.ke = {100, 200, 0, 0, 50, 0};
  link.p2 = {5, 6, 0, 0, 0, 0};
  return link;
}

// The exponent goes into the first direction only, the one active direction, so dampers made here
// differ by nothing but type and exponent.
SpecialDefine::SNLProp Damper(int type, float exponent) {
  SpecialDefine::SNLProp link;
  link.linkType = type;
  link.dofActive = {1, 0, 0, 0, 0, 0};
  link.ce = {2000, 0, 0, 0, 0, 0};
  link.p3 = {exponent, 0, 0, 0, 0, 0};
  return link;
}

// For a vertical brace index 1 changes places with 2, and 4 with 5. The stiffness {100, 200, 0, 0,
// 50, 0} therefore becomes {100, 0, 200, 0, 0, 50}, and the active flags and the p2 values move in
// the same way.
TEST_F(BraceLinks, AVerticalGapExchangesItsSecondAndThirdDirectionsAndAnEqualOneSharesItsName) {
  Brace(11, kvqtest::StoreId(1, 1), Gap());
  SpecialDefine::SNLProp almost = Gap();
  // The difference is 0.0005 in 100, or 0.000005 of the value.
  almost.ke[0] = 100.0005f;   // within the relative tolerance
  almost.dofNonlinear[0] = 1;  // not compared
  Brace(12, kvqtest::StoreId(1, 1), almost);
  Build();

  ASSERT_EQ(model.linkProperties.size(), 1u);
  const kvq::midas::MidasLinkProperty& gap = model.linkProperties.front();
  EXPECT_EQ(gap.name, L"Gap1");
  EXPECT_EQ(gap.type, L"GAP");
  EXPECT_EQ(gap.kind, 6);
  EXPECT_EQ(gap.description, L"YES");
  EXPECT_EQ(gap.active, (std::array<int, 6>{1, 0, 1, 0, 0, 1}));
  EXPECT_EQ(gap.stiffness, (std::array<float, 6>{100, 0, 200, 0, 0, 50}));
  EXPECT_EQ(gap.nonLinear[1], (std::array<float, 6>{5, 0, 6, 0, 0, 0}));
  ASSERT_EQ(model.links.size(), 2u);
  EXPECT_EQ(model.links[0].number, 1);
  // A link keeps the store's node ids, not the MIDAS node numbers.
  EXPECT_EQ(model.links[0].nodeI, kvqtest::StoreId(0, 1));
  EXPECT_EQ(model.links[0].nodeJ, kvqtest::StoreId(1, 1));
  EXPECT_EQ(model.links[1].number, 2);
  EXPECT_EQ(model.links[1].property, L"Gap1");
  // A link makes no line element and registers no section.
  EXPECT_TRUE(model.lineElements.empty());
  EXPECT_TRUE(model.sections.empty());
}

TEST_F(BraceLinks, DamperExponentsOf03And10AreTwoPropertiesAndVelocityDampersAreNamedDampers) {
  Brace(11, kvqtest::StoreId(1, 2), Damper(2, 0.3f));
  Brace(12, kvqtest::StoreId(1, 2), Damper(2, 1.0f));
  Brace(13, kvqtest::StoreId(1, 2), Damper(4, 1.0f));
  Brace(14, kvqtest::StoreId(1, 2), Damper(5, 0.5f));
  Build();
  std::vector<std::wstring> names, types;
  // The properties stand in the order in which the braces first needed them, which fixes the
  // numbers in their names.
  for (const auto& property : model.linkProperties) {
    names.push_back(property.name);
    types.push_back(property.type);
  }
  // The linear velocity damper's values equal the second damper's: they share it.
  EXPECT_EQ(names, (std::vector<std::wstring>{L"Damper1", L"Damper2", L"Damper3"}));
  EXPECT_EQ(types, (std::vector<std::wstring>{L"VD", L"VD", L"VD"}));
  ASSERT_EQ(model.links.size(), 4u);
  // The third brace has type 4 and exponent 1.0. Its type is written as VD like type 2, so it
  // matches the second damper; the fourth, with 0.5, matches neither and gets its own property.
  EXPECT_EQ(model.links[2].property, L"Damper2");
  EXPECT_EQ(model.links[3].property, L"Damper3");
}

TEST_F(BraceLinks, ALinearLinkStaysABraceAndAGapAndAnIsolatorOfEqualValuesStayApart) {
  // Must be in the project folder before Build. With the key at 0 the isolator's description below
  // is NO, while the vertical gap's test, which writes no such key, expects YES.
  kvqtest::WriteBytes(project / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n连接单元考虑剪切位置=0\r\n"));
  SpecialDefine::SNLProp linear;
  linear.linkType = 1;
  linear.ke = {5000, 0, 0, 0, 0, 0};
  Brace(11, kvqtest::StoreId(1, 2), linear);
  // Copied from the gap and changed in type alone, so nothing but the type can keep the two
  // properties apart.
  SpecialDefine::SNLProp isolator = Gap();
  isolator.linkType = 3;
  Brace(12, kvqtest::StoreId(1, 2), Gap());
  Brace(13, kvqtest::StoreId(1, 2), isolator);
  Build();
  // The linear link stays a brace; a gap and an isolator of the same values stay apart.
  ASSERT_EQ(model.lineElements.size(), 1u);
  EXPECT_EQ(model.lineElements.begin()->first, kvqtest::StoreId(1, 11));
  ASSERT_EQ(model.linkProperties.size(), 2u);
  EXPECT_EQ(model.linkProperties[0].name, L"Gap1");
  // The number in the name counts properties of all types together, so the first isolator is
  // already number 2.
  EXPECT_EQ(model.linkProperties[1].name, L"Isolator2");
  EXPECT_EQ(model.linkProperties[1].type, L"LRBI");
  EXPECT_EQ(model.linkProperties[1].description, L"NO");
  // Not vertical: the directions keep their places.
  EXPECT_EQ(model.linkProperties[0].active, (std::array<int, 6>{1, 1, 0, 0, 1, 0}));
}


// The force of a beam load on an element of the given length (m): point values, or the piecewise
// linear integral of a distributed load over its rising distances.
double BeamLoadForce(const MidasBeamLoad& load, double length) {
  // Reads the first point only, which is enough for a concentrated load with a single point.
  if (load.loadType == std::wstring_view(L"CONLOAD")) return load.points[0][1];
  double total = 0.0;
  for (std::size_t k = 0; k + 1 < load.points.size(); ++k) {
    const auto& a = load.points[k];
    const auto& b = load.points[k + 1];
    // Unused pairs are zero, so the distance falls back after the last real point. Stopping there
    // keeps {1, -4} followed by {0, 0} from being counted as a stretch of negative length.
    if (!(b[0] > a[0])) break;
    // Mean value times length: from -2 to -4 over 3 m gives -3 × 3 = -9.
    total += (b[0] - a[0]) * length * (a[1] + b[1]) / 2.0;
  }
  return total;
}

TEST(MidasBeamLoadTotals, PerCaseTheyEqualTheStoresMemberLoadsAndSlabLoadsStayOutWithFloorLoadsOnPlates) {
  // Both modes run on a fresh store and model, so nothing adds up from one to the next.
  for (int floorLoadMode : {0, 1}) {
    SCOPED_TRACE(floorLoadMode);
    kvqtest::AnalysisStoreBuilder builder;
    kvqtest::OneBayStorey storey(builder);
    CPDataSS& store = builder.Store();
    // A slab's share on the first column: -5 kN/m over its 3 m; a trapezoid on the second.
    builder.LineLoad(store.columnElements.Find(kvqtest::OneBayStorey::kFirstColumnSegment)->lineLoads, 1, 3, 2,
                     {{0, -5}, {-1, -5}}, kvq::model::kLoadSlabOnSolidNodes);
    // The second column's segment has the id after the first one's. This load has no slab origin,
    // so it must count in both modes.
    builder.LineLoad(store.columnElements.Find(kvqtest::OneBayStorey::kFirstColumnSegment + 1)->lineLoads, 2, 3, 2,
                     {{0, -2}, {-1, -4}});
    MidasBuildContext context;
    MidasModel model;
    model.options.floorLoadMode = floorLoadMode;
    kvq::midas::AddStoreNodes(context, model, store);
    kvq::midas::AddStoreMaterials(context, model, store);
    kvq::midas::AddLineMembers(context, model, store);

    std::map<int, double> file, stored;
    for (const MidasBeamLoad& load : model.beamLoads) {
      // A load knows its element only by MIDAS number, so the way to its length goes from the
      // number to the line's key and from there to the two end nodes, whose coordinates are in
      // millimetres.
      const MidasLine& line = model.lineElements.at(model.elementNumberToKey.at(load.elementNumber));
      const auto& i = model.nodes.at(line.nodeI);
      const auto& j = model.nodes.at(line.nodeJ);
      const double length = std::hypot(i.x - j.x, i.y - j.y, i.z - j.z) / 1000.0;
      file[load.loadCase] += BeamLoadForce(load, length);
    }
    // Sums the same loads straight from the store, without the exported model. It has to leave out
    // slab loads under the same condition as the export, or the totals would differ by the
    // column's -15.
    const auto addStored = [&](const kvq::model::LineLoadList& loads, double length) {
      for (const auto& [loadCase, load] : loads)
        if (floorLoadMode == 0 || load->origin != kvq::model::kLoadSlabOnSolidNodes)
          stored[loadCase] += load->Resultant(static_cast<float>(length));
    };
    for (const auto& [id, element] : store.beamElements) addStored(element.lineLoads, element.Length(0) / 1000.0);
    for (const auto& [id, element] : store.columnElements)
      addStored(element.lineLoads, element.SpatialLength() / 1000.0);
    // Dead: -10 kN/m over the beam's 6 m, and the slab's -15 on the column unless it is on plates;
    // live: the point load -20 and the trapezoid -3 × 3.
    const double dead = floorLoadMode == 0 ? -75.0 : -60.0;
    // Both sums are held against fixed figures and not just against each other, so an error common
    // to both would still show. A case that is missing altogether makes at() throw.
    EXPECT_NEAR(file.at(1), dead, 1e-4);
    EXPECT_NEAR(file.at(2), -29.0, 1e-4);
    EXPECT_NEAR(stored.at(1), dead, 1e-4);
    EXPECT_NEAR(stored.at(2), -29.0, 1e-4);
  }
}

}  // namespace
