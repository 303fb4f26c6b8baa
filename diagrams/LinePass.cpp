// The 3D line drawer's full draw: the floors of the settings' list, each in thirteen passes by
// layer, each floor taking its objects as LineFloors lists them.
#include "diagrams/BarMembers.h"
#include "diagrams/DiagramLayers.h"
#include "diagrams/DiagramPanel.h"
#include "diagrams/DiagramState.h"
#include "diagrams/Drawing.h"
#include "diagrams/LineFloors.h"
#include "diagrams/LineScene.h"
#include "diagrams/LineSymbols.h"
#include "diagrams/LinkLines.h"
#include "diagrams/PlateMembers.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"

namespace PreModelGraph {

namespace {

using namespace kvq::diagrams;

// Members of the construction step shown are drawn at this line weight.
constexpr int kStepLineWeight = 50;
// The line-width display of the construction-step view, and of the others.
constexpr double kStepLineWidthScale = 4.0;
constexpr double kPlainLineWidthScale = 1.0;
// Layers of the node and link passes.
constexpr int kRigidLinkLayer = 15;
constexpr int kNodePairLayer = 16;

class LinePasses {
 public:
  explicit LinePasses(const LineScene& scene)
      : scene_(scene),
        step_(scene.settings.constructionStep),
        overlay_(scene.settings.overlayMode == 1),
        floors_(scene) {}

  void DrawFloor(int floor) {
    if (scene_.On(kShowNodeIds) || scene_.On(kShowNodeMass)) NodePoints(floor);
    if (!overlay_ && step_ == 0) {
      if (scene_.On(kShowSupports)) Supports(floor);
      RigidLinks(floor);
      NodePairs(floor);
      if (scene_.On(kShowLinkProps) && !scene_.On(kShowNodeMass) && !scene_.On(kShowNodeIds)) LinkLabels(floor);
    }
    Bars(floors_.Beams(floor, step_ == 0), kBeamLayer, DrawBeam);
    Bars(floors_.Columns(floor), kColumnLayer, DrawColumn);
    Bars(floors_.Braces(floor), kBraceLayer, DrawBrace);
    Walls(floor);
    if (overlay_) return;
    if (scene_.On(kShowWallMesh) || scene_.On(kFillWallMesh)) WallMeshes(floor);
    if (step_ == 0) Slabs(floor);
    if (scene_.On(kShowRigidSlabLinks)) MasterLinks(MasterKind::kRigidSlab, kRigidSlabLinkLayer, floor);
    if (scene_.On(kShowStrongRigidLinks)) MasterLinks(MasterKind::kStrongRigid, kStrongRigidLinkLayer, floor);
  }

 private:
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
    for (const auto& [id, node] : floors_.Nodes(floor)) DrawNodePointAndLabel(scene_, *node);
  }

  void Supports(int floor) {
    scene_.SetLayer(kSupportLayer);
    for (const auto& [id, node] : floors_.Nodes(floor))
      if (floors_.HasSupport(id, *node)) DrawNodeSupport(scene_, *node);
  }

  void RigidLinks(int floor) {
    scene_.SetLayer(kRigidLinkLayer);
    for (const auto& [id, node] : floors_.Nodes(floor))
      if (node->replacementNode != 0) DrawRigidLink(scene_.store, *node);
  }

  void NodePairs(int floor) {
    scene_.SetLayer(kNodePairLayer);
    for (const auto& [node, coupling] : floors_.Couplings(floor))
      DrawNodePair(scene_, node, coupling->partnerNode, coupling->flags);
    for (const auto& [node, restraint] : floors_.Restraints(floor))
      DrawNodePair(scene_, node, (*restraint)[0], (*restraint)[1]);
  }

  void LinkLabels(int floor) {
    for (const auto& [id, node] : floors_.OwnNodes(floor)) DrawNodeLabel(scene_, *node);
  }

  template <class Member>
  void Bars(const LineFloors::Entries<Member>& members, int layer, void (*draw)(const LineScene&, const Member&)) {
    scene_.SetLayer(layer);
    for (const auto& [id, member] : members) {
      StepDrawn(*member, [&, &member = member] {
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
    for (const auto& [id, wall] : floors_.Walls(floor))
      StepDrawn(*wall, [&, &wall = wall] { DrawWall(scene_, *wall); });
  }

  void WallMeshes(int floor) {
    scene_.SetLayer(kWallMeshLayer);
    if (scene_.On(kFillWallMesh)) GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[0]);
    for (const auto& [id, wall] : floors_.Walls(floor))
      StepDrawn(*wall, [&, &wall = wall] { DrawWallMesh(scene_, *wall); });
    GraphicFunc::SetOverrideColor(hoxColor::ColorNone);
  }

  // The slab meshes under their switch, and the slab load labels under theirs.
  void Slabs(int floor) {
    const bool meshes = scene_.On(kShowSlabMesh);
    for (const auto& [id, slab] : floors_.Slabs(floor)) {
      scene_.SetLayer(kSlabMeshLayer);
      if (meshes) DrawSlabMesh(scene_, *slab);
      DrawSlabLoads(scene_, *slab);
    }
  }

  void MasterLinks(MasterKind kind, int layer, int floor) {
    scene_.SetLayer(layer);
    for (const auto& [id, node] : floors_.OwnNodes(floor)) DrawMasterLink(scene_.store, kind, *node);
  }

  const LineScene& scene_;
  const int step_;
  const bool overlay_;
  const LineFloors floors_;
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
