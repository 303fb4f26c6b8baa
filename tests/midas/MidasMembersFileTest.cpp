// A whole .mgt file of a storey with beams, columns, a scaled beam and a rigid column: every
// element names defined materials, sections and nodes.
#include "AnalysisStoreBuilder.h"
#include "MgtCheck.h"
#include "MgtModel.h"
#include "MgtReader.h"
#include "RolledShapesFixture.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "export/midas/MidasExportJob.h"
#include "host/CommandFunc.h"
#include "host/Project.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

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

// The unit weight (kN/m³) the file's *MATERIAL line of a material number gives: its second field
// from the end; -1 when the file has no such line.
double UnitWeightOfMaterial(const kvqtest::mgt::MgtFile& file, int number) {
  for (const kvqtest::mgt::MgtBlock* block : file.Blocks("*MATERIAL"))
    for (const kvqtest::mgt::MgtRecord& record : block->records) {
      const std::vector<std::string>& fields = record.rows.back().fields;
      if (record.head().Field(0) == std::to_string(number) && fields.size() >= 2)
        return std::stod(fields[fields.size() - 2]);
    }
  return -1;
}

// A column the model generated (no host number) weighs as its concrete does in the file: MIDAS
// computes the self weight of the members from their materials.
TEST(MidasMembersFile, AGeneratedColumnTakesItsWeighingConcrete) {
  kvqtest::TempFolder project(true);
  PrepareProject(project);
  kvqtest::AnalysisStoreBuilder builder;
  kvqtest::OneBayStorey storey(builder);
  CPDataSS& store = builder.Store();
  for (int k = 0; k < 4; ++k) {
    CPCL& column = *store.columns.Find(kvqtest::OneBayStorey::kFirstColumn + k);
    CPSect& record = store.sections[2];
    record.id = 2;
    record.override = std::make_shared<geSect>(kvqtest::TestSection(1, {500, 500}));
    column.section = &record;
  }
  store.columns.Find(kvqtest::OneBayStorey::kFirstColumn)->numberOnFloor = 0;
  kvq::midas::MidasModel model;
  kvq::midas::MidasExportJob job;
  job.model = &model;
  ASSERT_TRUE(kvq::midas::RunMidasExport(job, store));

  const kvqtest::mgt::MgtFile file = kvqtest::mgt::ReadMgt(kvqtest::ReadBytes(project / "GEN文件" / "demo.mgt"));
  std::vector<kvqtest::mgt::MgtFinding> findings;
  const kvqtest::mgt::MgtModel read = kvqtest::mgt::IndexMgtModel(file, findings);
  const int element = model.lineElements.at(kvqtest::OneBayStorey::kFirstColumnSegment).number;
  ASSERT_EQ(read.elements.count(element), 1u);
  EXPECT_DOUBLE_EQ(UnitWeightOfMaterial(file, read.elements.at(element).material), 25.0);
}

// In wall-element mode the sill under the first storey's window, which no wall beam holds, is a
// wall element of its own from the wall's bottom up to the opening (900): its weight stays in.
TEST(MidasMembersFile, AFirstStoreySillIsAWallElementOfItsOwn) {
  kvqtest::TempFolder project(true);
  PrepareProject(project);
  kvqtest::AnalysisStoreBuilder builder;
  kvqtest::OneBayStorey storey(builder);
  kvq::midas::MidasModel model;
  model.options.wallsAsWallElements = 1;
  kvq::midas::MidasExportJob job;
  job.model = &model;
  ASSERT_TRUE(kvq::midas::RunMidasExport(job, builder.Store()));

  const std::string bytes = kvqtest::ReadBytes(project / "GEN文件" / "demo.mgt");
  ExpectNoFindings(bytes);
  std::vector<kvqtest::mgt::MgtFinding> findings;
  const kvqtest::mgt::MgtModel read = kvqtest::mgt::IndexMgtModel(kvqtest::mgt::ReadMgt(bytes), findings);
  int walls = 0, sills = 0;
  for (const auto& [number, element] : read.elements) {
    if (element.type != "WALL") continue;
    ++walls;
    double top = 0;
    for (int node : element.nodes) top = std::max(top, read.nodes.at(node)[2]);
    if (std::fabs(top - 0.9) < 1e-6) ++sills;
  }
  EXPECT_EQ(walls, 3);  // the pieces beside the opening and the sill
  EXPECT_EQ(sills, 1);
}

// The file has no case for a user load case of the host: the export says so.
TEST(MidasMembersFile, AUserLoadCaseTheFileHasNoCaseForIsTold) {
  kvqtest::TempFolder project(true);
  PrepareProject(project);
  kvqtest::AnalysisStoreBuilder builder;
  kvqtest::OneBayStorey storey(builder);
  builder.Store().loads.usedCases.insert(10003);
  kvq::midas::MidasModel model;
  kvq::midas::MidasExportJob job;
  job.model = &model;
  kvqhost::ClearCommandLine();
  ASSERT_TRUE(kvq::midas::RunMidasExport(job, builder.Store()));
  const auto& lines = kvqhost::CommandLineLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::wstring& line) { return line.find(L"（10003）的荷载未导出") != std::wstring::npos; }),
            1);
}

}  // namespace
