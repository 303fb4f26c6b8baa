// The link properties, point spring properties and point assigns of the .e2k file.
#include "E2kWritten.h"
#include "building/Parameters.h"
#include "host/CommandFunc.h"

#include <gtest/gtest.h>

#include <functional>

namespace e2k_node_assigns {

using kvq::etabs::EtabsModel;
using kvq::etabs::LinkPropRec;
using kvq::etabs::NodeRec;

std::string LinkProperties(EtabsModel& model) { return kvqtest::E2kWritten(model, kvq::etabs::WriteLinkProperties); }

constexpr char kFixedLinks[] =
    "\r\n$ LINK PROPERTIES\r\n"
    "LINKPROP  \"NLPR1\"  TYPE \"DAMPER\"\r\n"
    "LINKPROP  \"NLPR1\"  DOF \"U1\"\r\n";

TEST(E2kLinkProperties, AnEmptyModelHasTheFixedDamperOnly) {
  EtabsModel model;
  EXPECT_EQ(LinkProperties(model), kFixedLinks);
}

TEST(E2kLinkProperties, ACouplingPropertyWritesItsStiffDirectionsOnly) {
  EtabsModel model;
  model.couplingProps.push_back({1, 2.8e13, 0, 0.5, 0, 0, 0});  // 0.5 is not above 1
  model.couplingProps.push_back({2, 0, 2.8e13, 0, 2.8e19, 0, -3});
  EXPECT_EQ(LinkProperties(model), std::string(kFixedLinks) +
                                       "LINKPROP  \"TPC1\"  TYPE \"LINEAR\"\r\n"
                                       "LINKPROP  \"TPC1\"  DOF \"U1\"  KE 2.8e+13\r\n"
                                       "LINKPROP  \"TPC2\"  TYPE \"LINEAR\"\r\n"
                                       "LINKPROP  \"TPC2\"  DOF \"U2\"  KE 2.8e+13\r\n"
                                       "LINKPROP  \"TPC2\"  DOF \"R1\"  KE 2.8e+19\r\n"
                                       "LINKPROP  \"TPC2\"  DOF \"R3\"  KE -3\r\n");
}

LinkPropRec Isolator(const wchar_t* type) {
  LinkPropRec isolator;
  isolator.typeName = type;
  isolator.ke[0] = 2000;
  isolator.k[0] = 3000;
  isolator.cOrYield[0] = 100;  // the tension stiffness
  isolator.ke[1] = 1500;
  isolator.k[1] = 800;
  isolator.cOrYield[1] = 0.2f;
  isolator.expOrRatio[1] = 0.1f;
  return isolator;
}

TEST(E2kLinkProperties, DampersAndIsolatorsWithTheirNonlinearPartsAndGaps) {
  EtabsModel model;
  LinkPropRec damper;
  damper.typeName = L"DAMPER";
  damper.k[1] = 50000;
  damper.cOrYield[1] = 0.35f;
  damper.expOrRatio[1] = 0.3f;
  damper.ce[3] = 12;  // a linear damping alone is written
  model.linkProps[1] = damper;
  model.linkProps[2] = Isolator(L"RUBBER ISOLATOR");
  LinkPropRec noGap = Isolator(L"ISOLATOR1");
  noGap.ke[0] = 100;
  noGap.k[0] = 90;  // neither KE nor K beyond the tension stiffness: no gap
  model.linkProps[3] = noGap;
  EXPECT_EQ(LinkProperties(model),
            std::string(kFixedLinks) +
                "LINKPROP  \"DAMPER1\"  TYPE \"DAMPER\"\r\n"
                "LINKPROP  \"DAMPER1\"  DOF \"U2\"  KE 0  CE 0  NONLIN \"YES\"  K 50000  C 350  EXP 0.300\r\n"
                "LINKPROP  \"DAMPER1\"  DOF \"R1\"  KE 0  CE 12\r\n"
                "LINKPROP  \"RUBBER ISOLATOR2\"  TYPE \"RUBBER ISOLATOR\"\r\n"
                "LINKPROP  \"RUBBER ISOLATOR2\"  DOF \"U1\"  KE 100  CE 0\r\n"
                "LINKPROP  \"RUBBER ISOLATOR2\"  DOF \"U2\"  KE 1500  CE 0  NONLIN \"YES\"  K 800  YIELD 200  KRATIO 0.100\r\n"
                "LINKPROP  \"GAP2\"  TYPE \"GAP\"\r\n"
                "LINKPROP  \"GAP2\"  DOF \"U1\"  KE 1900  NONLIN \"YES\" K 2900 OPEN 0\r\n"
                "LINKPROP  \"ISOLATOR13\"  TYPE \"ISOLATOR1\"\r\n"
                "LINKPROP  \"ISOLATOR13\"  DOF \"U1\"  KE 100  CE 0\r\n"
                "LINKPROP  \"ISOLATOR13\"  DOF \"U2\"  KE 1500  CE 0  NONLIN \"YES\"  K 800  YIELD 200  KRATIO 0.100\r\n");
}

TEST(E2kPointSprings, OneUserDefinedSpringPerSet) {
  EtabsModel model;
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WritePointSpringProperties), "\r\n$ POINT SPRING PROPERTIES \r\n");
  model.pointSprings = {{250, 500, 0, 0, 0, 0}, {0, 0, 1e6, 2.5e6, 0, 0}};
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WritePointSpringProperties),
            "\r\n$ POINT SPRING PROPERTIES \r\n"
            "  POINTSPRING  \"PSpr1\"  STIFFNESSOPTION  \"USERDEFINED\"  UX 250 UY 500 UZ 0 RX 0 RY 0 RZ 0\r\n"
            "  POINTSPRING  \"PSpr2\"  STIFFNESSOPTION  \"USERDEFINED\"  UX 0 UY 0 UZ 1000000 RX 2500000 RY 0 RZ 0\r\n");
}

