// Models that describe nothing that can be built are refused by the host program with exit status
// 3 and the place named, before the module runs: what an earlier run saved stays as it was.
#include "BuildingFixtures.h"
#include "Corehost.h"
#include "TempFolder.h"

#include "building/ModelError.h"
#include "building/ModelReader.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

struct RefusedFixture {
  const char* name;     // tests/fixtures/building/refused/<name>/<name>.building.json
  const char* message;  // expected after "<name>.building.json: "
};

void PrintTo(const RefusedFixture& c, std::ostream* out) { *out << c.name; }

std::filesystem::path RefusedFolder(const std::string& name) { return buildingtest::FixtureFolder("refused") / name; }

class RefusedModelTest : public ::testing::TestWithParam<RefusedFixture> {};

TEST_P(RefusedModelTest, TheHostProgramRefusesItWithExitThreeNamingThePlace) {
  const RefusedFixture& c = GetParam();
  std::string output;
  EXPECT_EQ(kvqtest::RunCorehost({"--list-commands", RefusedFolder(c.name).string()}, output), 3) << output;
  EXPECT_NE(output.find(std::string(c.name) + ".building.json: " + c.message), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(
    Reproducers, RefusedModelTest,
    ::testing::Values(
        RefusedFixture{"coord-1e300", "/standardFloors/0/joints/1/x: the coordinate 1e+300 mm is beyond the bound"},
        RefusedFixture{"wall-zero-thickness", "/wallSections/0/thickness: a wall must be thicker than 0 mm, found 0"},
        RefusedFixture{"wall-negative-thickness",
                       "/wallSections/0/thickness: a wall must be thicker than 0 mm, found -250"},
        RefusedFixture{"two-columns-same-joint",
                       "/standardFloors/0/columns/4/joint: joint 1 already has a column (/standardFloors/0/columns/0)"},
        RefusedFixture{"slab-edges-not-closed",
                       "/standardFloors/0/rooms/0/edges/0: the edges do not close round the room: grid 2 and grid 1 "
                       "share no joint"},
        RefusedFixture{"slab-outline-empty", "/standardFloors/0/rooms/0: a room needs its edges and outline"},
        RefusedFixture{"slab-thickness-negative",
                       "/standardFloors/0/rooms/0/thickness: a slab's thickness must not be negative, found -120"},
        RefusedFixture{"opening-outside-wall",
                       "/standardFloors/0/walls/0/openings/0: the opening reaches 51500 mm along a wall of 6000 mm"},
        RefusedFixture{"opening-larger-than-wall",
                       "/standardFloors/0/walls/0/openings/0: the opening reaches 22000 mm along a wall of 6000 mm"},
        RefusedFixture{"overlapping-walls-same-grid",
                       "/standardFloors/0/walls/4/grid: grid 1 already carries a wall (/standardFloors/0/walls/0)"},
        RefusedFixture{"material-unknown", "/columnSections/0/material: unknown material code 999"},
        RefusedFixture{"storeys-500",
                       "/naturalFloors/499: the building has more than 499 storeys, the most a model may have"},
        RefusedFixture{"room-load-1e300",
                       "/standardFloors/0/rooms/0/dead: the load 1e+300 is beyond the bound of 10,000,000"},
        RefusedFixture{"unit-weight-3e38",
                       "/parameters/801/float: the unit weight 3e+38 kN/m³ is beyond the bound of 1,000 kN/m³"},
        RefusedFixture{"unit-weight-negative",
                       "/parameters/801/float: the unit weight must not be negative, found -25 kN/m³"},
        RefusedFixture{"column-1000km-wide",
                       "/columnSections/0/b: the section size 1000000000 mm is beyond the bound of 100,000 mm"},
        RefusedFixture{"storey-height-int-max",
                       "/naturalFloors/2/height: the height 2147483647 mm is beyond the bound of 1,000,000 mm"},
        RefusedFixture{"column-zero-height",
                       "/standardFloors/0/columns/0/bottom: the column's bottom at 3600 mm is not below its top at "
                       "3600 mm (a storey of 3600 mm): the column has no height"},
        RefusedFixture{"wall-zero-height",
                       "/standardFloors/0/walls/1/bottom: the wall's bottom at 4200 mm is not below its top"}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

// A run on a model over the storey limit leaves the files of the earlier run as they were.
TEST(RefusedModelRun, LeavesTheEarlierRunsFilesAsTheyWere) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-2storey", project.path());
  std::string output;
  ASSERT_EQ(kvqtest::RunCorehost({project.path().string(), "gendata"}, output), 0) << output;
  const char* files[] = {"fea.dat", "frame-2storey.pmd", "frame-2storey.2ds"};
  std::vector<std::string> before;
  for (const char* file : files) before.push_back(kvqtest::ReadBytes(project / file));

  std::filesystem::copy_file(RefusedFolder("storeys-500") / "storeys-500.building.json",
                             project / "frame-2storey.building.json",
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(kvqtest::RunCorehost({project.path().string(), "gendata"}, output), 3) << output;
  for (std::size_t k = 0; k < before.size(); ++k) {
    EXPECT_FALSE(before[k].empty()) << files[k];
    EXPECT_EQ(kvqtest::ReadBytes(project / files[k]), before[k]) << files[k];
  }
}

// 200,000 storeys are refused at the first one too many: the rest of the document is not read.
TEST(RefusedModelRun, ABuildingOfTwoHundredThousandStoreysIsRefusedAtOnce) {
  std::string text = R"({"format": "kvq-building-model", "version": 1, "naturalFloors": [)";
  for (int k = 0; k < 200000; ++k) text += std::string(k ? "," : "") + R"({"std": 1, "height": 3000, "base": 0})";
  text += R"(], "standardFloors": [{"hostId": 1, "height": 3000}]})";
  const auto start = std::chrono::steady_clock::now();
  try {
    kvqhost::ReadBuildingModelText(text);
    FAIL() << "accepted";
  } catch (const kvqhost::ModelError& error) {
    EXPECT_STREQ(error.what(), "/naturalFloors/499: the building has more than 499 storeys, the most a model may have");
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// A name that is not UTF-8 (a document's, a typed command's) is shown with the bad byte escaped.
TEST(RefusedModelRun, ANameThatIsNotUtf8IsShownEscaped) {
  kvqtest::TempFolder project;
  std::filesystem::copy_file(buildingtest::FixtureFolder("bad-reference") / "bad-reference.building.json",
                             project / "\xFF\xFE.building.json");
  std::string output;
  EXPECT_EQ(kvqtest::RunCorehost({"--list-commands", project.path().string()}, output), 3) << output;
  EXPECT_NE(output.find("\\xFF\\xFE.building.json: /standardFloors/0/beams/2/grid: grid 42"), std::string::npos)
      << output;
  EXPECT_EQ(output.find('\xFF'), std::string::npos) << output;

  kvqtest::CopyExample("frame-2storey", project.path());
  std::filesystem::remove(project / "\xFF\xFE.building.json");
  EXPECT_NE(kvqtest::RunCorehost({project.path().string(), "gen\xE9"}, output), 0) << output;
  EXPECT_NE(output.find("unknown command gen\\xE9"), std::string::npos) << output;
  EXPECT_EQ(output.find('\xE9'), std::string::npos) << output;
}

// A number too large for a double is refused where it stands, not taken as infinity.
TEST(RefusedModelRun, ANumberBeyondTheDoubleRangeIsRefused) {
  std::string text = buildingtest::FixtureDocument().dump();
  const std::string from = R"("x":6000)";
  ASSERT_NE(text.find(from), std::string::npos);
  text.replace(text.find(from), from.size(), R"("x":1e400)");
  try {
    kvqhost::ReadBuildingModelText(text);
    FAIL() << "accepted";
  } catch (const kvqhost::ModelError& error) {
    EXPECT_NE(std::string(error.what()).find("number overflow parsing '1e400'"), std::string::npos) << error.what();
    EXPECT_EQ(std::string(error.what()).rfind("line 1, column ", 0), 0u) << error.what();
  }
}

}  // namespace
