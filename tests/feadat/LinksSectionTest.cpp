// Link properties and link elements on braces and nodes.
#include "FeaTestSupport.h"

#include "model/Brace.h"
#include "specrecords/SpecialDefinitions.h"
#include "win/CodePage.h"

namespace {

using kvqtest::Crlf;
using SpecialDefine::SNLProp;

class LinksTest : public kvqtest::FeaTest {
 protected:
  // Tied to the store for the life of the test and cleared in the destructor, before the base
  // class destroys the store.
  LinksTest() { CurrentAnalysisData = &store; }
  ~LinksTest() override { CurrentAnalysisData = nullptr; }

  CPJD& Node(int id, float x, float y, float z) {
    numbering.NodeNumberMap[id] = id;
    return AddNode(id, x, y, z);
  }
  // A level brace along x at z = 3000 whose link property is link.
  void AddLinkBrace(int id, int host, const SNLProp& link) {
    // The two nodes are the same for any brace, so the direction is the same too. The brace shares
    // its id with the grid line, its stage 3 appears as G=C3, and its link property is filed under
    // the host id.
    Node(1000001, 0, 0, 3000);
    Node(1000002, 3000, 0, 3000);
    CPWG& line = store.gridLines[id];
    line.id = id;
    line.nodeI = 1000001;
    line.nodeJ = 1000002;
    CPBR brace;
    brace.id = id;
    brace.floor = 1;
    brace.tower = 1;
    brace.constructionStage = 3;
    brace.hostEntityId = host;
    brace.gridLine = &line;
    PutSNLProp(host, link);
    store.AddBrace(brace);
  }
  // The stiffness differs by direction, 100 for DX up to 600 for RZ, so a line that took the wrong
  // one would show. The other values are the same in all six, which leaves the keys of each type
  // to be compared: K from k, then p2, p3 and p4.
  static SNLProp Link(int type, std::array<int32_t, 6> active, std::array<int32_t, 6> nonlinear = {}) {
    SNLProp link;
    link.linkType = type;
    link.dofActive = active;
    link.dofNonlinear = nonlinear;
    for (std::size_t k = 0; k < 6; ++k) {
      link.ke[k] = 100.0f * static_cast<float>(k + 1);
      link.ce[k] = 0.5f;
      link.k[k] = 10.0f;
      link.p2[k] = 20.0f;
      link.p3[k] = 0.3f;
      link.p4[k] = 4.0f;
    }
    return link;
  }
  // The lines of the section that follow keyword, up to the next keyword.
  static std::string Block(const std::string& text, const std::string& keyword) {
    // The line end belongs to the search, so that *LINK does not match *LINK_PROP.
    const std::size_t start = text.find(keyword + "\r\n");
    if (start == std::string::npos) return "";
    // A blank line ends the block. Adding 2 to its position keeps the CR LF of the last line, and
    // without a blank line the block runs to the end of the text.
    const std::size_t end = text.find("\r\n\r\n", start);
    return text.substr(start + keyword.size() + 2,
                       end == std::string::npos ? std::string::npos : end + 2 - start - keyword.size() - 2);
  }
};

TEST_F(LinksTest, ALinearBraceLinkFixesItsActiveDofsAndKeepsTheStiffnessOfTheOthers) {
  SNLProp link = Link(1, {1, 0, 0, 0, 0, 0});
  // DX is active and is written with 1e+07 in place of its own 0. DY is not active but has a
  // stiffness, so it keeps its 2000. The four others are neither active nor stiff and get no line.
  link.ke = {0, 2000, 0, 0, 0, 0};
  AddLinkBrace(1000080, 801, link);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaLinks),
            Crlf("\n*LINK_PROP\n"
                 "1\tT=LINEAR DOF=DX KE=1e+07\n"
                 "1\tT=LINEAR DOF=DY KE=2000\n"
                 "\n*LINK\n"
                 "1\tN=1000001,1000002 REF=1000080 P=1 DIR=0,0,1 SHEAR=1 G=C3 L=1 TWR=1\n"));
  EXPECT_EQ(numbering.LinkMemberMap, (std::map<int, int>{{1, 1000080}}));
}

