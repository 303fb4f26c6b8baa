// The wind view: SPWINDDRAW of a small floor against its golden drawing and the texts each layer
// must carry, the portal-frame sub-case lines of a member label, the 3D form, a missing floor, and
// the stored wind data reloaded on entering the view and stored on leaving it.
#include "TempFolder.h"
#include "WindViewFixture.h"
#include "host/GraphicFunc.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"
#include "specdef/SpecDef.h"
#include "wind/Wind.h"
#include "wind/WindView.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

using windtest::WindFixture;

// The five-joint floor of the fixture: beam 3001
// on joints 1001-1002, column 4001 on joint 1003, brace 5001 from 1002 to 1005, room 6001 over the
// square, device 7001 (a 2 m x 1 m box turned by 90 degrees) at (3000, 4500) and device 7002
// without a shape. The host has wind loads of case 101 on joints 1002 and 1004 and on the column.
class WindViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    windtest::OpenWindViewBuilding();
    CPModuleInterface::SetCurFloorFunc([this] { return floor; });
    CurrentDrawing().Reset();
  }

  // The loads of case 101 on floor 1, and an engineer's device load on floor 2.
  static void PutCase101(SpecialWindData& data) {
    data.NodeLoads[101] = {{{1001, {1.5f, 2.25f, 0.0005f}},
                            {1002, {9, 9, 9}},
                            {1003, {3, -4, 0.75f}},
                            {1004, {5, 5, 5}},
                            {7001, {2, 3, 0}}},
                           {}};
    data.NodeLoadOverrides[{1, 1002, 101}] = {1, 2, 3, 4, 5, 6};
    data.NodeLoadOverrides[{1, 7002, 101}] = {7, 8, 0, 0, 0, 0};
    data.NodeLoadOverrides[{2, 7001, 101}] = {-1, -1, 0, 0, 0, 0};  // floor 2 shares the device ids
    data.NodeLoadOverrides[{1, 1003, 102}] = {6, 6, 6, 6, 6, 6};    // another case
    data.MemberLoads[101] = {{{3001, {0, 1.25f, 2.5f}}}, {}};
    data.RoomShapeFactors[{11, 6001}] = {0.8f, -0.5f};
    data.RoomShapeFactors[{12, 6001}] = {1.3f, 1.3f};  // floor 2
  }

  static Texts TextsOn(const wchar_t* layer) {
    Texts texts;
    for (hoxEntityId id : CurrentDrawing().EntitiesOnLayer(layer)) {
      const DrawingEntity* entity = CurrentDrawing().Find(id);
      if (entity->type == L"text" || entity->type == L"mtext") texts.push_back(kvq::WideToUtf8(entity->text));
    }
    return texts;
  }

  static std::vector<const DrawingEntity*> OfType(const wchar_t* layer, const wchar_t* type) {
    std::vector<const DrawingEntity*> found;
    for (hoxEntityId id : CurrentDrawing().EntitiesOnLayer(layer))
      if (CurrentDrawing().Find(id)->type == type) found.push_back(CurrentDrawing().Find(id));
    return found;
  }

  static Texts SixTexts(const char* values) {
    const Texts names = {"Fx:", "Fy:", "Fz:", "Mx:", "My:", "Mz:"};
    Texts texts;
    std::string rest = values;
    for (const std::string& name : names) {
      const auto space = rest.find(' ');
      texts.push_back(name + rest.substr(0, space));
      rest = space == std::string::npos ? "" : rest.substr(space + 1);
    }
    return texts;
  }

  int floor = 1;
};

