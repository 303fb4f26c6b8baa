// The 3D line drawer's full draw: the floors of the settings' list, each in thirteen passes by
// layer. Nodes, beams and slabs stored on the ground level (floor 0) are drawn with floor 1 when
// the list does not hold the ground level itself, so that nothing is drawn or tagged twice.
#include "diagrams/BarMembers.h"
#include "diagrams/DiagramLayers.h"
#include "diagrams/DiagramPanel.h"
#include "diagrams/DiagramState.h"
#include "diagrams/Drawing.h"
#include "diagrams/FloorLists.h"
#include "diagrams/LineScene.h"
#include "diagrams/LineSymbols.h"
#include "diagrams/LinkLines.h"
#include "diagrams/PlateMembers.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <algorithm>

namespace PreModelGraph {

namespace {

using namespace kvq::diagrams;

// Members of the construction step shown are drawn at this line weight.
constexpr int kStepLineWeight = 50;
// The line-width display of the construction-step view, and of the others.
constexpr double kStepLineWidthScale = 4.0;
constexpr double kPlainLineWidthScale = 1.0;
// Node kinds that carry a support.
constexpr int32_t kFixedNode = 1;
constexpr int32_t kSupportedNode = 3;
// Layers of the node and link passes.
constexpr int kSupportLayer = 28;
constexpr int kRigidLinkLayer = 15;
constexpr int kNodePairLayer = 16;
constexpr int kRigidSlabLinkLayer = 25;
constexpr int kStrongRigidLinkLayer = 26;

class LinePasses {
 public:
  explicit LinePasses(const LineScene& scene)
      : scene_(scene),
        step_(scene.settings.constructionStep),
        overlay_(scene.settings.overlayMode == 1),
        groundListed_(std::count(scene.settings.floors.begin(), scene.settings.floors.end(), 0) != 0),
        nodes_(ListByFloor<CPJD>(scene.store.nodes)),
        beams_(ListByFloor<CPBE>(scene.store.beams)),
        columns_(ListByFloor<CPCL>(scene.store.columns)),
        braces_(ListByFloor<CPBR>(scene.store.braces)),
        walls_(ListByFloor<CPWA>(scene.store.walls)),
        slabs_(ListByFloor<CPSB>(scene.store.slabs)) {
    ListRecordsByNodeFloor(scene.store.nodeConstraints, restraints_);
    ListRecordsByNodeFloor(scene.store.nodeCouplings, couplings_);
  }

  void DrawFloor(int floor) {
    if (scene_.On(kShowNodeIds) || scene_.On(kShowNodeMass)) NodePoints(floor);
    if (!overlay_ && step_ == 0) {
      if (scene_.On(kShowSupports)) Supports(floor);
      RigidLinks(floor);
      NodePairs(floor);
      if (scene_.On(kShowLinkProps) && !scene_.On(kShowNodeMass) && !scene_.On(kShowNodeIds)) LinkLabels(floor);
    }
    Bars(beams_.On(floor, GroundJoins(floor) && step_ == 0), kBeamLayer, DrawBeam);
    Bars(columns_.On(floor, false), kColumnLayer, DrawColumn);
    Bars(braces_.On(floor, false), kBraceLayer, DrawBrace);
    Walls(floor);
    if (overlay_) return;
    if (scene_.On(kShowWallMesh) || scene_.On(kFillWallMesh)) WallMeshes(floor);
    if (scene_.On(kShowSlabMesh) && step_ == 0) SlabMeshes(floor);
    if (scene_.On(kShowRigidSlabLinks)) MasterLinks(MasterKind::kRigidSlab, kRigidSlabLinkLayer, floor);
    if (scene_.On(kShowStrongRigidLinks)) MasterLinks(MasterKind::kStrongRigid, kStrongRigidLinkLayer, floor);
  }

 private:
  // The ground level's nodes, beams and slabs join floor 1 unless the list draws the ground level.
  bool GroundJoins(int floor) const { return floor == 1 && !groundListed_; }

  template <class Table, class Record>
  void ListRecordsByNodeFloor(const Table& table, FloorLists<Record>& lists) const {
    for (const auto& [node, record] : table)
      if (const CPJD* owner = scene_.store.FindNode(node)) lists.Add(owner->floor, node, record);
  }

  // Draws a member under the construction-step rule: a later step is left out, the step shown is
  // drawn thick.
  template <class Member, class DrawMember>
  void StepDrawn(const Member& member, DrawMember draw) {
    if (step_ != 0 && member.constructionStage > step_) return;
    if (step_ != 0 && member.constructionStage == step_) GraphicFunc::SetOverrideLineWeight(kStepLineWeight);
    draw();
    if (step_ != 0) GraphicFunc::SetOverrideLineWeight(kLineWeightDefault);
  }

  void NodePoints(int floor) {
    scene_.SetLayer(kNodeLayer);
    for (const auto& [id, node] : nodes_.On(floor, GroundJoins(floor))) DrawNodePointAndLabel(scene_, *node);
  }