// Properties are numbered through, the brace first and then the nodes by id, so the brace has 1
// and the nodes 2 to 5. The same type 8 differs by place: on the brace EXP= is p4 = 4, on the node
// it is p3 = 0.3 and p2 is written as C=.
TEST_F(LinksTest, NonLinearLinesByTypeOnBracesAndNodes) {
  AddLinkBrace(1000080, 801, Link(8, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}));
  Node(1000010, 0, 0, 0);
  store.nodeLinks.Put(1000010, Link(8, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}));
  Node(1000011, 0, 0, 0);
  store.nodeLinks.Put(1000011, Link(3, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}));
  Node(1000012, 0, 0, 0);
  store.nodeLinks.Put(1000012, Link(7, {0, 0, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}));
  Node(1000013, 0, 0, 0);
  // Without a nonlinear direction the line stops after CE=, so none of the keys from NL=1 on may
  // appear.
  store.nodeLinks.Put(1000013, Link(2, {0, 1, 0, 0, 0, 0}));  // linear part only
  EXPECT_EQ(Block(Section(&kvq::output::FeaWriter::WriteFeaLinks), "*LINK_PROP"),
            Crlf(
                // A buckling-restrained brace on a brace is plastic, on a node a damper.
                "1\tT=PLASTIC DOF=DX KE=100 CE=0.5 NL=1 K=10 FY=20 KRATIO=0.3 EXP=4\n"
                "2\tT=PLASTIC DOF=DX KE=100 CE=0.5 NL=1 K=10 C=20 EXP=0.3\n"
                // An isolator: the axial line has its own keys.
                "3\tT=ISOLATOR DOF=DX KE=100 CE=0.5 NL=1 Kc=10 Kt=20 A=0.3\n"
                "3\tT=ISOLATOR DOF=DY KE=200 CE=0.5 NL=1 K=10 FY=20 KRATIO=0.3\n"
                "3\tT=ISOLATOR DOF=DZ KE=300 CE=0.5 NL=1 K=10 FY=20 KRATIO=0.3\n"
                "3\tT=ISOLATOR DOF=RX KE=400 CE=0.5 NL=1 K=10 FY=20 KRATIO=0.3\n"
                "3\tT=ISOLATOR DOF=RY KE=500 CE=0.5 NL=1 K=10 FY=20 KRATIO=0.3\n"
                "3\tT=ISOLATOR DOF=RZ KE=600 CE=0.5 NL=1 K=10 FY=20 KRATIO=0.3\n"
                "4\tT=GAP DOF=DZ KE=300 CE=0.5 NL=1 K=10 OPEN=20\n"
                "5\tT=DAMPER DOF=DY KE=200 CE=0.5\n"));
}

