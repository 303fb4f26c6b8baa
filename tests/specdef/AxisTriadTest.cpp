// Axis triads of single frames and of the members of the current floor.
#include "View3DFixture.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Axis 1 at 53.13° in plan, axis 2 square to it in plan, axis 3 up.
const MemberFrame kFrame{{0.6f, 0.8f, 0, -0.8f, 0.6f, 0, 0, 0, 1}};

json Entities() { return json::parse(CurrentDrawing().DumpJson())["entities"]; }
json Rgb(int n) {
  const hoxColor& c = hoxColor::ColorCFG[n];
  return json::array({c.Red(), c.Green(), c.Blue()});
}

TEST(DrawAxisTriad, InPlanDrawsAxesOneAndTwoFromBelowAndLeftOfThePoint) {
  std::vector<hoxEntityId> ids{99};
  DrawAxisTriad(1000, 2000, 500, kFrame, 2, &ids);
  json e = Entities();
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(ids.size(), 5u);
  // From (550, 1550): axis 1 to (700, 1750), axis 2 to (350, 1700).
  EXPECT_EQ(e[0]["coords"], json::array({550, 1550, 0, 700, 1750, 0}));
  EXPECT_EQ(e[0]["colour"], Rgb(12));
  EXPECT_EQ(e[1]["text"], "1");
  EXPECT_EQ(e[1]["coords"], json::array({700, 1750, 0}));
  EXPECT_EQ(e[1]["alignment"], 48);
  EXPECT_EQ(e[1]["height"], 120.0);
  EXPECT_EQ(e[2]["coords"], json::array({550, 1550, 0, 350, 1700, 0}));
  EXPECT_EQ(e[2]["colour"], Rgb(10));
  EXPECT_EQ(e[3]["alignment"], 18);
  EXPECT_FALSE(CurrentDrawing().overrideColour.has_value());
}

TEST(DrawAxisTriad, In3DDrawsThreeAxesWithTextsInThePlaneOfAxesThreeAndOne) {
  DrawAxisTriad(1000, 2000, 500, kFrame, 3);
  json e = Entities();
  ASSERT_EQ(e.size(), 6u);
  // Line and number of each axis in turn: axis 2 to (800, 2150, 500), axis 3 up to 750.
  EXPECT_EQ(e[2]["coords"], json::array({1000, 2000, 500, 800, 2150, 500}));
  EXPECT_EQ(e[4]["coords"], json::array({1000, 2000, 500, 1000, 2000, 750}));
  EXPECT_EQ(e[0]["colour"], Rgb(12));
  EXPECT_EQ(e[2]["colour"], Rgb(10));
  EXPECT_EQ(e[4]["colour"], Rgb(9));
  EXPECT_EQ(e[3]["text"], "2");
  EXPECT_EQ(e[3]["type"], "mtext");
  EXPECT_EQ(e[3]["coords"], json::array({800, 2150, 500}));
  EXPECT_EQ(e[3]["alignment"], 16);
  EXPECT_EQ(e[3]["secondCode"], 0);
  EXPECT_EQ(e[3]["height"], 120.0);
  EXPECT_EQ(e[3]["boxWidth"], 0.0);
  // Axis 3, then axis 1, for every number.
  EXPECT_EQ(e[5]["vectors"], json::array({json::array({0, 0, 1}), json::array({0.6f, 0.8f, 0})}));
}

TEST(DrawAxisTriad, AnotherModeDrawsNothingAndLeavesTheOverrideColour) {
  GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[1]);
  std::vector<hoxEntityId> ids;
  DrawAxisTriad(0, 0, 0, kFrame, 0, &ids);
  DrawAxisTriad(0, 0, 0, kFrame, 4, &ids);
  EXPECT_TRUE(CurrentDrawing().entities().empty());
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ(CurrentDrawing().overrideColour, hoxColor::ColorCFG[1]);
}

using MemberAxesTest = View3DTest;

TEST_F(MemberAxesTest, EveryMemberOfTheKindGetsATriadBesideItsMiddle) {
  DrawMemberLocalAxes(0, 11, 3);
  json e = Entities();
  ASSERT_EQ(e.size(), 4u * 6);
  // Column 4 from (0, 6000, 3300) down to 500: the triad 100 beside and above its middle.
  EXPECT_EQ(e[18]["coords"][0], 100);
  EXPECT_EQ(e[18]["coords"][1], 6000);
  EXPECT_EQ(e[18]["coords"][2], 2000);

  CurrentDrawing().ClearEntities();
  DrawMemberLocalAxes(0, 65, 3);
  e = Entities();
  ASSERT_EQ(e.size(), 6u);             // the room; mid slabs have none
  EXPECT_EQ(e[0]["coords"][2], 2950);  // 100 over the middle of heights 3000, 3000, 2700, 2700

  CurrentDrawing().ClearEntities();
  DrawMemberLocalAxes(0, 0, 3);
  EXPECT_EQ(Entities().size(), (3u + 4 + 1 + 3 + 1) * 6);
}

TEST_F(MemberAxesTest, TheTriadsOfAnotherStoreyStandOnItsMembers) {
  DrawMemberLocalAxes(-2, 12, 3);
  // Beam 1 at the 3600 storey's plan level: its triad 100 above.
  EXPECT_EQ(Entities()[0]["coords"][2], 3700);
}

}  // namespace
