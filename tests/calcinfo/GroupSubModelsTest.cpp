// Plane-frame sub-models: members join the frames their "GFNO" numbers name, each frame store
// records its direction and brings what its members reference; one frame alone writes nothing.
#include "SubModelFixture.h"

#include "building/Properties.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"
#include "services/ProjectFolders.h"

using namespace calcinfotest;
namespace fs = std::filesystem;

namespace {

constexpr int kPlaneFramesSwitch = 685;

// Each test attaches frame numbers to members, runs GenGroupSubModels, then reads what the
// recorder kept under each part folder's name. At least two different frames are needed before
// anything is written, so several tests add a second member just for that.
class GroupSubModelTest : public SubModelTest {
 public:
  GroupSubModelTest() {
    kvqSetPvel(kPlaneFramesSwitch, 1);
    Store().floorCount = 1;
  }
  // Gives the member a host entity with the frame numbers as "GFNO".
  static void FrameNumbers(CPObj& member, std::vector<double> values, int entity) {
    // The entity number is the link between member and property: the array is stored on the
    // entity, and a member whose hostEntityId is 0 is never asked for one.
    member.hostEntityId = entity;
    kvqAddLayerPropertyArray(entity, L"GFNO", values.data(), static_cast<int>(values.size()), 0);
  }
  // A floor-1 column at (x, 0) down to the base.
  CPCL& ColumnAt(int32_t n, float x) {
    // All ids derive from n: for n = 2 the base node is 2, the top node 1000002 and the column
    // 1000102. Beams in the tests rely on this when they name 1000001 and 1000002 as their ends.
    AddNode(n, x, 0.0f, 0.0f);
    AddNode(1000000 + n, x, 0.0f, 3000.0f);
    return ColumnWithElement(1000100 + n, 1000000 + n, n, 1);
  }
};

TEST_F(GroupSubModelTest, MembersJoinTheFramesTheirNumbersNameWithTheDirectionOfTheLastOneAdded) {
  CPCL& crossing = ColumnAt(1, 0.0f);
  FrameNumbers(crossing, {3.0, 7.0}, 501);  // frame 3 in the first direction, 7 in the second
  CPCL& second = ColumnAt(2, 6000.0f);
  // A 0 in the first place names no frame, but the second place is still read.
  FrameNumbers(second, {0.0, 4.0}, 502);  // frame 4 only, second direction
  CPBE& beam = AddBeam(1000201, 1000001, 1000002);
  FrameNumbers(beam, {2.9996}, 503);  // 2.9996 + 0.001 is frame 3; no second value
  CPCL& other = ColumnAt(3, 9000.0f);
  other.hostEntityId = 504;
  kvqAddLayerPropertyInt(504, L"GFNO", 5, 0);  // not a number array: no frame
  CPCL& generated = ColumnAt(4, 12000.0f);
  generated.hostEntityId = 0;  // no host entity: not asked
  const auto before = MainCounts();

  recorder.GenGroupSubModels();

  // Frames 3, 4 and 7 only: neither the 0 of the second column nor the plain integer 5 makes a
  // folder.
  ASSERT_EQ(recorder.written.size(), 3u);
  const WrittenSubModel& three = recorder.written.at("$auto_003");
  EXPECT_EQ(three.columns, (std::set<int32_t>{1000101}));
  EXPECT_EQ(three.beams, (std::set<int32_t>{1000201}));
  EXPECT_EQ(three.direction, 1);
  // Nodes 1 and 1000001 come with the column, 1000002 with the beam. Node 2 is absent because the
  // column standing on it belongs to frame 4.
  EXPECT_EQ(three.nodes, (std::set<int32_t>{1, 1000001, 1000002}));
  const WrittenSubModel& four = recorder.written.at("$auto_004");
  EXPECT_EQ(four.columns, (std::set<int32_t>{1000102}));
  EXPECT_EQ(four.direction, 2);
  const WrittenSubModel& seven = recorder.written.at("$auto_007");
  EXPECT_EQ(seven.columns, (std::set<int32_t>{1000101}));
  EXPECT_EQ(seven.direction, 2);
  for (const auto& [folder, seen] : recorder.written) {
    EXPECT_TRUE(seen.current) << folder;
    EXPECT_EQ(seen.runParameter, 0) << folder;
    EXPECT_TRUE(fs::exists(project / folder / "demo.pmd")) << folder;
  }
  EXPECT_TRUE(fs::exists(project / "$auto"));
  ExpectEverythingGivenBack();
  EXPECT_EQ(MainCounts(), before);
  EXPECT_EQ(Store().subModelKind, 0);
}

TEST_F(GroupSubModelTest, AFailingFrameStillGivesBackTheStoresTheParameterAndTheFolder) {
  FrameNumbers(ColumnAt(1, 0.0f), {3.0}, 501);
  FrameNumbers(ColumnAt(2, 6000.0f), {4.0}, 502);
  // The failure hits the second frame, after frame 3 is complete. Two recorded entries confirm
  // that order, since the failing frame is recorded as well.
  recorder.failIn = "$auto_004";
  EXPECT_THROW(recorder.GenGroupSubModels(), std::runtime_error);
  EXPECT_EQ(recorder.written.size(), 2u);
  ExpectEverythingGivenBack();
}

TEST_F(GroupSubModelTest, AFrameWhosePartFolderCannotBeMadeIsReportedAndNotWrittenElsewhere) {
  FrameNumbers(ColumnAt(1, 0.0f), {3.0}, 501);
  FrameNumbers(ColumnAt(2, 6000.0f), {4.0}, 502);
  // A plain file already holding the name keeps the directory from being created.
  kvqtest::WriteBytes(project / "$auto_004", "a file where the folder should be");
  kvqtest::LogRecorder log;
  recorder.GenGroupSubModels();
  ASSERT_EQ(recorder.written.size(), 1u);
  EXPECT_TRUE(recorder.written.contains("$auto_003"));
  // Had the run gone on without entering the part folder, the frame's model could have landed in
  // the project folder itself.
  EXPECT_FALSE(fs::exists(project / "demo.pmd"));
  EXPECT_EQ(log.warnings.size(), 2u);  // the folder not made, then not entered
  ExpectEverythingGivenBack();
}

TEST_F(GroupSubModelTest, OneFrameWritesNothingAndLeavesAnEarlierAutoFile) {
  FrameNumbers(ColumnAt(1, 0.0f), {3.0}, 501);
  // Naming frame 3 in both places, and on both columns, still counts as one frame.
  FrameNumbers(ColumnAt(2, 6000.0f), {3.0, 3.0}, 502);
  kvqtest::WriteBytes(project / "$auto", "an earlier run's parts");
  recorder.GenGroupSubModels();
  EXPECT_TRUE(recorder.written.empty());
  EXPECT_EQ(kvqtest::ReadBytes(project / "$auto"), "an earlier run's parts");
  EXPECT_FALSE(fs::exists(project / "$auto_003"));
}

TEST_F(GroupSubModelTest, AFrameNumberBeyondTheIntRangeNamesNoFrame) {
  kvqtest::LogRecorder log;
  // The value out of range is dropped with a single warning, while the 4 beside it in the same
  // array still puts this column in frame 4.
  FrameNumbers(ColumnAt(1, 0.0f), {1e12, 4.0}, 501);
  FrameNumbers(ColumnAt(2, 6000.0f), {3.0}, 502);
  recorder.GenGroupSubModels();
  EXPECT_EQ(recorder.written.size(), 2u);
  EXPECT_EQ(recorder.written.at("$auto_004").columns, (std::set<int32_t>{1000101}));
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"1e+12"), std::wstring::npos);
}

TEST_F(GroupSubModelTest, AShellBeamBringsItsMeshNodesIntoTheFrame) {
  ColumnAt(1, 0.0f);
  ColumnAt(2, 6000.0f);
  CPBE& beam = AddBeam(1000201, 1000001, 1000002);
  FrameNumbers(beam, {3.0}, 503);
  // Frame 5 exists only to bring the count to two; without it frame 3 would not be written.
  FrameNumbers(*Store().columns.Find(1000102), {5.0}, 502);
  AddNode(1000003, 3000.0f, 0.0f, 2500.0f);  // a mesh node inside the panel
  beam.shellWall = std::make_shared<CPWA>();
  beam.shellWall->boundary = {1000201};
  beam.shellWall->mesh = std::make_shared<CPSup>();
  for (const int32_t node : {1000001, 1000003, 1000002}) beam.shellWall->mesh->points.push_back({node});

  recorder.GenGroupSubModels();

  // Node 1000003 belongs to neither beam end, so it can only arrive through the mesh. Base nodes 1
  // and 2 stay out because no column is in frame 3.
  EXPECT_EQ(recorder.written.at("$auto_003").nodes, (std::set<int32_t>{1000001, 1000002, 1000003}));
}

}  // namespace