// A model of stories 0 to 2 with point springs, one rigid floor (master node 900 or 7, diaphragm D1) and
// an isolator numbered 1; each case adds node 7 (point 7) and sets the options.
class E2kPointAssignsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqSetPvel(604, 60401);
    for (int s = 0; s <= 2; ++s) model.floors[s].number = s;
    model.pointSprings = {{100, 200, 0, 0, 0, 3e6}};
    model.diaphragmByNode[900] = 1;
    model.diaphragmByNode[7] = 1;  // for the cases where node 7 is a master node
    model.linkProps[1] = Isolator(L"ISOLATOR1");
    model.nodePoint[7] = 7;
  }
  std::string Assigns(const NodeRec& node) {
    model.usedNodes[node.id] = node;
    return kvqtest::E2kWritten(model, kvq::etabs::WritePointAssigns);
  }
  EtabsModel model;
};

NodeRec OnFloor(int floor, float mass = 0, int diaphragm = 0, int spring = -1) {
  NodeRec node;
  node.id = 7;
  node.floor = floor;
  node.mass = mass;
  node.diaphragm = diaphragm;
  node.springIndex = spring;
  return node;
}

TEST_F(E2kPointAssignsTest, EachKindOfPointInBothVersions) {
  const char* spring92 = " SPUX 100 SPUY 200 SPUZ 0 SPRX 0 SPRY 0 SPRZ 3000000";
  const char* spring2013 = "POINTASSIGN  \"7\"  \"STORY1\"  SPRINGPROP \"PSpr1\"  USERJOINT  \"Yes\"\r\n";
  NodeRec supported = OnFloor(0);
  supported.kind = 1;
  NodeRec sprung = supported;
  sprung.springIndex = 0;  // a share of a basement floor's spring
  NodeRec isolated = supported;
  isolated.hasLinkProp = 1;
  isolated.linkPropId = 1;
  NodeRec lone = OnFloor(1, 2.5f, 0, 0);
  lone.forcedRigidFloor = -1;
  const struct {
    const char* what;
    int version, massSource, vertical;
    NodeRec node;
    std::string expected;
  } cases[] = {
      {"a master node", 0, 0, 60401, OnFloor(1, 2.5f, -5), "POINTASSIGN  \"7\"  \"STORY1\" DIAPH \"D1\"\r\n"},
      {"a master node with a spring", 0, 0, 60401, OnFloor(1, 0, -5, 0),
       std::string("POINTASSIGN  \"7\"  \"STORY1\" DIAPH \"D1\"") + spring92 + "\r\n"},
      {"a slave node", 1, 0, 60401, OnFloor(1, 2.5f, 900),
       "POINTASSIGN  \"7\"  \"STORY1\" DIAPH \"D1\"  MASSUXUY 2.5000\r\n"},
      {"a free mass with its spring inline", 0, 0, 60401, OnFloor(1, 2.5f, 0, 0),
       std::string("POINTASSIGN  \"7\"  \"STORY1\" MASSUXUY 2.5000") + spring92 + "\r\n"},
      {"a free mass with its spring property", 1, 0, 60401, OnFloor(1, 2.5f, 0, 0),
       std::string("POINTASSIGN  \"7\"  \"STORY1\" MASSUXUY 2.5000\r\n") + spring2013},
      {"a vertical mass too", 1, 0, 60403, OnFloor(1, 2.5f), "POINTASSIGN  \"7\"  \"STORY1\" MASSUXUY 2.5000 MASSUZ 2.5000\r\n"},
      {"masses ETABS computes", 1, 1, 60404, OnFloor(1, 2.5f), "POINTASSIGN  \"7\"  \"STORY1\" MASSUXUY 0.0000\r\n"},
      {"a weightless node", 0, 0, 60401, OnFloor(1, 0.0001f), ""},
      {"a weightless node with a spring", 0, 0, 60401, OnFloor(1, 0, 0, 0),
       std::string("POINTASSIGN  \"7\"  \"STORY1\" ") + spring92 + "\r\n"},
      {"a weightless node's spring property", 1, 0, 60401, OnFloor(1, 0, 0, 0), spring2013},
      {"a node off the rigid floors", 0, 0, 60401, lone,
       std::string("POINTASSIGN  \"7\"  \"STORY1\"  ") + spring92 + "\r\n"},
      {"a support on the base", 1, 0, 60401, supported,
       "POINTASSIGN  \"7\"  \"BASE\" RESTRAINT \"UX UY UZ RX RY RZ\"\r\n"},
      {"a support on the base with its spring property", 1, 0, 60401, sprung,
       "POINTASSIGN  \"7\"  \"BASE\" RESTRAINT \"UX UY UZ RX RY RZ\"\r\n"
       "POINTASSIGN  \"7\"  \"BASE\"  SPRINGPROP \"PSpr1\"  USERJOINT  \"Yes\"\r\n"},
      {"an isolator under a support", 0, 0, 60401, isolated,
       "POINTASSIGN  \"7\"  \"BASE\" LINKPROP \"ISOLATOR11\"\r\nPOINTASSIGN  \"7\"  \"BASE\" LINKPROP \"GAP1\"\r\n"},
  };
  for (const auto& c : cases) {
    model.options.version = c.version;
    model.options.massSource = c.massSource;
    kvqSetPvel(604, c.vertical);
    EXPECT_EQ(Assigns(c.node), "\r\n$ POINT ASSIGNS\r\n" + c.expected) << c.what;
  }
}

