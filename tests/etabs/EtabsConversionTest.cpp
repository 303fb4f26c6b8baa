// A whole conversion of the two-storey frame: the stories, diaphragms and points it reads and
// writes, its masses, a spring and an isolator, and a file the checker finds nothing in.
#include "E2kCheck.h"
#include "E2kReader.h"
#include "ExportStoreFactory.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "specrecords/SpecialDefinitions.h"
#include "model/Wall.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/EtabsReading.h"
#include "host/Project.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

namespace etabs_conversion {

class EtabsConversionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqtest::InstallHostStoreys(kvqtest::TwoStoreyFrame::HostStoreys(), project.path());
    kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
    kvqSetPvel(309, 0.5f);
    kvqSetPvel(604, 60401);
    // A spring on the master node of floor 2 (which carries no mass) and an isolator under a column
    // base.
    builder.Store().nodeSprings[kvqtest::StoreId(2, kvqtest::TwoStoreyFrame::kMasterNumber)] = {500, 500, 0, 0, 0, 0};
    SpecialDefine::SNLProp isolator;
    isolator.linkType = 3;
    isolator.dofActive = {1, 1, 0, 0, 0, 0};
    isolator.ke = {2000, 1500, 0, 0, 0, 0};
    isolator.k = {3000, 800, 0, 0, 0, 0};
    isolator.p2 = {100, 0.2f, 0, 0, 0, 0};
    isolator.p3 = {0, 0.1f, 0, 0, 0, 0};
    builder.Store().nodeLinks.Put(kvqtest::StoreId(0, 2), isolator);
  }
  // A model of the given .e2k version with the seismic and the static cases (11), before it is read.
  static kvq::etabs::EtabsModel Model(int version) {
    kvq::etabs::EtabsModel model;
    model.options.version = version;
    model.options.caseCode = 11;
    return model;
  }
  static void ExpectTheCheckerFindsNothing(const kvqtest::e2k::E2kFile& read, int version) {
    for (const kvqtest::e2k::E2kFinding& finding : kvqtest::e2k::AllE2kFindings(read))
      ADD_FAILURE() << version << ": " << kvqtest::e2k::DescribeFinding(finding);
  }
  kvqtest::TempFolder project{true};
  kvqtest::AnalysisStoreBuilder builder;
  kvqtest::TwoStoreyFrame frame{builder};
};

TEST_F(EtabsConversionTest, TheFramesStoriesDiaphragmsAndPointsAreReadAndWritten) {
  for (int version : {0, 1}) {
    kvq::etabs::EtabsModel model = Model(version);
    kvq::etabs::NoProgress progress;
    kvq::etabs::ReadModelForE2k(model, progress, 1, builder.Store());

    // Masses above the base: the corners' (live × 0.5 + dead) × 0.1; the masters carry none.
    float mass = 0;
    for (const auto& [id, node] : model.allNodes)
      if (node.floor > 0) mass += node.mass;
    EXPECT_FLOAT_EQ(mass, 4 * 13.55f + 4 * 9.0f) << "(30 × 0.5 + 120.5) × 0.1 and (20 × 0.5 + 80) × 0.1";
    EXPECT_EQ(model.nodePoint.size(), 13u) << "the twelve nodes of the members and the master node with its spring";

    ASSERT_TRUE(kvq::etabs::WriteE2k(model, progress, 1));
    const std::filesystem::path file = project.path() / "Etabs文件" / "基本模型.e2k";
    const std::string bytes = kvqtest::ReadBytes(file);
    const std::string stories =
        "\r\n$ STORIES - IN SEQUENCE FROM TOP\r\n"
        "STORY \"STORY2\"  HEIGHT 3300  MASTERSTORY \"Yes\"  \r\n"
        "STORY \"STORY1\"  HEIGHT 3600  MASTERSTORY \"Yes\"  \r\n"
        "STORY \"BASE\"  ELEV -1500\r\n";
    const std::string grids = version == 0 ? "" : "\r\n$ GRIDS\r\nGRIDSYSTEM \"G1\"  TYPE \"CARTESIAN\"  BUBBLESIZE 60 \r\n";
    const std::string diaphragms =
        "\r\n$ DIAPHRAGM NAMES\r\nDIAPHRAGM \"D1\" TYPE RIGID\r\nDIAPHRAGM \"D2\" TYPE RIGID\r\n";
    EXPECT_NE(bytes.find(stories + grids + diaphragms), std::string::npos) << version;
    const std::string points =
        "\r\n$ POINT COORDINATES\r\n"
        "POINT \"1\"  0 0\r\n"
        "POINT \"4\"  0 4500\r\n"
        "POINT \"5\"  3000 2250\r\n"
        "POINT \"2\"  6000 0\r\n"
        "POINT \"3\"  6000 4500\r\n";
    EXPECT_NE(bytes.find(points), std::string::npos) << version;
    // The masses of the point assigns total the store's above the base, to their four decimals.
    const kvqtest::e2k::E2kFile read = kvqtest::e2k::ReadE2k(bytes);
    double written = 0;
    for (const kvqtest::e2k::E2kLine* line : read.Lines("POINTASSIGN"))
      if (const auto value = line->ValueAfter("MASSUXUY")) written += std::stod(*value);
    EXPECT_NEAR(written, 4 * 13.55 + 4 * 9.0, 4 * 0.00005) << version;
    EXPECT_EQ(read.Lines("POINTSPRING").size(), version == 0 ? 0u : 1u);
    EXPECT_NE(bytes.find(version == 0 ? "\"STORY2\" DIAPH \"D2\" SPUX 500 SPUY 500 SPUZ 0" : "SPRINGPROP \"PSpr1\""), std::string::npos);
    EXPECT_NE(bytes.find("LINKPROP \"GAP1\""), std::string::npos);
    ExpectTheCheckerFindsNothing(read, version);
  }
}

