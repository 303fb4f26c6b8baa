// The design library as the ABAQUS converter loads it: there only when the project folder holds
// its design file, answering from that file.
#include "building/HostModel.h"
#include "building/RcDesignLibrary.h"
#include "export/abaqus/model/FeaInfoReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

using namespace kvq::abaqus;

// Opening the stream anew drops the file's former content, which lets a test write one design
// after another. The unnamed stream closes at the end of the statement, so the whole text is on
// disk before a reader looks for it.
void WriteDesignFile(const std::string& text) {
  std::ofstream(kvqhost::RcDesignFile(std::filesystem::current_path()), std::ios::binary) << text;
}

TEST(AbaqusDesignLibrary, ThereOnlyWithTheProjectsDesignFile) {
  FeaInfoReader reader;
  // Has to stand before InstallBuildingModel, which gives the reader a project folder to look in.
  EXPECT_EQ(reader.InitColumnData(), 0);  // no project open
  kvqhost::InstallBuildingModel({}, std::filesystem::current_path());
  // The project is open now but its folder holds no design file yet, so the load answers 0 and the
  // handle stays null.
  EXPECT_EQ(reader.LoadRcDesignLib(), 0);
  EXPECT_EQ(reader.RcDesignLibrary(), nullptr);

  // A failed load is tried again at the next use.
  WriteDesignFile(R"({"format": "kvq-rcdesign", "version": 1, "columnData": 1})");
  // No LoadRcDesignLib call stands between writing the file and this line: InitColumnData loads
  // the library itself, then answers the file's columnData.
  EXPECT_EQ(reader.InitColumnData(), 1);
  const HMODULE library = reader.RcDesignLibrary();
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(reader.LoadRcDesignLib(), 1);
  EXPECT_EQ(reader.RcDesignLibrary(), library);  // loaded once, the same library after
  // GetProcAddress gives an untyped pointer, so the cast must match the entry's real signature. A
  // null pointer means the entry is not provided; an entry that is there but has no data answers
  // 0, as this one does.
  const auto beamData = reinterpret_cast<int (*)()>(GetProcAddress(library, "InitAbaqusBeamData"));
  ASSERT_NE(beamData, nullptr);
  EXPECT_EQ(beamData(), 0);  // not in the file: no beam reinforcement
  EXPECT_EQ(GetProcAddress(library, "WallEdgeMPJ"), nullptr);  // an entry not provided: its callers' "no data"
  EXPECT_EQ(GetProcAddress(library, "EdgeMNum"), nullptr);     // no wall design in the file
}

