// The commands that delete picked nodes' constraints, support displacements and local frames.
#include "specdef/SpecDef.h"
#include "specdef/commands/FloorWalks.h"
#include "specdef/commands/MemberPicks.h"
#include "specdef/commands/PickCommand.h"
#include "building/MemberKinds.h"

using namespace kvq::specdef;
using SpecialDefine::SNode;

namespace {

constexpr int kJointDrawMethod = 94;
constexpr float kNoDisplacement = -9999.0f;

// A node's constrained degrees of freedom cleared.
void ClearConstraint(SNode& node) {
  node.constraintPartner = 0;
  node.dofFlags.fill(0);
  node.dofValues.fill(0.0f);
}

void RedrawConstraint(SNode& node, int hostId) {
  GetSpecText()->RefreshLabel(SpecLabelOp<SNode>(&SNode::NodeConstraintText), node, hostId);
  GetSpecText()->RefreshMarks(node, hostId);
}

// The picked node's constraint and link go; its partner's constraint goes too when the partner
// points back at it, else the partner keeps it.
void DeleteConstraint(int, int hostId) {
  SNode node;
  GetSNode(hostId, node);
  const int partner = node.constraintPartner;
  SNode other;
  bool partnerCleared = false;
  if (partner > 0 && partner != hostId) {
    GetSNode(partner, other);
    if (other.constraintPartner == -hostId) {
      ClearConstraint(other);
      PutSNode(partner, other);
      partnerCleared = true;
    }
  }
  ClearConstraint(node);
  node.link = SpecialDefine::SNLProp{};
  PutSNode(hostId, node);
  RedrawConstraint(node, hostId);
  if (partnerCleared) RedrawConstraint(other, partner);
}

// A node command: the nodes labelled, only the node layers open to the pick, the layers opened
// again when the pick ends.
void NodeDeleteCommand(void (*setter)(SNode&), SpecLabelOp<SNode> label) {
  EnterSpecView();
  InstallKindRedraw<SNode>(label);
  RestrictPickLayers(kJointDrawMethod);
  PickApplyNode(setter, RefreshLabelOf<SNode>(std::move(label)), {}, L"");
  ResetLayerProperty2();
}

}  // namespace

void OnCmdSPECNODE_DELCONS() {
  EnterSpecView();
  InstallKindRedraw<SNode>(&SNode::NodeConstraintText);
  RestrictPickLayers(kJointDrawMethod);
  PickMembersUntilEnd(hxcQotarCompare(kNodeKind, 0), DeleteConstraint);
  ResetLayerProperty2();
}

void OnCmdSPECNODE_DELDSP() {
  NodeDeleteCommand([](SNode& n) { n.supportDisplacement.fill(kNoDisplacement); }, &SNode::SupportDisplacementText);
}

void OnCmdSPECNODE_DELLCS() {
  NodeDeleteCommand(
      [](SNode& n) {
        n.localFrame = 0;
        n.axisX.fill(0.0f);
        n.axisY.fill(0.0f);
      },
      &SNode::NodeLocalFrameText);
}