// Two walls stacked on the first side of the bay, each with an opening and meshed into the eight
// rectangles around it, the lower one's elements 1-3 a wall column and 7-8 a wall beam; a plain wall
// without mesh on the second side.
TEST_F(EtabsConversionTest, MeshedAndPlainWallsAreAreasTheCheckerFindsNothingIn) {
  using kvqtest::StoreId;
  CPMat* concrete = &builder.Store().materials.at(kvqtest::TwoStoreyFrame::kConcrete);
  const int lower = StoreId(1, 301), upper = StoreId(2, 301);
  CPWA& wall1 = builder.MeshedWallWithOpening(lower, {StoreId(0, 1), StoreId(0, 2), StoreId(1, 2), StoreId(1, 1)}, 9001,
                                              {2000, 1000, 1500, 1500}, concrete);
  wall1.wallColumnKeys = {1, 0};
  wall1.wallBeamKeys1[0] = 2;
  builder.Store().wallColumns[1].elements = {{lower, 1}, {lower, 2}, {lower, 3}};
  builder.Store().wallBeams[2].elements = {{lower, 7}, {lower, 8}};
  wall1.wallBeamFactor = -0.5f;  // the wall's factor for its meshed spandrels, by magnitude
  builder.MeshedWallWithOpening(upper, {StoreId(1, 1), StoreId(1, 2), StoreId(2, 2), StoreId(2, 1)}, 9011,
                                {2000, 1000, 1500, 1500}, concrete);
  CPWA& plain = builder.MeshedWallWithOpening(StoreId(1, 302), {StoreId(0, 2), StoreId(0, 3), StoreId(1, 3), StoreId(1, 2)},
                                              9021, {0, 0, 0, 0}, concrete);
  plain.mesh.reset();
  for (int version : {0, 1}) {
    kvq::etabs::EtabsModel model = Model(version);
    model.options.wallMode = 1;
    model.options.wallColumnMeshSize = 1000;
    kvq::etabs::NoProgress progress;
    kvq::etabs::ReadModelForE2k(model, progress, 2, builder.Store());
    // In wall order: the lower wall's elements, the plain wall, the upper wall's elements.
    ASSERT_EQ(model.areas.size(), 8u + 1u + 8u);
    EXPECT_EQ(model.areas[0].pierSpandrel, L"WC1");
    EXPECT_EQ(model.areas[6].pierSpandrel, L"WB2");
    EXPECT_FLOAT_EQ(model.areas[6].couplingFactor, 0.5f);
    EXPECT_EQ(model.areas[8].readingName, L"W1000302");
    EXPECT_EQ(model.areas[8].pierSpandrel, L"") << "a wall without wall column names no pier";
    EXPECT_EQ(model.areas[9].pierSpandrel, L"");
    ASSERT_TRUE(kvq::etabs::WriteE2k(model, progress, 2));
    const std::filesystem::path file = project.path() / "Etabs文件" / "连梁刚度折减模型.e2k";
    const std::string bytes = kvqtest::ReadBytes(file);
    const kvqtest::e2k::E2kFile read = kvqtest::e2k::ReadE2k(bytes);
    // The storeys differ in height, so no element of the upper wall shares the points of one below.
    EXPECT_EQ(read.Lines("AREA").size(), 17u) << version;
    EXPECT_EQ(read.Lines("SHELLPROP").size(), 1u) << version;
    EXPECT_NE(bytes.find("PIER \"WC1\""), std::string::npos);
    EXPECT_NE(bytes.find("SPANDREL \"WB2\""), std::string::npos);
    // The wall beam's factor 0.5 reduces its two elements in the coupling-beam model.
    EXPECT_NE(bytes.find("PROPMODM11 0.5 PROPMODM22 0.5 PROPMODM12 0.5"), std::string::npos);
    ExpectTheCheckerFindsNothing(read, version);
  }
}

// A steel wall whose material holds its yield stress (345) directly rather than a grade code: the
// wall's shell property names a material the file defines, a steel of that yield.
TEST_F(EtabsConversionTest, ASteelGivenByItsYieldIsAMaterialTheFileDefines) {
  using kvqtest::StoreId;
  CPMat* steel = &builder.Store().materials.at(kvqtest::TwoStoreyFrame::kSteel);
  CPWA& wall = builder.MeshedWallWithOpening(StoreId(1, 302), {StoreId(0, 2), StoreId(0, 3), StoreId(1, 3), StoreId(1, 2)},
                                             9021, {0, 0, 0, 0}, steel);
  wall.mesh.reset();
  for (int version : {0, 1}) {
    kvq::etabs::EtabsModel model = Model(version);
    kvq::etabs::NoProgress progress;
    kvq::etabs::ReadModelForE2k(model, progress, 1, builder.Store());
    ASSERT_TRUE(kvq::etabs::WriteE2k(model, progress, 1));
    const std::string bytes = kvqtest::ReadBytes(project.path() / "Etabs文件" / "基本模型.e2k");
    EXPECT_NE(bytes.find(version == 0 ? "MATERIAL  \"Q345\"  DESIGNTYPE \"STEEL\" FY 345 FU 552"
                                      : "MATERIAL  \"Q345\"  FY 345  FU 552"),
              std::string::npos)
        << version;
    const kvqtest::e2k::E2kFile read = kvqtest::e2k::ReadE2k(bytes);
    EXPECT_EQ(read.Lines("SHELLPROP").size(), 1u) << version;
    ExpectTheCheckerFindsNothing(read, version);
  }
}

}  // namespace etabs_conversion
