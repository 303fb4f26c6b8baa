// Equivalent steel of bar reinforcement, the section keys of members, and rebar-free sections.
#include "LogRecorder.h"
#include "export/abaqus/model/EquivalentSteel.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "export/abaqus/model/MemberSectionKeys.h"
#include "model/CPSect.h"
#include "model/Column.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace kvq::abaqus;

// The shape code is 1 for a rectangle and 0 for the other types. Dimensions that are not given are
// zero.
DmSection Section(int type, std::array<float, 6> d, const wchar_t* concrete = L"C30") {
  DmSection section;
  section.sectionType = type;
  section.shapeCode = type == kSectionRect ? 1 : 0;
  section.dimensions = d;
  section.concreteMaterial = concrete;
  return section;
}

TEST(AbaqusEquivalentSteel, EachSectionTypeByHand) {
  struct Case {
    const char* label;
    DmSection section;
    // Reads as the cover a, the total steel area, the areas of the four sides, and an optional
    // flag that asks for a single wall thickness. Without side areas the total is spread evenly.
    EquivalentSteelRequest request;
    bool made;
    int type;
    // With side areas, the first two are divided by the inner width and go to d3 and d5, the last
    // two by the inner height and go to d4 and d6: 280 / 140 = 2, 140 / 140 = 1, 480 / 240 = 2 and
    // 24 / 240 = 0.1. In the case of 20000 and 14000 the walls would be 142.9 + 100, more than the
    // height of 240, so both fall back to 0.1.
    std::array<float, 6> d;
  };
  const Case cases[] = {
      {"rectangle 200 x 300, a 30: m 60",
       Section(kSectionRect, {200, 300}),
       {30, 1520, {}},
       true,
       kSectionBox,
       {140, 240, 2, 2, 2, 2}},
      {"rectangle 100 x 100: sum below 205, m 20",
       Section(kSectionRect, {100, 100}),
       {30, 640, {}},
       true,
       kSectionBox,
       {80, 80, 2, 2, 2, 2}},
      {"rectangle 50 x 50, a 30: 2a does not fit",
       Section(kSectionRect, {50, 50}),
       {30, 640, {}},
       false,
       kSectionRect,
       {50, 50}},
      {"rectangle 70 x 70, a 30: m 20",
       Section(kSectionRect, {70, 70}),
       {30, 400, {}},
       true,
       kSectionBox,
       {50, 50, 2, 2, 2, 2}},
      {"rectangle 20 x 100, a 5: m 20 leaves no width",
       Section(kSectionRect, {20, 100}),
       {5, 640, {}},
       false,
       kSectionRect,
       {20, 100}},
      {"walls from the four sides",
       Section(kSectionRect, {200, 300}),
       {30, 1000, {280, 140, 480, 24}},
       true,
       kSectionBox,
       {140, 240, 2, 2, 1, 0.1f}},
      {"walls of one thickness when asked",
       Section(kSectionRect, {200, 300}),
       {30, 1520, {280, 140, 480, 24}, true},
       true,
       kSectionBox,
       {140, 240, 2, 2, 2, 2}},
      {"top and bottom walls filling the height become 0.1",
       Section(kSectionRect, {200, 300}),
       {30, 1000, {20000, 14000, 480, 24}},
       true,
       kSectionBox,
       {140, 240, 0.1f, 2, 0.1f, 0.1f}},
      {"I: web less half the flanges, flanges less 2a",
       Section(kSectionI, {10, 400, 200, 12, 200, 12}),
       {30, 1336, {}},
       true,
       kSectionI,
       {2, 388, 140, 2, 140, 2}},
      {"I with a flange of 2a: no room",
       Section(kSectionI, {10, 400, 60, 12, 200, 12}),
       {30, 1336, {}},
       false,
       kSectionI,
       {10, 400, 60, 12, 200, 12}},
      {"box: walls of the area over the inner perimeter",
       Section(kSectionBox, {600, 800, 150, 150, 150, 150}),
       {30, 5120, {}},
       true,
       kSectionBox,
       {540, 740, 2, 2, 2, 2}},
      {"arbitrary outline",
       Section(kSectionArbitrary, {100, 400, 100, 80, 100, 80}),
       {30, 1160, {}},
       true,
       kSectionArbitrary,
       {2, 340, 119, 2, 119, 2}},
      {"L", Section(kSectionL, {20, 300, 0, 0, 200, 20}), {30, 880, {}}, true, kSectionL, {2, 261, 0, 0, 179, 2}},
      {"T on its web",
       Section(kSectionTAsI, {0, 500, 200, 100, 0, 0}),
       {30, 1120, {}},
       true,
       kSectionTAsI,
       {2, 420, 140, 2, 0, 0}},
      {"T without room for either flange stays",
       Section(kSectionTAsI, {0, 500, 50, 50, 50, 50}),
       {30, 1120, {}},
       true,
       kSectionTAsI,
       {0, 500, 50, 50, 50, 50}},
      {"trapezoid: none",
       Section(kSectionTrapezoid, {300, 500, 0, 200}),
       {30, 1000, {}},
       false,
       kSectionTrapezoid,
       {300, 500, 0, 200}},
  };
  for (const Case& c : cases) {
    // The shape is rewritten in place, so each case works on its own copy. Where the result is
    // false, the expected type and dimensions are those of the input: a refusal must leave the
    // section untouched.
    DmSection section = c.section;
    EXPECT_EQ(EquivalentSteelShape(section, c.request), c.made) << c.label;
    EXPECT_EQ(section.sectionType, c.type) << c.label;
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(section.dimensions[k], c.d[k], 1e-3) << c.label << " d" << k + 1;
  }
}

