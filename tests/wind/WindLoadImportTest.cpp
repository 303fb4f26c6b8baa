// The import of a wind-load file (WIND_IMPORTDATA1): records become the engineer's node loads of the
// joints near them in the four principal cases, read back through the generation's node query;
// joints no record reaches get the token load; a file cut short or with a count past its end, or a
// cancelled dialog, leaves the wind data as it was.
#include "WindViewFixture.h"
#include "host/CommandFunc.h"
#include "services/ModuleInterface.h"
#include "services/SectionStream.h"
#include "wind/Wind.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Loads6 = std::vector<std::pair<int, std::array<float, 6>>>;

constexpr float kToken = 0.0001f;
const std::array<float, 6> kTokenLoad = {kToken, kToken, kToken, kToken, kToken, kToken};
const Loads6 kTokenLoads = {{101, kTokenLoad}, {102, kTokenLoad}, {103, kTokenLoad}, {104, kTokenLoad}};

// A record at (x, y) whose four groups (+X, +Y, -X, -Y, as the file orders them) hold
// base + 1 ... base + 24 in file order.
struct Record {
  float x, y, base;
};

struct Block {
  std::int32_t floorIndex;
  std::vector<Record> records;
};

std::string WindLoadFile(const std::vector<Block>& blocks) {
  kvq::services::SectionWriter out;
  out.Int32(20170510);  // the header, not used
  for (const Block& block : blocks) {
    out.Int32(block.floorIndex);
    out.Count(block.records.size());
    for (const Record& record : block.records) {
      out.Float(record.x);
      out.Float(record.y);
      for (int k = 1; k <= 24; ++k) out.Float(record.base + static_cast<float>(k));
    }
  }
  return out.bytes();
}

void WriteFile(const std::string& bytes, const char* name = "windLoad.dat") {
  std::ofstream(name, std::ios::binary) << bytes;
}

// The four cases of a record of the given base: +X is case 101, +Y 103, -X 102, -Y 104.
Loads6 RecordLoads(float b) {
  return {{101, {b + 1, b + 2, b + 3, b + 4, b + 5, b + 6}},
          {102, {b + 13, b + 14, b + 15, b + 16, b + 17, b + 18}},
          {103, {b + 7, b + 8, b + 9, b + 10, b + 11, b + 12}},
          {104, {b + 19, b + 20, b + 21, b + 22, b + 23, b + 24}}};
}

// The wind-view floor (joints 1001 (0, 0), 1002 (6000, 0), 1003 (6000, 6000), 1004 (0, 6000),
// 1005 (9000, 0), natural floors 1 and 2), with a sixth joint 1006 at (6, 0), 6 mm from 1001.
class WindLoadImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    nlohmann::json building = nlohmann::json::parse(std::ifstream(windtest::WindFixture("wind-view.building.json")));
    building["standardFloors"][0]["joints"].push_back({{"id", 1006}, {"x", 6}, {"y", 0}});
    std::ofstream("project.building.json") << building.dump();
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(std::filesystem::current_path(), error)) << error;
    CPModuleInterface::SetCurFloorFunc([] { return 1; });
    // Data the import replaces.
    data.NodeLoadOverrides[{1, 1003, 105}] = {5, 5, 5, 5, 5, 5};
    data.RoomShapeFactors[{11, 6001}] = {0.8f, -0.5f};
    data.DisplayDirection = 1;
  }

  static void Import(const std::string& bytes) {
    WriteFile(bytes);
    windtest::Answer(L"file windLoad.dat\n");
    ImportWindLoadDat();
  }

  SpecialWindData& data = *GetSpecialWind();
};

TEST_F(WindLoadImportTest, RecordsLoadTheFirstFreeJointNearThemAndTheOthersGetTheTokenLoad) {
  // Floor 1: (3, 0) takes 1001; (8, 0), 5 mm on, finds 1001 taken and takes 1006; (1, 0) finds both
  // taken and is dropped, as is (3000, 3000), near no joint. Floor 2 has a block without records.
  // A block of floor 8, which the model does not have, is dropped. Each leaving-out is told, with
  // the floor and the number of records.
  kvqhost::ClearCommandLine();
  Import(WindLoadFile({{0, {{3, 0, 0}, {8, 0, 100}, {1, 0, 200}, {3000, 3000, 300}}},
                       {1, {}},
                       {7, {{0, 0, 400}}}}));

  EXPECT_TRUE(CPModuleInterface::IsMode(kModeWind));
  EXPECT_EQ(kvq::wind::NodeWindLoads(1, 1001), RecordLoads(0));
  EXPECT_EQ(kvq::wind::NodeWindLoads(1, 1006), RecordLoads(100));
  // 1002 carries a host wind load of case 101; the token load replaces it.
  for (int joint : {1002, 1003, 1004, 1005}) EXPECT_EQ(kvq::wind::NodeWindLoads(1, joint), kTokenLoads) << joint;
  for (int joint : {1001, 1002, 1003, 1004, 1005, 1006})
    EXPECT_EQ(kvq::wind::NodeWindLoads(2, joint), kTokenLoads) << joint;
  // Six joints on each of the two floors, four cases each: nothing else is left.
  EXPECT_EQ(data.NodeLoadOverrides.size(), 48u);
  EXPECT_TRUE(data.RoomShapeFactors.empty());
  EXPECT_EQ(data.DisplayDirection, 2);
  const auto& lines = kvqhost::CommandLineLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(L"第 1 层有 2 条记录"), std::wstring::npos) << kvq::WideToUtf8(lines[0]);
  EXPECT_NE(lines[1].find(L"第 8 层不在模型中，其 1 条记录"), std::wstring::npos) << kvq::WideToUtf8(lines[1]);

  // The exported query, as the generation calls it: -X (the file's third group) is the second case.
  int count = 0, cases[8];
  float loads[8][6];
  SpecialWind::GetJDWindLoad(1, 1006, count, cases, loads);
  ASSERT_EQ(count, 4);
  EXPECT_EQ(cases[1], 102);
  EXPECT_EQ(loads[1][0], 113);
  EXPECT_EQ(loads[1][5], 118);
}