TEST_F(E2kPointAssignsTest, PointsGoFloorByFloorAndPerTowerInA2013FileOfTowers) {
  model.options.version = 1;
  model.towerCount = 2;
  NodeRec upper = OnFloor(2, 1.25f);
  upper.id = 3;
  upper.tower = 2;
  model.usedNodes[3] = upper;
  model.nodePoint[3] = 30;
  NodeRec base = OnFloor(0);
  base.id = 5;
  base.kind = 3;
  base.tower = 2;
  model.usedNodes[5] = base;
  model.nodePoint[5] = 50;
  EXPECT_EQ(Assigns(OnFloor(1, 2.5f)),
            "\r\n$ POINT ASSIGNS\r\n"
            "POINTASSIGN  \"50\"  \"T2-BASE\" RESTRAINT \"UX UY UZ RX RY RZ\"\r\n"
            "POINTASSIGN  \"7\"  \"T1-STORY1\" MASSUXUY 2.5000\r\n"
            "POINTASSIGN  \"30\"  \"T2-STORY2\" MASSUXUY 1.2500\r\n");
}

TEST_F(E2kPointAssignsTest, AFloorWithoutADiaphragmIsReportedAndItsPointsGoWithout) {
  model.diaphragmByNode.erase(7);
  kvqhost::ClearCommandLine();
  EXPECT_EQ(Assigns(OnFloor(1, 2.5f, 901)), "\r\n$ POINT ASSIGNS\r\nPOINTASSIGN  \"7\"  \"STORY1\" MASSUXUY 2.5000\r\n");
  ASSERT_EQ(kvqhost::CommandLineLines().size(), 1u);
  EXPECT_NE(kvqhost::CommandLineLines()[0].find(L"901"), std::wstring::npos);
  // A master node the table lacks writes nothing without a spring.
  EXPECT_EQ(Assigns(OnFloor(1, 2.5f, -5)).find("D0"), std::string::npos);
}

}  // namespace e2k_node_assigns