TEST(AbaqusEquivalentSteel, RoundSectionsBecomePipesWhoseWallHoldsTheArea) {
  struct Case {
    DmSection section;
    double area;
    bool made;
    float diameter, wall;
  };
  // (D - sqrt(D^2 - 4 As / pi)) / 2 by hand: 540, 5000 -> 2.96358; 390, 3000 -> 2.46411;
  // the hexagon's sqrt(3) x 400 / 2 - 60 = 286.41016, 2000 -> 2.24028.
  const Case cases[] = {
      {Section(kSectionCirc, {600}), 5000, true, 540, 2.96358f},
      {Section(kSectionPipe, {400, 15}), 3000, true, 390, 2.46411f},
      {Section(kSectionHex, {400}), 2000, true, 286.41016f, 2.24028f},
      {Section(kSectionPipe, {400, 10}), 3000, false, 400, 10},
      // The steel would fill more than the core: no pipe (and no NaN).
      {Section(kSectionCirc, {100}), 10000, false, 100, 0},
      // A wall below 0.1 mm is 0.1.
      {Section(kSectionCirc, {600}), 1, true, 540, 0.1f},
  };
  for (const Case& c : cases) {
    DmSection section = c.section;
    // Pipes use a cover of 5 in place of 30, so the 400 pipe gives 400 - 10 = 390 and the 600
    // circle 600 - 60 = 540.
    const EquivalentSteelRequest request{c.section.sectionType == kSectionPipe ? 5 : 30, c.area, {}};
    EXPECT_EQ(EquivalentSteelShape(section, request), c.made);
    EXPECT_NEAR(section.dimensions[0], c.diameter, 1e-3);
    EXPECT_NEAR(section.dimensions[1], c.wall, 1e-4);
    EXPECT_EQ(section.sectionType, c.made ? kSectionPipe : c.section.sectionType);
  }
}

class AbaqusEquivalentSteelElement : public ::testing::Test {
 protected:
  void SetUp() override {
    // The next free number becomes the number of the steel element, which is why the tests look
    // for 57.
    model.m_nNextElemId = 57;
    facts.sectionId = 7;
    facts.materialValue = 1;
    facts.axes = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    concrete = Section(kSectionRect, {200, 300}, L"C30-1DElem");
    concrete.name = L"concrete";
    bar.number = 12;
    bar.segmentKey = 1000101;
    // The concrete element is given two loads so that an empty list on its steel twin proves they
    // were not copied. Carried twice, they would count double.
    bar.loads.resize(2);
  }
  // Uses the request of the 200 x 300 rectangle, so a successful build yields a 140 x 240 box with
  // walls of 2. The result tells whether an element was made.
  bool Build(std::vector<double> sides, bool shortElement = false) {
    return reader.BuildEquivalentSteelSection(model, {30, 1520, std::move(sides)}, 3, facts, concrete, bar,
                                              shortElement, false);
  }
  DataModel model;
  FeaInfoReader reader;
  MemberKeyFacts facts;
  DmSection concrete;
  DmBarElem bar;
};

