// The node commands: added masses, constraints (fixed directions and springs, or a link of the
// node), supports, the constraint of one node to a master node, prescribed support displacements
// and local axes, each on the nodes the engineer picks on the current floor. Every command labels
// the floor's nodes with its own label, opens only the node layers to the pick and opens every
// layer again when the pick ends.
#include "building/KvqMembers.h"
#include "building/MemberKinds.h"
#include "building/ModelRelationData.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/NodeStringIds.h"
#include "services/ModuleInterface.h"
#include "specdef/RuleInputs.h"
#include "specdef/SpecDef.h"
#include "specdef/commands/FloorWalks.h"
#include "specdef/commands/MemberPicks.h"
#include "specdef/commands/PickCommand.h"
#include "specdef/dialogs/LinkPanels.h"
#include "specdef/dialogs/NodeUcsPanels.h"
#include "specdef/dialogs/SupportDisplacementPanel.h"

#include <algorithm>
#include <cmath>

using namespace kvq::specdef;
using SpecialDefine::SNLProp;
using SpecialDefine::SNode;

namespace {

constexpr int kNodePickDrawMethod = 94;
// A spring stiffness within this of 0 counts as none.
constexpr float kNoSpring = 0.001f;
// NodeConstraintSet modes: tens digit 1 only nodes with a column standing on them; units digit 1
// a constraint (no partner), 2 a support (the node its own partner).
constexpr int kConstraint = 1, kConstraintUnderColumn = 11, kSupport = 2;

// What the link panel gives a node: with the linear type its fixed directions and springs (empty
// when nothing is fixed and no spring typed), with any other type a link.
struct NodePanelValues {
  bool isLink = false;
  bool empty = false;
  std::array<std::int32_t, 6> fixedDirs{};
  std::array<float, 6> springs{};
  SNLProp link;
};

// The link panel's values; false (the refusal shown) when an edit holds text that is no number.
bool ReadLinkPanel(NodePanelValues& out) {
  CDlgLinkProp& panel = GetLinkPropPanel()->m_dlg;
  if (!panel.UpdateData(TRUE)) return false;
  out.isLink = panel.typeIndex > 0;
  if (out.isLink) {
    if (!panel.editor().ReadStoredBlock(out.link)) return false;
    out.link.linkType = LinkTypeFromComboIndex(panel.typeIndex);
    return true;
  }
  CDlgNodeCons& springs = panel.springs();
  if (!springs.UpdateData(TRUE)) return false;
  std::copy(springs.fixedDirs.begin(), springs.fixedDirs.end(), out.fixedDirs.begin());
  out.springs = springs.springStiffness;
  out.empty = std::none_of(out.fixedDirs.begin(), out.fixedDirs.end(), [](std::int32_t f) { return f == 1; }) &&
              std::none_of(out.springs.begin(), out.springs.end(), [](float k) { return std::fabs(k) > kNoSpring; });
  return true;
}

bool HasLinkDof(const SNLProp& link) {
  return std::any_of(link.dofActive.begin(), link.dofActive.end(), [](std::int32_t f) { return f == 1; });
}

// The panel's directions and springs on the node; an empty panel frees the node's directions and
// leaves its springs as they were.
void TakeConstraintValues(SNode& node, const NodePanelValues& panel) {
  if (panel.empty) {
    node.dofFlags.fill(0);
    return;
  }
  node.dofFlags = panel.fixedDirs;
  node.dofValues = panel.springs;
}

// The node's label and its marks (master line, support, axes) drawn again from what is stored.
void RedrawStoredNode(const SpecLabelOp<SNode>& label, int hostId) {
  SNode node;
  GetSNode(hostId, node);
  GetSpecText()->RefreshLabel(label, node, hostId);
  GetSpecText()->RefreshMarks(node, hostId);
}

// The first steps of every node command: the view, the floor's nodes labelled, only the node
// layers open to the pick.
void EnterNodeCommand(SpecLabelOp<SNode> label) {
  EnterSpecView();
  InstallKindRedraw<SNode>(std::move(label));
  RestrictPickLayers(kNodePickDrawMethod);
}

void ShowBoundLinkPanel() {
  ShowLinkPropPanel();
  GetLinkPropPanel()->m_dlg.BindTypeCombo();
}

bool HasColumnOnJoint(int hostId) {
  int floor = 0, kind = 0, joint = 0;
  if (!kvqGetGJById(hostId, &floor, &kind, &joint) || kind != kNodeKind) return false;
  return !Relations().JointColumn(joint).empty();
}

void ConstrainNode(int mode, int hostId, const NodePanelValues& panel) {
  if (mode / 10 == 1 && !HasColumnOnJoint(hostId)) return;
  SNode node;
  GetSNode(hostId, node);
  if (panel.isLink) {
    node.constraintPartner = 0;
    node.link = panel.link;
    if (HasLinkDof(panel.link)) PutSNode(hostId, node);
  } else {
    TakeConstraintValues(node, panel);
    node.constraintPartner = mode % 10 == kSupport ? hostId : 0;
    PutSNode(hostId, node);
  }
  RedrawStoredNode(&SNode::NodeConstraintText, hostId);
}

// Constraints, constraints of nodes under a column, or supports, on the nodes picked.
void NodeConstraintSet(int mode) {
  EnterSpecView();
  ShowBoundLinkPanel();
  InstallKindRedraw<SNode>(&SNode::NodeConstraintText);
  Relations().ReadFlr(CPModuleInterface::GetCurFloor());
  RestrictPickLayers(kNodePickDrawMethod);
  PickMemberBatchesUntilEnd(
      hxcQotarCompare(kNodeKind, 0),
      [mode](const std::vector<PickedMember>& nodes) {
        NodePanelValues panel;
        if (!ReadLinkPanel(panel)) return;  // refused with a message: this pick changes nothing
        for (const PickedMember& node : nodes) ConstrainNode(mode, node.hostId, panel);
      },
      LoadResString(kStrPickNodesForConstraint).GetString());
  CloseLinkPropPanel();
  ResetLayerProperty2();
}

// The constrained node follows the master with the panel's directions and springs, or is joined to
// it by the panel's link; an empty panel releases the pair.
void ConstrainPair(int slaveId, int masterId) {
  NodePanelValues panel;
  if (!ReadLinkPanel(panel)) return;
  SNode slave, master;
  GetSNode(slaveId, slave);
  GetSNode(masterId, master);
  const bool release = !panel.isLink && panel.empty;
  slave.constraintPartner = release ? 0 : masterId;
  master.constraintPartner = release ? 0 : -slaveId;
  if (panel.isLink)
    slave.link = panel.link;
  else
    TakeConstraintValues(slave, panel);
  if (!panel.isLink || HasLinkDof(panel.link)) {
    PutSNode(slaveId, slave);
    PutSNode(masterId, master);
  }
  GraphicFunc::OpenCurrentDB(1);
  RedrawStoredNode(&SNode::NodeConstraintText, slaveId);
  RedrawStoredNode(&SNode::NodeConstraintText, masterId);
  GraphicFunc::CloseCurrentDB();
}

template <int Component>
void SetNodeMass(SNode& node, const COleVariant& value) {
  StoreEnteredValue(value, node.mass[Component]);
}

std::vector<SpecialDefine::SpecSetterEntry<SNode>> NodeMassRows() {
  const CString name = LoadResString(kStrNodeMassRow);
  const COleVariant zero(0.0f);
  return {{name + L"x", zero, LoadResString(kStrNodeMassXDescription), &SetNodeMass<0>},
          {name + L"y", zero, LoadResString(kStrNodeMassYDescription), &SetNodeMass<1>},
          {name + L"z", zero, LoadResString(kStrNodeMassZDescription), &SetNodeMass<2>}};
}

void SetSupportDisplacements(const float values[CDlgSupDsp::kComponents], int hostId) {
  SNode node;
  GetSNode(hostId, node);
  std::copy(values, values + CDlgSupDsp::kComponents, node.supportDisplacement.begin());
  PutSNode(hostId, node);
  RedrawStoredNode(&SNode::SupportDisplacementText, hostId);
}

void SetLocalAxes(int hostId) {
  NodeAxes axes;
  if (!GetNodeUCSPanel()->m_dlg.GetAxes(axes)) return;  // refused with a message: nothing written
  SNode node;
  GetSNode(hostId, node);
  node.localFrame = 1;
  node.axisX = axes.x;
  node.axisY = axes.y;
  PutSNode(hostId, node);
  RedrawStoredNode(&SNode::NodeLocalFrameText, hostId);
}

}  // namespace