TEST_F(WindViewTest, APlanDrawsEachKindOfLoadOnItsLayer) {
  PutCase101(*GetSpecialWind());
  RedrawWindView();
  const auto golden = WindFixture("view-case101-floor1.json");
  const std::string got = CurrentDrawing().DumpJson();
  // KVQ_UPDATE_GOLDEN=1 rewrites the golden file from this run (check the difference by hand).
  if (std::getenv("KVQ_UPDATE_GOLDEN")) std::ofstream(golden) << got;
  EXPECT_EQ(got, kvqtest::ReadBytes(golden));

  // Host loads (10, 2, 3, 4, 5, 6) read as (Fx 4, Fy 5, Fz -10, 2, 3, 6): joint 1004 alone, as the
  // engineer's load replaces the host's on joint 1002; the column's two host loads give X 8, Y 2.5.
  Texts host = SixTexts("4.00 5.00 -10.00 2.00 3.00 6.00");
  host.push_back("X:8.00,Y:2.50 (kN/m)");
  EXPECT_EQ(TextsOn(kvq::wind::kLayerHostLoads), host);
  // Automatic loads of joints without another label; T: only when |Mz| exceeds 0.001.
  EXPECT_EQ(TextsOn(kvq::wind::kLayerAutomatic),
            (Texts{"X:1.50,Y:2.25", "X:3.00,Y:-4.00,T:0.75", "X:2.50,Y:1.25 (kN/m)"}));
  // The engineer's load of joint 1002 once, then the room factors of floor 1.
  Texts user = SixTexts("1.00 2.00 3.00 4.00 5.00 6.00");
  user.push_back("0.80/-0.50");
  EXPECT_EQ(TextsOn(kvq::wind::kLayerUser), user);
  // Device 7001 shows its automatic load (the engineer's load of floor 2 is floor 2's); 7002 has
  // no shape and shows the engineer's load alone.
  EXPECT_EQ(TextsOn(kvq::wind::kLayerDevices), (Texts{"FX:2.00 FY:3.00", "FX:7.00 FY:8.00"}));
  const auto outlines = OfType(kvq::wind::kLayerDevices, L"polycurve");
  ASSERT_EQ(outlines.size(), 1u);
  const std::vector<double> corners = {3500, 3500, 3500, 5500, 2500, 5500, 2500, 3500};
  ASSERT_EQ(outlines[0]->coords.size(), 12u);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(outlines[0]->coords[3 * k], corners[2 * k], 1e-9) << k;
    EXPECT_NEAR(outlines[0]->coords[3 * k + 1], corners[2 * k + 1], 1e-9) << k;
  }
  const hoxXDataArray* identity = outlines[0]->xdata.GetXDataset(kQotarSet);
  ASSERT_NE(identity, nullptr);
  EXPECT_EQ((std::vector<int>{identity->at(0).I32(), identity->at(1).I32()}), (std::vector<int>{87, 7001}));
  EXPECT_TRUE(CPModuleInterface::IsHookFunc(RedrawWindView));
}

TEST_F(WindViewTest, DeviceOutlinesFollowTheShapeKind) {
  struct Case {
    const char* what;
    int kind;
    std::vector<double> values;   // d0 ... d3, m
    std::vector<double> corners;  // x, y of the outline's corners; none: no outline
  } const cases[] = {
      {"a box: 500 d1 by 500 d0 either side", 1, {1, 2}, {2000, 4000, 4000, 4000, 4000, 5000, 2000, 5000}},
      {"a wide box: 500 (d0 + d1) by 500 d3", 2, {1, 2, 9, 0.6}, {1500, 4200, 4500, 4200, 4500, 4800, 1500, 4800}},
      {"another shape: a label alone", 3, {1, 2}, {}},
  };
  std::ifstream in(WindFixture("wind-view.building.json"));
  nlohmann::json document = nlohmann::json::parse(in);
  document["standardFloors"][0]["petroDevices"][0]["angle"] = 0;
  SpecialWindData data;
  data.NodeLoads[101] = {{{7001, {2, 3, 0}}}};
  for (const Case& c : cases) {
    document["petroDeviceDefs"][0]["kind"] = c.kind;
    document["petroDeviceDefs"][0]["values"] = c.values;
    std::ofstream("project.building.json") << document.dump();
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(std::filesystem::current_path(), error)) << error;
    CurrentDrawing().Reset();
    kvq::wind::DrawWindPlan(data, 101, 1, false);
    const auto outlines = OfType(kvq::wind::kLayerDevices, L"polycurve");
    std::vector<double> corners;
    for (const DrawingEntity* outline : outlines)
      for (std::size_t k = 0; k < outline->coords.size(); k += 3)
        corners.insert(corners.end(), {outline->coords[k], outline->coords[k + 1]});
    EXPECT_EQ(corners, c.corners) << c.what;
    EXPECT_EQ(TextsOn(kvq::wind::kLayerDevices), (Texts{"FX:2.00 FY:3.00"})) << c.what;
  }
}

