// Merges repeated on the floors the host relates to the merged node's floor.
#include "NodeMergeFixture.h"

#include "building/ModelReader.h"

#include <nlohmann/json.hpp>

namespace mergetest {
namespace {

using kvq::gen::NodeMergeMap;

class RelatedFloorMerges : public NodeMergeTest {
 protected:
  // Four natural floors: floors 1 to 3 on a standard floor with joints 1 and 2 at x = 100 and 200,
  // floor 4 on one whose joint 2 lies far away (so joint 2 has no counterpart there). Each joint of
  // each floor has its node.
  RelatedFloorMerges() {
    nlohmann::json natural = nlohmann::json::array();
    for (int n = 0; n < 4; ++n) natural.push_back({{"std", n < 3 ? 1 : 2}, {"height", 3000}, {"base", 3.0 * n}});
    auto standard = [](int id, double secondX) {
      return nlohmann::json{
          {"hostId", id},
          {"height", 3000},
          {"joints", {{{"id", 10 * id + 1}, {"x", 100}, {"y", 0}}, {{"id", 10 * id + 2}, {"x", secondX}, {"y", 0}}}}};
    };
    const nlohmann::json document{{"format", "kvq-building-model"},
                                  {"version", 1},
                                  {"naturalFloors", natural},
                                  {"standardFloors", {standard(1, 200), standard(2, 5000)}}};
    kvqhost::BuildingModel model = kvqhost::ReadBuildingModelText(document.dump());
    model.projectName = L"demo";
    kvqhost::InstallBuildingModel(std::move(model), project.path());
    for (int floor = 1; floor <= 4; ++floor)
      for (int joint = 1; joint <= 2; ++joint) Node(OnFloor(floor, joint), 100.0f * joint, 0.0f, 3000.0f * floor);
  }
  static int32_t N(int floor, int joint) { return OnFloor(floor, joint); }
};

TEST_F(RelatedFloorMerges, AMergeClimbsAsFarAsBothJointsHaveCounterparts) {
  const kvq::gen::JointNodeMap joints = kvq::gen::BuildJointNodeMap(store);
  NodeMergeMap map{{N(1, 1), N(1, 2)}};
  PropagateMergeToRelatedFloors(pipeline, N(1, 1), N(1, 2), joints, map, kvq::gen::kAllRelatedFloors);
  EXPECT_EQ(map, (NodeMergeMap{{N(1, 1), N(1, 2)}, {N(2, 1), N(2, 2)}, {N(3, 1), N(3, 2)}}));

  // Downwards from floor 3 the same merge reaches floors 2 and 1.
  NodeMergeMap down;
  PropagateMergeToRelatedFloors(pipeline, N(3, 1), N(3, 2), joints, down, kvq::gen::kDownwardFloors);
  EXPECT_EQ(down, (NodeMergeMap{{N(1, 1), N(1, 2)}, {N(2, 1), N(2, 2)}}));
}

TEST_F(RelatedFloorMerges, AFloorWhoseNodeIsAlreadyMergedIsLeftButTheWalkGoesOn) {
  const kvq::gen::JointNodeMap joints = kvq::gen::BuildJointNodeMap(store);
  NodeMergeMap map{{N(2, 1), N(9, 9)}};
  PropagateMergeToRelatedFloors(pipeline, N(1, 1), N(1, 2), joints, map, kvq::gen::kUpwardFloors);
  EXPECT_EQ(map, (NodeMergeMap{{N(2, 1), N(9, 9)}, {N(3, 1), N(3, 2)}}));
}

}  // namespace
}  // namespace mergetest
