// Frame-line groups ("GFNO") of a building of portal frames: lines from the axes that carry
// portal-frame columns, ad-hoc lines through portal-frame columns off the axes, the numbers of the
// members of every floor.
#include "SpecDefTestSupport.h"

#include "specdef/DefaultRules.h"

#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "services/Invariant.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using Numbers = std::vector<double>;

// Floor 1 (standard floor 1) of tests/fixtures/specdef/portal-frames, with direction 1 along y:
//   axis 1: x = 0 (joints 1, 2, 3), portal-frame column on joint 2 -> line 1
//   axis 2: 0.5 degrees off y from joint 4 (joints 4, 5, 6), portal-frame columns on 4 and 5 -> line 2
//   axis 3: 45 degrees, joints 7 and 8 -> never a line
//   axis 4: y = 0 (joints 1, 4), portal-frame column on joint 4 -> line 4 of direction 2
// The ad-hoc lines, in column order: y = 6000 through joint 2 (5; joint 5 lies on it), x = 8052
// through joint 5 (6), x = 20000 and y = 0 through joint 7 (7 and 8; joint 9, 30 off x = 20000,
// shares 7), y = 9000 through joint 9 (9). Column 7 on joint 8 is a wind column.
// Floor 2 (standard floor 2) repeats joints 1, 2, 4 and 5 without portal-frame columns.
class FrameLines : public ::testing::Test {
 protected:
  void SetUp() override {
    project_.emplace("specdef/portal-frames/portal-frames.building.json", nullptr);
    kvqSetPvel(685, 1);
  }
  void TearDown() override { project_.reset(); }

  static std::map<int, Numbers> Groups(std::initializer_list<int> ids) {
    std::map<int, Numbers> groups;
    for (int id : ids) groups[id] = specdeftest::Stored(id, L"GFNO");
    return groups;
  }

 private:
  std::optional<specdeftest::OpenProject> project_;
};

TEST_F(FrameLines, AxesAndAdHocLinesNumberEveryMember) {
  AssignFrameLineGroups(GetSpecDefStore());
  EXPECT_EQ(Groups({10401, 10402, 10403, 10404, 10405, 10406, 10407}), (std::map<int, Numbers>{{10401, {1, 4}},
                                                                                               {10402, {1, 5}},
                                                                                               {10403, {2, 4}},
                                                                                               {10404, {2, 5}},
                                                                                               {10405, {7, 4}},
                                                                                               {10406, {7, 9}},
                                                                                               {10407, {0, 5}}}));
  // Beams and braces take a direction's number where both ends have it; the beam from joint 7 to
  // joint 8 has none in either direction and gets no group.
  EXPECT_EQ(Groups({10301, 10302, 10303, 10304, 10305, 10701}),
            (std::map<int, Numbers>{
                {10301, {1, 0}}, {10302, {0, 4}}, {10303, {0, 5}}, {10304, {}}, {10305, {2, 0}}, {10701, {2, 0}}}));
  // The floor above takes the lines found below.
  EXPECT_EQ(Groups({20401, 20402, 20403, 20404, 20301, 20302}),
            (std::map<int, Numbers>{
                {20401, {1, 4}}, {20402, {1, 5}}, {20403, {2, 4}}, {20404, {2, 5}}, {20301, {1, 0}}, {20302, {0, 5}}}));
}

TEST_F(FrameLines, TransverseFramesAlongXSwapTheDirections) {
  kvqSetPvel(263, 26302);
  AssignFrameLineGroups(GetSpecDefStore());
  EXPECT_EQ(Groups({10401, 10402, 10403, 10404, 10301, 10302, 10303, 10305}),
            (std::map<int, Numbers>{{10401, {4, 1}},
                                    {10402, {5, 1}},
                                    {10403, {4, 2}},
                                    {10404, {5, 2}},
                                    {10301, {0, 1}},
                                    {10302, {4, 0}},
                                    {10303, {5, 0}},
                                    {10305, {0, 2}}}));
}

TEST_F(FrameLines, WithoutParameter685NothingIsWritten) {
  kvqSetPvel(685, 0);
  AssignFrameLineGroups(GetSpecDefStore());
  for (int id : {10401, 10402, 10301, 10701, 20401}) EXPECT_TRUE(specdeftest::Stored(id, L"GFNO").empty()) << id;
}

TEST_F(FrameLines, FloorRelationsInACycleAreWalkedOncePerDirection) {
  // Natural floor 3 repeats floor 1 and stands on nothing; floors 1 and 2 name each other below.
  nlohmann::json document = nlohmann::json::parse(kvqtest::ReadBytes("project.building.json"));
  document["naturalFloors"].push_back({{"std", 1}, {"height", 6000}, {"base", 10.0}});
  kvqhost::BuildingModel model = kvqhost::ReadBuildingModelText(document.dump());
  model.relations.floorsBelow = {{1, {2}}, {2, {1}}, {3, {}}};
  kvqhost::InstallBuildingModel(std::move(model), kvqhost::ProjectFolder());
  kvqSetPvel(685, 1);
  AssignFrameLineGroups(GetSpecDefStore());
  EXPECT_EQ(Groups({10402, 20404}), (std::map<int, Numbers>{{10402, {1, 5}}, {20404, {2, 5}}}));
}

TEST_F(FrameLines, AVisitOutsideTheAssignmentIsRefused) {
  EXPECT_THROW(FrameLineGroupsOfFloor(1, 1), kvq::InvariantBroken);
}

}  // namespace
