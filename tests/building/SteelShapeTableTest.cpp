// The tables of rolled steel shapes: the host's own, a project's own beside its model document, and
// the sections of the model that name their shape.
#include "BuildingFixtures.h"

#include "building/HostModel.h"
#include "building/ModelError.h"
#include "building/SteelShapeTable.h"
#include "building/WepModel.h"
#include "geometry/GeSect.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using nlohmann::json;

std::string TableText(const json& shapes) {
  return json{{"format", "kvq-steel-shapes"}, {"version", 1}, {"shapes", shapes}}.dump();
}

}  // namespace

TEST(SteelShapeTable, TheHostsTableHasEveryFamilyAndNamesTheStandardOfEachShape) {
  const json document = json::parse(kvqhost::DefaultSteelShapeText());
  std::set<std::string> families;
  for (const json& shape : document["shapes"]) {
    families.insert(shape["family"].get<std::string>());
    EXPECT_NE(shape["standard"].get<std::string>().rfind("GB/T ", 0), std::string::npos) << shape.dump();
  }
  EXPECT_EQ(families, (std::set<std::string>{"I", "H", "channel", "angle", "T", "pipe"}));
  EXPECT_EQ(kvqhost::DefaultSteelShapes()->Size(), document["shapes"].size());
}

TEST(SteelShapeTable, AFaultyTableIsRefusedWithItsPlace) {
  struct Case {
    json shapes;
    const char* message;
  };
  const Case cases[] = {
      {json::parse(R"([{"name": "X", "family": "Z", "h": 1}])"),
       "t.json: /shapes/0/family: unknown family \"Z\" (I, H, channel, angle, T or pipe)"},
      {json::parse(R"([{"name": "L1", "family": "angle", "h": 50, "b": 50, "tw": 5}])"),
       "t.json: /shapes/0/h: unknown field \"h\""},
      {json::parse(R"([{"name": "H1", "family": "H", "h": 200, "b": 200, "tw": 8}])"),
       "t.json: /shapes/0: the field \"tf\" is missing"},
      {json::parse(R"([{"name": "H1", "family": "H", "h": 200, "b": 200, "tw": 8, "tf": 12, "r": 150}])"),
       "t.json: /shapes/0: no shape can be made of these dimensions: the radii do not fit"},
      {json::parse(
           R"([{"name": "P", "family": "pipe", "h": 100, "tw": 4}, {"name": "P", "family": "pipe", "h": 90, "tw": 4}])"),
       "t.json: /shapes/1/name: the shape \"P\" is listed twice"},
  };
  for (const Case& c : cases) {
    try {
      kvqhost::ReadSteelShapeTable(TableText(c.shapes), "t.json");
      ADD_FAILURE() << c.message;
    } catch (const kvqhost::ModelError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// A project's own table beside its model: its shapes serve its sections, and a faulty one keeps the
// project from opening.
TEST(SteelShapeTable, AProjectBringsItsOwnTable) {
  kvqtest::TempFolder folder;
  json document = buildingtest::FixtureDocument();
  document["columnSections"][0] = {{"type", 26}, {"material", 5}, {"shape", "HN450x200"}};
  buildingtest::WriteProject(folder, document.dump());
  kvqtest::WriteBytes(folder / "project.steel-shapes.json",
                      TableText(json::parse(R"([{"name": "HN450x200", "family": "H", "standard": "own",
                                               "h": 450, "b": 200, "tw": 9, "tf": 14, "r": 13}])")));
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(folder.path(), error)) << error;
  const geSect* section = wepProjectInfo::Instance().ColSectAt(0);
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(section->Name(), L"HN450x200");
  EXPECT_NEAR(section->Ac(), 9 * 422 + 2 * 200 * 14 + 4 * (1 - 3.14159265358979 / 4) * 169, 1.0);

  kvqtest::WriteBytes(folder / "project.steel-shapes.json", TableText(json::parse(R"([{"name": "A"}])")));
  kvqtest::TempFolder other;
  buildingtest::CopyFixture(other);
  ASSERT_TRUE(kvqhost::OpenBuildingModel(other.path(), error)) << error;
  EXPECT_FALSE(kvqhost::OpenBuildingModel(folder.path(), error));
  EXPECT_EQ(error,
            "project.steel-shapes.json: /shapes/0/family: unknown family \"\" (I, H, channel, angle, T or pipe)");
  EXPECT_EQ(kvqhost::ProjectFolder(), other.path());
}
