// The floor selection dialog: the natural floors listed unticked each time it opens, the ticked
// ones taken on OK in list order, the kind boxes hidden unless asked for and kept between uses.
#include "FrameFixture.h"

#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "building/ModelRelationData.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "services/DlgSelMultiFloor.h"

namespace {

class FloorSelectDialogTest : public FrameTest {
 protected:
  // A model of the given number of natural floors.
  void Install(int floors) {
    kvqhost::BuildingModel model;
    model.projectName = L"floors";
    model.standardFloors.resize(1);
    for (int k = 0; k < floors; ++k) model.naturalFloors.push_back(kvqhost::NaturalFloor{1, 3000});
    kvqhost::InstallBuildingModel(std::move(model), folder.path());
    Get()->ReadModel();
  }
  void TearDown() override {
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }
  static void Answer(const std::wstring& line) {
    std::wstring error;
    ASSERT_TRUE(kvqhost::Script().Parse(line + L"\n", error)) << kvq::WideToUtf8(error);
  }
  kvqtest::TempFolder folder;
};

TEST_F(FloorSelectDialogTest, OKTakesTheTickedFloorsInListOrder) {
  Install(4);
  struct Case {
    std::wstring answer;
    INT_PTR end;
    std::vector<int> floors;
  };
  const Case cases[] = {
      {L"dialog 1007 tick:1010=4层 tick:1010=2层 ok", IDOK, {2, 4}},
      {L"dialog 1007 ok", IDOK, {}},  // reopened unticked; OK with no floor is still OK
      {L"dialog 1007 tick:1010=3层 tick:1010=3层 ok", IDOK, {}},  // ticked and unticked again
      {L"dialog 1007 button:1014", IDOK, {1, 2, 3, 4}},            // then the host's OK
      {L"dialog 1007 tick:1010=1层 cancel", IDCANCEL, {1, 2, 3, 4}},
  };
  CDlgSelMultiFloor dialog;
  for (const Case& c : cases) {
    Answer(c.answer);
    EXPECT_EQ(dialog.DoModal(), c.end) << kvq::WideToUtf8(c.answer);
    EXPECT_EQ(dialog.m_vFloors, c.floors) << kvq::WideToUtf8(c.answer);
  }
}

TEST_F(FloorSelectDialogTest, OneFloorIsListedAsFloorOneWithItsNumber) {
  Install(1);
  Answer(L"dialog 1007 tick:1010=1层 ok");
  CDlgSelMultiFloor dialog;
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_vFloors, std::vector<int>{1});
}

// Shown, the kind boxes are exchanged and keep their values when the dialog is used again;
// hidden, the engineer cannot reach them and OK leaves the kinds as they were.
TEST_F(FloorSelectDialogTest, TheKindBoxesAreKeptAndHiddenUnlessAskedFor) {
  Install(2);
  CDlgSelMultiFloor dialog;
  dialog.m_bShowKinds = 1;
  Answer(L"dialog 1007 check:1033=0 check:1036=0 ok");
  ASSERT_EQ(dialog.DoModal(), IDOK);
  const std::array<int, 4> afterFirst{dialog.m_bColumn, dialog.m_bBeam, dialog.m_bWall, dialog.m_bBrace};
  EXPECT_EQ(afterFirst, (std::array<int, 4>{0, 1, 1, 0}));

  dialog.m_bShowKinds = 0;
  Answer(L"dialog 1007 ok");
  ASSERT_EQ(dialog.DoModal(), IDOK);
  const std::array<int, 4> afterHidden{dialog.m_bColumn, dialog.m_bBeam, dialog.m_bWall, dialog.m_bBrace};
  EXPECT_EQ(afterHidden, afterFirst);
  for (UINT box : {CDlgSelMultiFloor::kColumns, CDlgSelMultiFloor::kBeams, CDlgSelMultiFloor::kWalls,
                   CDlgSelMultiFloor::kBraces})
    EXPECT_FALSE(dialog.IsControlUsable(box)) << box;
}

TEST_F(FloorSelectDialogTest, AModelWithoutFloorsListsNone) {
  Answer(L"dialog 1007 tick:1010=1层 ok");
  CDlgSelMultiFloor dialog;
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(dialog.m_vFloors.empty());
}

}  // namespace
