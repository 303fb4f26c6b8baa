/*
 * Checks the answers the default AnalysisHostAccess gives about parameters, load types, member
 * properties, slab axes, enlargements, devices and clear lengths. The first tests work on the
 * host's shared parameters and message boxes. The fixture's tests ask about a small building that
 * MembersModel puts together by hand, installed before each of them and closed after it. The last
 * test covers the swapping of accesses, where each call hands back the pointer it displaced.
 */
#include "model/AnalysisHost.h"

#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "building/Parameters.h"
#include "building/Properties.h"
#include "mfc/MessageBox.h"
#include "model/ElementTypeCode.h"
#include "model/GridLine.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace kvq::model;

namespace {

// A value set as the whole number 3 is read back as a float, and 9310, which is not set here,
// reads as 0. Both 0.5 and 3 are exact in a float, so plain equality is enough.
TEST(AnalysisHost, ParametersComeFromTheHostModel) {
  kvqSetPvel(kLiveMassCoefficientParameter, 0.5f);
  kvqSetPvel(9309, 3);
  EXPECT_EQ(AnalysisHost().ParameterValue(kLiveMassCoefficientParameter), 0.5f);
  EXPECT_EQ(AnalysisHost().ParameterValue(9309), 3.0f);
  EXPECT_EQ(AnalysisHost().ParameterValue(9310), 0.0f);
}

// The list of message boxes outlives a test, so it is cleared first for the count of 1 to hold,
// and again at the end so that this message is not counted later.
TEST(AnalysisHost, ObjectsOfUnhandledClassesAreShownInTheHostsMessageBox) {
  kvqhost::ClearMessageBoxes();
  EXPECT_EQ(ElementTypeCode(CPWG()), -9999);
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"Not handled component load.");
  kvqhost::ClearMessageBoxes();
}

// For an unknown load type the call returns false and leaves the caller's object alone, which the
// name put in beforehand shows.
TEST(AnalysisHost, UnknownHostLoadTypeAndDefaultSpecialDefinitions) {
  HostLoadType type;
  type.name = L"kept";
  EXPECT_FALSE(AnalysisHost().LoadType(19999, type));
  EXPECT_EQ(type.name.str(), L"kept");
  EXPECT_EQ(AnalysisHost().SolidElementSetting(12, 5), 0);
}

// One floor of the host model: a beam (entity 501) on grid 1 from joint 1 to joint 2, a column (601)
// on joint 1, a wall (701) on grid 2 carrying device 9, whose definition replaces its self-weight
// (device 10's does not).
kvqhost::BuildingModel MembersModel() {
  kvqhost::BuildingModel model;
  model.naturalFloors.push_back({1, 3000, 0.0, 1, 1, 1});
  kvqhost::StandardFloor floor;
  floor.height = 3000;
  // The joints stand at x = 0, 6000 and 12000. Grids refer to joints, and members to their grid or
  // joint, by position counted from 1, not by the ids 1001 to 1003.
  for (int32_t n = 0; n < 3; ++n) {
    floor.joints.push_back({6000.0 * n, 0.0, 1001 + n, 0});
    floor.jointInfo.push_back({});
  }
  floor.grids.push_back({0, 1, 2, 2001});
  floor.grids.push_back({0, 2, 3, 2002});
  floor.beams.push_back({.grid = 1, .id = 501});
  floor.columns.push_back({.joint = 1, .id = 601});
  floor.walls.push_back({.grid = 2, .id = 701});
  for (auto [id, def] : {std::pair{9, 3}, std::pair{10, 4}}) {
    kvqhost::PetroDevice device;
    device.id = id;
    device.def = def;
    floor.petroDevices.push_back(device);
  }
  model.standardFloors.push_back(std::move(floor));

  std::vector<double> replacesWeight(12, 0.0);
  replacesWeight[10] = 1.0;  // the double at byte 80
  model.petroDeviceDefs.push_back({3, 0, L"tank", replacesWeight});
  model.petroDeviceDefs.push_back({4, 0, L"pump", std::vector<double>(12, 0.0)});
  // Word 0 comes back as the enlargement's kind, and words 10 to 13 as its four t values in the
  // same order.
  std::vector<int32_t> words(14, 0);
  words[0] = 10;
  words[10] = 50, words[11] = 60, words[12] = 100, words[13] = 110;
  model.strengthening.push_back({601, words, {}});
  model.slabSelfWeight = 0;
  model.properties.Add(701, L"PetroDevice", {kvqhost::kPropertyInt, {9}});
  model.properties.Add(801, L"SpSlab", {kvqhost::kPropertyArray, {-11, 0, 0, 1, 0, -1, 0, 0, 0}});
  model.properties.Add(802, L"SpSlab", {kvqhost::kPropertyArray, {-11, 0, 0, 1, 0, -1, 0}});  // too short for axes
  model.properties.Add(501, L"beamjy1", {kvqhost::kPropertyArray, {0, 1000, 200}});
  return model;
}