TEST_F(WindLoadImportTest, ARecordTakesTheFirstJointInHostOrderNotTheNearest) {
  // (9, 5) is 3 mm along x from 1006 and 9 mm from 1001, which comes first; (16, 0) is 10 mm from
  // 1006 along x, still within reach; (17, 0) is 11 mm from it.
  Import(WindLoadFile({{1, {{9, 5, 0}, {16, 0, 100}}}, {0, {{17, 0, 200}}}}));
  EXPECT_EQ(kvq::wind::NodeWindLoads(2, 1001), RecordLoads(0));
  EXPECT_EQ(kvq::wind::NodeWindLoads(2, 1006), RecordLoads(100));
  EXPECT_EQ(kvq::wind::NodeWindLoads(1, 1006), kTokenLoads);
}

TEST_F(WindLoadImportTest, AFileCutShortOrCountingPastItsEndChangesNothing) {
  const std::string whole = WindLoadFile({{0, {{3, 0, 0}}}});  // 4 + 8 + 104 = 116 bytes
  auto withCount = [&](std::int32_t count) {
    std::string bytes = whole;
    kvq::services::SectionWriter out;
    out.Int32(count);
    bytes.replace(8, 4, out.bytes());
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
    const wchar_t* offset;  // where the file fell short
  } const cases[] = {
      {"an empty file", "", L" 0 "},
      {"a header cut short", whole.substr(0, 3), L" 0 "},
      {"a record cut short", whole.substr(0, 115), L" 8 "},
      {"a count of two with one record", withCount(2), L" 8 "},
      {"a negative count", withCount(-1), L" 8 "},
      {"the largest count", withCount(0x7fffffff), L" 8 "},
      {"a block head cut short after a whole block", whole + std::string(6, '\0'), L" 120 "},
  };
  for (const Case& c : cases) {
    kvqhost::ClearCommandLine();
    Import(c.bytes);
    EXPECT_EQ(data.NodeLoadOverrides.size(), 1u) << c.what;
    EXPECT_EQ(data.DisplayDirection, 1) << c.what;
    const auto& lines = kvqhost::CommandLineLines();
    ASSERT_EQ(lines.size(), 1u) << c.what;
    EXPECT_NE(lines[0].find(L"windLoad.dat"), std::wstring::npos) << c.what;
    EXPECT_NE(lines[0].find(c.offset), std::wstring::npos) << c.what << ": " << kvq::WideToUtf8(lines[0]);
  }
  // The same file whole is read.
  Import(whole);
  EXPECT_EQ(kvq::wind::NodeWindLoads(1, 1001), RecordLoads(0));
}

TEST_F(WindLoadImportTest, ACancelledDialogOrAnUnreadableFileChangesNothing) {
  WriteFile(WindLoadFile({{0, {{3, 0, 0}}}}));
  windtest::Answer(L"file cancel\n");
  ImportWindLoadDat();
  ImportWindLoadDat();  // no answer left: cancelled too
  EXPECT_FALSE(CPModuleInterface::IsMode(kModeWind)) << "the view is not opened";
  EXPECT_EQ(data.NodeLoadOverrides.size(), 1u);

  kvqhost::ClearCommandLine();
  windtest::Answer(L"file missing.dat\n");
  ImportWindLoadDat();
  EXPECT_EQ(data.NodeLoadOverrides.size(), 1u);
  EXPECT_EQ(data.DisplayDirection, 1);
  ASSERT_EQ(kvqhost::CommandLineLines().size(), 1u);
  EXPECT_NE(kvqhost::CommandLineLines()[0].find(L"missing.dat"), std::wstring::npos);
}

}  // namespace
