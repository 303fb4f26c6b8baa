// Minor beams left out of the ABAQUS export: the design library's answer by basis, the node look-up
// by floor number, and the slabs that lose boundary nodes with them.
#include "AnalysisStoreBuilder.h"
#include "ExportNodeFixture.h"
#include "building/HostModel.h"
#include "building/Parameters.h"
#include "building/RcDesignLibrary.h"
#include "export/abaqus/model/FeaInfoReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace kvq::abaqus;
using kvqtest::StoreId;
using Joints = DataModel::PairMap<DmMinorMember>;

// Mode 1 (construction-drawing data) and mode 0 (geometric relations) name beam 11 of floor 1 with
// other joints; floor 2 is not chosen.
void WriteMinorBeams() {
  kvqhost::InstallBuildingModel({}, std::filesystem::current_path());
  std::ofstream(kvqhost::RcDesignFile(std::filesystem::current_path()), std::ios::binary) << R"({
    "format": "kvq-rcdesign", "version": 1,
    "minorBeams": [{"floor": 1, "member": 11, "mode": 1, "joints": [1, 2]},
                   {"floor": 2, "member": 5, "mode": 1, "joints": [3]},
                   {"floor": 1, "member": 11, "mode": 0, "joints": [4]},
                   {"floor": 1, "member": 12, "mode": 0, "joints": [2]}]})";
}

TEST(AbaqusMinorMembers, TheBasisChoosesThePassesAndTheLaterAnswerWins) {
  WriteMinorBeams();
  kvqtest::AnalysisStoreBuilder builder;
  kvqtest::OneBayStorey storey(builder);
  const Joints drawing{{{1, 11}, {1, 11, 0, {1, 2}}}};
  const Joints geometry{{{1, 11}, {1, 11, 0, {4}}}, {{1, 12}, {1, 12, 0, {2}}}};
  struct Case {
    int kind;
    Joints expected;
  };
  for (const Case& c : {Case{1, drawing}, Case{0, geometry}, Case{2, geometry}}) {
    DataModel model;
    model.m_bIgnoreMinor = 1;
    model.m_nMinorKind = c.kind;
    model.m_vecMinorFloor = {1, 1};
    FeaInfoReader reader;
    reader.RemoveMinorMembers(model, builder.Store());
    reader.RemoveMinorMembersPass2(model, builder.Store());
    EXPECT_EQ(model.m_mapMinorMember, c.expected) << c.kind;
    // Every node of the store by (floor, number on the floor).
    EXPECT_EQ(model.m_mapFloorNodeId.size(), builder.Store().nodes.size()) << c.kind;
    EXPECT_EQ(model.m_mapFloorNodeId.at({1, 5}), StoreId(1, 5)) << c.kind;
  }
}

TEST(AbaqusMinorMembers, NothingWithoutTheOptionBeamsOrAnAnswer) {
  WriteMinorBeams();
  kvqtest::AnalysisStoreBuilder builder;
  kvqtest::OneBayStorey storey(builder);
  struct Case {
    const char* name;
    int option;
    std::vector<int> floors;
    bool beams;
  };
  for (const Case& c : {Case{"option off", 0, {1}, true}, Case{"floor without minor beams", 1, {3}, true},
                        Case{"no beam elements", 1, {1}, false}}) {
    if (!c.beams) builder.Store().beamElements = {};
    DataModel model;
    model.m_bIgnoreMinor = c.option;
    model.m_nMinorKind = 2;
    model.m_vecMinorFloor = c.floors;
    FeaInfoReader reader;
    reader.RemoveMinorMembers(model, builder.Store());
    reader.RemoveMinorMembersPass2(model, builder.Store());
    EXPECT_TRUE(model.m_mapMinorMember.empty()) << c.name;
    EXPECT_TRUE(model.m_mapFloorNodeId.empty()) << c.name;
    // Without beam elements the library is not even loaded.
    if (!c.beams) {
      EXPECT_EQ(reader.RcDesignLibrary(), nullptr);
    }
  }
}

TEST(AbaqusMinorMembers, SlabsLosingBoundaryNodesAreMarkedPassByPass) {
  // Two slabs in a row, A (1, 2, 5, 4) and C (2, 3, 6, 5). Nodes 2 and 3 went with removed beams:
  // 2 bounds both, 3 only C. C is marked first; then 2 bounds A alone, and A is marked.
  kvqSetPvel(646, 0);
  kvqtest::AnalysisStoreBuilder builder;
  const float xs[] = {0, 4000, 8000};
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 3; ++k) builder.Node(StoreId(1, row * 3 + k + 1), xs[k], row * 5000.0f, 3000);
  const int a = StoreId(1, 51), c = StoreId(1, 52), apart = StoreId(1, 53);
  builder.MeshedSlab(a, {StoreId(1, 1), StoreId(1, 2), StoreId(1, 5), StoreId(1, 4)}, StoreId(1, 61), 1);
  builder.MeshedSlab(c, {StoreId(1, 2), StoreId(1, 3), StoreId(1, 6), StoreId(1, 5)}, StoreId(1, 71), 1);
  // A slab all of whose nodes are exported is left alone.
  builder.Node(StoreId(1, 7), 0, 0, 6000);
  builder.Node(StoreId(1, 8), 4000, 0, 6000);
  builder.Node(StoreId(1, 9), 4000, 5000, 6000);
  builder.Node(StoreId(1, 10), 0, 5000, 6000);
  builder.MeshedSlab(apart, {StoreId(1, 7), StoreId(1, 8), StoreId(1, 9), StoreId(1, 10)}, StoreId(1, 81), 1);

  DataModel model;
  model.m_bIgnoreMinor = 1;
  model.m_nRigidFloorMode = 2;
  model.m_mapMinorMember[{1, 11}] = {1, 11, 0, {1}};
  model.m_setSlabId = {99};
  for (int n : {1, 4, 5, 6, 7, 8, 9, 10})
    model.m_mapNode[StoreId(1, n)] = abaqustest::ExportNode(StoreId(1, n), 1, 1, 0, 0, 0, 0);
  FeaInfoReader reader;
  reader.MarkSlabsOfRemovedMembers(model, builder.Store());
  EXPECT_EQ(model.m_setSlabId, (std::set<int>{a, c}));

  // With node 3 exported, each slab's only missing node is the shared one: neither is marked.
  model.m_mapNode[StoreId(1, 3)] = abaqustest::ExportNode(StoreId(1, 3), 1, 1, 0, 0, 0, 0);
  reader.MarkSlabsOfRemovedMembers(model, builder.Store());
  EXPECT_TRUE(model.m_setSlabId.empty());
}

}  // namespace
