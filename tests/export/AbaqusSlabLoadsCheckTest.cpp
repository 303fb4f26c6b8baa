// The engineer's check of the ABAQUS deck where the slabs carry loads as shells: with the slabs taken
// as shells (the dialog's rigid-floor choice), and on projects whose slabs keep their loads on their
// own elements: a canopy made from the building's skin, and rooms whose loads stay on the slab
// shells while the room's slab has its local normal pointing down. Each project is made by gendata
// and exported by abaqus in one run; the deck's dead and live vertical loads, with what its report
// says it left out, equal the totals of fea.dat of the same run within 0.5 %.
#include "Corehost.h"
#include "ExportedTotals.h"
#include "FeaDatTotals.h"
#include "TempFolder.h"
#include "building/RcDesignLibrary.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

namespace abaqusslabloads {

namespace {

namespace fs = std::filesystem;
using engineerscheck::ProgramTotals;

constexpr double kShellLoadTolerance = 0.005;

// A change to a project's document.
using DocumentChange = std::function<void(nlohmann::json&)>;

// A canopy made from the building's skin, 2 m deep along the roof's edge at y = 0, its outside
// facing up: 2 kN/m² dead and 0.5 kN/m² live acting vertically, 1 kN/m² dead along its normal.
void AddCanopySkin(nlohmann::json& model) {
  model["skinLoadDefs"] = {{{"kind", 0}, {"id", 1}, {"value", 2.0}, {"direction", 0}},
                           {{"kind", 1}, {"id", 2}, {"value", 0.5}, {"direction", 0}},
                           {{"kind", 0}, {"id", 3}, {"value", 1.0}, {"direction", 1}}};
  nlohmann::json corners = nlohmann::json::array();
  const double points[4][3] = {{0, 0, 7200}, {6000, 0, 7200}, {6000, -2000, 7200}, {0, -2000, 7200}};
  for (int k = 0; k < 4; ++k)
    corners.push_back({{"joint", 9001 + k}, {"x", points[k][0]}, {"y", points[k][1]}, {"z", points[k][2]}});
  model["standardFloors"][0]["skins"] = {{{"id", 7001},
                                          {"material", 0},
                                          {"grade", 30},
                                          {"thickness", 100},
                                          {"surfaceDirection", {0, 0, 1}},
                                          {"loads", {1, 2, 3}},
                                          {"corners", corners}}};
}

// The rooms' loads kept on the slab shells (analysis parameter 118 at 11802), the room's slab elastic
// with local axes x along global x and y against global y, so that its normal points down.
void KeepRoomLoadsOnDownwardShells(nlohmann::json& model) {
  model["parameters"]["118"] = {{"int", 11802}};
  for (nlohmann::json& property : model["properties"])
    if (property["name"] == "SpSlab") property["values"] = {2, 0, 1, 0, 0, 0, -1, 0, 0};
}

struct Project {
  const char* name;
  const char* folder;  // under the repository
  DocumentChange change;
};

struct CheckCase {
  const char* label;
  Project project;
  bool shellSlabs;  // the slabs taken as shells, else rigid
};

void PrepareProject(const CheckCase& c, const fs::path& to) {
  const std::string document = std::string(c.project.name) + ".building.json";
  nlohmann::json model =
      nlohmann::json::parse(kvqtest::ReadBytes(fs::path(KVQ_SOURCE_DIR) / c.project.folder / document));
  if (c.project.change) c.project.change(model);
  kvqtest::WriteBytes(to / document, model.dump(1));
  std::ofstream(kvqhost::RcDesignFile(to), std::ios::binary)
      << R"({"format": "kvq-rcdesign", "version": 1, "beamData": 1})";
  fs::create_directories(to / "设计结果");
  kvqtest::WriteBytes(to / "设计结果" / "wmass.out", "Total mass\r\n");
  // Three modes, the linear elastic deck, end hinges ignored, the slabs rigid or as shells.
  kvqtest::WriteBytes(to / "answers.txt", std::string("dialog 30001 text:308=3 ok\ndialog 1027 check:1033=1 "
                                                      "check:1031=1 ") +
                                              (c.shellSlabs ? "check:1077=1 " : "") + "ok\ndialog 1027 cancel\n");
}

class AbaqusSlabLoadsCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(AbaqusSlabLoadsCheck, TheDeckCarriesTheDeadAndLiveLoadsOfFeaDat) {
  const CheckCase& c = GetParam();
  kvqtest::TempFolder project;
  PrepareProject(c, project.path());
  std::string output;
  ASSERT_EQ(kvqtest::RunCorehost({"--script", (project / "answers.txt").string(), project.path().string(), "gendata",
                                  "paradlg", "abaqus"},
                                 output),
            0)
      << output;
  const kvqtest::FeaDatTotals fea = kvqtest::ReadFeaDatTotals(kvqtest::ReadBytes(project / "fea.dat"));
  ASSERT_TRUE(fea.unread.empty()) << fea.unread.front();
  const fs::path folder = project / "AbaqusInpFiles" / "Linear Elastic";
  ProgramTotals deck = engineerscheck::AbaqusTotals(folder / (std::string(c.project.name) + "_Loads+OutPut.inp"));
  ASSERT_TRUE(deck.failure.empty()) << deck.failure;
  if (c.shellSlabs) {
    // The slabs are shells: no rigid-floor coupling ties a floor's nodes.
    const std::string boundary = kvqtest::ReadBytes(folder / (std::string(c.project.name) + "_Boundary+Constraint.inp"));
    EXPECT_EQ(boundary.find("*Kinematic"), std::string::npos);
  }
  for (const auto& [word, feaCase] : {std::pair{"dead", 1}, std::pair{"live", 2}}) {
    SCOPED_TRACE(word);
    ASSERT_TRUE(fea.vertical.count(feaCase));
    ASSERT_TRUE(deck.downward.count(word)) << deck.notes;
    const double expected = -fea.vertical.at(feaCase);
    const double told = deck.told.count(word) ? deck.told.at(word) : 0.0;
    EXPECT_NEAR(deck.downward.at(word) + told, expected, kShellLoadTolerance * std::fabs(expected))
        << "told as left out " << told << " kN\n"
        << deck.notes;
  }
}

const Project kFrame{"frame-2storey", "examples/frame-2storey", nullptr};
const Project kShearWall{"frame-shear-wall", "examples/frame-shear-wall", nullptr};
const Project kStair{"stair-frame", "tests/fixtures/export/stair-frame", nullptr};
const Project kCanopy{"frame-2storey", "examples/frame-2storey", AddCanopySkin};
const Project kDownwardShells{"frame-2storey", "examples/frame-2storey", KeepRoomLoadsOnDownwardShells};

INSTANTIATE_TEST_SUITE_P(Projects, AbaqusSlabLoadsCheck,
                         ::testing::Values(CheckCase{"FrameShells", kFrame, true},
                                           CheckCase{"ShearWallShells", kShearWall, true},
                                           CheckCase{"StairShells", kStair, true},
                                           CheckCase{"CanopyRigid", kCanopy, false},
                                           CheckCase{"CanopyShells", kCanopy, true},
                                           CheckCase{"DownwardShellsRigid", kDownwardShells, false},
                                           CheckCase{"DownwardShellsShells", kDownwardShells, true}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace

}  // namespace abaqusslabloads