  bool HasSupport(int32_t id, const CPJD& node) const {
    if (node.kind == kFixedNode || node.kind == kSupportedNode) return true;
    if (scene_.drawer.NodeSprings().count(id) != 0) return true;
    const auto restraint = scene_.store.nodeConstraints.find(id);
    return restraint != scene_.store.nodeConstraints.end() && restraint->second[0] == 0;
  }

  void Supports(int floor) {
    scene_.SetLayer(kSupportLayer);
    for (const auto& [id, node] : nodes_.On(floor, GroundJoins(floor)))
      if (HasSupport(id, *node)) DrawNodeSupport(scene_, *node);
  }

  void RigidLinks(int floor) {
    scene_.SetLayer(kRigidLinkLayer);
    for (const auto& [id, node] : nodes_.On(floor, GroundJoins(floor)))
      if (node->replacementNode != 0) DrawRigidLink(scene_.store, *node);
  }

  void NodePairs(int floor) {
    scene_.SetLayer(kNodePairLayer);
    for (const auto& [node, coupling] : couplings_.On(floor, false))
      DrawNodePair(scene_, node, coupling->partnerNode, coupling->flags);
    for (const auto& [node, restraint] : restraints_.On(floor, GroundJoins(floor)))
      DrawNodePair(scene_, node, (*restraint)[0], (*restraint)[1]);
  }

  void LinkLabels(int floor) {
    for (const auto& [id, node] : nodes_.On(floor, false)) DrawNodeLabel(scene_, *node);
  }

  template <class Member>
  void Bars(const std::vector<std::pair<int32_t, const Member*>>& members, int layer,
            void (*draw)(const LineScene&, const Member&)) {
    scene_.SetLayer(layer);
    for (const auto& [id, member] : members) {
      StepDrawn(*member, [&] {
        draw(scene_, *member);
        if (!scene_.On(kShowEndRestraints)) return;
        scene_.SetLayer(kEndReleaseLayer);
        DrawEndRestraints(scene_, *member);
        scene_.SetLayer(layer);
      });
    }
  }

  void Walls(int floor) {
    scene_.SetLayer(kWallLayer);
    for (const auto& [id, wall] : walls_.On(floor, false)) StepDrawn(*wall, [&] { DrawWall(scene_, *wall); });
  }

  void WallMeshes(int floor) {
    scene_.SetLayer(kWallMeshLayer);
    if (scene_.On(kFillWallMesh)) GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[0]);
    for (const auto& [id, wall] : walls_.On(floor, false)) StepDrawn(*wall, [&] { DrawWallMesh(scene_, *wall); });
    GraphicFunc::SetOverrideColor(hoxColor::ColorNone);
  }

  void SlabMeshes(int floor) {
    scene_.SetLayer(kSlabMeshLayer);
    for (const auto& [id, slab] : slabs_.On(floor, GroundJoins(floor))) DrawSlabMesh(scene_, *slab);
  }

  void MasterLinks(MasterKind kind, int layer, int floor) {
    scene_.SetLayer(layer);
    for (const auto& [id, node] : nodes_.On(floor, false)) DrawMasterLink(scene_.store, kind, *node);
  }

  const LineScene& scene_;
  const int step_;
  const bool overlay_;
  const bool groundListed_;
  const FloorLists<CPJD> nodes_;
  const FloorLists<CPBE> beams_;
  const FloorLists<CPCL> columns_;
  const FloorLists<CPBR> braces_;
  const FloorLists<CPWA> walls_;
  const FloorLists<CPSB> slabs_;
  FloorLists<kvq::model::NodeConstraint> restraints_;
  FloorLists<kvq::model::NodeCoupling> couplings_;
};

// Entities highlighted by an earlier construction-step draw go back to the default weight.
void ResetLineWeights() {
  hoxEntityIterator entities;
  entities.IteratorCurrentDB();
  for (entities.SetToBegin(); !entities.IsEnd(); ++entities) entities.SetEntLineWeight(kLineWeightDefault);
}

void ShowLineWidths(bool stepView) {
  if (stepView) {
    CommandFunc::SetShowLineWidth(1);
    CommandFunc::SetShowScaleofLineWidth(kStepLineWidthScale);
  } else {
    CommandFunc::SetShowScaleofLineWidth(kPlainLineWidthScale);
    CommandFunc::SetShowLineWidth(0);
  }
}

}  // namespace

void CDrawing3DLine::Draw() {
  DiagramSettings& settings = ModuleDiagramSettings();
  if (settings.floors.empty()) return;
  ResetLineWeights();
  ShowLineWidths(settings.constructionStep != 0);
  ShowSwitchPanel(settings,
                  {[this](int* switchValue, int flip) { OnSwitchToggled(switchValue, flip); }, LocateEntity,
                   [this](float x1, float y1, float z1, float x2, float y2, float z2) {
                     DrawLoadSketch(x1, y1, z1, x2, y2, z2);
                   }});
  const CPDataSS* store = DiagramStore();
  if (!store) return;
  const LineScene scene{*this, *store, settings};
  LinePasses passes(scene);
  for (int floor : settings.floors) passes.DrawFloor(floor);
}

}  // namespace PreModelGraph
