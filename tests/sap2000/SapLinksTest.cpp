// Link properties shared within 1 of their values, their joints, and the model check.
#include "export/sap2000/SapSteps.h"
#include "mfc/MessageBox.h"

#include <gtest/gtest.h>

namespace {

using namespace kvq::sap2000;

class SapLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int id = 1; id <= 8; ++id) {
      ExportNode node;
      node.id = id;
      node.x = static_cast<float>(id * 1000);
      exportModel.nodes[id] = node;
    }
  }
  // Node `id` tied by a spring support to `other` with six stiffnesses.
  void Spring(int id, int other, std::array<double, 6> k) {
    std::vector<double>& support = exportModel.nodes[id].springSupport;
    support = {static_cast<double>(other)};
    support.insert(support.end(), k.begin(), k.end());
  }
  ExportModel exportModel;
  SapModel model;
};

TEST_F(SapLinksTest, LinearLinksWithin1OfEachStiffnessShareAProperty) {
  Spring(1, 2, {1000, 1000, 5000, 0, 0, 0});
  Spring(3, 4, {1000.5, 999.2, 5000.9, 0, 0, 0});
  Spring(5, 6, {1002, 1000, 5000, 0, 0, 0});
  for (int id : {1, 3, 5}) AddLinearLink(exportModel, model, exportModel.nodes.at(id));
  ASSERT_EQ(model.linearLinks.size(), 2u);
  EXPECT_EQ(model.linearLinks[0].jointsI, (std::vector<int>{1, 3}));
  EXPECT_EQ(model.linearLinks[0].jointsJ, (std::vector<int>{2, 4}));
  EXPECT_EQ(model.linearLinks[0].stiffness, (std::array<float, 6>{1000, 1000, 5000, 0, 0, 0}));  // the first keeps its values
  EXPECT_EQ(model.linearLinks[1].jointsI, (std::vector<int>{5}));
  EXPECT_EQ(model.joints.size(), 6u);
}

TEST_F(SapLinksTest, ALinearLinkToANodeTheModelLacksIsLeftOut) {
  Spring(1, 99, {1000, 1000, 5000, 0, 0, 0});
  AddLinearLink(exportModel, model, exportModel.nodes.at(1));
  EXPECT_TRUE(model.linearLinks.empty());
  EXPECT_TRUE(model.joints.empty());
}

TEST_F(SapLinksTest, NonlinearLinksKeepParameter4InThousandsAndMakeTheirJoints) {
  LinkProperties damper{};
  damper[0][0] = 20000;  // effective stiffness U1
  damper[3][0] = 0.002f;  // parameter 4, stored 2
  damper[6][0] = 1;
  damper[6][2] = 1;  // U3 flagged non-linear but without parameters
  AddNonlinearLink(exportModel, model, {1, damper, 1, 2});
  AddNonlinearLink(exportModel, model, {1, damper, 3, 4});
  LinkProperties other = damper;
  other[0][0] = 20002;
  AddNonlinearLink(exportModel, model, {1, other, 5, 6});
  ASSERT_EQ(model.damperLinks.size(), 2u);
  const SapNonlinearLink& first = model.damperLinks[0];
  EXPECT_FLOAT_EQ(first.parameters[3][0], 2.0f);
  EXPECT_EQ(first.jointsI, (std::vector<int>{1, 3}));
  EXPECT_EQ(first.jointsJ, (std::vector<int>{2, 4}));
  EXPECT_EQ(first.directions, (std::array<std::wstring, 6>{L"U1", L"U2", L"U3", L"R1", L"R2", L"R3"}));
  EXPECT_EQ(first.nonlinear, (std::array<std::wstring, 6>{L"Yes", L"NULL", L"NULL", L"NULL", L"NULL", L"NULL"}));
  EXPECT_EQ(model.joints.size(), 6u);  // every link end is a joint of the model
}

TEST_F(SapLinksTest, EachKindGoesToItsListAndOtherKindsAddNothing) {
  LinkProperties props{};
  props[0][0] = 100;
  struct Case {
    int kind;
    std::vector<SapNonlinearLink> SapModel::*list;
  };
  const Case cases[] = {{1, &SapModel::damperLinks}, {2, &SapModel::isolatorLinks}, {5, &SapModel::wenLinks},
                        {7, &SapModel::wenLinks},     {6, &SapModel::gapLinks}};
  for (const Case& c : cases) {
    model = SapModel{};
    AddNonlinearLink(exportModel, model, {c.kind, props, 1, 2});
    EXPECT_EQ((model.*c.list).size(), 1u) << c.kind;
    EXPECT_EQ((model.*c.list)[0].nonlinear[0], L"No") << c.kind;
  }
  model = SapModel{};
  AddNonlinearLink(exportModel, model, {3, props, 1, 2});
  EXPECT_TRUE(model.damperLinks.empty() && model.isolatorLinks.empty() && model.wenLinks.empty() && model.gapLinks.empty());
  EXPECT_TRUE(model.joints.empty());
}

TEST_F(SapLinksTest, TheCheckShowsEachMessageOnceAndRefuses) {
  EXPECT_TRUE(CheckSapModel(model));
  EXPECT_TRUE(kvqhost::MessageBoxes().empty());
  model.messages.insert(L"B600X0JXC30B截面中存在小于等于0的尺寸，请修改！");
  model.messages.insert(L"B600X0JXC30B截面中存在小于等于0的尺寸，请修改！");
  model.messages.insert(L"C0X0JXC30C截面中存在小于等于0的尺寸，请修改！");
  EXPECT_FALSE(CheckSapModel(model));
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text,
            L"B600X0JXC30B截面中存在小于等于0的尺寸，请修改！\nC0X0JXC30C截面中存在小于等于0的尺寸，请修改！\n");
}

}  // namespace
