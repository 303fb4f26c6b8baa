// The portal-frame command: the engineer's parameters (enclosure, transverse direction, floors
// computed together) come from its dialog; OK computes the current floor and stores the loads,
// Cancel or a refused answer changes nothing. Two frames on floor 2 (6 m) over a 4 m floor.
#include "PortalFrameFixture.h"
#include "TowerDataFixture.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"
#include "core/Utf8.h"
#include "wind/Wind.h"

namespace {

using portaltest::MemberLoadOf;
using portaltest::PortalBuilding;

class WindAutoCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { CPModuleInterface::SetCurFloorFunc([] { return 2; }); }
  int UpperColumn() const { return building_.ids.columns[0][0]; }
  int LowerColumn() const { return building_.ids.lowerColumns[0]; }

  PortalBuilding building_{{{0, 6000}, {}, {}, true}};
  SpecialWindData& data_ = *GetSpecialWind();
};

TEST_F(WindAutoCommandsTest, OkSetsTheParametersAndLoadsTheFloorsBelow) {
  towertest::Answer(L"dialog 1184 select:1230=2 select:1231=0 text:1107=1 ok");
  OnCmdSPWINDAUTOGF();
  EXPECT_EQ(kvqGetPvel(262)->Int(), 26203);
  EXPECT_EQ(kvqGetPvel(263)->Int(), 26301);
  EXPECT_EQ(data_.PortalFrameFloorsBelow, 1);
  const std::array<float, 3> upper = MemberLoadOf(data_, 103, 2, UpperColumn());
  ASSERT_NE(upper[1], 0.0f);
  EXPECT_EQ(MemberLoadOf(data_, 103, 1, LowerColumn()), upper);
  EXPECT_TRUE(data_.PortalFrameFloors.contains(kvq::services::NaturalFloorId(1)));
  // Stored: the section gives the loads back.
  ClearSpecialWind(&data_);
  LoadWindData(&data_);
  EXPECT_EQ(MemberLoadOf(data_, 103, 2, UpperColumn()), upper);
}

TEST_F(WindAutoCommandsTest, CancelAndRefusedAnswersChangeNothing) {
  struct Case {
    const wchar_t* what;
    const wchar_t* script;
    bool message;
  };
  const Case cases[] = {
      {L"cancel", L"dialog 1184 select:1230=2 select:1231=1 text:1107=1 cancel", false},
      {L"a negative floor count", L"dialog 1184 select:1230=2 text:1107=-1 ok\ndialog 1184 cancel", true},
  };
  for (const Case& c : cases) {
    kvqhost::ClearMessageBoxes();
    towertest::Answer(c.script);
    OnCmdSPWINDAUTOGF();
    EXPECT_EQ(kvqGetPvel(262)->Int(), 26201) << kvq::WideToUtf8(c.what);
    EXPECT_EQ(kvqGetPvel(263)->Int(), 26301) << kvq::WideToUtf8(c.what);
    EXPECT_TRUE(data_.PortalFrameFloors.empty()) << kvq::WideToUtf8(c.what);
    EXPECT_EQ(MemberLoadOf(data_, 103, 2, UpperColumn()), (std::array<float, 3>{})) << kvq::WideToUtf8(c.what);
    const auto& boxes = kvqhost::MessageBoxes();
    EXPECT_EQ(!boxes.empty() && boxes.back().text == LoadResString(kStrWindFloorsBelowNegative).GetString(), c.message)
        << kvq::WideToUtf8(c.what);
  }
}

// Codes outside their lists give the combos no valid row: OK keeps them, and the floors are
// computed with the transverse direction as it stood.
TEST_F(WindAutoCommandsTest, OkWithoutAValidRowKeepsTheParameter) {
  kvqSetPvel(262, 0);
  towertest::Answer(L"dialog 1184 ok");
  OnCmdSPWINDAUTOGF();
  EXPECT_EQ(kvqGetPvel(262)->Int(), 0);
  EXPECT_EQ(kvqGetPvel(263)->Int(), 26301);
  EXPECT_EQ(data_.PortalFrameFloorsBelow, 0) << "the dialog starts at 0";
}

}  // namespace
