#pragma once
// A generation test: an empty building model in a temporary project folder that is the current
// directory. The test main resets the pipeline, the run flags, the log and the records.
#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "generation/driver/CPProcSS.h"
#include "generation/driver/GenerationDriver.h"
#include "host/CommandFunc.h"
#include "host/VornProgress.h"
#include "model/DataStore.h"
#include "services/FrameTrace.h"
#include "services/LogManager.h"
#include "win/CodePage.h"
#include "win/Shell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

class GenerationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::BuildingModel model;
    model.projectName = L"demo";
    kvqhost::InstallBuildingModel(std::move(model), project.path());
  }

  // The check report as text (its byte-order mark kept as the first character).
  std::wstring ReportText() const { return kvq::Utf16LEToWide(kvqtest::ReadBytes(project / "设计结果" / "check.out")); }

  static bool Contains(const std::wstring& text, const std::wstring& part) {
    return text.find(part) != std::wstring::npos;
  }

  // The printed lines that contain part.
  static int CommandLinesWith(const std::wstring& part) {
    const auto& lines = kvqhost::CommandLineLines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::wstring& line) { return Contains(line, part); }));
  }

  kvqtest::TempFolder project{true};
};

// The steps of expected that were reached, in expected's order: equal to the steps reached when
// they ran in that order and no other step ran.
inline std::vector<std::wstring> ReachedInOrder(const std::vector<std::wstring>& expected) {
  const auto& reached = kvq::services::Traced();
  std::vector<std::wstring> inOrder;
  for (const auto& step : expected)
    if (std::find(reached.begin(), reached.end(), step) != reached.end()) inOrder.push_back(step);
  return inOrder;
}
