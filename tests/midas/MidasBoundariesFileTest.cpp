// A whole .mgt file of a storey with slabs, springs, an elastic link, a rigid link, a rigid-link
// partner and a rigid floor, with and without the construction order: every number and group a
// line names is defined, and the load totals are the store's.
#include "AnalysisStoreBuilder.h"
#include "MgtCheck.h"
#include "MgtLoadTotals.h"
#include "MgtReader.h"
#include "StoreLoadTotals.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "export/midas/MidasExportJob.h"
#include "host/Project.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

namespace {

using kvqtest::OneBayStorey;
using kvqtest::StoreId;

TEST(MidasBoundariesFile, AStoreyWithSlabsSpringsLinksAndARigidFloorWritesAFileTheCheckerFindsClean) {
  kvqSetPvel(603, 60301);
  kvqSetPvel(113, 0);
  kvqSetPvel(801, 25.0f);
  kvqSetPvel(606, 0);
  for (int stages : {0, 1})
    for (int meshMode : {0, 1})
      for (int floorLoads : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "stages " << stages << ", slab mesh mode " << meshMode << ", floor loads "
                                        << floorLoads);
        kvqtest::TempFolder project(true);
        kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
        kvqtest::AnalysisStoreBuilder builder;
        OneBayStorey storey(builder);
        CPDataSS& store = builder.Store();
        // A rigid floor of the four corners under a master in the middle.
        builder.Node(StoreId(1, 8), 3000, 3000, 3000).rigidFloor = -1;
        for (int k = 0; k < 4; ++k) store.nodes[OneBayStorey::kCorner1 + k].rigidFloor = StoreId(1, 8);
        // A spring at the beam's middle; an elastic link from a node above a support to it; a node
        // rigidly linked to a corner in X, Y and about Z; a node tied to a corner by a rigid beam.
        store.nodeSprings[OneBayStorey::kBeamMiddle] = {100, 200, 300, 0, 0, 0};
        builder.Node(StoreId(0, 9), 0, 0, 0);
        store.nodeSprings[StoreId(0, 9)] = {1000, 1000, 5000, 0, 0, 0};
        store.nodeConstraints[StoreId(0, 9)] = {StoreId(0, 1), 0, 0, 0, 0, 0, 0, 0};
        builder.Node(StoreId(1, 10), 1000, 1000, 3000);
        store.nodeConstraints[StoreId(1, 10)] = {OneBayStorey::kCorner1, 0, 1, 1, 0, 0, 0, 1};
        builder.Node(StoreId(1, 11), 2000, 1000, 3000).replacementNode = OneBayStorey::kCorner1 + 1;

        kvq::midas::MidasModel model;
        model.options.constructionStages = stages;
        model.options.slabMeshMode = meshMode;
        model.options.floorLoadMode = floorLoads;
        model.options.version = stages;  // both file versions
        kvq::midas::MidasExportJob job;
        job.model = &model;
        ASSERT_TRUE(kvq::midas::RunMidasExport(job, store));
        EXPECT_EQ(job.missing.size(), 0u);
        EXPECT_EQ(model.springNodes, std::vector<int>{OneBayStorey::kBeamMiddle});
        EXPECT_EQ(model.elasticLinks.size(), 1u);
        EXPECT_EQ(model.rigidLinks.size(), 1u);
        EXPECT_EQ(model.rigidBeams.size(), 1u);
        // Mesh: the 2 × 2 faces; outline: the square in pieces of its own corners.
        if (meshMode == 1) {
          EXPECT_EQ(model.plates.size(), 4u);
        } else {
          EXPECT_FALSE(model.plates.empty());
        }

        const std::string bytes = kvqtest::ReadBytes(project / "GEN文件" / "demo.mgt");
        const kvqtest::mgt::MgtFile file = kvqtest::mgt::ReadMgt(bytes);
        for (const kvqtest::mgt::MgtFinding& finding : kvqtest::mgt::AllMgtFindings(file))
          ADD_FAILURE() << kvqtest::mgt::DescribeFinding(finding);
        // Vertical totals: the beam's dead -10 kN/m on its two 3 m segments, the live point -20 kN;
        // and the store's totals through the exporter's filters.
        std::vector<kvqtest::mgt::MgtFinding> totalFindings;
        const auto totals = kvqtest::mgt::MgtLoadTotals(file, totalFindings);
        const std::string dead = stages == 1 ? "CSDead" : "DEAD";
        ASSERT_EQ(totals.count(dead), 1u);
        EXPECT_NEAR(totals.at(dead).fz, -60.0, 1e-3);
        EXPECT_NEAR(totals.at("LIVE").fz, -20.0, 1e-3);
        std::vector<std::string> notTotalled;
        const auto storeTotals =
            kvqtest::mgt::StoreLoadTotals(store, kvqtest::mgt::SettingsShownByFile(file), notTotalled);
        for (const kvqtest::mgt::MgtFinding& finding : kvqtest::mgt::CompareLoadTotals(totals, storeTotals))
          ADD_FAILURE() << kvqtest::mgt::DescribeFinding(finding);
        for (const kvqtest::mgt::MgtFinding& finding : totalFindings)
          ADD_FAILURE() << kvqtest::mgt::DescribeFinding(finding);
        for (const char* keyword : {"\r\n*SPRING ", "\r\n*ELASTICLINK\r\n", "\r\n*RIGIDLINK ", "\r\n*CONSTRAINT "})
          EXPECT_NE(bytes.find(keyword), std::string::npos) << keyword;
        EXPECT_EQ(bytes.find("\r\n*GROUP ") != std::string::npos, stages == 1);
      }
}

}  // namespace
