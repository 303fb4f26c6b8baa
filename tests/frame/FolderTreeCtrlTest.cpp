#include "services/FolderTreeCtrl.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// All floors
//   Tower 1: floor 1, floor 2
//   Tower 2: floor 3
class FolderTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.CreateEx(L"", nullptr, CRect(0, 0, 300, 200));
    all = tree.InsertItem(L"全部");
    tower1 = tree.InsertItem(L"1号塔", all);
    floor1 = tree.InsertItem(L"1层", tower1);
    floor2 = tree.InsertItem(L"2层", tower1);
    tower2 = tree.InsertItem(L"2号塔", all);
    floor3 = tree.InsertItem(L"3层", tower2);
    for (HTREEITEM item : {all, tower1, tower2}) tree.Expand(item, TVE_EXPAND);
  }
  void ClickCheckBox(HTREEITEM item) {
    CRect box = tree.StateIconRect(item);
    tree.ClickAt(CPoint(box.left + 2, box.top + 2));
  }
  bool Bold(HTREEITEM item) const { return tree.GetItemState(item, TVIS_BOLD) != 0; }

  CFolderTreeCtrl tree;
  HTREEITEM all, tower1, floor1, floor2, tower2, floor3;
};

TEST_F(FolderTreeTest, CheckingTheLastLeafChecksTheParentsUpTheTree) {
  ClickCheckBox(floor1);
  ClickCheckBox(floor3);
  EXPECT_FALSE(tree.GetCheck(tower1));
  EXPECT_TRUE(tree.GetCheck(tower2));
  EXPECT_FALSE(tree.GetCheck(all));
  ClickCheckBox(floor2);
  EXPECT_TRUE(tree.GetCheck(tower1));
  EXPECT_TRUE(tree.GetCheck(all));
  EXPECT_TRUE(Bold(all) && Bold(tower1) && Bold(floor2));
}

TEST_F(FolderTreeTest, CheckingABranchChecksItsSubtreeAndUncheckingALeafUnchecksTheAncestors) {
  ClickCheckBox(all);
  for (HTREEITEM item : {all, tower1, floor1, floor2, tower2, floor3}) {
    EXPECT_TRUE(tree.GetCheck(item));
    EXPECT_TRUE(Bold(item));
  }
  ClickCheckBox(floor1);
  EXPECT_FALSE(tree.GetCheck(floor1));
  EXPECT_FALSE(Bold(floor1));
  EXPECT_FALSE(tree.GetCheck(tower1));
  EXPECT_FALSE(tree.GetCheck(all));
  EXPECT_TRUE(Bold(tower1));  // floor 2 below it is still checked
  EXPECT_TRUE(Bold(all));
  ClickCheckBox(floor2);
  EXPECT_FALSE(Bold(tower1));
  EXPECT_TRUE(Bold(all));  // tower 2 is still checked
}

TEST_F(FolderTreeTest, ClickOnTheTextTogglesTheBranchAndClickBelowTheItemsDoesNothing) {
  CRect label;
  tree.GetItemRect(tower1, &label, TRUE);
  tree.ClickAt(CPoint(label.left + 1, label.top + 1));
  EXPECT_EQ(tree.GetSelectedItem(), tower1);
  EXPECT_FALSE(tree.GetCheck(tower1));
  EXPECT_EQ(tree.GetItemState(tower1, TVIS_EXPANDED), 0u);
  EXPECT_EQ(tree.HitTest(CPoint(label.left + 1, label.top + 1 + CTreeCtrl::kRowHeight)), tower2);  // floors hidden

  tree.ClickAt(CPoint(5, 1000));
  EXPECT_EQ(tree.GetSelectedItem(), tower1);
  for (HTREEITEM item : {all, tower1, floor1, floor2, tower2, floor3}) EXPECT_FALSE(tree.GetCheck(item));
}

// Clicks on check boxes, from a clear tree -> the ticked items and the bold ones. A click ticks or
// clears the item with its subtree; each ancestor is ticked when all its children are and bold when
// any child is bold.
TEST_F(FolderTreeTest, TicksAndBoldPropagateUpAndDownTheTree) {
  struct Case {
    std::vector<const char*> clicks;
    std::set<std::string> ticked;
    std::set<std::string> bold;
  };
  const Case cases[] = {
      {{"floor1"}, {"floor1"}, {"floor1", "tower1", "all"}},
      {{"floor1", "floor2"}, {"floor1", "floor2", "tower1"}, {"floor1", "floor2", "tower1", "all"}},
      {{"floor3"}, {"floor3", "tower2"}, {"floor3", "tower2", "all"}},
      {{"tower1"}, {"tower1", "floor1", "floor2"}, {"tower1", "floor1", "floor2", "all"}},
      {{"all", "floor3"}, {"floor1", "floor2", "tower1"}, {"floor1", "floor2", "tower1", "all"}},
      {{"floor1", "floor2", "floor3"},
       {"all", "tower1", "floor1", "floor2", "tower2", "floor3"},
       {"all", "tower1", "floor1", "floor2", "tower2", "floor3"}},
      {{"all", "all"}, {}, {}},
      {{"floor1", "tower1"}, {"floor1", "floor2", "tower1"}, {"floor1", "floor2", "tower1", "all"}},
      {{"floor1", "floor2", "tower1"}, {}, {}},
  };
  const std::map<std::string, HTREEITEM*> items{{"all", &all},       {"tower1", &tower1}, {"floor1", &floor1},
                                                {"floor2", &floor2}, {"tower2", &tower2}, {"floor3", &floor3}};
  for (const Case& c : cases) {
    std::string trace;
    for (const char* click : c.clicks) trace += std::string(click) + " ";
    SCOPED_TRACE(trace);
    for (const auto& [name, item] : items)
      if (tree.GetCheck(*item)) ClickCheckBox(*item);  // clears the tree (a subtree at a time)
    for (const auto& [name, item] : items) ASSERT_FALSE(tree.GetCheck(*item)) << name;
    for (const char* click : c.clicks) ClickCheckBox(*items.at(click));
    std::set<std::string> ticked, bold;
    for (const auto& [name, item] : items) {
      if (tree.GetCheck(*item)) ticked.insert(name);
      if (Bold(*item)) bold.insert(name);
    }
    EXPECT_EQ(ticked, c.ticked);
    EXPECT_EQ(bold, c.bold);
  }
}

}  // namespace
