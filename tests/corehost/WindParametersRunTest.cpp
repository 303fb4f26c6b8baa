// The wind parameters of a project that gives a basic wind pressure, on the host program: one that
// would make the wind zero or reversed is an error naming it, in the generation's check report and
// on the command line of the automatic wind command, and the run's exit status says so.
#include "Corehost.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

constexpr int kCheckErrors = 1;
constexpr int kCommandFailed = 6;

struct ParameterChange {
  const char* what;
  const char* parameter;
  nlohmann::json value;  // null: the parameter is not given
  std::string named;     // what the error says of it
};

const ParameterChange kChanges[] = {
    {"no code edition", "221", nullptr, "(分析参数221)"},
    {"an unknown code edition", "221", {{"int", 22109}}, "(分析参数221) 22109"},
    {"an unknown terrain roughness", "201", {{"int", 20109}}, "(分析参数201) 20109"},
    {"a basic wind pressure below 0", "202", {{"float", -1.0}}, "(分析参数202)为 -1"},
    {"no shape coefficients along X", "214", {{"floats", nlohmann::json::array({0})}}, "X向体型系数或挡风系数为0(分析参数212、213、214"},
};

// Changes one parameter of the frame and shear-wall example, in its model document and in the
// parameter file an earlier run saved beside it (which the project then reads instead).
void ChangeParameter(const kvqtest::TempFolder& project, const ParameterChange& change) {
  for (const char* file : {"frame-shear-wall.building.json", "frame-shear-wall.parameters.json"}) {
    const std::filesystem::path path = project / file;
    if (!std::filesystem::exists(path)) continue;
    nlohmann::json document = nlohmann::json::parse(kvqtest::ReadBytes(path));
    nlohmann::json& parameters = document.at("parameters");
    if (change.value.is_null())
      parameters.erase(change.parameter);
    else
      parameters[change.parameter] = change.value;
    kvqtest::WriteBytes(path, document.dump(1));
  }
}

TEST(WindParametersRunTest, TheGenerationNamesTheParameterInItsCheckReport) {
  for (const ParameterChange& change : kChanges) {
    kvqtest::TempFolder project;
    kvqtest::CopyExample("frame-shear-wall", project.path());
    ChangeParameter(project, change);
    std::string output;
    EXPECT_EQ(kvqtest::RunCorehost({"--print-check-report", project.path().string(), "gendata"}, output), kCheckErrors)
        << change.what << "\n" << output;
    EXPECT_NE(output.find(change.named), std::string::npos) << change.what << "\n" << output;
  }
}

// The loads an earlier run stored stay as they were: the project file is the same, byte for byte.
TEST(WindParametersRunTest, TheAutomaticWindCommandStopsAndKeepsTheStoredLoads) {
  for (const ParameterChange& change : kChanges) {
    kvqtest::TempFolder project;
    kvqtest::CopyExample("frame-shear-wall", project.path());
    std::string output;
    ASSERT_EQ(kvqtest::RunCorehost({project.path().string(), "SPWINDAUTO"}, output), 0) << output;
    const std::string stored = kvqtest::ReadBytes(project / "frame-shear-wall.pre");
    ASSERT_FALSE(stored.empty());
    ChangeParameter(project, change);
    EXPECT_EQ(kvqtest::RunCorehost({project.path().string(), "SPWINDAUTO"}, output), kCommandFailed)
        << change.what << "\n" << output;
    EXPECT_NE(output.find(change.named), std::string::npos) << change.what << "\n" << output;
    EXPECT_EQ(kvqtest::ReadBytes(project / "frame-shear-wall.pre"), stored) << change.what;
  }
}

}  // namespace