TEST_F(WindViewTest, PortalSubCaseLoadsAddLinesAndAnyOwnMarkMovesTheLabel) {
  struct Case {
    const char* what;
    std::set<kvq::wind::MemberLoadKey> marks;
    bool onUser;  // the beam's label on the engineer's layer
  };
  const Case cases[] = {
      {"no marks", {}, false},
      {"a mark on 602 alone", {{602, 1, 3001}}, true},
      {"a mark of another floor", {{602, 2, 3001}}, false},
      {"a mark on 703, no line of the label", {{703, 1, 3001}}, false},
  };
  const std::string threeLines = "X:2.00,Y:1.00 (kN/m)\\PX:4.00,Y:3.00 (kN/m)\\PX:6.00,Y:5.00 (kN/m)";
  for (const Case& c : cases) {
    SpecialWindData data;
    data.MemberLoads[102] = {{{3001, {0, 1, 2}}, {5001, {0, 0.5f, 0.25f}}}};
    data.MemberLoads[602] = {{{3001, {0, 3, 4}}}};
    data.MemberLoads[702] = {{{3001, {0, 5, 6}}}};
    data.MemberLoads[703] = {{{3001, {0, 7, 7}}}};
    data.UserMemberLoadKeys = c.marks;
    CurrentDrawing().Reset();
    GraphicFunc::OpenCurrentDB(1);
    kvq::wind::DrawWindPlan(data, 102, 1, false);
    GraphicFunc::CloseCurrentDB();
    EXPECT_EQ(TextsOn(kvq::wind::kLayerUser), c.onUser ? Texts{threeLines} : Texts{}) << c.what;
    EXPECT_EQ(TextsOn(kvq::wind::kLayerAutomatic),
              c.onUser ? Texts{"X:0.25,Y:0.50 (kN/m)"} : (Texts{threeLines, "X:0.25,Y:0.50 (kN/m)"}))
        << c.what;
  }
  // The beam's label stands at the middle of its joints, the brace's too; both centred.
  const auto labels = OfType(kvq::wind::kLayerAutomatic, L"mtext");
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ((std::vector<double>(labels[0]->coords.begin(), labels[0]->coords.begin() + 2)),
            (std::vector<double>{3000, 0}));
  EXPECT_EQ((std::vector<double>(labels[1]->coords.begin(), labels[1]->coords.begin() + 2)),
            (std::vector<double>{7500, 0}));
}

