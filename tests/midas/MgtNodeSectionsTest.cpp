// The .mgt sections of the structure type, the nodes, their local axes and the stories, alone and
// in the two-storey frame's file.
#include "AnalysisStoreBuilder.h"
#include "ExportStoreFactory.h"
#include "MgtCheck.h"
#include "MgtReader.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "export/midas/MgtSections.h"
#include "export/midas/MgtWriter.h"
#include "host/Project.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

namespace {

using kvq::midas::MidasModel;

// What one section writer writes for the model, as the file's bytes.
std::string Written(kvq::midas::MgtSectionWriter writer, MidasModel& model) {
  kvqtest::TempFolder folder;
  const std::filesystem::path path = folder / "section.mgt";
  {
    kvq::midas::MidasExportJob job;
    job.model = &model;
    kvq::exporter::ExportTextFile file(path);
    kvq::midas::MgtOutput out{job, file};
    writer(out);
    EXPECT_TRUE(file.Commit());
  }
  return kvqtest::ReadBytes(path);
}

TEST(MgtStructureType, TheLineFollowsTheVersionTheMassSourceAndVerticalSeismic) {
  const std::string keyword = "\r\n*STRUCTYPE    ; Structure Type\r\n";
  const std::string comment =
      "; iSTYP, iMASS, iSMAS, bMASSOFFSET, bSELFWEIGHT, GRAV, TEMPER, bALIGNBEAM, bALIGNSLAB\r\n";
  struct Case {
    int version, massFromLoads, vertical;
    std::string text;
  };
  const Case cases[] = {
      {0, 0, 60403, keyword + "     0, 0, 2, NO, 10, 0, YES, YES\r\n"},
      {0, 1, 60401, keyword + "     0, 1, 2, NO, 10, 0, YES, YES\r\n"},
      {1, 0, 60401, keyword + comment + "     0, 1, 2, NO, NO, 10, 0, YES, YES\r\n"},
      {1, 1, 60403, keyword + comment + "     0, 1, 1, NO, YES, 10, 0, YES, YES\r\n"},
      {1, 0, 60404, keyword + comment + "     0, 1, 1, NO, NO, 10, 0, YES, YES\r\n"},
      {1, 1, 60402, keyword + comment + "     0, 1, 2, NO, YES, 10, 0, YES, YES\r\n"},
      {2, 1, 60403, keyword},
  };
  for (const Case& c : cases) {
    kvqSetPvel(604, c.vertical);
    MidasModel model;
    model.options.version = c.version;
    model.options.massFromLoads = c.massFromLoads;
    EXPECT_EQ(Written(&kvq::midas::WriteMgtStructureType, model), c.text)
        << c.version << " " << c.massFromLoads << " " << c.vertical;
  }
}

TEST(MgtNodes, AnalysisNodesComeFirstThenAddedNodesInMetresToTheTenthOfAMillimetre) {
  MidasModel model;
  const auto node = [](int number, float x, float y, float z) {
    kvq::midas::MidasNode record;
    record.number = number;
    record.x = x;
    record.y = y;
    record.z = z;
    return record;
  };
  model.nodes[2000001] = node(3, 6000, 4500, 5400);
  model.nodes[7] = node(1, -1234.5f, 0.4f, 1999.9996f);
  model.addedNodes[-1] = node(2, 1.0f, 2.0f, 3.0f);
  model.addedNodes[-2] = node(5, 0, 0, 0);
  EXPECT_EQ(Written(&kvq::midas::WriteMgtNodes, model),
            "\r\n*NODE    ; Nodes\r\n"
            "        ; iNO, X, Y, Z\r\n"
            // Three places for a whole millimetre, a fourth for a tenth; 1999.9996 mm is 2 m.
            "      1, -1.2345, 0.0004, 2.000\r\n"
            "      3, 6.000, 4.500, 5.400\r\n"
            "      5, 0.000, 0.000, 0.000\r\n"
            "      2, 0.001, 0.002, 0.003\r\n");
}

TEST(MgtLocalAxes, NodesWithAxesGetALineAndNoneNoSection) {
  MidasModel model;
  EXPECT_EQ(Written(&kvq::midas::WriteMgtLocalAxes, model), "");
  kvq::midas::MidasNode node;
  node.number = 4;
  node.axis1 = {1, 0, 0};
  node.axis2 = {0, 0.6, 0.8};
  model.localAxisNodes.push_back(node);
  node.number = 9;
  node.axis1 = {0.000012, -1, 0};
  model.localAxisNodes.push_back(node);
  EXPECT_EQ(Written(&kvq::midas::WriteMgtLocalAxes, model),
            "\r\n*LOCALAXIS    ; Node Local Axis\r\n"
            "; NODE_LIST, iMETHOD, V1X, V1Y, V1Z, V2X, V2Y, V2Z                 ; iMETHOD=3\r\n"
            "      4, 3,1, 0, 0,0, 0.6, 0.8\r\n"
            "      9, 3,1.2e-005, -1, 0,0, 0.6, 0.8\r\n");
}

TEST(MgtStories, LevelsAtExactlyZeroAreSkippedAndTheOthersKeepTheirIndex) {
  const std::string keyword = "\r\n*STORY    ; Story\r\n";
  const std::string tail = ", NO , 0, 0, 0, 0, 0, 0, 0, 0, 1, 1\r\n";
  struct Case {
    const char* what;
    std::vector<float> levels;
    std::string text;
  };
  const Case cases[] = {
      {"a base below 0",
       {-1.5f, 2.1f, 5.4f},
       keyword + "   BASE    , -1.500" + tail + "   LEVEL1    , 2.100" + tail + "   LEVEL2    , 5.400" + tail},
      {"a base at 0.0: no BASE line",
       {0, 3, 6},
       keyword + "   LEVEL1    , 3.000" + tail + "   LEVEL2    , 6.000" + tail},
      {"a later story at 0.0: the names jump",
       {-3, 0, 3},
       keyword + "   BASE    , -3.000" + tail + "   LEVEL2    , 3.000" + tail},
      {"no levels: the keyword alone", {}, keyword},
  };
  for (const Case& c : cases) {
    MidasModel model;
    model.storyLevels = c.levels;
    EXPECT_EQ(Written(&kvq::midas::WriteMgtStories, model), c.text) << c.what;
  }
}

// The two-storey frame's file with the default options.
TEST(MgtFrameFile, TheTwoStoreyFramesFileIsTheGoldenOneAndTheCheckerFindsNothing) {
  kvqtest::TempFolder project(true);
  kvqtest::InstallHostStoreys(kvqtest::TwoStoreyFrame::HostStoreys(), project.path());
  kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
  kvqSetPvel(603, 60301);
  kvqSetPvel(113, 0);
  kvqSetPvel(309, 0.5f);
  kvqSetPvel(604, 60401);
  kvqtest::AnalysisStoreBuilder builder;
  kvqtest::TwoStoreyFrame frame(builder);
  MidasModel model;
  kvq::midas::MidasExportJob job;
  job.model = &model;
  ASSERT_TRUE(kvq::midas::RunMidasExport(job, builder.Store()));

  const std::string bytes = kvqtest::ReadBytes(project / "GEN文件" / "demo.mgt");
  EXPECT_EQ(bytes, kvqtest::ReadBytes(kvqtest::FixtureFile("midas/two-storey-frame-730.mgt")));
  for (const kvqtest::mgt::MgtFinding& finding : kvqtest::mgt::AllMgtFindings(kvqtest::mgt::ReadMgt(bytes)))
    ADD_FAILURE() << kvqtest::mgt::DescribeFinding(finding);
}

}  // namespace