TEST_F(AbaqusEquivalentSteelElement, ASecondElementOfTheBarWithTheSteelSectionAndTheRebarMaterial) {
  ASSERT_TRUE(Build({}, true));
  // The key starts with section id 7 and material value 1 from the fixture, goes on with the
  // direction 0, 0, 1, which is the third axis, and ends with the six dimensions to one decimal.
  // Sections that differ in any of these parts therefore stay apart in the map.
  const CString key = L"7+1+0.00+0.00+1.00+0+0+0+4+140.0+240.0+2.0+2.0+2.0+2.0";
  ASSERT_TRUE(model.m_mapSection.contains(key));
  const DmSection& steel = model.m_mapSection.at(key);
  EXPECT_EQ(steel.steelMaterial, CString(L"HRB400"));
  EXPECT_TRUE(steel.concreteMaterial.IsEmpty());
  EXPECT_EQ(steel.equivalentSteel, 1);
  EXPECT_EQ(steel.shapeCode, 7);
  EXPECT_EQ(steel.elementSet, CString(L"B-XX-1"));
  const DmBarElem& element = model.m_mapBarElem.at(57);
  // The twin has its own number and points back to concrete element 12. Its member entry below
  // repeats the segment key of that element, so both lead to the same member.
  EXPECT_EQ(element.rebarOwner, 12);
  EXPECT_EQ(element.section, key);
  EXPECT_TRUE(element.loads.empty());
  EXPECT_EQ(element.equivalentSteel, 1);
  EXPECT_EQ(model.m_mapElemMember.at(57), 1000101);
  // The element was built as a short one, and its number is therefore entered for mass scaling.
  EXPECT_EQ(model.m_vecMassScalingElem, std::vector<int>{57});
  EXPECT_TRUE(model.m_mapBarIndex.empty());
  EXPECT_TRUE(model.m_mapMaterial.contains(L"HRB400"));
  EXPECT_EQ(model.m_nNextElemId, 58);
}

// A short element that stays two-node (B32 elements, short ones as B31) has no middle node: its
// steel twin goes to a two-node ("_1") set as its concrete element does, never to a B32 set where
// its middle node would be written as node 0.
TEST_F(AbaqusEquivalentSteelElement, TheTwinOfAShortTwoNodeElementGoesToATwoNodeSet) {
  struct Case {
    const char* what;
    int elementType;  // 1 B31, 2 B32
    int shortBarB31;
    bool shortElement;
    bool twoNodeSet;
  };
  // A two-node set needs all three conditions together: B32 elements, short ones turned into B31,
  // and an element that is short. Each of the other rows breaks one of them.
  const Case cases[] = {
      {"B32, a short element stays two-node", 2, 1, true, true},
      {"B32, a long element", 2, 1, false, false},
      {"B32, short elements keep their middle node", 2, 0, true, false},
      {"B31 throughout", 1, 1, true, false},
  };
  for (const Case& c : cases) {
    // The model is replaced for each case because the running number goes back to 57; a twin left
    // from the previous case would already hold it.
    model = DataModel();
    model.m_nNextElemId = 57;
    model.m_nBeamElemType = c.elementType;
    model.m_bShortBarB31 = c.shortBarB31;
    ASSERT_TRUE(Build({}, c.shortElement)) << c.what;
    const DmBarElem& twin = model.m_mapBarElem.at(57);
    const DmSection& steel = model.m_mapSection.at(twin.section);
    // The writer takes a set whose key holds "_1" as B31; the twin is grouped under its section's key.
    EXPECT_EQ(steel.name.Right(2) == L"_1", c.twoNodeSet) << c.what << ": " << steel.name.GetString();
    EXPECT_TRUE(model.m_mapSectionBars.contains(steel.name)) << c.what;
  }
}

TEST_F(AbaqusEquivalentSteelElement, NamedSetsCornerBarsAndNoElementWithoutRoomConcreteOrNumber) {
  model.m_nBeamLoadMode = 1;
  // The lone -1 is not a side area: the walls still come out as 2 each, the even spread of 1520.
  // In load mode 1 the section is filed under a readable name with its dimensions instead of the
  // joined key.
  ASSERT_TRUE(Build({-1}));
  EXPECT_TRUE(model.m_mapSection.contains(L"B-BOX-C140x240x2x2x2x2"));

  // Recording starts after the successful build, so the counts below cover just the three
  // refusals.
  kvqtest::LogRecorder log;
  // With a cover of 30 a 50 x 50 core has no room. The single warning has to name the section, so
  // that a user can find it.
  concrete.dimensions = {50, 50};
  EXPECT_FALSE(Build({}));
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"concrete"), std::wstring::npos);
  // The dimensions are restored before the material is changed, so each refusal has one cause.
  concrete.dimensions = {200, 300};
  concrete.concreteMaterial = L"Q345";
  EXPECT_FALSE(Build({}));
  // A running number that a wall shell holds is refused, never written over.
  concrete.concreteMaterial = L"C30";
  model.m_mapWallShellElem[model.m_nNextElemId].id = model.m_nNextElemId;
  // The bar count is taken before the call, because a build that fails must not leave a half-made
  // element behind.
  const std::size_t bars = model.m_mapBarElem.size();
  EXPECT_FALSE(Build({}));
  EXPECT_EQ(model.m_mapBarElem.size(), bars);
  // Of the three refusals, the number clash alone is logged as an error.
  EXPECT_EQ(log.ErrorCount(), 1u);
}

