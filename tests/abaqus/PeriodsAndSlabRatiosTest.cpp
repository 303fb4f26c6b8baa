// The outside data of the ABAQUS dialogs: the mode periods and damping ratios of the host's seismic
// results with the Rayleigh alpha they give, and the slab reinforcement ratios of the construction
// drawings through the host command that writes them.
#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "export/abaqus/deck/DampingFromPeriods.h"
#include "export/abaqus/deck/SlabSteelRatios.h"
#include "host/CommandFunc.h"
#include "host/Project.h"
#include "mfc/MessageBox.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kvq::abaqus::PeriodsAndDamping;
using kvq::abaqus::ReadPeriodsFromWzq;
using kvq::abaqus::ReadSlabSteelFile;
using kvq::abaqus::ReadSlabSteelRatios;

const fs::path kWzq = fs::path(KVQ_FIXTURES_DIR) / "abaqus" / "wzq";

CString ProjectFolder() { return kvq::FromFsPath(fs::current_path()).c_str(); }

void PutResults(const std::string& fixture) {
  fs::create_directories(kvq::ToFsPath(L"设计结果"));
  fs::copy_file(kWzq / fixture, kvq::ToFsPath(L"设计结果/wzq.out"));
}

std::vector<std::wstring> MessageTexts() {
  std::vector<std::wstring> texts;
  for (const kvqhost::ShownMessageBox& box : kvqhost::MessageBoxes()) texts.push_back(box.text);
  return texts;
}

TEST(AbaqusPeriodsFromWzq, ThePeriodAndDampingTablesGiveT1T2TheRatiosAndAlpha) {
  PutResults("wzq.out");
  PeriodsAndDamping values;
  kvqhost::ClearMessageBoxes();
  ASSERT_TRUE(ReadPeriodsFromWzq(ProjectFolder(), values));
  EXPECT_DOUBLE_EQ(values.t1, 1.2345);
  EXPECT_DOUBLE_EQ(values.t2, 1.1020);
  EXPECT_DOUBLE_EQ(values.damping1, 0.05);
  EXPECT_DOUBLE_EQ(values.damping2, 0.045);
  // 0.05 × 2 × 2π / 1.2345
  EXPECT_NEAR(values.alpha, 0.5089660030117, 1e-12);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST(AbaqusPeriodsFromWzq, ReadingStopsAtTheFirstSingleDirectionTableAndNoDampingTableGivesAlphaZero) {
  // The head "振型号  周期(秒)" opens the table; "仅考虑" ends the reading, so the table after it
  // (T1 = 5) is not read.
  PutResults("wzq-no-damping.out");
  PeriodsAndDamping values;
  ASSERT_TRUE(ReadPeriodsFromWzq(ProjectFolder(), values));
  EXPECT_DOUBLE_EQ(values.t1, 0.8);
  EXPECT_DOUBLE_EQ(values.t2, 0.6);
  EXPECT_EQ(values.damping1, 0);
  EXPECT_EQ(values.alpha, 0);
}

TEST(AbaqusPeriodsFromWzq, AMissingFileOrOneWithoutPeriodsIsToldAndChangesNothing) {
  PeriodsAndDamping values;
  values.t2 = 0.7;
  kvqhost::ClearMessageBoxes();
  EXPECT_FALSE(ReadPeriodsFromWzq(ProjectFolder(), values));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"打开wzq.out文件出错！"});
  EXPECT_EQ(values.t2, 0.7);

  fs::create_directories(kvq::ToFsPath(L"设计结果"));
  kvqtest::WriteBytes(kvq::ToFsPath(L"设计结果/wzq.out"), "no tables here\r\n");
  kvqhost::ClearMessageBoxes();
  EXPECT_FALSE(ReadPeriodsFromWzq(ProjectFolder(), values));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{
                                L"wzq.out中未找到周期值，计算阻尼失败，请检查是否进行了地震分析！"});
  EXPECT_EQ(values.alpha, 0);
}

