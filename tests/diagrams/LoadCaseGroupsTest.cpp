// The load-case groups the display-switch panel lists, from a hand-made store and host cases.
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "diagrams/LoadCaseGroups.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace kvq::diagrams;

namespace {

// Meshed wall 1 carries face loads of cases 1, 9 and 10001 and line loads of 2 and 13; wall 2 has
// no mesh and line loads of 8; beam, column and brace carry 1 and 101, 10000, and 31 and 210. The
// store used 1, 2, 9, 10000, 10001 and 10002; the project names 10000, 10001 and 10002.
class LoadCaseGroupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallProjectCases({{10000, L"吊车"}, {10001, L"施工"}, {10002, L"检修"}});
    CPWA meshed;
    meshed.id = 1;
    meshed.mesh = std::make_shared<CPSup>();
    for (std::vector<int32_t> cases :
         {std::vector<int32_t>{1, 9}, std::vector<int32_t>{10001}, std::vector<int32_t>{}}) {
      kvq::model::MeshFace& face = meshed.mesh->faces.emplace_back();
      face.loads = std::make_shared<kvq::model::FaceLoadList>();
      for (int32_t c : cases) face.loads->push_back({c, nullptr});
    }
    meshed.mesh->faces.emplace_back();  // a face without loads
    meshed.lineLoads[7] = {{2, nullptr}};
    meshed.lineLoads[8] = {{13, nullptr}};
    store_.walls.Put(1, meshed);
    CPWA plain;
    plain.id = 2;
    plain.lineLoads[9] = {{8, nullptr}};
    store_.walls.Put(2, plain);
    CPBE beam;
    beam.lineLoads = {{1, nullptr}, {101, nullptr}};
    store_.beams.Put(1, beam);
    CPCL column;
    column.lineLoads = {{10000, nullptr}};
    store_.columns.Put(1, column);
    CPBR brace;
    brace.lineLoads = {{31, nullptr}, {210, nullptr}};
    store_.braces.Put(1, brace);
    store_.loads.usedCases = {1, 2, 9, 10000, 10001, 10002};
  }

  static void InstallProjectCases(std::vector<std::pair<int32_t, std::wstring>> cases) {
    kvqhost::BuildingModel model;
    model.projectName = L"cases";
    for (auto& [code, name] : cases) model.loadCases.push_back({.code = code, .name = name});
    kvqhost::InstallBuildingModel(std::move(model), std::filesystem::current_path());
  }

  static std::vector<std::pair<int, std::wstring>> Plain(const LoadCaseItems& items) {
    std::vector<std::pair<int, std::wstring>> plain;
    for (const auto& [code, name] : items) plain.emplace_back(code, std::wstring(name));
    return plain;
  }

  CPDataSS store_;
  LoadCaseNames names_;
};

using Items = std::vector<std::pair<int, std::wstring>>;

// Code 9 has no name; 10000 is no project case, however the host names it; the unmeshed wall's
// line load (8) is not listed; 10002 is named but carried by nothing.
TEST_F(LoadCaseGroupsTest, EachGroupListsTheNamedCasesItsLoadsCarry) {
  const LoadCaseGroups groups = ListLoadCaseGroups(store_, names_);
  EXPECT_EQ(Plain(groups.wallSurface), (Items{{1, L"恒"}, {10001, L"施工"}}));
  EXPECT_EQ(Plain(groups.members),
            (Items{{1, L"恒"}, {2, L"活"}, {13, L"水"}, {31, L"板自重"}, {101, L"风X+"}, {210, L"指定水平力X"}}));
  EXPECT_EQ(names_.count(10000), 0u);
  EXPECT_EQ(std::wstring(names_.at(10002)), L"检修");
}

TEST_F(LoadCaseGroupsTest, ProjectCasesAreRenamedAtEveryCall) {
  ListLoadCaseGroups(store_, names_);
  names_[1] = L"kept";  // the built-in names are written only into an empty table
  InstallProjectCases({{10001, L"施工阶段"}});
  LoadCaseGroups groups = ListLoadCaseGroups(store_, names_);
  EXPECT_EQ(Plain(groups.wallSurface), (Items{{1, L"kept"}, {10001, L"施工阶段"}}));

  InstallProjectCases({});  // a case the project no longer has is not listed under its old name
  groups = ListLoadCaseGroups(store_, names_);
  EXPECT_EQ(Plain(groups.wallSurface), (Items{{1, L"kept"}}));
  EXPECT_EQ(names_.count(10002), 0u);
}

TEST_F(LoadCaseGroupsTest, WithoutMeshedWallsTheWallGroupIsEmpty) {
  store_.walls.Find(1)->mesh.reset();
  const LoadCaseGroups groups = ListLoadCaseGroups(store_, names_);
  EXPECT_TRUE(groups.wallSurface.empty());
  EXPECT_EQ(Plain(groups.members), (Items{{1, L"恒"}, {31, L"板自重"}, {101, L"风X+"}, {210, L"指定水平力X"}}));
}

}  // namespace