TEST_F(WindViewTest, In3DNoOutlinesNorRoomFactorsAreDrawnButDeviceLabelsAre) {
  PutCase101(*GetSpecialWind());
  CPModuleInterface::SetMode(kModeWind);  // the draw-mode switch acts in the wind view
  int mode = 0;
  SwitchDrawMode(3, &mode);
  ASSERT_EQ(mode, 3);
  CurrentDrawing().Reset();
  RedrawWindView();
  EXPECT_EQ(CurrentDrawing().display.renderMode, 2);
  EXPECT_TRUE(OfType(kvq::wind::kLayerDevices, L"polycurve").empty());
  EXPECT_EQ(TextsOn(kvq::wind::kLayerDevices), (Texts{"FX:2.00 FY:3.00", "FX:7.00 FY:8.00"}));
  EXPECT_EQ(TextsOn(kvq::wind::kLayerUser), SixTexts("1.00 2.00 3.00 4.00 5.00 6.00"));
  // Joint 1001 at the floor's plan level (3000 mm), the beam's label at its mid-point in 3D.
  const auto nodeTexts = OfType(kvq::wind::kLayerAutomatic, L"text");
  ASSERT_EQ(nodeTexts.size(), 2u);
  EXPECT_EQ(nodeTexts[0]->coords, (std::vector<double>{0, 0, 3000}));
  EXPECT_TRUE(nodeTexts[0]->textStyle.oriented);
  const auto memberTexts = OfType(kvq::wind::kLayerAutomatic, L"mtext");
  ASSERT_EQ(memberTexts.size(), 1u);
  EXPECT_EQ(memberTexts[0]->coords, (std::vector<double>{3000, 0, 3000}));
  EXPECT_FALSE(CurrentDrawing().EntitiesOnLayer(L"VORN_3DMOD_BEAM").empty()) << "the members are drawn in 3D";
}

TEST_F(WindViewTest, WithoutACurrentFloorTheDrawingStays) {
  PutCase101(*GetSpecialWind());
  GraphicFunc::AddLine2d(0, 0, 1, 1);
  floor = 0;
  RedrawWindView();
  EXPECT_EQ(CurrentDrawing().entities().size(), 1u);
  EXPECT_FALSE(CPModuleInterface::HasRedrawFunc());
}

TEST_F(WindViewTest, EnteringReloadsTheStoredDataAndLeavingStoresIt) {
  SpecialWindData* data = GetSpecialWind();
  // Leaving a view whose data was never loaded stores nothing: the project's data stays.
  data->RoomShapeFactors[{11, 6001}] = {0.5f, 0.5f};
  data->fromProject = true;
  SaveWindData(data);
  ClearSpecialWind(data);
  data->fromProject = false;
  LeaveWindView();
  EnterWindView();
  EXPECT_TRUE(CPModuleInterface::IsMode(kModeWind));
  EXPECT_EQ(data->RoomShapeFactors.size(), 1u) << "entering reloaded the stored factors";
  EXPECT_EQ(TextsOn(kvq::wind::kLayerUser), (Texts{"0.50/0.50"})) << "and drew them";

  data->RoomShapeFactors[{11, 6001}] = {0.25f, 0};
  EnterWindView();  // in the view already: nothing is reloaded
  EXPECT_EQ(data->RoomShapeFactors.at({11, 6001})[0], 0.25f);
  LeaveWindView();
  EXPECT_FALSE(CPModuleInterface::IsMode(kModeWind));
  EXPECT_FALSE(CPModuleInterface::HasRedrawFunc());
  EXPECT_TRUE(CurrentDrawing().entities().empty());
  ClearSpecialWind(data);
  LoadWindData(data);
  EXPECT_EQ(data->RoomShapeFactors.at({11, 6001})[0], 0.25f) << "leaving stored the change";
}

TEST_F(WindViewTest, TheEditCommandsRedrawTheView) {
  PutCase101(*GetSpecialWind());
  OnCmdWIND_BZDEL();
  EXPECT_EQ(TextsOn(kvq::wind::kLayerAutomatic), (Texts{"X:2.50,Y:1.25 (kN/m)"}))
      << "the node loads of case 101 are gone from the redrawn view";
  EXPECT_EQ(TextsOn(kvq::wind::kLayerUser), (Texts{"0.80/-0.50"})) << "the room factors stay";
  EXPECT_EQ(TextsOn(kvq::wind::kLayerHostLoads).size(), 6u + 6u + 1u)
      << "the host's loads stay, and joint 1002 shows its own again";
}

}  // namespace
