// The geometric sections of the .e2k file: stories plain and per tower, grids, diaphragms, points,
// and the story names; a file holding them passes the checker.
#include "E2kCheck.h"
#include "E2kWritten.h"
#include "E2kReader.h"
#include "TempFolder.h"
#include "export/etabs/E2kFile.h"
#include "host/Project.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace e2k_geometry {

using kvq::etabs::E2kOutput;
using kvq::etabs::EtabsModel;
using kvq::etabs::EtabsStory;

// Stories 0 to heights.size() from 0, each with the towers given (all tower 1 when none).
void PutStories(EtabsModel& model, const std::vector<double>& heights,
                const std::vector<std::vector<int>>& towers = {}) {
  // A running sum of the heights. Story 0 has height 0, so heights 4500, 3300.5 and 3000 give
  // elevations 0, 4500, 7800.5 and 10800.5 for stories 0 to 3.
  double elevation = 0;
  for (std::size_t k = 0; k <= heights.size(); ++k) {
    EtabsStory story;
    story.number = static_cast<int>(k);
    story.height = k == 0 ? 0 : heights[k - 1];
    elevation += story.height;
    story.elevation = elevation;
    // A tower list, when given, needs heights.size() + 1 entries, one for story 0 as well; the
    // index is not checked.
    story.towers = towers.empty() ? std::vector<int>{1} : towers[k];
    model.floors[story.number] = story;
  }
}

// Takes a section writer by its function name and gives back the text it writes for the model, so
// a test can compare one section without a whole file.
template <class Writer>
std::string Written(EtabsModel& model, Writer write) {
  return kvqtest::E2kWritten(model, write);
}

// Levels and heights are kept to a tenth of a millimetre, with no digits a whole one does not need.
TEST(E2kStories, PlainStoriesFromTheTopDownToTheBase) {
  EtabsModel model;
  PutStories(model, {4500, 3300.5, 3000});
  // Set after PutStories, so the elevations above it stay as they were. The BASE line shows this
  // value while the stories are written by height, which is why STORY1 still reads 4500.
  model.floors[0].elevation = -1500.5;
  EXPECT_EQ(Written(model, kvq::etabs::WriteStories),
            "\r\n$ STORIES - IN SEQUENCE FROM TOP\r\n"
            "STORY \"STORY3\"  HEIGHT 3000  MASTERSTORY \"Yes\"  \r\n"
            "STORY \"STORY2\"  HEIGHT 3300.5  MASTERSTORY \"Yes\"  \r\n"
            "STORY \"STORY1\"  HEIGHT 4500  MASTERSTORY \"Yes\"  \r\n"
            "STORY \"BASE\"  ELEV -1500.5\r\n");
}

// Each tower's list runs from its highest story down to the base: tower 2 stands on the podium's
// stories 1 and 2 and is anchored at the base with them.
TEST(E2kStories, TowerStoriesForEachTowerDownToTheBaseWithTheTagOnItsHighestStory) {
  EtabsModel model;
  model.options.version = 1;
  model.towerCount = 2;
  // The entries are for stories 0 to 5, and tower 2 is named on 3, 4 and 5 alone. The T2 block
  // below still holds STORY2 and STORY1, so membership settles where a tower's list starts, not
  // where it ends. The two blocks differ in nothing but the tag on their first line.
  PutStories(model, {3000, 3000, 3000, 3000, 3000}, {{1}, {1}, {1}, {1, 2}, {1, 2}, {1, 2}});
  EXPECT_EQ(Written(model, kvq::etabs::WriteTowerStories),
            "\r\n$ TOWERS\r\n"
            "  TOWER \"T1\"  \r\n"
            "  TOWER \"T2\"  \r\n"
            "\r\n$ STORIES - IN SEQUENCE FROM TOP - FOR EACH TOWER\r\n"
            "STORY \"STORY5\"  HEIGHT 3000  MASTERSTORY \"Yes\"   TOWER \"T1\"  \r\n"
            "STORY \"STORY4\"  HEIGHT 3000  MASTERSTORY \"Yes\"  \r\n"
            "STORY \"STORY3\"  HEIGHT 3000  MASTERSTORY \"Yes\"  \r\n"
            "STORY \"STORY2\"  HEIGHT 3000  MASTERSTORY \"Yes\"  \r\n"
            "STORY \"STORY1\"  HEIGHT 3000  MASTERSTORY \"Yes\"  \r\n"
            "STORY \"BASE\"  ELEV 0\r\n"
            "STORY \"STORY5\"  HEIGHT 3000  MASTERSTORY \"Yes\"   TOWER \"T2\"  \r\n"
            "STORY \"STORY4\"  HEIGHT 3000  MASTERSTORY \"Yes\"  \r\n"
            "STORY \"STORY3\"  HEIGHT 3000  MASTERSTORY \"Yes\"  \r\n"
            "STORY \"STORY2\"  HEIGHT 3000  MASTERSTORY \"Yes\"  \r\n"
            "STORY \"STORY1\"  HEIGHT 3000  MASTERSTORY \"Yes\"  \r\n"
            "STORY \"BASE\"  ELEV 0\r\n");
}

TEST(E2kGrids, OneUntaggedGridUnlessThereAreTowers) {
  EtabsModel model;
  // No tower and one tower give the same text; the TOWER tag comes with the second.
  for (int towers : {0, 1}) {
    model.towerCount = towers;
    EXPECT_EQ(Written(model, kvq::etabs::WriteGrids),
              "\r\n$ GRIDS\r\nGRIDSYSTEM \"G1\"  TYPE \"CARTESIAN\"  BUBBLESIZE 60 \r\n")
        << towers;
  }
  model.towerCount = 2;
  EXPECT_EQ(Written(model, kvq::etabs::WriteGrids),
            "\r\n$ GRIDS\r\n"
            "GRIDSYSTEM \"G1\"  TOWER \"T1\"  TYPE \"CARTESIAN\"  BUBBLESIZE 60 \r\n"
            "GRIDSYSTEM \"G1\"  TOWER \"T2\"  TYPE \"CARTESIAN\"  BUBBLESIZE 60 \r\n");
}

