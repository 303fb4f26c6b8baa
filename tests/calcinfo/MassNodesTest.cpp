// The mass step: loads of beam elements reach the gravity totals of their nodes, and a node that
// only joins two beams of one host span passes its share on to the span's ends.
#include "CalcInfoFixture.h"

#include "building/ModelReader.h"

#include <nlohmann/json.hpp>

#include <set>

using namespace calcinfotest;
using nlohmann::json;

namespace {

// One storey of 3600 mm: joints 1 to 3 at x = 0, 3000 and 6000 on one axis, beams on the grid
// lines 1-2 and 2-3, columns at the end joints (and at the middle one when asked); beam 1301 marked
// for local vertical earthquake when asked.
json TwoBeamSpan(bool middleColumn, bool verticalSeismic) {
  json joints = json::array(), columns = json::array();
  for (int j = 0; j < 3; ++j) {
    joints.push_back({{"id", 1001 + j}, {"x", 3000 * j}, {"y", 0}, {"support", true}});
    if (j != 1 || middleColumn) columns.push_back({{"id", 1201 + j}, {"sect", 1}, {"joint", j + 1}});
  }
  json properties = json::array();
  if (verticalSeismic) {
    json values = json::array();
    for (int k = 0; k < 31; ++k) values.push_back(k == 25 ? 1 : 0);  // entry 25: local vertical earthquake
    properties.push_back({{"entity", 1301}, {"name", "SpBeam"}, {"type", 27}, {"values", values}});
  }
  return {
      {"format", "kvq-building-model"},
      {"properties", properties},
      {"version", 1},
      {"naturalFloors", {{{"std", 1}, {"height", 3600}, {"base", 0.0}}}},
      {"columnSections", {{{"type", 1}, {"material", 6}, {"b", 500}, {"h", 500}}}},
      {"beamSections", {{{"type", 1}, {"material", 6}, {"b", 250}, {"h", 600}}}},
      {"standardFloors",
       {{{"hostId", 1},
         {"height", 3600},
         {"joints", joints},
         {"axes", {{{"id", 1401}, {"i", 1}, {"j", 3}}}},
         {"grids", {{{"id", 1101}, {"i", 1}, {"j", 2}, {"axis", 1}}, {{"id", 1102}, {"i", 2}, {"j", 3}, {"axis", 1}}}},
         {"columns", columns},
         {"beams", {{{"id", 1301}, {"sect", 1}, {"grid", 1}}, {{"id", 1302}, {"sect", 1}, {"grid", 2}}}}}}}};
}

class MassNodesTest : public CalcInfoTest {
 public:
  // Loads the model with parameter 604 as given, gives each beam one element carrying a dead load
  // of 10 kN/m, and runs the step.
  void Run(bool middleColumn, int seismic, bool verticalSeismic) {
    Install(kvqhost::ReadBuildingModelText(TwoBeamSpan(middleColumn, verticalSeismic).dump()));
    kvqSetPvel(604, seismic);
    pipeline.LoadModel();
    for (const int32_t id : {1000001, 1000002}) {
      CPBE* beam = Store().beams.Find(id);
      ASSERT_NE(beam, nullptr);
      CPBeamEle element;
      element.id = id;
      element.nodeI = beam->NodeI();
      element.nodeJ = beam->NodeJ();
      element.member = beam;
      Store().AddBeamEle(element);
      beam->segments = {Store().beamElements.Find(id)};
      LoadElement(id, 1, -10.0f);
    }
    pipeline.groupG1Nodes = {7};
    pipeline.SetMassNodes();
  }
  float Dead(int32_t node) { return Store().FindNode(node)->deadTotal; }
};

TEST_F(MassNodesTest, ANodeBetweenTwoBeamsOfOneSpanPassesItsShareToTheSpanEnds) {
  struct Case {
    const char* name;
    bool middleColumn;
    int seismic;  // parameter 604
    const wchar_t* key;
    std::array<float, 3> dead;  // kN at joints 1, 2, 3
    std::set<int> g1;           // with beam 1301 marked for local vertical earthquake
  };
  // 30 kN on each beam: to the span ends by the lever rule over the span (22.5 + 7.5 at each end),
  // else half to each end of its own beam.
  const Case cases[] = {
      {"free middle node", false, 0, nullptr, {30, 0, 30}, {}},
      {"a column at the middle node", true, 0, nullptr, {15, 30, 15}, {}},
      {"parameter 604 at 60403", false, 60403, nullptr, {15, 30, 15}, {}},
      {"parameter 604 at 60406", false, 60406, nullptr, {15, 30, 15}, {1000001, 1000002}},
      {"the key off", false, 0, L"梁间冗余节点不凝聚质量=0", {15, 30, 15}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    SetKeys(c.key ? std::vector<std::wstring>{c.key} : std::vector<std::wstring>{});
    Run(c.middleColumn, c.seismic, true);
    EXPECT_FLOAT_EQ(Dead(1000001), c.dead[0]);
    EXPECT_FLOAT_EQ(Dead(1000002), c.dead[1]);
    EXPECT_FLOAT_EQ(Dead(1000003), c.dead[2]);
    // The group holds the ends of the marked beam's elements only when parameter 604 asks for it,
    // whatever it held before.
    EXPECT_EQ(pipeline.groupG1Nodes, c.g1);
  }
}

}  // namespace
