// The ribbon page named on the host program's command line (--ribbon) is the one a sibling module
// sees: the test's sibling module (tests/support/sibling), loaded by corehost, asks the module for
// its ABAQUS export model, which reads the parameter file of that page's folder.
#include "Corehost.h"
#include "TempFolder.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(RibbonLabelRunTest, TheLabelReachesTheSiblingModuleAndChoosesTheParameterFile) {
  kvqtest::TempFolder project;
  kvqtest::CopyExample("frame-2storey", project.path());
  // Beside the project and in the pushover page's folder, told apart by the period analysis.
  kvqtest::WriteBytes(project / "EPP.DAT", kvq::WideToCodePageString(L"周期分析:1\r\n", 936));
  fs::create_directories(project / "PushOver");
  kvqtest::WriteBytes(project / "PushOver" / "EPP.DAT", kvq::WideToCodePageString(L"周期分析:2\r\n", 936));
  const struct {
    std::vector<std::string> ribbon;
    std::string label, model;
  } cases[] = {
      {{}, "ribbon label: \n", "export model: kind 5, period analysis 1, section switch 1, nodes "},
      {{"--ribbon", "IDKVQPUSHOVER"},
       "ribbon label: IDKVQPUSHOVER\n",
       "export model: kind 5, period analysis 2, section switch 0, nodes "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<std::string> arguments = {"--module", KVQ_SIBLING_MODULE};
    arguments.insert(arguments.end(), c.ribbon.begin(), c.ribbon.end());
    arguments.insert(arguments.end(), {project.path().string(), "exportmodel"});
    std::string output;
    ASSERT_EQ(kvqtest::RunCorehost(arguments, output), 0) << output;
    EXPECT_NE(output.find("> kvqsibling_exportmodel\n" + c.label), std::string::npos) << output;
    // The transfer run (its progress lines come in between) filled the model.
    const std::size_t nodes = output.find(c.model);
    ASSERT_NE(nodes, std::string::npos) << output;
    EXPECT_GT(std::stoi(output.substr(nodes + c.model.size())), 0) << output;
  }
}

}  // namespace