// DIR= stands square to the line to the partner. For the partner at (3000, 0, -3000) the product
// with (0.707107, 0, 0.707107) is 0. A partner straight below or above gives Y with opposite
// signs, and a height difference of 20 over 2000 still counts as level and gives Z.
TEST_F(LinksTest, NodeLinkDirectionsFollowThePartnerOrTheLocalAxes) {
  struct Case {
    const char* what;
    Point3f partner;  // relative to the node at (0, 0, 3000)
    const char* dir;
  } const cases[] = {
      {"300 mm lower", {0, 0, -300}, "0,1,0"},
      {"300 mm higher", {0, 0, 300}, "0,-1,0"},
      {"level within 50 mm", {2000, 0, 20}, "0,0,1"},
      {"inclined at 45 degrees", {3000, 0, -3000}, "0.707107,0,0.707107"},
      {"coincident: the default", {0, 0, 0}, "0,1,0"},
  };
  for (const Case& c : cases) {
    // Without the clearing, nodes and links of the previous case would stay in the store under the
    // same ids.
    store.nodes.clear();
    store.nodeLinks.Clear();
    Node(1000010, 0, 0, 3000).constructionStage = 2;
    Node(20, c.partner.x, c.partner.y, 3000 + c.partner.z);
    // The first value of a constraint is the partner node; it becomes the second number in N=.
    store.nodeConstraints[1000010] = {20, 0, 0, 0, 0, 0, 0, 0};
    store.nodeLinks.Put(1000010, Link(2, {1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Block(Section(&kvq::output::FeaWriter::WriteFeaLinks), "*LINK"),
              Crlf(std::string("1\tN=1000010,20 P=1 DIR=") + c.dir + " SHEAR=1 G=C2 L=1 TWR=1\n"))
        << c.what;
  }
}

TEST_F(LinksTest, ANodeLinkWithoutPartnerTakesItsLocalXOrTheDefault) {
  Node(1000010, 0, 0, 0);
  store.nodeLinks.Put(1000010, Link(2, {1, 0, 0, 0, 0, 0}));
  Node(1000011, 0, 0, 0);
  // The first three values are the local x axis. It is scaled to length 1: (0, 3, 4) has length 5
  // and gives 0,0.6,0.8.
  store.nodeAxes[1000011] = {0, 3, 4, 1, 0, 0};
  store.nodeLinks.Put(1000011, Link(2, {1, 0, 0, 0, 0, 0}));
  // A link without a partner writes 0 as its second node and is still a valid record. G=C0 comes
  // from nodes whose construction stage was not set.
  EXPECT_EQ(Block(Section(&kvq::output::FeaWriter::WriteFeaLinks), "*LINK"),
            Crlf("1\tN=1000010,0 P=1 DIR=0,1,0 SHEAR=1 G=C0 L=1 TWR=1\n"
                 "2\tN=1000011,0 P=2 DIR=0,0.6,0.8 SHEAR=1 G=C0 L=1 TWR=1\n"));
  EXPECT_EQ(numbering.NodeLinkMap, (std::map<int, int>{{1, 1000010}, {2, 1000011}}));
}

TEST_F(LinksTest, AMissingNodeOrPartnerIsReportedAndItsLinkLeftOutButItsPropertyStays) {
  kvqtest::LogRecorder log;
  // The property is put straight into the store without calling Node, so the link names a node
  // that does not exist.
  store.nodeLinks.Put(1000010, Link(2, {1, 0, 0, 0, 0, 0}));  // no such node
  Node(1000011, 0, 0, 0);
  store.nodeConstraints[1000011] = {1000099, 0, 0, 0, 0, 0, 0, 0};  // no such partner
  store.nodeLinks.Put(1000011, Link(2, {1, 0, 0, 0, 0, 0}));
  Node(1000012, 0, 0, 0);
  store.nodeLinks.Put(1000012, Link(2, {1, 0, 0, 0, 0, 0}));
  const std::string text = Section(&kvq::output::FeaWriter::WriteFeaLinks);
  // Link numbers count only the links written, so the third node gets link 1. Its property number
  // stays 3, because the properties of the two links left out keep their numbers.
  EXPECT_EQ(Block(text, "*LINK"), Crlf("1\tN=1000012,0 P=3 DIR=0,1,0 SHEAR=1 G=C0 L=1 TWR=1\n"));
  EXPECT_NE(text.find("2\tT=DAMPER DOF=DX"), std::string::npos);
  // The check stops the test here if a warning is missing, as the next two lines index into the
  // list. The first names the missing node, the second the missing partner and not the node that
  // refers to it.
  ASSERT_EQ(log.warnings.size(), 2u);
  EXPECT_NE(log.warnings[0].find(L"1000010"), std::wstring::npos);
  EXPECT_NE(log.warnings[1].find(L"1000099"), std::wstring::npos);
}

TEST_F(LinksTest, TheShearKeyAndNoLinksAtAll) {
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaLinks), "");
  // The file is created after the first write and before the second, so the setting has to be read
  // when the section is written. It is stored in the ANSI code page, and its 0 replaces the
  // SHEAR=1 that the other tests get without the file.
  kvqtest::WriteBytes(project / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n连接单元考虑剪切位置=0\r\n"));
  Node(1000010, 0, 0, 0);
  store.nodeLinks.Put(1000010, Link(2, {1, 0, 0, 0, 0, 0}));
  EXPECT_NE(Section(&kvq::output::FeaWriter::WriteFeaLinks).find(" SHEAR=0 "), std::string::npos);
}

}  // namespace
