#include "FrameFixture.h"

#include "services/PropertyPanel.h"

using kvq::services::PropertyPanelBar;

namespace {

struct Applied {
  int kind;
  int number;
  float value;
  friend bool operator==(const Applied&, const Applied&) = default;
};

class PickTest : public FrameTest {
 protected:
  CPModuleInterface::Setter Recorder() {
    return [this](hoxXDataDict& dict, PropValueMap& values) {
      const hoxXDataArray* id = dict.GetXDataset(kQotarSet);
      if (!id) id = dict.GetXDataset(kTower3dSet);
      auto v = values.find(L"系数");
      applied.push_back({id->at(0).I32(), id->at(1).I32(), v == values.end() ? 0.0f : v->second.fltVal});
    };
  }
  std::vector<PropGridRow> Rows(float value) { return {PropGridRow{L"系数", COleVariant(value), L"说明"}}; }

  std::vector<Applied> applied;
};

TEST_F(PickTest, WindowPickOfABeamInThreePiecesAppliesOncePerPass) {
  hoxEntityId piece1 = AddMember(12, 5), piece2 = AddMember(12, 5), piece3 = AddMember(12, 5);
  hoxEntityId other = AddMember(12, 6), column = AddMember(11, 5);
  kvqhost::Script().AddPick(Picked({piece1, piece2, other, piece3, column}));
  kvqhost::Script().AddPick(Picked({piece2}));
  int afters = 0;
  CPModuleInterface::PickPlanEntities(
      0, Rows(1.5f), Recorder(), [&] { ++afters; }, L"选择梁");
  EXPECT_EQ(applied, (std::vector<Applied>{{12, 5, 1.5f}, {12, 6, 1.5f}, {11, 5, 1.5f}, {12, 5, 1.5f}}));
  EXPECT_EQ(afters, 2);
  EXPECT_EQ(CurrentDrawing().timesOpened(), 2);
  EXPECT_EQ(CurrentDrawing().openDepth(), 0);
}

TEST_F(PickTest, EachPassReadsThePanelValuesOfThatPass) {
  hoxEntityId beam = AddMember(12, 5);
  kvqhost::Script().AddPick(Picked({beam}));
  kvqhost::Script().AddPick(Picked({beam}));
  int pass = 0;
  CPModuleInterface::PickPlanEntities(
      12, Rows(1.0f), Recorder(),
      [&] {
        if (++pass == 1) GetPropertyPanel()->m_dlg.EditValue(L"系数", COleVariant(2.0f));
      },
      L"");
  EXPECT_EQ(applied, (std::vector<Applied>{{12, 5, 1.0f}, {12, 5, 2.0f}}));
  EXPECT_FALSE(PropertyPanelBar()->IsWindowVisible());  // closed when the operation ends
}

TEST_F(PickTest, AScriptedPanelValueReachesLaterPicksAndTextThatIsNoNumberIsRefused) {
  const std::wstring beam = std::to_wstring(AddMember(12, 5));
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(L"pick " + beam + L"\npanel 系数=abc\npick " + beam +
                                          L"\npanel \"系数\"=2.5\npick " + beam + L"\npanel 系数=default\npick " +
                                          beam + L"\n",
                                      error));
  CPModuleInterface::PickPlanEntities(12, Rows(1.5f), Recorder(), nullptr, L"");
  EXPECT_EQ(applied, (std::vector<Applied>{{12, 5, 1.5f}, {12, 5, 1.5f}, {12, 5, 2.5f}, {12, 5, -9999.0f}}));
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_NE(kvqhost::MessageBoxes()[0].text.find(L"abc"), std::wstring::npos);
}

TEST_F(PickTest, APanelChangeThatNoOpenPanelTakesIsRecorded) {
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(L"panel 系数=2\npanel 1181 select:1021=1\npick end\n", error));
  FillPropertyPanel(Rows(1.0f));  // filled, but not shown
  hoxSelection none;
  EXPECT_EQ(CommandFunc::GetEntitiesC(none, L""), 1);
  EXPECT_EQ(Count(kvqhost::RecordedCalls(), L"panel no open panel has the row \"系数\""), 1);
  EXPECT_EQ(Count(kvqhost::RecordedCalls(), L"panel no open panel 1181 takes the settings"), 1);
  PropValueMap values;
  GetPropertyPanel()->m_dlg.GetPropertyValues(values);
  EXPECT_EQ(values[L"系数"].fltVal, 1.0f);
}

TEST_F(PickTest, AnIntegerRowTakesWholeNumbersOnly) {
  struct Case {
    const wchar_t* typed;
    LONG kept;
    size_t messages;
  };
  const Case cases[] = {{L"7", 7, 0}, {L" -12 ", -12, 0}, {L"2.7", 3, 1}, {L"", 3, 1}, {L"99999999999", 3, 1}};
  for (const Case& c : cases) {
    kvqhost::ClearMessageBoxes();
    FillPropertyPanel({PropGridRow{L"分缝数", COleVariant(3), L""}});
    CDlgVornProp& grid = GetPropertyPanel()->m_dlg;
    const std::wstring typed = c.typed;
    EXPECT_TRUE(grid.EditGridRow(L"分缝数", &typed));
    PropValueMap values;
    grid.GetPropertyValues(values);
    EXPECT_EQ(values[L"分缝数"].vt, VT_I4);
    EXPECT_EQ(values[L"分缝数"].lVal, c.kept) << c.typed;
    EXPECT_EQ(kvqhost::MessageBoxes().size(), c.messages) << c.typed;
  }
  EXPECT_FALSE(GetPropertyPanel()->m_dlg.EditGridRow(L"other", nullptr));
}