TEST(AbaqusMemberSectionKeys, DirectionsByShapeChoiceAndRotation) {
  MemberKeyFacts facts;
  // The second and third axes have different components, so a direction taken from the wrong axis
  // or with the wrong sign shows up.
  facts.axes = {{{1, 0, 0}, {0, 0.6, 0.8}, {0.6, 0.8, 0}}};
  DmSection section;
  struct Case {
    KeyDirection how;
    int choice;
    double angle;
    std::array<double, 3> direction;
  };
  // The standard shape takes the third axis. The choices 0 to 3 give minus the third, minus the
  // second, plus the third and plus the second axis. A rotation of 0.9 degrees is treated as none,
  // while 90 turns the direction in the horizontal plane and leaves its last component at 0.
  const Case cases[] = {
      {KeyDirection::kStandardShape, 1, 0, {0.6, 0.8, 0}},
      {KeyDirection::kDirectionChoice, 0, 0, {-0.6, -0.8, 0}},
      {KeyDirection::kDirectionChoice, 1, 0, {0, -0.6, -0.8}},
      {KeyDirection::kDirectionChoice, 2, 0, {0.6, 0.8, 0}},
      {KeyDirection::kDirectionChoice, 3, 0, {0, 0.6, 0.8}},
      {KeyDirection::kRotated, 0, 0.9, {0.6, 0.8, 0}},
      // cos(acos(0.6) + 90°) = -0.8, sin(asin(0.8) + 90°) = 0.6.
      {KeyDirection::kRotated, 0, 90, {-0.8, 0.6, 0}},
  };
  for (const Case& c : cases) {
    section.lSubtype = c.choice;
    const std::array<double, 3> got = KeyDirectionOf(facts, section, c.how, c.angle);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(got[k], c.direction[k], 1e-6);
  }
  section.sectionType = kSectionRect;
  section.dimensions = {300, 600};
  // The third argument selects the form of the key: 1 gives the bare dimensions, 2 an empty key,
  // and 0 the long key with ids, direction and six dimensions.
  EXPECT_EQ(MemberSectionKey(facts, section, 1, KeyDirection::kStandardShape), CString(L"300x600"));
  EXPECT_EQ(MemberSectionKey(facts, section, 2, KeyDirection::kStandardShape), CString());
  EXPECT_EQ(MemberSectionKey(facts, section, 0, KeyDirection::kRotated, 90),
            CString(L"0+0+-0.80+0.60+0.00+0+0+0+0+300.0+600.0+0.0+0.0+0.0+0.0"));
  // Building the long key also stores the direction in the section, so the call changes its
  // argument and the key and the section's direction agree.
  EXPECT_NEAR(section.n1Direction[0], -0.8, 1e-6);
}

TEST(AbaqusMemberSectionKeys, FilledTubesAndWholeBoxesCarryNoReinforcement) {
  struct Case {
    std::array<int, 5> values;  // kind, p1 .. p4
    bool rebarFree;
  };
  // Kind 12 is free of reinforcement in this test. Kind 14 depends on its values: the second pair
  // must equal the first, so 600 x 800 twice qualifies and an inner 500 x 700 does not.
  const Case cases[] = {
      {{12, 400, 370, 0, 0}, true},
      {{14, 600, 800, 600, 800}, true},
      {{14, 600, 800, 500, 700}, false},
      {{1, 400, 600, 0, 0}, false},
  };
  for (const Case& c : cases) {
    CPSect record;
    // The shape is set on the override object and not on the record itself, so the check has to
    // look there.
    record.override = std::make_shared<geSect>();
    record.override->SetShapeValue(c.values[0], c.values[1], c.values[2], c.values[3], c.values[4], 20, 20);
    CPCL column;
    // The column holds a plain pointer to the record, which must therefore stay alive until the
    // check has run.
    column.section = &record;
    EXPECT_EQ(IsRebarFreeSection(column), c.rebarFree) << c.values[0];
  }
  // A column without a section counts as reinforced, and the check must not follow the empty
  // pointer.
  CPCL bare;
  EXPECT_FALSE(IsRebarFreeSection(bare));
}

}  // namespace
