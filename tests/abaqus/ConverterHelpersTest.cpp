// Helpers of the model converter: the walls' top grid lines, the section values of beams turned
// into shells, and the construction stage of elements the deck writer adds.
#include "AnalysisStoreBuilder.h"
#include "export/abaqus/model/BeamShellSection.h"
#include "export/abaqus/model/ElementStages.h"
#include "export/abaqus/model/WallTopLines.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using namespace kvq::abaqus;
using kvqtest::OneBayStorey;

TEST(AbaqusConverterHelpers, WallTopLinesOfEveryWall) {
  kvqtest::AnalysisStoreBuilder builder;
  const OneBayStorey storey(builder);
  // A second wall on floor 1, under the beam (y = 0), without an opening.
  builder.MeshedWallWithOpening(OneBayStorey::kWall + 1,
                                {kvqtest::StoreId(0, 1), kvqtest::StoreId(0, 2), kvqtest::StoreId(1, 2),
                                 kvqtest::StoreId(1, 1)},
                                OneBayStorey::kWallFirstLine + 10, {});
  std::map<int, int> lines{{77, 77}};
  CollectWallNodes(builder.Store(), lines);
  // The top of each wall is the third of its four boundary lines.
  const int first = OneBayStorey::kWallFirstLine + 2, second = OneBayStorey::kWallFirstLine + 12;
  EXPECT_EQ(lines, (std::map<int, int>{{first, first}, {second, second}}));
}

TEST(AbaqusConverterHelpers, SectionValuesOfABeamAsShells) {
  std::vector<double> values;
  for (int k = 1; k <= 15; ++k) values.push_back(k * 1000000.0);
  DmBeamShell record;
  ASSERT_TRUE(TakeSectionValues(record, values));
  const std::array<double, 14> expected{1, 2e6, 3, 4e6, 5e6, 6e6, 7e6, 8e6, 9, 10e6, 11e6, 12e6, 13e6, 14e6};
  EXPECT_EQ(record.sectionValues, expected);

  DmBeamShell untouched;
  untouched.sectionValues[0] = 42;
  values.resize(13);
  EXPECT_FALSE(TakeSectionValues(untouched, values));
  EXPECT_EQ(untouched.sectionValues[0], 42);
  EXPECT_EQ(untouched.sectionValues[12], 0);
}

TEST(AbaqusConverterHelpers, StageOfANewElement) {
  DataModel model;
  model.m_nNextElemId = 40;
  model.m_mapWallColumnStage = {{7, 2}};
  model.m_mapConstructStage = {{1, 1}, {2, 1}, {3, 1}};
  struct Case {
    const char* label;
    int sequence;
    int memberKey;
    std::map<int, int> before;
    std::map<int, int> after;
  };
  const Case cases[] = {
      {"no construction sequence", 0, 7, {}, {}},
      {"the member's own stage", 1, 7, {}, {{40, 2}}},
      {"a member without a stage takes the last", 1, 8, {}, {{40, 3}}},
      {"an element number already staged keeps its stage", 1, 7, {{40, 1}}, {{40, 1}}},
  };
  for (const Case& c : cases) {
    model.m_bConstructSeq = c.sequence;
    std::map<int, int> stages = c.before;
    AssignStageOfNewElement(stages, model, c.memberKey);
    EXPECT_EQ(stages, c.after) << c.label;
  }
}

}  // namespace
