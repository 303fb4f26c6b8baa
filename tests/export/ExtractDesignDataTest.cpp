// What the extraction passes to and takes from the design library's bar-sides procedure, with the
// library and without it (the library answering from a project's design file: DesignFileTest).
#include "ExportFixture.h"
#include "FakeDesignLibrary.h"
#include "export/common/Export.h"
#include "export/common/ExportExtraction.h"

#include <gtest/gtest.h>

namespace {

using namespace kvq::exporter;
using namespace exportfixture;
using fakedesign::BarSidesCall;

class ExtractDesignDataTest : public ::testing::Test {
 protected:
  void ExtractBars(bool withDesignData) {
    ExtractNodes(fixture.Store(), model);
    ExtractBeams(fixture.Store(), model, withDesignData);
    ExtractColumns(fixture.Store(), model, withDesignData);
    ExtractBraces(fixture.Store(), model, withDesignData);
  }

  ExportFixture fixture;
  ExportModel model;
};

// Each bar with a host member asks for its two parts with its kind code, floor and number on the
// floor less 1 (the fixture's arc beam and brace have number 0), a caller value of 0 and the
// reference point (-1, -1); the generated column asks nothing. A part's rows follow its count,
// each (area, first, second, grade); a row beyond the lists stays zero, a failed part has none.
TEST_F(ExtractDesignDataTest, BarRowsSizedToTheLibrarysCount) {
  fixture.Store().beams.Find(kBeam)->numberOnFloor = 4;
  fakedesign::Install(true);
  ASSERT_TRUE(LoadRcDesignLibrary(model));
  ExtractBars(true);
  const std::vector<BarSidesCall> calls{
      {0, 1, 3, 1, 0, -1, -1},  {0, 1, 3, 2, 0, -1, -1},  {0, 2, -1, 1, 0, -1, -1},
      {0, 2, -1, 2, 0, -1, -1}, {4, 2, -1, 1, 0, -1, -1}, {4, 2, -1, 2, 0, -1, -1},
  };
  EXPECT_EQ(fakedesign::Library().calls, calls);
  const std::vector<BarSideRebar> part1{{1, 3, 5, 10}, {2, 4, 6, 10}};
  const std::vector<BarSideRebar> part2{{1, 3, 5, 20}, {2, 4, 6, 20}, {0, 0, 0, 20}};
  const struct {
    const ExportBar& bar;
    std::vector<BarSideRebar> side1, side2;
  } cases[] = {
      {model.beams.at(kBeam), part1, part2},
      {model.columns.at(kColumn), {}, {}},
      {model.braces.at(kBrace), part1, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.bar.rebarSide1, c.side1) << c.bar.id;
    EXPECT_EQ(c.bar.rebarSide2, c.side2) << c.bar.id;
  }
}

TEST_F(ExtractDesignDataTest, NoRowsWithoutTheLibraryOrWithoutDesignData) {
  ExtractBars(true);  // the library is not loaded
  fakedesign::Install(true);
  ASSERT_TRUE(LoadRcDesignLibrary(model));
  ExportModel withLibrary = model;
  withLibrary.beams.clear();
  withLibrary.columns.clear();
  withLibrary.braces.clear();
  ExtractBeams(fixture.Store(), withLibrary, false);  // loaded, but no design data asked for
  for (const ExportModel* m : {&model, &withLibrary})
    for (const auto& [id, bar] : m->beams) EXPECT_TRUE(bar.rebarSide1.empty() && bar.rebarSide2.empty()) << id;
  EXPECT_TRUE(model.braces.at(kBrace).rebarSide1.empty());
  EXPECT_TRUE(fakedesign::Library().calls.empty());
}

}  // namespace
