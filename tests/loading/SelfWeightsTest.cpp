// Member self-weights as dead loads: at node i of columns and vertical braces, along beams, along a
// sloping brace with its other loads; members without a host weigh only with the key on, rigid
// bars and tiny beams never.
#include "LoadsFixture.h"

#include "generation/loading/LoadingSteps.h"
#include "model/Brace.h"
#include "win/CodePage.h"

using namespace loadingtest;
using namespace loadstest;

namespace {

// The frame of concrete of 25 kN/m³.
json WeighingFrame() {
  json document = FrameDocument(1);
  document["parameters"]["801"] = {{"float", 25.0}};
  return document;
}

// The frame with beam 1 of a 100 × 100 section and beam 2 of 101 × 100.
json FrameWithTinyBeams() {
  json document = WeighingFrame();
  document["beamSections"].push_back({{"type", 1}, {"material", 6}, {"b", 100}, {"h", 100}});
  document["beamSections"].push_back({{"type", 1}, {"material", 6}, {"b", 101}, {"h", 100}});
  document["standardFloors"][0]["beams"][0]["sect"] = 2;
  document["standardFloors"][0]["beams"][1]["sect"] = 3;
  return document;
}

// A brace of column 1's section and material from node i to node j, on a grid line of its own.
CPBR& AddBrace(CPDataSS& store, int32_t id, int32_t nodeI, int32_t nodeJ) {
  CPWG& line = store.gridLines[id];
  line.id = id;
  line.nodeI = nodeI;
  line.nodeJ = nodeJ;
  const CPCL* column = ColumnOf(store, 1, 1201);
  CPBR brace;
  brace.id = id;
  brace.floor = 1;
  brace.gridLine = &line;
  brace.section = column->section;
  brace.material = column->material;
  store.AddBrace(brace);
  return *store.braces.Find(id);
}

// The self-weight entries (case 1, origin 3) of a load list.
template <class List>
List Weights(const List& list) {
  List weights;
  for (const auto& entry : list)
    if (entry.loadCase == 1 && entry.load->origin == 3) weights.push_back(entry);
  return weights;
}

}  // namespace

TEST_F(LoadingTest, ColumnsAndVerticalBracesWeighAtNodeIBeamsAlongTheirLength) {
  Load(FrameWithTinyBeams());
  CPBR& vertical = AddBrace(store, FloorId(1, 901), FloorId(1, 3), 3);
  CPBR& sloping = AddBrace(store, FloorId(1, 902), FloorId(1, 4), 2);
  CPCL& rigid = *ColumnOf(store, 1, 1204);
  rigid.extraFlag = 2;
  CPProcSS pipeline(&store);
  pipeline.AddMemberSelfWeights();

  for (int32_t host : {1201, 1202}) {
    const CPCL& column = *ColumnOf(store, 1, host);
    ASSERT_GT(column.SelfWeight(), 0.0f);
    const auto weights = Weights(Node(column.NodeI()).loads);
    ASSERT_EQ(weights.size(), 1u) << host;
    EXPECT_EQ(weights[0].load->components, (std::array<float, 6>{0, 0, -column.SelfWeight(), 0, 0, 0}));
  }
  // The vertical brace at its node i (the top of column 3's joint); the rigid bar weighs nothing.
  ASSERT_GT(vertical.SelfWeight(), 0.0f);
  const auto third = Weights(Node(FloorId(1, 3)).loads);
  ASSERT_EQ(third.size(), 2u);
  EXPECT_FLOAT_EQ(third[1].load->components[2], -vertical.SelfWeight());
  EXPECT_TRUE(Weights(Node(FloorId(1, 4)).loads).empty());
  EXPECT_TRUE(Weights(sloping.lineLoads).empty());
  // Beams: none on the 100 × 100 one, a uniform downward load on the others.
  EXPECT_TRUE(Weights(store.beams.Find(FloorId(1, 1))->lineLoads).empty());
  for (int grid : {2, 3}) {
    const CPBE& beam = *store.beams.Find(FloorId(1, grid));
    const float q = -beam.SelfWeight() / 6.0f;
    const auto weights = Weights(beam.lineLoads);
    ASSERT_EQ(weights.size(), 1u) << grid;
    ExpectShape(*weights[0].load, {3, 0, 2, {{0, q}, {-1, q}}});
  }
}

TEST_F(LoadingTest, ASlopingBraceWeighsAlongItsLengthWithItsOtherLoads) {
  Load(WeighingFrame());
  CPBR& sloping = AddBrace(store, FloorId(1, 902), FloorId(1, 1), 2);
  CPProcSS pipeline(&store);
  CollectMemberLoads(pipeline, sloping);
  const float length = std::sqrt(6.0f * 6.0f + 3.6f * 3.6f);
  const float q = -sloping.SelfWeight() / length;
  ASSERT_EQ(sloping.lineLoads.size(), 1u);
  EXPECT_EQ(sloping.lineLoads[0].loadCase, 1);
  EXPECT_EQ(sloping.lineLoads[0].load->origin, 3);
  ExpectShape(*sloping.lineLoads[0].load, {3, 0, 2, {{0, q}, {-1, q}}});
}

TEST_F(LoadingTest, MembersWithoutAHostWeighOnlyWhenTheKeySaysSo) {
  for (const wchar_t* key : {L"1", L"0"}) {
    SCOPED_TRACE(testing::Message() << "key " << (key[0] == L'1' ? 1 : 0));
    kvqtest::WriteBytes(project / "dsnctrl.ini",
                        kvq::WideToAnsi(std::wstring(L"[Vorn]\r\n考虑楼梯本身计算=") + key + L"\r\n"));
    CPDataSS target;
    Load(WeighingFrame(), target);
    for (auto& [id, beam] : target.beams) beam.hostEntityId = id == FloorId(1, 1) ? 0 : beam.hostEntityId;
    ColumnOf(target, 1, 1201)->hostEntityId = 0;
    CPProcSS pipeline(&target);
    pipeline.AddMemberSelfWeights();
    const std::size_t expected = key[0] == L'1' ? 1u : 0u;
    EXPECT_EQ(Weights(target.beams.Find(FloorId(1, 1))->lineLoads).size(), expected);
    EXPECT_EQ(Weights(NodeIn(target, FloorId(1, 1)).loads).size(), expected);
    // Members with a host weigh either way.
    EXPECT_EQ(Weights(target.beams.Find(FloorId(1, 2))->lineLoads).size(), 1u);
  }
}