// The bytes of a ratio file: the count, then the ratios, little-endian.
std::string RatioFile(std::int32_t count, const std::vector<double>& ratios) {
  std::string bytes;
  const auto put = [&bytes](std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  put(static_cast<std::uint32_t>(count), 4);
  for (const double ratio : ratios) put(std::bit_cast<std::uint64_t>(ratio), 8);
  return bytes;
}

TEST(AbaqusSlabSteelRatios, TheCountMustDescribeTheFileExactly) {
  struct Case {
    const char* what;
    std::string bytes;
    bool good;
    std::vector<double> ratios;
  };
  const Case cases[] = {
      {"three floors", RatioFile(3, {0.25, 0.3, 0.35}), true, {0.25, 0.3, 0.35}},
      {"no floors", RatioFile(0, {}), true, {}},
      {"a count beyond the file", RatioFile(1000000, {0.25, 0.3}), false, {}},
      {"a negative count", RatioFile(-1, {0.25}), false, {}},
      {"bytes after the ratios", RatioFile(1, {0.25, 0.3}), false, {}},
      {"no whole count", std::string("\x01\x00", 2), false, {}},
  };
  for (const Case& c : cases) {
    kvqtest::WriteBytes("ratios.dat", c.bytes);
    kvqhost::ClearCommandLine();
    const auto read = ReadSlabSteelFile("ratios.dat");
    ASSERT_EQ(read.has_value(), c.good) << c.what;
    if (c.good) {
      EXPECT_EQ(*read, c.ratios) << c.what;
    }
    // A bad file is told (on the command line and in the log); a good one is not.
    EXPECT_EQ(kvqhost::CommandLineLines().size(), c.good ? 0u : 1u) << c.what;
  }
  kvqhost::ClearCommandLine();
  EXPECT_FALSE(ReadSlabSteelFile("missing.dat").has_value());
  EXPECT_TRUE(kvqhost::CommandLineLines().empty());
}

TEST(AbaqusSlabSteelRatios, TheHostCommandWritesTheFloorsRatiosWhenEveryFloorHasOne) {
  kvqhost::BuildingModel model;
  for (double ratio : {0.25, 0.3}) {
    kvqhost::NaturalFloor floor;
    floor.height = 3000;
    floor.slabSteelRatio = ratio;
    model.naturalFloors.push_back(floor);
  }
  kvqhost::InstallBuildingModel(model, fs::current_path());
  kvqhost::SetProjectName(kvq::FromFsPath(fs::current_path() / "demo"));
  kvq::abaqus::SlabSteelRatios ratios = ReadSlabSteelRatios(ProjectFolder(), 2);
  EXPECT_EQ(ratios.current, (std::vector<double>{0.25, 0.3}));
  EXPECT_EQ(ratios.defaults, ratios.current);
  EXPECT_EQ(kvqtest::ReadBytes(kvq::ToFsPath(L"施工图/abaslabsteel.dat")), RatioFile(2, {0.25, 0.3}));

  // A floor without a ratio: the command writes nothing, so without an older file there are no
  // ratios and the defaults are 1.0 per natural floor.
  fs::remove_all(kvq::ToFsPath(L"施工图"));
  model.naturalFloors[1].slabSteelRatio = -1;
  kvqhost::InstallBuildingModel(model, fs::current_path());
  ratios = ReadSlabSteelRatios(ProjectFolder(), 2);
  EXPECT_FALSE(fs::exists(kvq::ToFsPath(L"施工图")));
  EXPECT_TRUE(ratios.current.empty());
  EXPECT_EQ(ratios.defaults, (std::vector<double>{1.0, 1.0}));

  // A file of count 0 gives neither ratios nor defaults.
  fs::create_directories(kvq::ToFsPath(L"施工图"));
  kvqtest::WriteBytes(kvq::ToFsPath(L"施工图/abaslabsteel.dat"), RatioFile(0, {}));
  ratios = ReadSlabSteelRatios(ProjectFolder(), 2);
  EXPECT_TRUE(ratios.current.empty());
  EXPECT_TRUE(ratios.defaults.empty());
}

}  // namespace