void OnCmdSPECNODE_ADDM() {
  EnterNodeCommand(&SNode::NodeMassText);
  PickApplyNodeFloatEx(L"", RefreshLabelOf<SNode>(&SNode::NodeMassText), NodeMassRows());
  ResetLayerProperty2();
}

void OnCmdSPECNODE_CONS1() { NodeConstraintSet(kConstraint); }
void OnCmdSPECNODE_CONS1EX() { NodeConstraintSet(kConstraintUnderColumn); }
void OnCmdSPECNODE_SUP() { NodeConstraintSet(kSupport); }

// The engineer picks the constrained node, then its master: of each pick the first node counts. A
// pick without a node, or of the constrained node itself as master, asks for the master again; an
// ended master pick asks for the next constrained node.
void OnCmdSPECNODE_CONS2() {
  EnterSpecView();
  ShowBoundLinkPanel();
  InstallKindRedraw<SNode>(&SNode::NodeConstraintText);
  RestrictPickLayers(kNodePickDrawMethod);
  const auto nodesOnly = hxcQotarCompare(kNodeKind, 0);
  while (const auto constrained = PickMemberBatch(nodesOnly, LoadResString(kStrPickConstrainedNode).GetString())) {
    while (const auto master = PickMemberBatch(nodesOnly, LoadResString(kStrPickMasterNode).GetString())) {
      if (constrained->empty() || master->empty()) continue;
      const int slaveId = constrained->front().hostId, masterId = master->front().hostId;
      if (slaveId == masterId) {
        CommandFunc::RefPrint(LoadResString(kStrMasterIsConstrainedNode).GetString());
        continue;
      }
      ConstrainPair(slaveId, masterId);
      break;
    }
  }
  CloseLinkPropPanel();
  ResetLayerProperty2();
}

void OnCmdSPECNODE_DSP() {
  EnterSpecView();
  ShowSupDspPanel();
  InstallKindRedraw<SNode>(&SNode::SupportDisplacementText);
  RestrictPickLayers(kNodePickDrawMethod);
  PickMemberBatchesUntilEnd(
      hxcQotarCompare(kNodeKind, 0),
      [](const std::vector<PickedMember>& nodes) {
        float values[CDlgSupDsp::kComponents];
        if (!GetSupDspPanel()->m_dlg.GetDisplacements(values)) return;  // refused with a message
        for (const PickedMember& node : nodes) SetSupportDisplacements(values, node.hostId);
      },
      LoadResString(kStrPickNodesForSupportDisplacement).GetString());
  CloseSupDspPanel();
  ResetLayerProperty2();
}

void OnCmdSPECNODE_LCS() {
  EnterSpecView();
  ShowNodeUCSPanel();
  InstallKindRedraw<SNode>(&SNode::NodeLocalFrameText);
  RestrictPickLayers(kNodePickDrawMethod);
  PickSingleMembersUntilEnd(kNodeKind, LoadResString(kStrPickNodesForLocalAxes).GetString(), SetLocalAxes);
  CloseNodeUCSPanel();
  ResetLayerProperty2();
}
