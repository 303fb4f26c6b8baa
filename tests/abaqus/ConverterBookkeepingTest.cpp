// Node lists, plate boundaries, bar and wall-shell bookkeeping of the ABAQUS model converter.
#include "AnalysisStoreBuilder.h"
#include "building/Parameters.h"
#include "export/abaqus/model/BarAxes.h"
#include "export/abaqus/model/FeaInfoReader.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace kvq::abaqus;
using kvqtest::OneBayStorey;
using kvqtest::StoreId;

TEST(AbaqusConverterBookkeeping, BadNodeLists) {
  const struct {
    std::vector<int> ids;
    bool bad;
  } cases[] = {{{3, 5, 3}, true}, {{3, 5, 7}, false}, {{0}, true}, {{-4, 2}, true}, {{}, false}};
  for (const auto& c : cases) EXPECT_EQ(FeaInfoReader::HasBadNodeList(c.ids), c.bad) << ::testing::PrintToString(c.ids);
}

TEST(AbaqusConverterBookkeeping, PlateBoundaryWithTheNodesInsideItsLines) {
  kvqtest::AnalysisStoreBuilder builder;
  const OneBayStorey storey(builder);
  builder.Node(StoreId(1, 6), 1000, 6000, 3000);
  builder.Node(StoreId(1, 7), 4000, 6000, 3000);
  const SplitGridLineTable splitLines{
      {OneBayStorey::kBeam, {0, OneBayStorey::kBeamMiddle}},                // a 0 is dropped
      {OneBayStorey::kWallFirstLine + 2, {StoreId(1, 6), StoreId(1, 7)}},  // ordered from the line's start
      {OneBayStorey::kSlabFirstLine + 3, {StoreId(1, 8)}},                 // excluded below
  };
  std::vector<int> nodes;
  FeaInfoReader::PlateBoundaryNodes(builder.Store(), *builder.Store().slabs.Find(OneBayStorey::kSlab), splitLines,
                                    nodes, {OneBayStorey::kSlabFirstLine + 3});
  EXPECT_EQ(nodes, (std::vector<int>{StoreId(1, 1), OneBayStorey::kBeamMiddle, StoreId(1, 2), StoreId(1, 3),
                                     StoreId(1, 7), StoreId(1, 6), StoreId(1, 4)}));

  std::vector<int> sorted{StoreId(1, 6), StoreId(1, 3), StoreId(1, 7), StoreId(1, 4)};
  FeaInfoReader::SortNodesByDistance(builder.Store(), StoreId(1, 4), sorted);
  EXPECT_EQ(sorted, (std::vector<int>{StoreId(1, 4), StoreId(1, 6), StoreId(1, 7), StoreId(1, 3)}));
}

TEST(AbaqusConverterBookkeeping, WallShellSetsAndRegistration) {
  FeaInfoReader reader;
  DataModel model;
  DmShellElem shell;
  shell.id = 100;
  shell.material = L"C30";
  shell.thickness = 200;
  shell.stage = 2;
  shell.floor = 1;
  shell.tower = 1;
  DmShellElem plate = shell;
  plate.id = 101;
  plate.material = L"Q345";
  reader.AddWallShellToSet(model, L"WC12", 5, shell, 0);
  reader.AddWallShellToSet(model, L"WC12", 5, plate, 1);
  reader.AddWallShellToSet(model, L"WB3", 5, shell, 0);
  const DmWallSet& set = model.m_mapWallSetInfo.at(CString(L"WC12+5"));
  EXPECT_EQ(set.shellMaterial, CString(L"C30"));
  EXPECT_TRUE(set.plateMaterial.IsEmpty());  // the set's first element named it
  EXPECT_EQ(set.thickness, 200);
  EXPECT_EQ(set.stage, 2);
  EXPECT_EQ(set.setNumber, 12);
  ASSERT_EQ(set.shells.size(), 1u);
  ASSERT_EQ(set.plates.size(), 1u);
  EXPECT_EQ(set.plates[0].id, 101);
  EXPECT_EQ(model.m_mapWallSetInfo.at(CString(L"WB3+5")).setNumber, 3);
  EXPECT_EQ(model.m_mapWallColumnElem, (DataModel::IntMap<DataModel::IntList>{{12, {100, 101}}}));

  CPWA wall;
  wall.id = 1000031;
  std::vector<DmShellElem> list;
  reader.RegisterWallShell(model, shell, 4, list, wall, 0);
  reader.RegisterWallShell(model, plate, 4, list, wall, 1);
  EXPECT_EQ(list.size(), 2u);
  EXPECT_EQ(model.m_mapMeshShellElem, (DataModel::TextMap<int>{{L"1000031+5", 100}}));
  EXPECT_EQ(model.m_mapSplitShellElems, (DataModel::TextMap<DataModel::IntList>{{L"1000031+5", {101}}}));
  EXPECT_EQ(model.m_mapShellMeshIndex, (DataModel::IntMap<int>{{100, 4}, {101, 4}}));
  EXPECT_EQ(model.m_mapWallShellElem.size(), 2u);
}

