// A whole .mgt file of a storey with beams, columns, a scaled beam and a rigid column: every
// element names defined materials, sections and nodes.
#include "AnalysisStoreBuilder.h"
#include "MgtCheck.h"
#include "MgtReader.h"
#include "RolledShapesFixture.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "export/midas/MidasExportJob.h"
#include "host/Project.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A project folder named demo, without wind and temperature loads: the file's place.
void PrepareProject(const kvqtest::TempFolder& project) {
  kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
  kvqSetPvel(603, 60301);
  kvqSetPvel(113, 0);
  kvqSetPvel(801, 25.0f);
}

// The file's findings, each a failure.
void ExpectNoFindings(const std::string& bytes) {
  for (const kvqtest::mgt::MgtFinding& finding : kvqtest::mgt::AllMgtFindings(kvqtest::mgt::ReadMgt(bytes)))
    ADD_FAILURE() << kvqtest::mgt::DescribeFinding(finding);
}

TEST(MidasMembersFile, AStoreysBeamsAndColumnsWriteAFileTheCheckerFindsClean) {
  kvqtest::TempFolder project(true);
  PrepareProject(project);
  kvqtest::AnalysisStoreBuilder builder;
  kvqtest::OneBayStorey storey(builder);
  CPDataSS& store = builder.Store();
  const auto section = [&store](int id, const geSect& shape) {
    CPSect& record = store.sections[id];
    record.id = id;
    record.override = std::make_shared<geSect>(shape);
    return &record;
  };
  CPBE& beam = *store.beams.Find(kvqtest::OneBayStorey::kBeam);
  beam.section = section(1, kvqtest::TestSection(1, {250, 600}));
  beam.stiffAmplify = 1.5f;
  for (int k = 0; k < 4; ++k) {
    CPCL& column = *store.columns.Find(kvqtest::OneBayStorey::kFirstColumn + k);
    column.section = section(k == 3 ? 3 : 2, kvqtest::TestSection(k == 3 ? 4 : 1, {500, 500}));
    column.extraFlag = k == 0 ? 1 : 0;  // a rigid column
  }
  kvq::midas::MidasModel model;
  kvq::midas::MidasExportJob job;
  job.model = &model;
  ASSERT_TRUE(kvq::midas::RunMidasExport(job, store));

  // Two beam elements, four columns (one on the rigid bar's material, one on a general section).
  EXPECT_EQ(model.lineElements.size(), 6u);
  EXPECT_EQ(model.scaledSections.size(), 1u);
  EXPECT_NE(model.rigidBarMaterial, 0);
  EXPECT_EQ(model.generalMaterials.size(), 1u);
  const std::string bytes = kvqtest::ReadBytes(project / "GEN文件" / "demo.mgt");
  ExpectNoFindings(bytes);
  EXPECT_NE(bytes.find("*SECT-SCALE"), std::string::npos);
  EXPECT_EQ(job.missing.size(), 0u);
}

TEST(MidasMembersFile, TheStoreysWallAsWallElementsWithItsWallBeamOrAsPlatesWritesAFileTheCheckerFindsClean) {
  for (int wallElements : {0, 1}) {
    SCOPED_TRACE(wallElements);
    kvqtest::TempFolder project(true);
    PrepareProject(project);
    kvqtest::AnalysisStoreBuilder builder;
    kvqtest::OneBayStorey storey(builder);
    CPDataSS& store = builder.Store();
    CPWA& wall = *store.walls.Find(kvqtest::OneBayStorey::kWall);
    wall.wallBeamFactor = 0.8f;
    // Over the opening (1500 to 2700 from the wall's start at x 6000): 600 deep above its top.
    builder.Node(kvqtest::StoreId(1, 71), 4500, 6000, 3000);
    builder.Node(kvqtest::StoreId(1, 72), 3300, 6000, 3000);
    WallBeamRecord beam;
    beam.height = 600;
    beam.value = 200;
    beam.factor = 0.8f;
    beam.firstWalls.Append(wall.id);
    beam.secondWalls.Append(wall.id);
    beam.elements = {{wall.id, 7}};
    beam.nodes = {kvqtest::StoreId(1, 71), kvqtest::StoreId(1, 72)};
    store.wallBeams[1] = beam;
    wall.wallBeamKeys1[0] = 1;
    kvq::midas::MidasModel model;
    model.options.wallsAsWallElements = wallElements;
    kvq::midas::MidasExportJob job;
    job.model = &model;
    ASSERT_TRUE(kvq::midas::RunMidasExport(job, store));

    // Plates: the wall's eight mesh faces, one of them on the reduced concrete. Wall elements: the
    // two pieces beside the opening and the wall beam over it.
    EXPECT_EQ(model.walls.size(), wallElements == 1 ? 2u : 8u);
    EXPECT_EQ(model.wallBeams.size(), wallElements == 1 ? 1u : 0u);
    EXPECT_EQ(model.wallMaterials.size(), wallElements == 1 ? 0u : 1u);
    const std::string bytes = kvqtest::ReadBytes(project / "GEN文件" / "demo.mgt");
    ExpectNoFindings(bytes);
    EXPECT_NE(bytes.find(wallElements == 1 ? ", WALL ," : ", PLATE ,"), std::string::npos);
    EXPECT_EQ(job.missing.size(), 0u);
  }
}

}  // namespace