TEST_F(PickTest, KindFilterSelectsOnlyThatKindAndNothingPickedPicksAgain) {
  hoxEntityId column = AddMember(11, 1), beam = AddMember(12, 2), bare = CurrentDrawing().Add(DrawingEntity{});
  kvqhost::Script().AddPick(Picked({column}));  // the filter refuses it: nothing picked
  kvqhost::Script().AddPick(Picked({column, beam, bare}));
  CPModuleInterface::PickPlanEntities(12, {}, Recorder(), nullptr, L"");
  EXPECT_EQ(applied, (std::vector<Applied>{{12, 2, 0.0f}}));
  EXPECT_EQ(Count(kvqhost::RecordedCalls(), L"GetEntitiesC -1"), 1);
  EXPECT_EQ(Count(kvqhost::RecordedCalls(), L"GetEntitiesC 1"), 1);  // ended by the engineer
}

TEST_F(PickTest, WithoutRowsThePanelIsNotTouched) {
  kvqhost::Script().AddPick(Picked({AddMember(12, 1)}));
  CPModuleInterface::PickPlanEntities(0, {}, Recorder(), nullptr, L"");
  EXPECT_EQ(Count(kvqhost::RecordedCalls(), L"QShowControlBar"), 0);
  EXPECT_EQ(Count(kvqhost::RecordedCalls(), L"QCloseWindow"), 0);
}

TEST_F(PickTest, OneShotPickPrefersQotarAndFallsBackToTheTowerSet) {
  DrawingEntity both;
  both.xdata.SetXDataset(kQotarSet, {12, 3});
  both.xdata.SetXDataset(kTower3dSet, {11, 9});
  hoxEntityId both3 = CurrentDrawing().Add(both);
  hoxEntityId tower = AddMember(13, 4, kTower3dSet), tower2 = AddMember(13, 4, kTower3dSet);
  kvqhost::Script().AddPick(Picked({both3, tower, tower2}));
  CPModuleInterface::PickPlanEntitiesOnceOneProp(0, L"系数", COleVariant(0.5f), L"", Recorder(), L"");
  EXPECT_EQ(applied, (std::vector<Applied>{{12, 3, 0.5f}, {13, 4, 0.5f}}));
  EXPECT_EQ(CurrentDrawing().timesOpened(), 0);

  // The repeated pick ignores the tower set altogether.
  applied.clear();
  kvqhost::Script().AddPick(Picked({both3, tower}));
  CPModuleInterface::PickPlanEntities(0, {}, Recorder(), nullptr, L"");
  EXPECT_EQ(applied, (std::vector<Applied>{{12, 3, 0.0f}}));
}

TEST_F(PickTest, PointPickWithOneFoundThingDoesNotOpenTheDatabase) {
  kvqhost::PickAnswer at = Picked({});
  at.result = kvqhost::kPickNothing;
  double corners[4] = {10, 20, 30, 40};
  std::copy(corners, corners + 4, at.corners);
  kvqhost::Script().AddPick(at);
  std::vector<double> seen;
  auto finder = [&](double x1, double y1, double x2, double y2, std::vector<hoxXDataDict>& found) {
    seen = {x1, y1, x2, y2};
    hoxXDataDict room;
    room.SetXDataset(kQotarSet, {65, 8});
    found.push_back(room);
  };
  CPModuleInterface::PickAtPoint(0, {}, finder, Recorder(), nullptr, L"");
  EXPECT_EQ(seen, (std::vector<double>{10, 20, 30, 40}));
  EXPECT_EQ(applied, (std::vector<Applied>{{65, 8, 0.0f}}));
  EXPECT_EQ(CurrentDrawing().timesOpened(), 0);
}

TEST_F(PickTest, DoubleClickOverEmptySpaceAppliesNothing) {
  int handled = 0;
  CPModuleInterface::SetPickFunc([&](hoxXDataDict&) { ++handled; });
  EXPECT_EQ(kvqhost::DeliverDoubleClick({}), 1);
  EXPECT_EQ(handled, 0);
  EXPECT_EQ(kvqhost::DeliverDoubleClick({AddMember(12, 1)}), 1);
  EXPECT_EQ(handled, 1);
  CPModuleInterface::ClearPickFunc();
  EXPECT_EQ(kvqhost::DeliverDoubleClick({AddMember(12, 1)}), 0);  // the monitor is silent again
}

TEST_F(PickTest, HoverTipsJoinTheTipsOfTheEntitiesUnderTheCursor) {
  CPModuleInterface::SetTipFunc([](hoxXDataDict& dict, CString& tip) {
    if (auto* id = dict.GetXDataset(kQotarSet)) tip.Format(L"[%d:%d]", id->at(0).I32(), id->at(1).I32());
  });
  hoxEntityId a = AddMember(12, 1), bare = CurrentDrawing().Add(DrawingEntity{}), b = AddMember(11, 2);
  // Monitor events written before a pick reach the monitor while the host waits for that pick.
  kvqhost::Script().AddMonitorEvent({kvqhost::MonitorEvent::kMove, {a, bare, b}});
  hoxSelection selection;
  CommandFunc::GetEntitiesC(selection, L"");
  EXPECT_EQ(kvqhost::DeliverCursorMove({bare}), L"");
  EXPECT_EQ(kvqhost::DeliverCursorMove({a, bare, b}), L"[12:1][11:2]");
  // Clearing the pick handler silences the whole monitor.
  CPModuleInterface::ClearPickFunc();
  EXPECT_EQ(kvqhost::DeliverCursorMove({a}), L"");
}

}  // namespace