TEST(AbaqusConverterBookkeeping, RebarLimitsFromTheCovers) {
  kvqSetPvel(709, 25);
  kvqSetPvel(710, 35);
  FeaInfoReader reader;
  EXPECT_EQ(reader.m_nBeamRebarLimit, 30);
  EXPECT_EQ(reader.m_nColumnRebarLimit, 30);
  DataModel model;
  model.m_bBarRebarAsSteel = 1;
  reader.SetRebarLimits(model);
  EXPECT_EQ(reader.m_nBeamRebarLimit, 35);
  EXPECT_EQ(reader.m_nColumnRebarLimit, 45);
  model.m_bBarRebarAsSteel = 0;
  reader.SetRebarLimits(model);
  EXPECT_EQ(reader.m_nBeamRebarLimit, 30);
  EXPECT_EQ(reader.m_nColumnRebarLimit, 30);
}

TEST(AbaqusConverterBookkeeping, BarsByIdIndexAndSection) {
  FeaInfoReader reader;
  DataModel model;
  DmBarElem bar;
  bar.number = 10;
  bar.tower = 1;
  bar.floor = 2;
  bar.elementKind = 1;
  bar.memberNumber = 7;
  bar.section = L"S1";
  DmBarElem again = bar;
  again.section = L"S2";
  for (const DmBarElem& element : {bar, again}) {
    reader.AddBarElement(model, element);
    reader.GroupBarBySection(model, element);
  }
  EXPECT_EQ(model.m_mapBarElem.at(10).section, CString(L"S1"));  // the first of one id stays
  EXPECT_EQ(model.m_mapBarIndex.at(1).at(2).at(1).at(7).size(), 2u);
  EXPECT_EQ(model.m_mapSectionBars.size(), 2u);
}

}  // namespace

namespace {

TEST(AbaqusBarAxes, LevelSlopedAndVerticalBars) {
  using kvq::abaqus::BarLocalAxes;
  struct Case {
    const char* label;
    std::array<double, 3> j;
    std::array<double, 3> axis, first, second;
  };
  const double s = std::sqrt(0.5);
  const Case cases[] = {
      {"level along x", {3000, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {"49.9 mm up is still level", {3000, 0, 49.9}, {3000 / std::hypot(3000, 49.9), 0, 49.9 / std::hypot(3000, 49.9)},
       {0, 0, 1}, {0, -3000 / std::hypot(3000, 49.9), 0}},
      {"at 45 degrees in the x-z plane", {3000, 0, 3000}, {s, 0, s}, {-s, 0, s}, {0, -1, 0}},
      {"vertical: no normals", {0, 0, 3000}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const auto axes = BarLocalAxes({0, 0, 0}, c.j);
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_NEAR(axes.axis[k], c.axis[k], 1e-12) << c.label;
      EXPECT_NEAR(axes.firstNormal[k], c.first[k], 1e-12) << c.label;
      EXPECT_NEAR(axes.secondNormal[k], c.second[k], 1e-12) << c.label;
    }
  }
  const auto single = kvq::abaqus::BarLocalAxesF({0, 0, 0}, {3000, 0, 3000});
  EXPECT_FLOAT_EQ(single.firstNormal[0], static_cast<float>(-s));
}

}  // namespace