// The default access answers the members' questions from the open building model.
class AnalysisHostOfAModel : public ::testing::Test {
 protected:
  // A new model is built for each test, so the properties one test adds to wall 701 do not reach
  // the next.
  void SetUp() override { kvqhost::InstallBuildingModel(MembersModel(), project.path()); }
  void TearDown() override {
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }
  kvqtest::TempFolder project{true};
  const AnalysisHostAccess host{};  // the default, whatever a test installs
};

TEST_F(AnalysisHostOfAModel, PropertiesAxesAndSelfWeightSwitch) {
  LayerProperty haunch;
  ASSERT_TRUE(host.GetLayerProperty(501, L"BEAMJY1", haunch));  // names compare without case
  EXPECT_EQ(haunch.typeCode, kvqhost::kPropertyArray);
  EXPECT_EQ(haunch.values, (std::vector<double>{0, 1000, 200}));
  EXPECT_FALSE(host.GetLayerProperty(501, L"beamjy2", haunch));

  // The axes are the values at indices 2 to 7: from -11, 0, 0, 1, 0, -1, 0, 0, 0 come 0, 1, 0, -1,
  // 0, 0. Entity 802 stops at index 6 and 803 has no such property, and both give six zeros.
  EXPECT_EQ(host.SlabLocalAxes(801), (std::array<float, 6>{0, 1, 0, -1, 0, 0}));
  EXPECT_EQ(host.SlabLocalAxes(802), (std::array<float, 6>{}));
  EXPECT_EQ(host.SlabLocalAxes(803), (std::array<float, 6>{}));
  EXPECT_EQ(host.SlabSelfWeightSwitch(), 0);
}

TEST_F(AnalysisHostOfAModel, EnlargementsAndDevices) {
  MemberEnlargement enlargement;
  ASSERT_TRUE(host.Enlargement(11, 601, enlargement));
  EXPECT_EQ(enlargement.kind, 10);
  EXPECT_EQ(enlargement.t, (std::array<int32_t, 4>{50, 60, 100, 110}));
  EXPECT_FALSE(host.Enlargement(12, 601, enlargement));  // the entity is a column
  EXPECT_FALSE(host.Enlargement(12, 501, enlargement));  // no definition

  // The answer takes three steps: the wall's PetroDevice property names device 9, the device names
  // definition 3, and that definition holds 1 at index 10. Beam 501 has no such property, so the
  // first step already ends in false.
  EXPECT_TRUE(host.DeviceReplacesSelfWeight(701));
  EXPECT_FALSE(host.DeviceReplacesSelfWeight(501));
  kvqAddLayerPropertyInt(701, L"PetroDevice", 10);  // its definition keeps the weight
  EXPECT_FALSE(host.DeviceReplacesSelfWeight(701));
  kvqAddLayerPropertyInt(701, L"PetroDevice", 8);  // no such device
  EXPECT_FALSE(host.DeviceReplacesSelfWeight(701));
}

TEST_F(AnalysisHostOfAModel, TheHostKeepsNoClearLengths) {
  BeamJointLengths joints;
  EXPECT_FALSE(host.JointLengths(1, 1, joints));
  // Starting from -1 shows that the zeros are written by the call.
  float endI = -1.0f, endJ = -1.0f;
  host.WallClearLengths(1, 1, endI, endJ);
  EXPECT_EQ(endI, 0.0f);
  EXPECT_EQ(endJ, 0.0f);
  host.WallClearLengths(5, 1, endI, endJ);  // a floor the model does not have
  EXPECT_EQ(endI, 0.0f);
}

// The access is held by pointer, not copied, so an installed object must outlive its installation.
// Putting back the returned pointer in reverse order (inner, then outer, then null) leaves nothing
// pointing at these two locals when the test ends.
TEST(AnalysisHost, AnInstalledAccessGivesWayToTheOneBefore) {
  const AnalysisHostAccess outer, inner;
  EXPECT_EQ(SetAnalysisHostAccess(&outer), nullptr);
  EXPECT_EQ(SetAnalysisHostAccess(&inner), &outer);
  EXPECT_EQ(&AnalysisHost(), &inner);
  EXPECT_EQ(SetAnalysisHostAccess(&outer), &inner);
  EXPECT_EQ(SetAnalysisHostAccess(nullptr), &outer);
}

}  // namespace
