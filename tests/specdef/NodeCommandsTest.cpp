// The node commands driven by scripted picks and panel settings in the definition view: what each
// stores in the picked nodes' records, what it labels, and what it refuses.
#include "SpecViewFixture.h"
#include "host/CommandFunc.h"
#include "mfc/MessageBox.h"

using namespace SpecialDefine;

namespace {

constexpr int kJointKind = -1;
constexpr float kUnset = -9999.0f;

class NodeCommands : public SpecViewTest {
 protected:
  // Four joints of a 6 m × 4 m bay, a column on the first, beams round the bay.
  void SetUp() override {
    plan.document["columnSections"] = {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 400}, {"h", 400}}};
    const int a = plan.Joint(0, 0), b = plan.Joint(6000, 0), c = plan.Joint(0, 4000), d = plan.Joint(6000, 4000);
    for (auto [i, j] : {std::pair{a, b}, {c, d}, {a, c}, {b, d}}) plan.Beam(plan.Grid(i, j));
    plan.Column(a);
    Open(plan.document);
    RedrawSpecView();
  }
  int Node(int n) const { return plan.Id("joints", n); }
  static std::wstring Pick(std::initializer_list<int> nodes) {
    std::wstring line = L"pick";
    for (int node : nodes) line += L" " + std::to_wstring(DrawnMemberEntity(kJointKind, node));
    return line + L"\n";
  }
  static void Run(void (*command)(), const std::wstring& script) {
    Answer(script + L"pick end\n");
    command();
  }
  static SNode Stored(int node) {
    SNode record;
    GetSNode(node, record);
    return record;
  }
  static std::wstring LabelText(int node) {
    const auto labels = Labels(node);
    return labels.empty() ? L"" : labels[0]->text;
  }
  specdeftest::PlanBuilder plan;
};

TEST_F(NodeCommands, MassesAreStoredFromTheRowsAndZeroMassesLeaveNoLabel) {
  ASSERT_NE(DrawnMemberEntity(kJointKind, Node(2)), 0);
  Run(OnCmdSPECNODE_ADDM, L"panel \"节点附加质量(t)x\"=1.5 \"节点附加质量(t)z\"=2.5\n" + Pick({Node(2)}));
  EXPECT_EQ(Stored(Node(2)).mass, (std::array<float, 3>{1.5f, 0.0f, 2.5f}));
  EXPECT_EQ(LabelText(Node(2)), L"1.50,0.00,2.50");
  EXPECT_TRUE(Labels(Node(3)).empty());

  Run(OnCmdSPECNODE_ADDM, Pick({Node(2)}));  // the rows' 0, 0, 0
  EXPECT_EQ(Stored(Node(2)).mass, (std::array<float, 3>{0, 0, 0}));
  EXPECT_TRUE(Labels(Node(2)).empty());
  // Every layer can be picked again.
  for (const auto& [name, layer] : CurrentDrawing().layers()) EXPECT_FALSE(layer.pickLocked) << kvq::WideToUtf8(name);
}

// A support is its own partner; a constraint then keeps the panel's directions and drops the
// partner.
TEST_F(NodeCommands, ASupportIsItsOwnPartnerAndAConstraintThenHasNone) {
  Run(OnCmdSPECNODE_SUP, L"panel 1015 check:1036=1 check:1038=1\n" + Pick({Node(2)}));
  SNode node = Stored(Node(2));
  EXPECT_EQ(node.constraintPartner, Node(2));
  EXPECT_EQ(node.dofFlags, (std::array<std::int32_t, 6>{1, 0, 1, 0, 0, 0}));
  EXPECT_FALSE(LabelText(Node(2)).empty());

  Run(OnCmdSPECNODE_CONS1, Pick({Node(2)}));  // the panel keeps its ticks
  node = Stored(Node(2));
  EXPECT_EQ(node.constraintPartner, 0);
  EXPECT_EQ(node.dofFlags, (std::array<std::int32_t, 6>{1, 0, 1, 0, 0, 0}));
}

