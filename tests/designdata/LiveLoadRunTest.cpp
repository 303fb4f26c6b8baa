// A generation run recomputes the automatic live-load reduction of a project with room types,
// transferred loads and an engineer's value: its members carry the magnitudes, the engineer's saved
// coefficients stay as they were (the run adds the towers it analysed), and a second run writes the
// same bytes.
#include "TempFolder.h"

#include "building/HostModel.h"
#include "generation/Generation.h"
#include "output/provider/ProviderAccess.h"
#include "services/PreSectionFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Section "LLCO" holding the engineer's 0.7 for beam 3002 of natural floor 1 (floor key 1).
std::string EngineerSection() {
  std::string bytes;
  for (std::int32_t word : {20180711, 1, 1, 1, 3002}) bytes.append(reinterpret_cast<const char*>(&word), 4);
  const float value = 0.7f;
  bytes.append(reinterpret_cast<const char*>(&value), 4);
  for (std::int32_t word : {0, 0}) bytes.append(reinterpret_cast<const char*>(&word), 4);
  return bytes;
}

std::string SavedSection(const wchar_t* tag) {
  std::string buffer(1 << 20, '\0');
  std::int32_t size = 0;
  CPreSectionFile file(L"project.pre");
  file.ReadSection(tag, buffer.data(), size, static_cast<std::int64_t>(buffer.size()));
  buffer.resize(static_cast<std::size_t>(size));
  return buffer;
}

TEST(LiveLoadRun, MembersCarryTheRecomputedMagnitudesAndTheSavedSectionsStay) {
  fs::copy_file(kvqtest::FixtureFile("stores/live-load-run.building.json"), "project.building.json");
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(fs::current_path(), error)) << error;
  const std::string section = EngineerSection();
  {
    CPreSectionFile file(L"project.pre");
    ASSERT_TRUE(file.WriteSection(L"LLCO", section.data(), static_cast<std::int32_t>(section.size())));
  }


  OnCmdGenData();
  const std::string designData = kvqtest::ReadBytes("project.2ds");
  const std::string fea = kvqtest::ReadBytes("fea.dat");
  CToQelm* provider = FP();
  ASSERT_NE(provider, nullptr);
  // Floor 1 (one floor above): the room of type 6100 is of class 2; beam 1 carries 60 m2 (more than
  // 50: 0.9), beam 2 the engineer's 0.7, the others 1.0; all of them the archive's gravity 0.8, and
  // the custom case's second factor, the room spanning two ways.
  const float reduce[4] = {0.9f, 0.7f, 1.0f, 1.0f};
  for (int b = 0; b < 4; ++b) {
    const int id = 1000001 + b;
    EXPECT_EQ(provider->GetBeamLiveReduce(id), reduce[b]) << id;
    EXPECT_EQ(provider->GetBeamLiveGrav(id), 0.8f) << id;
    float factor = 0;
    EXPECT_EQ(provider->GetBeamCaseFactor(id, 10001, &factor), 1) << id;
    EXPECT_EQ(std::fabs(factor), 0.7f) << id;
  }
  const int* columns = provider->GetFloorColumns(1);
  ASSERT_EQ(provider->GetFloorColumnCount(1), 4);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(provider->GetColumnLiveGrav(columns[c]), 0.8f) << columns[c];

  EXPECT_EQ(SavedSection(L"LLCO"), section);
  const std::string saved = kvqtest::ReadBytes("project.pre");
  OnCmdGenData();
  EXPECT_EQ(kvqtest::ReadBytes("project.2ds"), designData);
  EXPECT_EQ(kvqtest::ReadBytes("fea.dat"), fea);
  EXPECT_EQ(kvqtest::ReadBytes("project.pre"), saved);
}

// Five storeys of 3 m, storeys 2 to 5 on one standard floor, the floors-above rule on: each storey's
// columns count the storeys above their own joints, and take the load code's factor for that count
// (GB 50009-2012 table 5.1.2: 1.00 for none or one, 0.85 for two or three, 0.70 for four or five).
// Storeys of one standard floor differ: the top storey's columns take 1.00, not the 0.85 of the
// standard floor's first storey.
TEST(LiveLoadRun, StoreysOfOneStandardFloorCountTheirOwnFloorsAbove) {
  fs::copy_file(kvqtest::FixtureFile("stores/five-storeys-shared-floor.building.json"), "project.building.json");
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(fs::current_path(), error)) << error;
  OnCmdGenData();
  CToQelm* provider = FP();
  ASSERT_NE(provider, nullptr);
  struct Storey {
    int floorsAbove;
    float reduce;
  };
  const Storey storeys[5] = {{4, 0.70f}, {3, 0.85f}, {2, 0.85f}, {1, 1.00f}, {0, 1.00f}};
  for (int f = 1; f <= 5; ++f) {
    const Storey& expected = storeys[f - 1];
    ASSERT_EQ(provider->GetFloorColumnCount(f), 4) << "storey " << f;
    const int* columns = provider->GetFloorColumns(f);
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(provider->GetColumnLiveReduce(columns[c]), expected.reduce) << "storey " << f;
      EXPECT_EQ(provider->GetColumnAttr60(columns[c]), expected.floorsAbove) << "storey " << f;
    }
  }
}

}  // namespace
