// The automatic wind of every floor: the log is started anew, basement floors and floors of the
// portal-frame rule get no automatic wind and no log line, the other floors are loaded, and the
// progress runs over the natural floors.
#include "FloorAutoWindFixture.h"
#include "TempFolder.h"
#include "core/HostRecord.h"
#include "host/VornProgress.h"
#include "services/NaturalFloors.h"

#include <algorithm>
#include <fstream>

namespace {

using windtest::JointId;

// "[第%d层]" in the log's code page.
std::string FloorLine(int floor) { return "[\xB5\xDA" + std::to_string(floor) + "\xB2\xE3]\r\n"; }

class AutoWindAllFloorsTest : public windtest::FloorWindTest {
 protected:
  void SetUp() override {
    FloorWindTest::SetUp();
    GetTowerData()->SaveTowerData();
    kvqSetPvel(603, 60302);
    kvqSetPvel(106, 1);
    std::ofstream("kvqwindforce.txt") << "an earlier run";
  }

  double FloorSum(int floor, int caseId) const {
    double sum = 0;
    for (int j = 1; j <= 4; ++j) {
      const auto& loads = data_.NodeLoads.at(caseId)[static_cast<std::size_t>(floor) - 1];
      if (auto found = loads.find(JointId(j)); found != loads.end()) sum += found->second[0];
    }
    return sum;
  }
};

TEST_F(AutoWindAllFloorsTest, BasementsAreSkippedAndTheLogStartsAnew) {
  kvq::wind::AutoWindAllFloors(data_);
  const std::string log = kvqtest::ReadBytes("kvqwindforce.txt");
  EXPECT_EQ(log.find("an earlier run"), std::string::npos);
  EXPECT_EQ(log.find(FloorLine(1)), std::string::npos) << "floor 1 is a basement";
  EXPECT_NE(log.find(FloorLine(2)), std::string::npos);
  EXPECT_TRUE(data_.NodeLoads.at(101)[0].empty());
  EXPECT_NEAR(FloorSum(2, 101), 15.6, 1e-4);
  EXPECT_NEAR(FloorSum(2, 102), -15.6, 1e-4);

  const auto& calls = kvqhost::ProgressCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), kvqhost::ProgressCall{L"SetRange", L"", 1, 2}), calls.end());
  EXPECT_EQ(VornProc()->Position(), 2);
}

// Each floor's progress line counts that floor, the basement without wind too, whatever position an
// earlier stage of the run left.
TEST_F(AutoWindAllFloorsTest, EachFloorLineCountsItsOwnFloor) {
  VornProc()->SetRange(1, 300);
  VornProc()->SetPos(300);
  kvqhost::SetHostEcho(true);
  testing::internal::CaptureStdout();
  kvq::wind::AutoWindAllFloors(data_);
  const std::string shown = testing::internal::GetCapturedStdout();
  kvqhost::SetHostEcho(false);
  EXPECT_NE(shown.find("生成第1层风荷载... (1/2)\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("生成第2层风荷载... (2/2)\n"), std::string::npos) << shown;
}

TEST_F(AutoWindAllFloorsTest, PortalFrameFloorsAreLeftToTheirRule) {
  data_.PortalFrameFloors.insert(kvq::services::NaturalFloorId(2));
  kvq::wind::AutoWindAllFloors(data_);
  EXPECT_EQ(kvqtest::ReadBytes("kvqwindforce.txt").find(FloorLine(2)), std::string::npos);
  EXPECT_TRUE(data_.NodeLoads.at(101)[1].empty());
}

}  // namespace