// Springs go with their direction; an empty page frees the node of its directions and keeps its
// springs.
TEST_F(NodeCommands, SpringsAreStoredAndAnEmptyPageClearsTheDirectionsOnly) {
  Run(OnCmdSPECNODE_CONS1, L"panel 1015 check:1041=1 text:1042=5000 text:1044=0.0005\n" + Pick({Node(2), Node(3)}));
  for (int n : {2, 3}) {
    EXPECT_EQ(Stored(Node(n)).dofFlags, (std::array<std::int32_t, 6>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Stored(Node(n)).dofValues, (std::array<float, 6>{5000, 0, 0.0005f, 0, 0, 0}));
  }
  SNode constrained = Stored(Node(3));
  constrained.constraintPartner = Node(4);
  PutSNode(Node(3), constrained);

  Run(OnCmdSPECNODE_CONS1, L"panel 1015 check:1041=0 text:1042=0\n" + Pick({Node(3)}));
  const SNode cleared = Stored(Node(3));
  EXPECT_EQ(cleared.constraintPartner, 0);
  EXPECT_EQ(cleared.dofFlags, (std::array<std::int32_t, 6>{}));
  EXPECT_EQ(cleared.dofValues, (std::array<float, 6>{5000, 0, 0.0005f, 0, 0, 0})) << "0.0005 counts as no spring";
}

TEST_F(NodeCommands, TheColumnVariantPassesOverNodesWithoutAColumn) {
  Run(OnCmdSPECNODE_CONS1EX, L"panel 1015 check:1036=1\n" + Pick({Node(1), Node(2)}));
  EXPECT_EQ(Stored(Node(1)).dofFlags[0], 1);
  EXPECT_EQ(Stored(Node(2)), SNode{});
}

// Another type than linear gives the node a link, stored only when one of its six degrees of
// freedom is used; the node's directions stay.
TEST_F(NodeCommands, ALinkIsStoredOnlyWithADegreeOfFreedom) {
  SNode node;
  node.dofFlags[2] = 1;
  node.constraintPartner = Node(4);
  PutSNode(Node(2), node);
  Run(OnCmdSPECNODE_CONS1, L"panel 1043 select:1168=2\n" + Pick({Node(2)}));
  EXPECT_EQ(Stored(Node(2)), node) << "no degree of freedom: nothing written";

  Run(OnCmdSPECNODE_CONS1, L"panel 1041 check:1036=1 text:1042=8000\n" + Pick({Node(2)}));
  const SNode linked = Stored(Node(2));
  EXPECT_EQ(linked.constraintPartner, 0);
  EXPECT_EQ(linked.dofFlags, node.dofFlags);
  EXPECT_EQ(linked.link.linkType, 2);  // the combo's third type, the damper
  EXPECT_EQ(linked.link.dofActive[0], 1);
  EXPECT_EQ(linked.link.ke[0], 8000.0f);
}

// Of each pick the first node counts; the pair points at each other; an empty page releases both.
TEST_F(NodeCommands, TwoNodeConstraintTiesThePairAndAnEmptyPageReleasesIt) {
  Run(OnCmdSPECNODE_CONS2,
      L"panel 1015 check:1036=1 check:1037=1 text:1047=200\n" + Pick({Node(2), Node(3)}) + Pick({Node(4), Node(1)}));
  const SNode slave = Stored(Node(2)), master = Stored(Node(4));
  EXPECT_EQ(slave.constraintPartner, Node(4));
  EXPECT_EQ(master.constraintPartner, -Node(2));
  EXPECT_EQ(slave.dofFlags, (std::array<std::int32_t, 6>{1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(slave.dofValues, (std::array<float, 6>{0, 0, 0, 0, 0, 200}));
  EXPECT_EQ(master.dofFlags, (std::array<std::int32_t, 6>{}));
  EXPECT_EQ(Stored(Node(3)), SNode{});
  EXPECT_EQ(Stored(Node(1)), SNode{});

  Run(OnCmdSPECNODE_CONS2, L"panel 1015 check:1036=0 check:1037=0 text:1047=0\n" + Pick({Node(2)}) + Pick({Node(4)}));
  SNode released;
  released.dofValues[5] = 200;  // the spring stays
  EXPECT_EQ(Stored(Node(2)), released);
  EXPECT_EQ(Stored(Node(4)), SNode{});
}

// A master pick of the constrained node itself, or of nothing, asks for the master again; an ended
// master pick asks for the next constrained node.
TEST_F(NodeCommands, TheMasterIsAskedAgainForTheConstrainedNodeItself) {
  kvqhost::ClearCommandLine();
  Run(OnCmdSPECNODE_CONS2, L"panel 1015 check:1038=1\n" + Pick({Node(2)}) + Pick({Node(2)}) + L"pick nothing\n" +
                               Pick({Node(3)}) + Pick({Node(1)}) + L"pick end\n");
  EXPECT_EQ(Stored(Node(2)).constraintPartner, Node(3));
  EXPECT_EQ(Stored(Node(3)).constraintPartner, -Node(2));
  EXPECT_EQ(Stored(Node(1)), SNode{});
  const auto& lines = kvqhost::CommandLineLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), L"约束主节点不能是被约束的节点本身，请重新选择。"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), L"请选择约束主节点"), 4);
}

