// Braces of a floor: end i on top, the values and section of a brace drawn downwards, ends snapped
// to the floor's top and bottom, braces left out, and lower ends that become supports.
#include "LoadingFixture.h"

#include "building/ModelError.h"
#include "model/Brace.h"
#include "model/CPSect.h"
#include "model/GridLine.h"

using namespace loadingtest;

namespace {

// The one-storey frame with brace sections 1 (kind 21) and 2 (a rectangle), and without the
// column at joint 2 unless asked for.
json BraceDocument(bool columnAtJoint2 = false) {
  json document = FrameDocument(1);
  document["braceSections"] = {{{"type", 21}, {"material", 6}, {"b", 200}, {"h", 300}, {"dims", {10, 12, 150}}},
                               {{"type", 1}, {"material", 6}, {"b", 200}, {"h", 200}}};
  if (!columnAtJoint2) document["standardFloors"][0]["columns"].erase(1);
  return document;
}

void AddBrace(json& document, json brace) {
  brace["id"] = 1501 + static_cast<int>(document["standardFloors"][0]["braces"].size());
  document["standardFloors"][0]["braces"].push_back(brace);
}

std::vector<const CPBR*> Braces(const CPDataSS& store) {
  std::vector<const CPBR*> braces;
  for (const auto& [id, brace] : store.braces)
    if (brace.hostEntityId != 0) braces.push_back(&brace);
  return braces;
}

}  // namespace

// Drawn from the base of joint 2 up to the top of joint 1: stored from the top down, A and B
// negated, on a reversed copy of its kind-21 section that a second such brace shares.
TEST_F(LoadingTest, ABraceDrawnDownwardsIsStoredFromItsTopWithItsValuesAndSectionReversed) {
  json document = BraceDocument();
  AddBrace(document, {{"sect", 1}, {"i", 2}, {"hi", 0}, {"j", 1}, {"hj", 1}, {"a", 10}, {"b", 20}, {"c", 30}});
  AddBrace(document, {{"sect", 1}, {"i", 4}, {"hi", 0}, {"j", 3}, {"hj", 1}});
  AddBrace(document, {{"sect", 2}, {"i", 1}, {"hi", 0}, {"j", 4}, {"hj", 1}});  // symmetric: kept
  AddBrace(document, {{"sect", 1}, {"i", 3}, {"hi", 1}, {"j", 2}, {"hj", 0}});  // drawn upwards
  Load(document);
  const auto braces = Braces(store);
  ASSERT_EQ(braces.size(), 4u);
  const CPBR& down = *braces[0];
  EXPECT_EQ(down.gridLine->nodeI, FloorId(1, 1));
  EXPECT_EQ(store.FindNode(down.gridLine->nodeJ)->z, 0.0f);
  EXPECT_EQ(down.angle, -10.0f);
  EXPECT_EQ(down.offset3, -20.0f);
  EXPECT_EQ(down.offset2, 30.0f);
  ASSERT_NE(down.section, nullptr);
  EXPECT_EQ(down.section->kind, 13);
  EXPECT_LT(down.section->number, CPSect::kExchangedBase);
  EXPECT_EQ(braces[1]->section, down.section);
  EXPECT_EQ(braces[2]->section->number, 2);
  EXPECT_EQ(braces[3]->section->number, 1);
  EXPECT_EQ(braces[3]->angle, 0.0f);
  // The copy names the host section it reverses.
  const CPSect& original = *braces[3]->section;
  EXPECT_EQ(down.section->number, -original.id - 1000);
}

// The lower end 80 above the floor bottom at joint 2; the upper end 80 below joint 1's top.
TEST_F(LoadingTest, BraceEndsNearTheFloorsTopOrBottomSnapToIt) {
  for (bool column : {false, true}) {
    json document = BraceDocument(column);
    if (column) document["standardFloors"][0]["columns"][1]["bottom"] = 500;
    AddBrace(document, {{"sect", 2}, {"i", 1}, {"hi", 3520}, {"j", 2}, {"hj", 80}});
    CPDataSS fresh;
    Load(document, fresh);
    const auto braces = Braces(fresh);
    ASSERT_EQ(braces.size(), 1u);
    EXPECT_EQ(braces[0]->gridLine->nodeI, FloorId(1, 1));
    const CPJD& lower = NodeIn(fresh, braces[0]->gridLine->nodeJ);
    // With a column standing 500 up at the joint the end stays where it is drawn.
    EXPECT_EQ(lower.z, column ? 80.0f : 0.0f) << column;
    EXPECT_EQ(lower.x, 6000.0f);
  }
}

// A model document with such a brace is refused; one the host's tables hold is not made.
TEST_F(LoadingTest, ABraceWhoseEndsCoincideIsNotMade) {
  json document = BraceDocument();
  AddBrace(document, {{"sect", 2}, {"i", 1}, {"hi", 1}, {"j", 1}, {"hj", 0}});
  json coinciding = document;
  coinciding["standardFloors"][0]["braces"].back()["hj"] = 1;
  EXPECT_THROW(kvqhost::ReadBuildingModelText(coinciding.dump()), kvqhost::ModelError);
  Load(document, [](kvqhost::BuildingModel& model) { model.standardFloors[0].braces.back().heightJ = 1; });
  EXPECT_TRUE(Braces(store).empty());
}

// Joint 2 is a support of the lowest floor: a lower end at the base stands on a support of floor 0;
// one 600 up does not.
TEST_F(LoadingTest, ABraceEndingAtABaseSupportJointStandsOnASupport) {
  for (int height : {0, 600}) {
    json document = BraceDocument();
    AddBrace(document, {{"sect", 2}, {"i", 1}, {"hi", 1}, {"j", 2}, {"hj", height}});
    CPDataSS fresh;
    Load(document, fresh);
    const auto braces = Braces(fresh);
    ASSERT_EQ(braces.size(), 1u);
    const CPJD& lower = NodeIn(fresh, braces[0]->gridLine->nodeJ);
    EXPECT_EQ(lower.floor, 0);
    EXPECT_EQ(lower.kind, height == 0 ? kSupportNode : kFreeNode) << height;
    EXPECT_EQ(lower.z, static_cast<float>(height));
  }
}
