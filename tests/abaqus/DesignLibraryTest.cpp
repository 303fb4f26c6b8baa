// The design library as the ABAQUS converter loads it: there only when the project folder holds
// its design file, answering from that file.
#include "building/HostModel.h"
#include "building/RcDesignLibrary.h"
#include "export/abaqus/model/FeaInfoReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace kvq::abaqus;

void WriteDesignFile(const std::string& text) {
  std::ofstream(kvqhost::RcDesignFile(std::filesystem::current_path()), std::ios::binary) << text;
}

TEST(AbaqusDesignLibrary, ThereOnlyWithTheProjectsDesignFile) {
  FeaInfoReader reader;
  EXPECT_EQ(reader.InitColumnData(), 0);  // no project open
  kvqhost::InstallBuildingModel({}, std::filesystem::current_path());
  EXPECT_EQ(reader.LoadRcDesignLib(), 0);
  EXPECT_EQ(reader.RcDesignLibrary(), nullptr);

  // A failed load is tried again at the next use.
  WriteDesignFile(R"({"format": "kvq-rcdesign", "version": 1, "columnData": 1})");
  EXPECT_EQ(reader.InitColumnData(), 1);
  const HMODULE library = reader.RcDesignLibrary();
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(reader.LoadRcDesignLib(), 1);
  EXPECT_EQ(reader.RcDesignLibrary(), library);  // loaded once, the same library after
  const auto beamData = reinterpret_cast<int (*)()>(GetProcAddress(library, "InitAbaqusBeamData"));
  ASSERT_NE(beamData, nullptr);
  EXPECT_EQ(beamData(), 0);  // not in the file: no beam reinforcement
  EXPECT_EQ(GetProcAddress(library, "BarPJ"), nullptr);  // an entry not provided: its callers' "no data"
}

TEST(AbaqusDesignLibrary, ADamagedDesignFileLeavesTheLibraryMissing) {
  kvqhost::InstallBuildingModel({}, std::filesystem::current_path());
  const char* damaged[] = {
      R"({"format": "kvq-rcdesign", "version": 1, "columnData": 1, "walls": []})",  // unknown field
      R"({"format": "kvq-rcdesign", "version": 2})",
      R"({"format": "kvq-rcdesign", "version": 1, "columnData": "yes"})",
      "{\"format\": ",
  };
  for (const char* text : damaged) {
    WriteDesignFile(text);
    FeaInfoReader reader;
    EXPECT_EQ(reader.LoadRcDesignLib(), 0) << text;
    EXPECT_EQ(reader.InitColumnData(), 0) << text;
  }
}

}  // namespace
