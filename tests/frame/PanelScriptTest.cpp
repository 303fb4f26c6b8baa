// Script entries reaching the open panels between picks: a control the engineer cannot reach (a
// disabled or hidden one, a hidden grid row) stops the script at that line; the panels as the host
// dumps them.
#include "FrameFixture.h"

#include "core/Utf8.h"
#include "host/PanelsJson.h"
#include "services/PropertyPanel.h"
#include "specdef/dialogs/SupportDisplacementPanel.h"

#include <nlohmann/json.hpp>

#include <array>

namespace {

// Hands the open panels what the script says before its next pick, as the host does while it waits.
void DeliverUntilPick() {
  while (auto next = kvqhost::Script().TakeEventBeforePick())
    if (const auto* edit = std::get_if<kvqhost::PanelEdit>(&*next)) kvqhost::DeliverPanelEdit(*edit);
}

void Answer(const std::wstring& script) {
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(script, error)) << kvq::WideToUtf8(error);
}

bool Recorded(const std::wstring& line) {
  const auto& calls = kvqhost::RecordedCalls();
  return std::find(calls.begin(), calls.end(), line) != calls.end();
}

// Script -> what the panel took and where the script stopped (0: it did not).
TEST_F(FrameTest, APanelControlTheEngineerCannotReachStopsTheScriptAtItsLine) {
  struct Case {
    const char* what;
    const wchar_t* script;
    int stopLine;
    const wchar_t* why;
    float uz;
  };
  const Case cases[] = {
      {"ticked first, then typed", L"panel 1021 check:1037=1\npanel 1021 text:1048=-0.02\npick end\n", 0, L"", -0.02f},
      {"typed into a closed box", L"panel 1021 text:1048=-0.02\npanel 1021 check:1037=1\npick end\n", 1,
       L"control 1048 is disabled", -9999.0f},
      {"a hidden control", L"panel 1021 check:1037=1\n\npanel 1021 text:1052=x\npick end\n", 3,
       L"control 1052 is hidden", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kvqhost::Script().Clear();
    kvqhost::ClearRecordedCalls();
    ShowSupDspPanel();
    CDlgSupDsp& panel = GetSupDspPanel()->m_dlg;
    panel.PressButton(CDlgSupDsp::kClearAll);
    panel.SetDlgItemText(1048, L"0");
    panel.ShowControl(1052, FALSE);  // the note under the boxes, hidden for this case
    Answer(c.script);
    DeliverUntilPick();
    const std::wstring stop = L"panel line " + std::to_wstring(c.stopLine) + L": in panel 1021 " + c.why +
                              L"; the script stops here";
    EXPECT_EQ(Recorded(stop), c.stopLine != 0);
    EXPECT_EQ(kvqhost::Script().empty(), c.stopLine != 0) << "a stopped script has no pick left";
    std::array<float, 6> out{};
    ASSERT_TRUE(panel.GetDisplacements(out.data()));
    EXPECT_EQ(out[2], c.uz);
  }
}

TEST_F(FrameTest, AHiddenGridRowStopsTheScript) {
  FillPropertyPanel({PropGridRow{L"系数", COleVariant(1.0f), L""}});
  ShowPropertyPanel();
  const_cast<CMFCPropertyGridProperty&>(GetPropertyPanel()->m_dlg.rows()[0]).visible = false;
  Answer(L"panel \"系数\"=2\npick end\n");
  DeliverUntilPick();
  EXPECT_TRUE(Recorded(L"panel line 1: in panel 1002 the row \"系数\" is hidden; the script stops here"));
  EXPECT_EQ(GetPropertyPanel()->m_dlg.rows()[0].value, COleVariant(1.0f));
}

TEST_F(FrameTest, ThePanelsDumpGivesControlsAndGridRows) {
  FillPropertyPanel({PropGridRow{L"系数", COleVariant(-9999.0f), L"说明"}, PropGridRow{L"层数", COleVariant(3), L""}});
  ShowPropertyPanel();
  ShowSupDspPanel();
  GetSupDspPanel()->m_dlg.CheckDlgButton(1038, 1);  // UY ticked
  GetSupDspPanel()->m_dlg.NotifyControl(1038);
  Answer(L"panel \"系数\"=2.5\n");
  DeliverUntilPick();
  const nlohmann::json dump = nlohmann::json::parse(kvqhost::DumpPanelsJson());
  const auto& panels = dump.at("panels");
  ASSERT_EQ(panels.size(), 2u);

  const auto& grid = panels[0];
  EXPECT_EQ(grid.at("template"), 1002);
  EXPECT_EQ(grid.at("open"), true);
  const auto& rows = grid.at("grid").at("rows");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].at("name"), "系数");
  EXPECT_EQ(rows[0].at("value"), 2.5);
  EXPECT_EQ(rows[0].at("initial"), "<默认>");
  EXPECT_EQ(rows[0].at("options"), nlohmann::json::array({"<默认>"}));
  EXPECT_EQ(rows[0].at("modified"), true);
  EXPECT_EQ(rows[1].at("type"), "int");
  EXPECT_EQ(rows[1].at("freeText"), true);
  EXPECT_EQ(grid.at("grid").at("header"), nlohmann::json::array({"参数名", "参数值"}));
  EXPECT_EQ(grid.at("grid").at("descriptionArea"), true);
  EXPECT_EQ(grid.at("notifications").back(), nlohmann::json::array({"grid change", -1}));

  const auto& supports = panels[1];
  EXPECT_EQ(supports.at("template"), 1021);
  std::map<int, nlohmann::json> controls;
  for (const auto& control : supports.at("controls")) controls[control.at("id").get<int>()] = control;
  EXPECT_EQ(controls.at(1038).at("check"), 1);
  EXPECT_EQ(controls.at(1047).at("enabled"), true);
  EXPECT_EQ(controls.at(1048).at("enabled"), false);
  EXPECT_EQ(controls.at(1046).at("text"), "0");
}

}  // namespace
