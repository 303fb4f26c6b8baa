// Member labels: columns turned within (-90, 90] with the label on the side the turn leaves it,
// beams and walls beside their offset line, long and short braces, the 3D forms, and what draws
// nothing. Positions by hand (section sizes: columns d = 500, braces s = 300).
#include "TowerDataFixture.h"
#include "host/DrawingDatabase.h"
#include "tower/MemberLabel.h"

#include <cmath>

using towertest::OpenBuilding;
using towertest::PlanFloor;
namespace tw = kvq::tower;

namespace {

// Columns 1 to 5 at (1000 + 10000 (n - 1), 2000); beam 1 (0, 0)→(6000, 0), beam 2 (0, 0)→(0, 6000) offset 100;
// wall 1 (0, 0)→(6000, 0) eccentric by -50; brace 1 80 mm long in plan, brace 2 3000 × 4000.
nlohmann::json LabelFloor() {
  PlanFloor floor;
  const int a = floor.AddJoint(0, 0), b = floor.AddJoint(6000, 0), c = floor.AddJoint(0, 6000);
  const int shortI = floor.AddJoint(0, 8000), shortJ = floor.AddJoint(48, 8064);
  const int longI = floor.AddJoint(0, 10000), longJ = floor.AddJoint(3000, 14000);
  floor.beams = {{a, b}, {a, c}};
  floor.walls = {{a, b}};
  for (int k = 0; k < 5; ++k) floor.columns.push_back(floor.AddJoint(1000 + 10000 * k, 2000));
  floor.braces = {{shortI, shortJ}, {longI, longJ}};
  nlohmann::json document = towertest::BuildingOf({floor});
  auto& records = document["standardFloors"][0];
  const double angles[] = {120, -100, 90, 300, 30};
  for (int k = 0; k < 5; ++k) records["columns"][k]["angle"] = angles[k];
  records["columns"][4]["dx"] = 100;
  records["columns"][4]["dy"] = 50;
  records["beams"][1]["offset"] = 100;
  records["walls"][0]["e"] = -50;
  return document;
}

const DrawingEntity& OnlyEntity() {
  EXPECT_EQ(CurrentDrawing().entities().size(), 1u);
  return CurrentDrawing().entities().begin()->second;
}

class MemberLabels : public ::testing::Test {
 protected:
  MemberLabels() : building_(LabelFloor()) {}
  const DrawingEntity& Label(int kind, int index, int mode) {
    CurrentDrawing().Reset();
    tw::DrawMemberLabel(kind, index, mode, L"7");
    return OnlyEntity();
  }
  OpenBuilding building_;
};

TEST_F(MemberLabels, PlanLabelsStandBesideTheirMembersTurnedAlongThem) {
  struct Case {
    const char* what;
    int kind, index;
    double x, y, rotation;
    int alignment;
  } cases[] = {
      // 120° → -60°, label on the other side: (1000, 2000) + 333.33 × (-sin 60°, -cos 60°).
      {"column 120", tw::kMemberColumn, 1, 711.325, 1833.333, -60, 49},
      // -100° → 80°: 333.33 × (sin 80°, -cos 80°).
      {"column -100", tw::kMemberColumn, 2, 11328.269, 1942.117, 80, 49},
      {"column 90", tw::kMemberColumn, 3, 20666.667, 2000, 90, 17},
      // 300° → 120° in one step, not on to -60°.
      {"column 300", tw::kMemberColumn, 4, 31288.675, 2166.667, 120, 49},
      // 30° with offsets a = 100, b = 50: (100 cos 30° - 383.33 sin 30°, 100 sin 30° + 383.33 cos 30°).
      {"column 30 offset", tw::kMemberColumn, 5, 40894.936, 2381.976, 30, 17},
      {"beam", tw::kMemberBeam, 1, 3000, 30, 0, 17},
      // Running +y, offset 100 + 30 to its left (-x).
      {"beam offset", tw::kMemberBeam, 2, -130, 3000, 90, 17},
      // Eccentric by -50: -50 + 30 to the left, that is 20 to the right.
      {"wall eccentric", tw::kMemberWall, 1, 3000, -20, 0, 17},
      // 80 mm in plan: the first joint + (300 / 1.5, 300 / 1.5), unrotated.
      {"short brace", tw::kMemberBrace, 1, 200, 8200, 0, 17},
      // Along (0.6, 0.8), 30 to its left: (1500, 12000) + (-24, 18).
      {"long brace", tw::kMemberBrace, 2, 1476, 12018, 53.1301, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DrawingEntity& label = Label(c.kind, c.index, tw::kLabelPlan);
    EXPECT_EQ(label.type, L"text");
    EXPECT_EQ(label.text, L"7");
    EXPECT_NEAR(label.coords[0], c.x, 1e-3);
    EXPECT_NEAR(label.coords[1], c.y, 1e-3);
    EXPECT_NEAR(label.textStyle.rotation, c.rotation, 1e-4);
    EXPECT_EQ(label.textStyle.alignment, c.alignment);
    EXPECT_EQ(label.textStyle.height, 400);
  }
}

TEST_F(MemberLabels, In3dBarsAreLabelledAtTheirMiddleAndWallsAtTheirCentre) {
  const DrawingEntity& column = Label(tw::kMemberColumn, 1, tw::kLabel3d);
  EXPECT_EQ(column.textStyle.alignment, 17);
  EXPECT_TRUE(column.textStyle.oriented);
  EXPECT_EQ(column.textStyle.widthFactor, 0.7);
  EXPECT_NEAR(column.coords[0], 1000, 1e-3);
  EXPECT_NEAR(column.coords[1], 2000, 1e-3);
  // The second vector is the column's own axis.
  EXPECT_NEAR(std::fabs(column.textStyle.second.z), 1, 1e-6);
  const DrawingEntity& wall = Label(tw::kMemberWall, 1, tw::kLabel3d);
  EXPECT_EQ(wall.textStyle.alignment, 4);
  EXPECT_NEAR(wall.coords[0], 3000, 1e-3);
  EXPECT_NEAR(wall.coords[1], 0, 1e-3);
  // Axis 3 of the panel, then axis 1 along it.
  EXPECT_NEAR(wall.textStyle.second.x, 1, 1e-6);
  EXPECT_NEAR(std::fabs(wall.textStyle.first.y), 1, 1e-6);
}

TEST_F(MemberLabels, OtherKindsModesAndMissingMembersDrawNothing) {
  const struct {
    int kind, index, mode;
  } cases[] = {{65, 1, tw::kLabelPlan}, {tw::kMemberBeam, 1, 0}, {tw::kMemberBeam, 1, 4}, {tw::kMemberBeam, 3, 2},
               {tw::kMemberColumn, 0, 2}, {tw::kMemberBrace, 3, 3}};
  for (const auto& c : cases) {
    CurrentDrawing().Reset();
    tw::DrawMemberLabel(c.kind, c.index, c.mode, L"7");
    EXPECT_TRUE(CurrentDrawing().entities().empty()) << c.kind << " " << c.index << " " << c.mode;
  }
}

}  // namespace