TEST(AbaqusDesignLibrary, BarsAndWallDesignFromTheFile) {
  kvqhost::InstallBuildingModel({}, std::filesystem::current_path());
  // Two floors of edge members, one on floor 0 and none on floor 1. Wall column 5 ties the
  // member's leg to the label GBZ1, while LL1 carries wall beams and design values instead of
  // segments.
  WriteDesignFile(R"({"format": "kvq-rcdesign", "version": 1,
    "bars": [{"kind": 3, "floor": 2, "index": 4, "position": 0, "grade": 2,
              "areas": [490.9, 314.2], "x": [-200, 200], "y": [-150, 150]}],
    "wallDesign": {"edgeCounts": [1, 0],
      "edgeMembers": [{"floor": 0, "index": 0, "grade": 3, "totalArea": 1200,
        "legs": [{"length": 300, "wallColumn": 5, "thickness": 200, "start": [0, 0], "end": [300, 0],
                  "startExtension": 50, "points": [[150, 0]], "side": "OnlyLeft", "nodeCount": 2}]}],
      "wallColumns": [{"wallColumn": 5, "labels": ["GBZ1"]}],
      "labels": [{"label": "GBZ1", "segments": [3], "layers": [{"values": [8, 10, 200, 150, 0, 1, 3]}]},
                 {"label": "LL1", "segments": [], "wallBeams": [1000002], "design": [1, 2]}]}})");
  FeaInfoReader reader;
  ASSERT_EQ(reader.LoadRcDesignLib(), 1);
  const HMODULE library = reader.RcDesignLibrary();

  const auto barPJ = reinterpret_cast<kvqhost::BarPJProc>(GetProcAddress(library, "BarPJ"));
  ASSERT_NE(barPJ, nullptr);
  int grade = 0, count = 0;
  std::vector<float> areas, first, second;
  // The first four arguments are kind, floor, index and position, and all must match a bar of the
  // file: index 5 finds nothing, index 4 on the next line does.
  EXPECT_EQ(barPJ(3, 2, 5, 0, &grade, &count, &areas, &first, &second), 0);
  ASSERT_EQ(barPJ(3, 2, 4, 0, &grade, &count, &areas, &first, &second), 1);
  EXPECT_EQ(grade, 2);
  // The file has no count of its own: 2 is the number of its areas.
  EXPECT_EQ(count, 2);
  EXPECT_EQ(areas, (std::vector<float>{490.9f, 314.2f}));
  EXPECT_EQ(second, (std::vector<float>{-150, 150}));

  const auto edgeMNum = reinterpret_cast<kvqhost::EdgeMNumProc>(GetProcAddress(library, "EdgeMNum"));
  ASSERT_NE(edgeMNum, nullptr);
  int floors = 0;
  std::vector<int> counts;
  kvqhost::WallLabels labels;
  kvqhost::LabelInts segments, wallBeams;
  kvqhost::LabelLayers layers;
  kvqhost::LabelValues design;
  // One call fills all the wall tables. The floor count is the length of edgeCounts, so the floor
  // with 0 members counts too and the answer is 2.
  ASSERT_EQ(edgeMNum(&floors, &counts, &labels, &segments, &wallBeams, &layers, &design), 1);
  EXPECT_EQ(floors, 2);
  EXPECT_EQ(counts, (std::vector<int>{1, 0}));
  EXPECT_EQ(labels[5], (std::vector<std::wstring>{L"GBZ1"}));
  EXPECT_EQ(segments[L"GBZ1"], (std::vector<int>{3}));
  EXPECT_EQ(layers[L"GBZ1"], (std::vector<std::vector<double>>{{8, 10, 200, 150, 0, 1, 3}}));
  // Checked before the map is indexed, since operator[] would add a missing key. GBZ1 lists no
  // wall beams and so has no entry; only LL1 does.
  EXPECT_EQ(wallBeams.size(), 1u);
  EXPECT_EQ(wallBeams[L"LL1"], (std::vector<int>{1000002}));
  EXPECT_EQ(design[L"LL1"], (std::vector<double>{1, 2}));

  const auto ofFloor =
      reinterpret_cast<kvqhost::WallEdgeMPJofFloorProc>(GetProcAddress(library, "WallEdgeMPJofFloor"));
  ASSERT_NE(ofFloor, nullptr);
  std::map<int, int> presence, grades;
  std::map<int, std::vector<float>> lengths;
  std::map<int, float> totals;
  std::map<int, std::vector<int>> walls;
  std::map<int, std::vector<kvqhost::EdgeLeg>> legs;
  // The maps are keyed by the member's index on the floor asked for, here 0 on floor 0.
  ASSERT_EQ(ofFloor(0, &presence, &grades, &lengths, &totals, &walls, &legs), 1);
  EXPECT_EQ(presence, (std::map<int, int>{{0, 1}}));
  EXPECT_EQ(totals[0], 1200.0f);
  EXPECT_EQ(walls[0], (std::vector<int>{5}));
  ASSERT_EQ(legs[0].size(), 1u);
  // A reference into the map, good only until the next call for a floor replaces the map's
  // content.
  const kvqhost::EdgeLeg& leg = legs[0][0];
  EXPECT_EQ(leg.side, L"OnlyLeft");
  EXPECT_EQ(leg.end, (std::vector<double>{300, 0}));
  EXPECT_EQ(leg.startExtension, 50);
  // Counted from the leg's single point, whereas nodeCount is read from the file as given.
  EXPECT_EQ(leg.pointCount, 1);
  EXPECT_EQ(leg.nodeCount, 2);
  // Another floor's call replaces the maps: nothing of floor 0 is left.
  EXPECT_EQ(ofFloor(1, &presence, &grades, &lengths, &totals, &walls, &legs), 0);
  EXPECT_TRUE(presence.empty());
  EXPECT_TRUE(legs.empty());
}

// One bad field refuses the whole file: the first text has a valid columnData of 1, yet
// InitColumnData answers 0.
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
    // A new reader for each text, so that no earlier load can decide the answer.
    FeaInfoReader reader;
    EXPECT_EQ(reader.LoadRcDesignLib(), 0) << text;
    EXPECT_EQ(reader.InitColumnData(), 0) << text;
  }
}

}  // namespace