TEST_F(NodeCommands, SupportDisplacementsReplaceAllSixComponents) {
  SNode node;
  node.supportDisplacement[0] = 5.0f;
  PutSNode(Node(2), node);
  Run(OnCmdSPECNODE_DSP, L"panel 1021 check:1037=1 text:1048=-10\n" + Pick({Node(2), Node(3)}));
  for (int n : {2, 3})
    EXPECT_EQ(Stored(Node(n)).supportDisplacement, (std::array<float, 6>{kUnset, kUnset, -10, kUnset, kUnset, kUnset}));
  EXPECT_FALSE(LabelText(Node(2)).empty());

  // A value that is no number is refused: the pick changes nothing.
  kvqhost::ClearMessageBoxes();
  Run(OnCmdSPECNODE_DSP, L"panel 1021 text:1048=abc\n" + Pick({Node(4)}));
  EXPECT_EQ(Stored(Node(4)), SNode{});
  EXPECT_EQ(kvqhost::MessageBoxes().size(), 1u);
}

TEST_F(NodeCommands, LocalAxesComeFromThePanelAndParallelAxesWriteNothing) {
  // x' (0, 3, 0) and y' (0, 0, 7): z = x' × y' = (1, 0, 0), y' = z × x' = (0, 0, 1).
  Run(OnCmdSPECNODE_LCS, L"panel 1024 text:1044=0 text:1045=3 text:1047=0 text:1048=0 text:1049=7\n" + Pick({Node(2)}));
  SNode node = Stored(Node(2));
  EXPECT_EQ(node.localFrame, 1);
  EXPECT_EQ(node.axisX, (std::array<float, 3>{0, 1, 0}));
  EXPECT_EQ(node.axisY, (std::array<float, 3>{0, 0, 1}));
  EXPECT_FALSE(LabelText(Node(2)).empty());

  kvqhost::ClearMessageBoxes();
  Run(OnCmdSPECNODE_LCS, L"panel 1024 text:1048=-2 text:1049=0\n" + Pick({Node(3)}));
  EXPECT_EQ(Stored(Node(3)), SNode{});
  EXPECT_EQ(kvqhost::MessageBoxes().size(), 1u);

  // The three-point page: O (0, 0, 0), P1 (0, 5, 0), P2 (−3, 1, 0).
  Run(OnCmdSPECNODE_LCS, L"panel 1017 select:1060=1\npanel 1022 text:1061=0 text:1075=5 text:1074=0 text:1077=-3 "
                         L"text:1078=1 text:1079=0\n" +
                             Pick({Node(4)}));
  node = Stored(Node(4));
  EXPECT_EQ(node.localFrame, 1);
  EXPECT_EQ(node.axisX, (std::array<float, 3>{0, 1, 0}));
  EXPECT_EQ(node.axisY, (std::array<float, 3>{-1, 0, 0}));
}

}  // namespace
