// The pipeline's fixed stage order, its fresh workspace, and the input stage.
#include "GenerationFixture.h"

#include "building/HostModel.h"

using namespace kvq::model;

namespace {

// A pipeline that only notes which stage runs.
class StageRecorder : public CPProc {
 public:
  // Filled by the overrides in the order Run calls them, which is not the order they are declared
  // in: GenCalcInfo runs before ModelCheck.
  std::vector<std::string> stages;
  void LoadModel() override { stages.push_back("LoadModel"); }
  void ModelAdjust() override { stages.push_back("ModelAdjust"); }
  void ModelCheck() override { stages.push_back("ModelCheck"); }
  void GenCalcInfo() override { stages.push_back("GenCalcInfo"); }
  void WriteFea() override { stages.push_back("WriteFea"); }
  void WriteFeaStiff() override { stages.push_back("WriteFeaStiff"); }
  void WriteFeaDebug() override { stages.push_back("WriteFeaDebug"); }
};

}  // namespace

// Comparing the whole list catches a stage that is missing, repeated or out of place.
// WriteFeaDebug is recorded too, so a run that reached it would fail both comparisons.
TEST_F(GenerationTest, StagesRunInTheirFixedOrderAndTheVariantSkipsTheStiffnessFile) {
  StageRecorder normal;
  normal.Run();
  EXPECT_EQ(normal.stages, (std::vector<std::string>{"LoadModel", "ModelAdjust", "GenCalcInfo", "ModelCheck",
                                                     "WriteFea", "WriteFeaStiff"}));
  StageRecorder variant;
  // Set before Run, which decides from it whether the stiffness file is written.
  variant.options.elasticSlabs = true;
  variant.Run();
  EXPECT_EQ(variant.stages,
            (std::vector<std::string>{"LoadModel", "ModelAdjust", "GenCalcInfo", "ModelCheck", "WriteFea"}));
}

TEST_F(GenerationTest, APipelineStartsWithAnEmptyWorkspace) {
  CPDataSS store;
  CPProcSS pipeline(&store);
  // The pipeline works on the caller's store through the pointer, not on a copy, so results are
  // found in that store after the pipeline is gone.
  EXPECT_EQ(pipeline.data, &store);
  EXPECT_TRUE(pipeline.memberDivisionNodes.empty());
  EXPECT_TRUE(pipeline.mergedNodes.empty());
  EXPECT_TRUE(pipeline.removedSolidMembers.empty());
  EXPECT_TRUE(pipeline.groupG1Nodes.empty());
  EXPECT_TRUE(pipeline.nodeByFloorJoint.empty());
  EXPECT_FALSE(pipeline.meshResult);
  EXPECT_TRUE(pipeline.numbering.NodeNumberMap.empty());
}

TEST_F(GenerationTest, InputSourcesAreReloadedBeforeTheModelIsRead) {
  CPDataSS store;
  // The temporary pipeline ends with this statement; the steps it reached are read afterwards from
  // the shared trace.
  CPProcSS(&store).LoadModel();
  const std::vector<std::wstring> order = {L"LoadTowerData",
                                           L"AutoTowerAnalysis",
                                           L"kvqPvelSave",  // the analysis's construction order
                                           L"SaveTowerData",
                                           L"RefreshDefaultDefs",
                                           L"LoadSpecialWind",
                                           L"AutoWindAllFloors",
                                           L"LoadTemp",
                                           L"LoadLlco",
                                           L"ComputeLiveLoadReduction",
                                           L"RegisterHostSections",
                                           L"LoadStructureModel",
                                           L"AnalyseModel",
                                           L"AssignColumnCalcLength"};
  // ReachedInOrder keeps the listed steps that were reached. For a list A, B, C, a trace of A, C
  // is equal, while C, A or A, A, C is not, and neither is a trace with an unlisted step.
  EXPECT_EQ(ReachedInOrder(order), kvq::services::Traced());
}

// Column, beam and brace sections take consecutive ids in that order, each keeping its host number.
TEST_F(GenerationTest, HostSectionsAreRegisteredColumnsBeamsThenBraces) {
  struct Case {
    int columns, beams, braces;
  };
  // The cases cover a missing last kind, a missing middle kind, whose ids must leave no gap, and
  // no sections at all.
  for (Case c : {Case{2, 3, 0}, Case{1, 0, 2}, Case{0, 0, 0}}) {
    kvqhost::BuildingModel model;
    model.columnSections.resize(c.columns);
    model.beamSections.resize(c.beams);
    model.braceSections.resize(c.braces);
    kvqhost::InstallBuildingModel(std::move(model), project.path());
    // A new store for each case, so that ids start from 1 again.
    CPDataSS store;
    CPProcSS(&store).RegisterHostSections();

    std::vector<std::tuple<int, int, int>> expected;
    int id = 0;
    // The id runs on across the kinds while n restarts with each. For 2 columns and 3 beams this
    // gives (1,11,1), (2,11,2), (3,12,1), (4,12,2), (5,12,3).
    for (auto [kind, count] : {std::pair{11, c.columns}, std::pair{12, c.beams}, std::pair{13, c.braces}})
      for (int n = 1; n <= count; ++n) expected.emplace_back(++id, kind, n);
    std::vector<std::tuple<int, int, int>> stored;
    for (const auto& [sectionId, section] : store.sections)
      stored.emplace_back(sectionId, section.kind, section.number);
    // The vectors are compared position by position, so the store must also yield its sections in
    // ascending id.
    EXPECT_EQ(stored, expected) << c.columns << " " << c.beams << " " << c.braces;
    // The reverse lookup has to agree with the sections: a key's kind and number are those of the
    // section its id leads to. An id without a section makes at() throw, which fails the test.
    for (const auto& [key, sectionId] : store.sectionKeys)
      EXPECT_EQ(key, std::make_pair(store.sections.at(sectionId).kind, store.sections.at(sectionId).number));
  }
}
