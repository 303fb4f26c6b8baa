// Short beams to rigid links: which beams become links, which end becomes the master, where the
// beam's loads go, and the beams that stay because a link would break the model.
#include "CalcInfoFixture.h"

#include "model/Brace.h"
#include "model/Wall.h"

#include <functional>

using namespace calcinfotest;

namespace {

constexpr int32_t kEndI = 1000001, kEndJ = 1000002, kBeam = 1000003;

class ShortBeamTest : public CalcInfoTest {
 public:
  // A beam of the given length (mm) along x or y between the tops of two columns, 3000 mm up.
  CPBE& Scenario(float length, bool alongY = false) {
    AddNode(kEndI, 0, 0, 3000);
    AddNode(kEndJ, alongY ? 0 : length, alongY ? length : 0, 3000);
    AddNode(1, 0, 0, 0);
    AddNode(2, alongY ? 0 : length, alongY ? length : 0, 0);
    AddColumn(1000011, kEndI, 1);
    AddColumn(1000012, kEndJ, 2);
    return AddBeam(kBeam, kEndI, kEndJ);
  }
  bool Linked() { return Store().beams.Find(kBeam) == nullptr; }
};

TEST_F(ShortBeamTest, BeamsUpToTheKeyLengthAndRigidBarsUpTo1500BecomeLinksTiedToEndI) {
  struct Case {
    float length;
    bool rigid;
    const wchar_t* key;  // null: the default 200
    bool linked;
  };
  const Case cases[] = {
      {200.0f, false, nullptr, true},  {200.5f, false, nullptr, false}, {1500.0f, true, nullptr, true},
      {1501.0f, true, nullptr, false}, {1400.0f, false, L"3000", true}, {1600.0f, false, L"3000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << (c.rigid ? " rigid" : "") << (c.key ? " key 3000" : ""));
    Fresh();
    SetKeys(c.key ? std::vector<std::wstring>{std::wstring(L"短梁转换为刚性连接控制长度(mm)=") + c.key}
                  : std::vector<std::wstring>{});
    Scenario(c.length).extraFlag = c.rigid ? 1 : 0;
    pipeline.ShortBeamToRigidLink();
    EXPECT_EQ(Linked(), c.linked);
    EXPECT_EQ(Store().beamElements.Find(kBeam) == nullptr, c.linked);
    EXPECT_EQ(Store().FindNode(kEndJ)->replacementNode, c.linked ? kEndI : 0);
    EXPECT_EQ(Store().FindNode(kEndI)->replacementNode, 0);
  }
}

TEST_F(ShortBeamTest, TheLinkIsWrittenAsARigidLinkOfTheSlaveToTheMaster) {
  Scenario(200.0f);
  pipeline.ShortBeamToRigidLink();
  Written(&kvq::output::FeaWriter::WriteFeaNodes);  // numbers the nodes
  EXPECT_EQ(Written(&kvq::output::FeaWriter::WriteFeaRigidLinks), "\r\n*RIGIDLINK\r\n1000002\tN=1000001 R=1,1,1,1,1,1\r\n");
}

TEST_F(ShortBeamTest, AColumnTopIsTheMasterOverABraceEnd) {
  Scenario(200.0f);
  Store().columns.Erase(1000011);
  Store().gridLines.erase(1000011);
  CPBR brace;
  brace.id = 1000021;
  brace.gridLine = &AddLine(1000021, kEndI, 1);
  Store().AddBrace(brace);
  pipeline.ShortBeamToRigidLink();
  ASSERT_TRUE(Linked());
  EXPECT_EQ(Store().FindNode(kEndI)->replacementNode, kEndJ);
  EXPECT_EQ(Store().FindNode(kEndJ)->replacementNode, 0);
}

// A node that ends both a brace and a column ranks as the column top: with a brace ending at each
// end, end j, the one column top, is still the master.
TEST_F(ShortBeamTest, AColumnTopThatAlsoEndsABraceRanksAsTheColumnTop) {
  Scenario(200.0f);
  Store().columns.Erase(1000011);
  Store().gridLines.erase(1000011);
  for (const auto& [id, end] : {std::pair{1000021, kEndI}, std::pair{1000022, kEndJ}}) {
    CPBR brace;
    brace.id = id;
    brace.gridLine = &AddLine(id, end, id == 1000021 ? 1 : 2);
    Store().AddBrace(brace);
  }
  pipeline.ShortBeamToRigidLink();
  ASSERT_TRUE(Linked());
  EXPECT_EQ(Store().FindNode(kEndI)->replacementNode, kEndJ);
  EXPECT_EQ(Store().FindNode(kEndJ)->replacementNode, 0);
}

TEST_F(ShortBeamTest, BeamsWhereALinkWouldBreakTheModelStay) {
  const std::pair<const char*, std::function<void(ShortBeamTest&)>> cases[] = {
      {"end j restrained", [](ShortBeamTest& t) { t.Store().nodeConstraints[kEndJ] = {0, 0, 1, 1, 1, 1, 1, 1}; }},
      {"end j the beam's only member",
       [](ShortBeamTest& t) {
         t.Store().columns.Erase(1000012);
         t.Store().gridLines.erase(1000012);
       }},
      {"on a moving-load lane",
       [](ShortBeamTest& t) {
         t.Store().movingLoads[1].points.push_back({static_cast<double>(kBeam), 0, 0, 0});
       }},
      {"both ends already tied",
       [](ShortBeamTest& t) {
         t.AddNode(1000004, 0, 500, 3000);
         t.Store().FindNode(kEndI)->replacementNode = 1000004;
         t.Store().FindNode(kEndJ)->replacementNode = 1000004;
       }},
      {"a wall's shell", [](ShortBeamTest& t) { t.Store().beams.Find(kBeam)->shellWall = std::make_shared<CPWA>(); }},
  };
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    Fresh();
    Scenario(200.0f);
    change(*this);
    pipeline.ShortBeamToRigidLink();
    EXPECT_FALSE(Linked());
  }
}

TEST_F(ShortBeamTest, TheLoadsReachTheMasterAsOneNodalLoadPerCaseWithTheirMomentAboutIt) {
  // A downward resultant R halfway along the beam acts at D / 2 from the master: its moment about
  // the master is (D.y · R / 2, −D.x · R / 2), D in metres.
  struct Case {
    bool alongY;
    float mx, my;  // of the dead case, R = −3 kN, |D| = 0.2 m
  };
  for (const Case c : {Case{true, -0.3f, 0.0f}, Case{false, 0.0f, 0.3f}}) {
    SCOPED_TRACE(c.alongY ? "along y" : "along x");
    Fresh();
    CPBE& beam = Scenario(200.0f, c.alongY);
    LoadBeam(beam, 1, -10.0f);
    LoadBeam(beam, 1, -5.0f);
    LoadBeam(beam, 2, -4.0f);
    pipeline.ShortBeamToRigidLink();
    ASSERT_TRUE(Linked());
    const auto& loads = Store().FindNode(kEndI)->loads;
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0].loadCase, 1);
    EXPECT_EQ(loads[1].loadCase, 2);
    const auto& dead = loads[0].load->components;
    EXPECT_FLOAT_EQ(dead[2], -3.0f);
    EXPECT_NEAR(dead[3], c.mx, 1e-6);
    EXPECT_NEAR(dead[4], c.my, 1e-6);
    EXPECT_EQ(dead[0], 0.0f);
    EXPECT_EQ(dead[5], 0.0f);
    EXPECT_FLOAT_EQ(loads[1].load->components[2], -0.8f);
    EXPECT_TRUE(Store().FindNode(kEndJ)->loads.empty());
  }
}

TEST_F(ShortBeamTest, ALinkThatWouldCloseALoopOrRetieASlaveIsNotMade) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> ties;  // node → its rigid-link master
    bool warned;
  };
  constexpr int32_t kX = 1000004, kY = 1000005;
  const Case cases[] = {
      {"end i tied through another node to end j", {{kEndI, kX}, {kX, kEndJ}}, false},
      {"end i tied into a loop elsewhere", {{kEndI, kX}, {kX, kY}, {kY, kX}}, false},
      {"end j tied to another master", {{kEndJ, kX}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Scenario(200.0f);
    AddNode(kX, 0, 500, 3000);
    AddNode(kY, 0, 900, 3000);
    for (const auto& [node, master] : c.ties) Store().FindNode(node)->replacementNode = master;
    kvqtest::LogRecorder log;
    pipeline.ShortBeamToRigidLink();
    EXPECT_FALSE(Linked());
    for (const auto& [node, master] : c.ties) EXPECT_EQ(Store().FindNode(node)->replacementNode, master);
    ASSERT_EQ(log.warnings.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_NE(log.warnings[0].find(L"短梁未能转换为刚性连接("), std::wstring::npos);
    }
  }
}

}  // namespace
