// The load-case step of the extraction: the user cases the store's loads use, as the host names
// and classes them; built-in kinds are no user cases, and a case the host does not know is left out.
#include "ExportFixture.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "export/common/ExportExtraction.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace kvq::exporter;
using namespace exportfixture;

TEST(ExtractLoadCasesTest, UserCasesTheLoadsUseUnderTheirCaseNumbers) {
  kvqhost::BuildingModel building;
  building.loadCases.push_back({10001, L"吊车", 1.0, 9});
  building.loadCases.push_back({10002, L"Snow", 0.5, 1});
  building.loadCases.push_back({10003, L"Unused", 1.0, 0});
  kvqhost::InstallBuildingModel(std::move(building), std::filesystem::current_path());
  ExportFixture fixture;  // its loads use kinds 1, 2, 14, 100, 101, 210 and 10001
  fixture.Store().loads.usedCases.insert({10002, 10005});
  ExportModel model;
  ExtractLoadCases(fixture.Store(), model);
  ASSERT_EQ(model.loadCases.size(), 2u);  // 10005 is unknown to the host
  const ExportLoadCase& crane = model.loadCases.at(10001);
  EXPECT_EQ(crane.name, L"吊车");
  EXPECT_EQ(crane.caseNo, 10001);
  EXPECT_EQ(crane.hostValue, 1);
  EXPECT_EQ(crane.caseKind, 9);
  const ExportLoadCase& snow = model.loadCases.at(10002);
  EXPECT_EQ(snow.hostValue, 2);
  EXPECT_EQ(snow.caseKind, 1);
}

}  // namespace
