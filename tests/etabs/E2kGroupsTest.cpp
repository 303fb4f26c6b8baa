// The construction sequence of the .e2k file: cumulative groups per step (slabs in none, story 0 on
// the base) and the staged dead-load case; nothing at all with the construction order off.
#include "E2kWritten.h"

#include <gtest/gtest.h>

#include <string>

namespace e2k_groups {

using kvq::etabs::EtabsArea;
using kvq::etabs::EtabsLine;

// A line with the fields these tests vary; the others keep the defaults of EtabsLine.
EtabsLine Line(const wchar_t* label, int story, int step) {
  EtabsLine line;
  line.label = label;
  line.story = story;
  line.constructionStep = step;
  return line;
}

// Kind 1 is a wall and kind 2 a slab, which decides whether the area may join a group.
EtabsArea Area(const wchar_t* label, int kind, int story, int step) {
  EtabsArea area;
  area.outputName = label;
  area.areaKind = kind;
  area.story = story;
  area.constructionStep = step;
  return area;
}

// Steps 3, 7 and 10: a column on story 1 and one on story 0 at step 3, a beam on story 2 at step 7, a
// wall on story 1 at step 10 and one on story 0 at step 3, a slab at step 3.
kvq::etabs::EtabsModel StagedModel() {
  kvq::etabs::EtabsModel model = kvqtest::TwoStoryE2kModel(0);
  model.constructionOrder = 1;
  // The keys are the steps, and their place in key order gives the group number: 3 is S1, 7 is S2
  // and 10 is S3.
  model.memberStage = {{3, 1}, {7, 1}, {10, 1}};
  // Within a group the members follow the order of these lists, lines before areas, so C2 comes
  // after B1 although it stands lower and is built earlier.
  model.lines = {Line(L"C1", 1, 3), Line(L"B1", 2, 7), Line(L"C2", 0, 3)};
  model.areas = {Area(L"W1", 1, 1, 10), Area(L"F1", 2, 1, 3), Area(L"W2", 1, 0, 3)};
  return model;
}

TEST(E2kGroups, CumulativeGroupsPerStepSlabsInNoneAndTheBaseByName) {
  // B1 at step 7 is missing from S1 and present in S2 and S3, and W1 at step 10 is in S3 alone. F1
  // has step 3 like C1 but is a slab and appears nowhere.
  kvq::etabs::EtabsModel model = StagedModel();
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteGroups),
            "\r\n$ GROUPS\r\n"
            "GROUP \"S1\"    LINE \"C1\"  \"STORY1\"\r\n"
            "GROUP \"S1\"    LINE \"C2\"  \"BASE\"\r\n"
            "GROUP \"S1\"    AREA \"W2\"  \"BASE\"\r\n"
            "GROUP \"S2\"    LINE \"C1\"  \"STORY1\"\r\n"
            "GROUP \"S2\"    LINE \"B1\"  \"STORY2\"\r\n"
            "GROUP \"S2\"    LINE \"C2\"  \"BASE\"\r\n"
            "GROUP \"S2\"    AREA \"W2\"  \"BASE\"\r\n"
            "GROUP \"S3\"    LINE \"C1\"  \"STORY1\"\r\n"
            "GROUP \"S3\"    LINE \"B1\"  \"STORY2\"\r\n"
            "GROUP \"S3\"    LINE \"C2\"  \"BASE\"\r\n"
            "GROUP \"S3\"    AREA \"W1\"  \"STORY1\"\r\n"
            "GROUP \"S3\"    AREA \"W2\"  \"BASE\"\r\n");
  // The members keep their steps 3, 7 and 10; without entries in memberStage these make no group,
  // and the heading is still written.
  model.memberStage.clear();
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteGroups), "\r\n$ GROUPS\r\n") << "no step: no group";
}

TEST(E2kGroups, TheStagedDeadLoadCaseActivatesEveryGroupInOrder) {
  kvq::etabs::EtabsModel model = StagedModel();
  // STORY2 is the top story of the two-story model. The text is split into head and tail because
  // the ACTIVEGROUP lines stand between them.
  const std::string head =
      "\r\n$ STATIC NONLINEAR CASES\r\n"
      "STATICNLCASE \"DEAD-SQ\"  CONTROL \"FORCE\"  STORY \"STORY2\"  POINT \"1\"  DOF \"UZ\"  \r\n"
      "STATICNLCASE \"DEAD-SQ\"  GEONONLIN \"PDELTA\"  \r\n"
      "STATICNLCASE \"DEAD-SQ\"  MINSTEPS 1  MAXNULLSTEPS 50  MAXTOTALSTEPS 200  MAXITER 10\r\n"
      "STATICNLCASE \"DEAD-SQ\"  ITERTOL .0001  EVENTTOL .01\r\n"
      "STATICNLCASE \"DEAD-SQ\"  LOADTYPE \"STATIC\"  LOAD \"DEAD\"  SCALEFACTOR 1\r\n";
  const std::string tail =
      "STATICNLCASE \"DEAD-SQ\"  LOADNEWONLY \"YES\"  \r\n"
      "STATICNLCASE \"DEAD-SQ\"  AUTOCONSTRCASE \"YES\"  AUTOSTRUCTURE \"NO\"\r\n";
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteStaticNonlinearCases),
            head +
                "STATICNLCASE \"DEAD-SQ\"  ACTIVEGROUP \"S1\"\r\n"
                "STATICNLCASE \"DEAD-SQ\"  ACTIVEGROUP \"S2\"\r\n"
                "STATICNLCASE \"DEAD-SQ\"  ACTIVEGROUP \"S3\"\r\n" +
                tail);
  // Without stages the case itself remains, its head followed directly by its tail.
  model.memberStage.clear();
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteStaticNonlinearCases), head + tail);
}

TEST(E2kGroups, ConstructionOrderOffWritesNeitherSection) {
  kvq::etabs::EtabsModel model = StagedModel();
  // The stages and members are still filled in, so this flag alone drops both sections, headings
  // included. That differs from an empty memberStage, which keeps the headings.
  model.constructionOrder = 0;
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteGroups), "");
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteStaticNonlinearCases), "");
}

}  // namespace e2k_groups
