/*
 * Fills two stores with the same sequence of objects and compares them as text, so that a result
 * depending on memory addresses or on chance order would show. Fill makes the objects, Dump writes
 * out what the store then holds, and InIdOrder checks the order in which a table is walked. Nodes
 * come first in Fill, because the grid lines and loads need the ids they were given.
 */
#include "ModelTestSupport.h"
#include "model/DataStore.h"

#include "win/Format.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Fills a store as a small generation run would: nodes (some within the index tolerance of others),
// grid lines, materials, sections and loads on nodes.
void Fill(CPDataSS& store) {
  int nodeCounter = 0, lineCounter = 0;
  std::vector<int32_t> ids;
  // Positions repeat every 12 steps: i = 0 and i = 12 both give (0, 0, 3000), while i = 6 lies 40
  // away in x. Matched nodes return an id already in use, so ids keeps 40 entries, some of them
  // equal.
  for (int i = 0; i < 40; ++i) {
    CPJD node;
    node.floor = 1 + i % 3;
    node.numberOnFloor = i % 7;
    node.SetPosition(
        {float(i % 6) * 1000.0f + float(i % 4) * 20.0f, float(i % 2) * 3000.0f, float(node.floor) * 3000.0f});
    ids.push_back(store.FindOrAddNode(node, nodeCounter, i % 2 ? -1 : 10));
  }
  for (size_t i = 0; i + 1 < ids.size(); ++i) {
    CPWG line;
    line.floor = 1;
    line.numberOnFloor = int(i % 6) - 1;
    line.nodeI = ids[i];
    line.nodeJ = ids[i + 1];
    line.arcCentre = i % 5 == 0 ? ids[0] : 0;
    store.AddGridLine(line, lineCounter);
  }
  for (float grade : {30.0f, 40.0f, 30.0f, 35.0f}) {
    CPMat material;
    material.kind = CPMat::kConcrete;
    material.concreteGrade = grade;
    store.AddMaterial(material);
  }
  store.FindOrAddSect(CPSect::kColumn, 300, 300);
  store.FindOrAddSect(CPSect::kBrace, 300, 300);
  // Case and value repeat every 6 steps, so equal loads are added more than once. The node keeps a
  // pointer into the load table, so the table must not move its entries when later loads are
  // added.
  for (int i = 0; i < 20; ++i) {
    CPLoadJD load;
    load.components[2] = -float(i % 6);
    const int32_t loadId = store.loads.AddLoad(1 + i % 2, load);
    store.nodes.at(ids[size_t(i)]).loads.push_back({1 + i % 2, &store.loads.nodalLoads.at(loadId)});
  }
}

// Applied loads are written by id, not by pointer, since addresses differ between two stores that
// are otherwise equal. Tables are written as they are walked, so a different order gives a
// different text.
std::wstring Dump(const CPDataSS& store) {
  std::wstring text;
  for (const auto& [id, node] : store.nodes) {
    text += kvq::FormatWide(L"N %d %d %d %g %g %g %d", id, node.floor, node.numberOnFloor, node.x, node.y, node.z,
                            node.kind);
    for (const auto& applied : node.loads) text += kvq::FormatWide(L" (%d %d)", applied.loadCase, applied.load->id);
    text += L"\n";
  }
  for (const auto& [id, line] : store.gridLines)
    text += kvq::FormatWide(L"G %d %d %d %d\n", id, line.nodeI, line.nodeJ, line.arcCentre);
  for (const auto& [key, id] : modeltest::EntriesOf(store.gridLineIndex)) text += kvq::FormatWide(L"K %lld %d\n", (long long)key, id);
  for (const auto& [id, material] : store.materials) text += kvq::FormatWide(L"M %d %g\n", id, material.concreteGrade);
  for (const auto& [id, section] : store.sections)
    text += kvq::FormatWide(L"S %d %d %d\n", id, section.kind, section.number);
  for (const auto& [id, load] : store.loads.nodalLoads) text += kvq::FormatWide(L"L %d %g\n", id, load.components[2]);
  for (int32_t loadCase : store.loads.usedCases) text += kvq::FormatWide(L"C %d\n", loadCase);
  return text;
}

// Ids must rise strictly, so a repeated id fails too; an empty table passes.
template <class Table>
bool InIdOrder(const Table& table) {
  int64_t previous = INT64_MIN;
  for (const auto& entry : table) {
    if (entry.first <= previous) return false;
    previous = entry.first;
  }
  return true;
}

TEST(Determinism, TwoRunsAddingTheSameObjectsGiveIdenticalStores) {
  CPDataSS first, second;
  Fill(first);
  Fill(second);
  // Equal texts alone would also pass if both stores were out of order in the same way, so the
  // order is checked separately. One store is enough for that, as the texts already agree.
  EXPECT_EQ(Dump(first), Dump(second));
  EXPECT_GT(first.nodes.size(), 10u);
  EXPECT_LT(first.nodes.size(), 40u) << "some nodes were matched";
  EXPECT_TRUE(InIdOrder(first.nodes));
  EXPECT_TRUE(InIdOrder(first.gridLines));
  EXPECT_TRUE(InIdOrder(first.materials));
  EXPECT_TRUE(InIdOrder(first.loads.nodalLoads));
}

}  // namespace
