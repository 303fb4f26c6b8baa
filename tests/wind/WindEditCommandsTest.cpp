// The wind commands without picks: the current wind case of each numbering, clearing the current
// case's node loads or all wind data, and the room-factor direction.
#include "building/Parameters.h"
#include "host/HostApp.h"
#include "wind/Wind.h"
#include "wind/WindDataEdits.h"

#include <gtest/gtest.h>

namespace {

TEST(WindEditCommandsTest, CurrentCaseByNumbering) {
  EXPECT_EQ(WindCaseId(0), 101) << "the first case at start";
  struct Case {
    const char* what;
    int codeType, parameter223, direction, expected;
  } const cases[] = {
      {"direction 2", 0, 0, 2, 102},
      {"a custom direction", 0, 0, 5, 105},
      {"code type 2 numbers by direction groups", 2, 0, 2, 421},
      {"code type 2, the first principal direction", 2, 0, 1, 411},
      {"code type 2, the direction list's first row (5)", 2, 0, 5, 451},
      {"code type 2 with parameter 223 set keeps the plain numbers", 2, 1, 2, 102},
  };
  for (const Case& c : cases) {
    kvqhost::SetBuildingCodeType(c.codeType);
    kvqSetPvel(223, c.parameter223);
    EXPECT_EQ(WindCaseId(c.direction), c.expected) << c.what;
    EXPECT_EQ(WindCaseId(0), c.expected) << c.what << ": stays current";
  }
}

TEST(WindEditCommandsTest, DeletionsAndDirection) {
  SpecialWindData& data = *GetSpecialWind();
  data.NodeLoads[101] = {{{5, {1, 2, 3}}}};
  data.NodeLoads[103] = {{{5, {1, 2, 3}}}};
  data.MemberLoads[103] = {{{7, {1, 2, 3}}}};
  kvq::wind::SetUserNodeLoad(data, 1, 5, 103, {1, 2, 3, 4, 5, 6});
  data.RoomShapeFactors[{1, 1}] = {0.8f, -0.5f};

  WindCaseId(3);
  OnCmdWIND_BZDEL();
  EXPECT_TRUE(data.NodeLoads[103][0].empty());
  EXPECT_EQ(data.NodeLoads[101][0].size(), 1u) << "another case keeps its node loads";
  EXPECT_TRUE(data.NodeLoadOverrides.empty());
  EXPECT_EQ(data.MemberLoads[103][0].size(), 1u) << "member loads stay";

  OnCmdWIND_DIRX();
  EXPECT_EQ(data.DisplayDirection, 1);
  OnCmdWIND_DIRY();
  EXPECT_EQ(data.DisplayDirection, 2);

  OnCmdWIND_DIRX();
  OnCmdWIND_ALLDEL();
  EXPECT_TRUE(data.MemberLoads.empty() && data.RoomShapeFactors.empty());
  EXPECT_EQ(data.DisplayDirection, 2);
}

}  // namespace
