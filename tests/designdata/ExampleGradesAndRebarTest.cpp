// The design data of the bundled examples as a generation run writes them and a reader takes them
// back: every seismic grade a grade code, the floors' rebar levels in the records of their members
// and the floors without levels named in the check report.
#include "DesignDataTestSupport.h"
#include "TempFolder.h"

#include "building/HostModel.h"
#include "building/Parameters.h"
#include "generation/Generation.h"
#include "output/designdata/DesignDataFile.h"
#include "specrecords/SpecialDefinitions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A generation run of an example, and the design data it wrote as the reader takes them.
class ExampleRecordsTest : public ::testing::Test {
 protected:
  void Open(const std::string& example) {
    example_ = example;
    std::string error;
    const fs::path folder = fs::current_path() / example;
    fs::create_directories(folder);
    ASSERT_TRUE(kvqhost::OpenBuildingModel(kvqtest::CopyExample(example, folder), error)) << error;
    fs::current_path(folder);
  }
  const CToQelmData& Generated() {
    OnCmdGenData();
    set_ = std::make_unique<CToQelmData>(nullptr);
    const kvq::output::DesignDataOutcome outcome =
        kvq::output::ReadDesignData(*set_, fs::current_path() / (example_ + ".2ds"));
    EXPECT_TRUE(outcome.fileFound && outcome.Succeeded());
    return *set_;
  }

  std::string example_;
  std::unique_ptr<CToQelmData> set_;
};

template <class Map>
void ExpectGradeCodes(const Map& records, const char* kind) {
  for (const auto& [id, record] : records) {
    EXPECT_TRUE(IsSeismicGradeCode(record.SeisGrade)) << kind << " " << id << ": " << record.SeisGrade;
    EXPECT_TRUE(IsSeismicGradeCode(record.SeisGrade2)) << kind << " " << id << ": " << record.SeisGrade2;
  }
}

TEST_F(ExampleRecordsTest, EveryMemberOfBothExamplesIsWrittenWithGradeCodes) {
  for (const char* example : {"frame-2storey", "frame-shear-wall"}) {
    SCOPED_TRACE(example);
    Open(example);
    const CToQelmData& set = Generated();
    ASSERT_FALSE(set.BeamMap.empty());
    ASSERT_FALSE(set.ColumnMap.empty());
    ExpectGradeCodes(set.BeamMap, "beam");
    ExpectGradeCodes(set.ColumnMap, "column");
    ExpectGradeCodes(set.BraceMap, "brace");
    ExpectGradeCodes(set.WallMap, "wall");
    ExpectGradeCodes(set.WallBeamMap, "coupling beam");
  }
}

// frame-shear-wall: natural floor 1 stands on standard floor 1, floors 2 and 3 on standard floor 2.
// Standard floor 2 gives rebar levels: beams 3 and 7 (81104, 81107), columns 4 and 1 (81105,
// 81102), walls 2 and 8 (81103, 81108); standard floor 1 gives none and takes the defaults.
class ExampleRebarLevelsTest : public ExampleRecordsTest {
 protected:
  static constexpr int32_t kBeamDefault = 81109, kColumnDefault = 81152, kWallDefault = 81153;

  ExampleRebarLevelsTest() {
    Open("frame-shear-wall");
    kvqhost::BuildingModel model = kvqhost::OpenModel();
    //                                   grades ..., steel, -, beam, column      wall          tie, stirrup, wall
    model.standardFloors[1].layerPara = {300,  350,  400, 300,  400,  345,  1000, 3, 4,    1000,
                                         1000, 1000, 2,   1000, 1000, 1000, 1,    7, 1000, 8};
    model.standardFloors[0].layerPara = {300, 350, 400, 300, 400, 345};
    kvqhost::InstallBuildingModel(std::move(model), fs::current_path());  // the example's folder
    kvqSetPvel(808, kBeamDefault);
    kvqSetPvel(809, kColumnDefault);
    kvqSetPvel(810, kWallDefault);
  }
};

TEST_F(ExampleRebarLevelsTest, MembersOfTheFloorsWithLevelsCarryTheirCodesTheOthersTheDefaults) {
  designdatatest::LogRecorder log;
  const CToQelmData& set = Generated();
  const auto levelled = [](int32_t floor) { return floor >= 2; };
  ASSERT_FALSE(set.BeamMap.empty());
  for (const auto& [id, beam] : set.BeamMap) {
    EXPECT_EQ(beam.MainRebar, levelled(beam.Floor) ? 81104 : kBeamDefault) << id;
    EXPECT_EQ(beam.StirrupRebar, levelled(beam.Floor) ? 81107 : kBeamDefault) << id;
  }
  ASSERT_FALSE(set.ColumnMap.empty());
  for (const auto& [id, column] : set.ColumnMap) {
    EXPECT_EQ(column.MainRebar, levelled(column.Floor) ? 81105 : kColumnDefault) << id;
    EXPECT_EQ(column.StirrupRebar, levelled(column.Floor) ? 81102 : kColumnDefault) << id;
  }
  ASSERT_FALSE(set.WallMap.empty());
  for (const auto& [id, wall] : set.WallMap) {
    EXPECT_EQ(wall.MainRebar, levelled(wall.Floor) ? 81103 : kWallDefault) << id;
    EXPECT_EQ(wall.Rebar2, levelled(wall.Floor) ? 81108 : kWallDefault) << id;
    EXPECT_EQ(wall.Rebar3, wall.Rebar2) << id;
    EXPECT_EQ(wall.Rebar4, kWallDefault) << id;
    EXPECT_EQ(wall.FloorWallValue, 35.0f) << id;
  }
  for (const auto& [id, wallBeam] : set.WallBeamMap) {
    EXPECT_EQ(wallBeam.MainRebar, levelled(wallBeam.Floor) ? 81104 : kBeamDefault) << id;
    EXPECT_EQ(wallBeam.StirrupRebar, levelled(wallBeam.Floor) ? 81107 : kBeamDefault) << id;
  }
  std::vector<std::wstring> named;
  for (const std::wstring& warning : log.warnings)
    if (warning.find(L"未给出梁、柱、墙的钢筋等级") != std::wstring::npos) named.push_back(warning);
  ASSERT_EQ(named.size(), 1u);
  EXPECT_NE(named[0].find(L"标准层 1 的楼层参数"), std::wstring::npos);
}

}  // namespace
