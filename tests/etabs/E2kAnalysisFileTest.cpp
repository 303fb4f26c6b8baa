// Whole files of the two-storey frame with the analysis, load-case, combination and design sections:
// every version, code type and case choice reads clean in the checker and is written the same twice.
#include "E2kCheck.h"
#include "E2kReader.h"
#include "ExportStoreFactory.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/EtabsReading.h"
#include "host/HostApp.h"
#include "host/Project.h"
#include "mfc/MessageBox.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <vector>

namespace e2k_analysis_file {

// Writes the whole .e2k file of the basic model for each combination of options and host settings,
// and looks in the bytes for the sections that should or should not be there. SetUp fills the
// host's storeys, parameters and tables before the test body runs. CheckedFile then reads a fresh
// EtabsModel from the analysis store, writes it to disk and hands the bytes back. The model is new
// on each run, while the store and the host parameters are shared by the whole loop, so a writer
// that changed either would show up as a difference between two runs.
class E2kAnalysisFile : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqtest::InstallHostStoreys(kvqtest::TwoStoreyFrame::HostStoreys(), project.path());
    kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
    kvqSetPvel(304, 1);
    kvqSetPvel(305, 0.05f);
    kvqSetPvel(306, 0.05f);
    kvqSetPvel(308, 12);
    kvqSetPvel(309, 0.5f);
    kvqSetPvel(311, 5.0f);
    kvqSetPvel(319, 1);
    kvqSetPvel(361, 8.0f);
    kvqSetPvel(364, 1.0f);
    kvqSetPvel(365, 1.5f);
    kvqSetPvel(369, 1.2f);
    kvqSetPvel(604, 60404);
    kvqSetPvel(608, 1);
    std::vector<float> combinations = {40};
    const float factors[2][9] = {{1.2f, 1.4f, 0.84f, 0, 0, 0, 0, 0, 0}, {1.2f, 0.6f, 0, 0, 0.28f, 0, 1.3f, 0.39f, 0.5f}};
    for (const auto& combination : factors) {
      combinations.insert(combinations.end(), std::begin(combination), std::end(combination));
      // Pads each row of 9 factors with 11 zeros to 20 values, so the two rows give 40, the number
      // that leads the table.
      combinations.resize(combinations.size() + 11, 0.0f);
    }
    kvqSetPvelTable(912, combinations);
    // The leading 5 counts itself as well as the two pairs after it (1 + 4), unlike the 40 of
    // table 912, which counts only what follows.
    kvqSetPvelTable(334, std::vector<float>{5, 0.1f, 0.08f, 1.0f, 0.04f});
  }
  // The basic model's file of the options, written twice; the checker's findings fail the test.
  std::string CheckedFile(const kvq::etabs::EtabsOptions& options, const std::string& what) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
      kvq::etabs::EtabsModel model;
      model.SetOptions(options);
      kvq::etabs::NoProgress progress;
      kvq::etabs::ReadModelForE2k(model, progress, 1, builder.Store());
      EXPECT_TRUE(kvq::etabs::WriteE2k(model, progress, 1)) << what;
      const std::string bytes = kvqtest::ReadBytes(project.path() / "Etabs文件" / "基本模型.e2k");
      // The second run only compares and leaves the loop, so the slower checker reads the bytes
      // once per combination; equal bytes need no second check.
      if (run == 1) {
        EXPECT_EQ(bytes, first) << what << ": two runs differ";
        break;
      }
      first = bytes;
      const kvqtest::e2k::E2kFile read = kvqtest::e2k::ReadE2k(bytes);
      for (const kvqtest::e2k::E2kFinding& finding : kvqtest::e2k::AllE2kFindings(read))
        ADD_FAILURE() << what << ": " << kvqtest::e2k::DescribeFinding(finding);
    }
    return first;
  }

  kvqtest::TempFolder project{true};
  kvqtest::AnalysisStoreBuilder builder;
  // Built from builder, so it must stay declared after it: members are constructed in the order of
  // declaration.
  kvqtest::TwoStoreyFrame frame{builder};
};

TEST_F(E2kAnalysisFile, EveryVersionCodeTypeAndCaseChoiceIsCleanAndTheSameTwice) {
  // The six loops give 2 × 2 × 2 × 3 × 2 × 2 = 96 combinations, and each one is written twice.
  for (int codeType : {0, 2}) {
    kvqhost::SetBuildingCodeType(codeType);
    for (int userSpectrum : {0, 1}) {
      kvqSetPvel(331, userSpectrum);
      for (int version : {0, 1})
        for (int caseCode : {1, 10, 11})
          for (int massSource : {0, 1})
            for (int windMode : {0, 1}) {
              kvq::etabs::EtabsOptions options;
              options.version = version;
              options.caseCode = caseCode;
              options.massSource = massSource;
              options.windMode = windMode;
              const std::string what = "code " + std::to_string(codeType) + ", user spectrum " + std::to_string(userSpectrum) +
                                       ", version " + std::to_string(version) + ", cases " + std::to_string(caseCode) +
                                       ", mass " + std::to_string(massSource) + ", wind " + std::to_string(windMode);
              const std::string bytes = CheckedFile(options, what);
              // The units digit of the case code decides on the seismic cases: 1 and 11 have them,
              // 10 does not.
              const bool seismic = caseCode % 10 != 0;
              // Comparing two bools checks both directions: the text must be there when the
              // condition holds and must be absent when it does not.
              EXPECT_EQ(bytes.find("$ FUNCTIONS") != std::string::npos, seismic) << what;
              EXPECT_EQ(bytes.find("$ RESPONSE SPECTRUM CASES") != std::string::npos, seismic && version == 0) << what;
              EXPECT_EQ(bytes.find("LOADCASE \"EX_1\"  ECCENRATIOTYPICAL  0.05") != std::string::npos, seismic && version == 1)
                  << what;
              // 1.3 stands only in the second row of factors in SetUp, so finding it shows that
              // this row of table 912 reached the combination.
              EXPECT_EQ(bytes.find("COMBO \"UDComb2_1\"  LOADCASE \"EX_1\"  SF 1.3") != std::string::npos,
                        seismic && version == 1)
                  << what;
              EXPECT_EQ(bytes.find("DESIGN PREFERENCES") != std::string::npos, version == 1) << what;
              EXPECT_EQ(bytes.find("$ CONCRETE DESIGN OVERWRITES") != std::string::npos, version == 1 && codeType == 2) << what;
            }
    }
  }
  // The test for an empty list comes first because back() on an empty container is undefined.
  EXPECT_TRUE(kvqhost::MessageBoxes().empty() ||
              kvqhost::MessageBoxes().back().text.find(L"组合") == std::wstring::npos)
      << "the combination table is there";
}

}  // namespace e2k_analysis_file