TEST(E2kDiaphragms, MasterNodesOfRigidFloorsNumberedInNodeOrder) {
  EtabsModel model;
  // Given out of order on purpose. The values -3 and -8 make a diaphragm, while -9999, 0 and 5
  // make none.
  const std::pair<int, int> nodes[] = {{2000001, -3}, {1000001, -8}, {1000002, -9999}, {1000003, 0}, {1000004, 5}};
  for (const auto& [id, diaphragm] : nodes) model.allNodes[id].diaphragm = diaphragm;
  EXPECT_EQ(Written(model, kvq::etabs::WriteDiaphragms),
            "\r\n$ DIAPHRAGM NAMES\r\nDIAPHRAGM \"D1\" TYPE RIGID\r\nDIAPHRAGM \"D2\" TYPE RIGID\r\n");
  // The writer also leaves its numbering in the model. Node 1000001 gets 1 although it was put in
  // second, and the numbers -8 and -3 themselves play no part in the names.
  EXPECT_EQ(model.diaphragmByNode, (std::map<int, int>{{1000001, 1}, {2000001, 2}}));
}

// Keys in tenths of a millimetre, written in millimetres with a decimal only where there is one.
TEST(E2kPoints, AnOffsetUnder9AndAHalfMillimetresIsNotWritten) {
  // Each key is x, y and offset, and its value is the point's number. Lines come out in key order,
  // not by number: x -505 first, then the three offsets at 1000, 2000 from -100 up to 94. An
  // offset of 94 is 9.4 mm and is dropped, 95 is 9.5 mm and is kept, so points 4 and 2 print alike
  // yet remain two points.
  EtabsModel model;
  model.points[{1000, 2000, 94}] = 2;
  model.points[{1000, 2000, -100}] = 3;
  model.points[{-505, 0, 0}] = 1;
  model.points[{1000, 2000, -94}] = 4;
  model.points[{1000, 2001, -95}] = 5;
  model.points[{75000, 21003, 0}] = 6;
  EXPECT_EQ(Written(model, kvq::etabs::WritePointCoordinates),
            "\r\n$ POINT COORDINATES\r\n"
            "POINT \"1\"  -50.5 0\r\n"
            "POINT \"3\"  100 200 -10\r\n"
            "POINT \"4\"  100 200\r\n"
            "POINT \"2\"  100 200\r\n"
            "POINT \"5\"  100 200.1 -9.5\r\n"
            "POINT \"6\"  7500 2100.3\r\n");
}

TEST(E2kStoryNames, TowerNamesOnlyWhereStoriesArePerTower) {
  // The model has no stories at all: the name is made from the version, the tower count and the
  // numbers passed in. A tower prefix needs version 1 and two towers. Story -1 is the base, and
  // tower 0 is named as T1.
  EtabsModel model;
  const struct {
    int version, towers, story, tower;
    const wchar_t* name;
  } cases[] = {
      {0, 2, 4, 2, L"STORY4"},  {0, 2, -1, 2, L"BASE"},    {1, 2, 4, 2, L"T2-STORY4"}, {1, 2, -1, 0, L"T1-BASE"},
      {1, 1, 4, 1, L"STORY4"},  {1, 0, 3, 0, L"STORY3"},   {1, 0, -1, 0, L"BASE"},
  };
  for (const auto& c : cases) {
    model.options.version = c.version;
    model.towerCount = c.towers;
    EXPECT_EQ(kvq::etabs::StoryName(model, c.story, c.tower), c.name)
        << c.version << " " << c.towers << " " << c.story << " " << c.tower;
  }
}

TEST(E2kGeometry, AFileWithTheseSectionsPassesTheChecker) {
  kvqtest::TempFolder project{true};
  // Has to be set before WriteE2k, which takes its output folder from the project.
  kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
  for (int version : {0, 1}) {
    EtabsModel model;
    model.options.version = version;
    model.options.caseCode = 1;
    model.towerCount = 2;
    // Story 1 names tower 1 alone, which leaves a gap in tower 2 between story 2 and the base.
    PutStories(model, {3000, 3000, 3000}, {{1, 2}, {1}, {1, 2}, {1, 2}});
    model.allNodes[1000001].diaphragm = -2;
    model.points[{0, 0, 0}] = 1;
    model.points[{60000, 0, 15000}] = 2;
    kvq::etabs::NoProgress progress;
    ASSERT_TRUE(kvq::etabs::WriteE2k(model, progress, 1));
    const kvqtest::e2k::E2kFile read = kvqtest::e2k::ReadE2kFile(project.path() / "Etabs文件" / "基本模型.e2k");
    // Three stories and the base make 4 lines. Version 1 writes them once for each of the two
    // towers, so 8, with story 1 counted under tower 2 as well.
    EXPECT_EQ(read.Lines("STORY").size(), version == 0 ? 4u : 8u);  // per tower down to the base
    EXPECT_EQ(read.Lines("POINT").size(), 2u);
    EXPECT_EQ(read.Lines("DIAPHRAGM").size(), 1u);
    for (const kvqtest::e2k::E2kFinding& finding : kvqtest::e2k::AllE2kFindings(read))
      ADD_FAILURE() << version << ": " << kvqtest::e2k::DescribeFinding(finding);
  }
}

}  // namespace e2k_geometry
