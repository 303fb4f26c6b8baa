// The 3D line drawer's redraw after a switch of the display-switch panel changed: only the layers
// that depend on that switch are deleted and drawn again, floor by floor, with the per-object
// operations of the full draw. The member lines themselves are never touched.
#include "diagrams/BarMembers.h"
#include "diagrams/DiagramLayers.h"
#include "diagrams/DiagramState.h"
#include "diagrams/Drawing.h"
#include "diagrams/LineFloors.h"
#include "diagrams/LineScene.h"
#include "diagrams/LineSymbols.h"
#include "diagrams/LinkLines.h"
#include "diagrams/PlateMembers.h"
#include "host/GraphicFunc.h"

#include <set>

namespace PreModelGraph {

namespace {

using namespace kvq::diagrams;

class SwitchRedraw {
 public:
  SwitchRedraw(const LineScene& scene, const int* toggled)
      : scene_(scene),
        toggled_(toggled),
        floors_(scene),
        memberCases_(Ticked(kFilterMemberLoads)),
        surfaceCases_(Ticked(kFilterWallSurfaceLoads)) {}

  // The blocks of one floor; the first floor of the list deletes the layers they redraw.
  void Floor(int floor, bool first) {
    first_ = first;
    if (Is(kShowEndRestraints)) Delete(kEndReleaseLayer);
    Columns(floor);
    Beams(floor);
    Braces(floor);
    Walls(floor);
    SlabLoads(floor);
    Nodes(floor);
    Supports(floor);
    MasterLinks(floor, kShowRigidSlabLinks, MasterKind::kRigidSlab, kRigidSlabLinkLayer);
    MasterLinks(floor, kShowStrongRigidLinks, MasterKind::kStrongRigid, kStrongRigidLinkLayer);
    WallMeshes(floor);
    SlabMeshes(floor);
  }

 private:
  bool Ticked(int key) const {
    const auto cases = scene_.settings.loadCaseFilter.find(key);
    return cases != scene_.settings.loadCaseFilter.end() && !cases->second.empty();
  }
  bool Is(DiagramSwitch which) const { return toggled_ == &scene_.settings.switches[which]; }
  bool On(DiagramSwitch which) const { return scene_.On(which); }
  bool MemberLoadsShown() const { return On(kShowMemberLoads) || memberCases_; }

  // Deletes a layer's entities once per redraw, on the first floor.
  void Delete(int layer) {
    if (first_) DeleteNow(layer);
  }
  void DeleteNow(int layer) {
    if (!deleted_.insert(layer).second) return;
    const auto name = DiagramLayers().find(layer);
    if (name != DiagramLayers().end()) GraphicFunc::DelEntitiesOnLayer(name->second.c_str());
  }
  // A layer that a block draws on again although the switch toggled is not its own (the member
  // loads, wall labels and profiles under an unrelated switch, the node points) is emptied first,
  // once, so that nothing is doubled.
  void ClearBeforeDrawing(int layer) { DeleteNow(layer); }

  // The bar blocks: labels (or end restraints when they were toggled), then the member loads.
  template <class Member>
  void Bars(const LineFloors::Entries<Member>& members, bool labelsShown, int labelLayer,
            void (*label)(const LineScene&, const Member&)) {
    const bool restraints = Is(kShowEndRestraints);
    if (labelsShown) {
      scene_.SetLayer(restraints ? kEndReleaseLayer : labelLayer);
      for (const auto& [id, member] : members) {
        if (restraints)
          DrawEndRestraints(scene_, *member);
        else
          label(scene_, *member);
      }
    }
    if (MemberLoadsShown()) {
      ClearBeforeDrawing(kBarLoadLayer);
      scene_.SetLayer(kBarLoadLayer);
      for (const auto& [id, member] : members) DrawBarLoads(scene_, *member);
    }
  }

  bool BarBlockEntered(std::initializer_list<DiagramSwitch> switches) const {
    for (DiagramSwitch which : switches)
      if (Is(which)) return true;
    return Is(kShowSections) || Is(kShowEndRestraints) || Is(kShowMemberLoads) || memberCases_;
  }
  void DeleteBarLayers(int labelLayer) {
    if (!Is(kShowEndRestraints)) Delete(labelLayer);
    if (Is(kShowMemberLoads)) Delete(kBarLoadLayer);
  }

  void Columns(int floor) {
    if (!BarBlockEntered({kShowColumnLengthCoefs, kShowColumnIds})) return;
    DeleteBarLayers(kColumnLabelLayer);
    const bool labels = On(kShowColumnLengthCoefs) || On(kShowColumnIds) || On(kShowSections) || On(kShowEndRestraints);
    Bars(floors_.Columns(floor), labels, kColumnLabelLayer, DrawColumnLabel);
  }

  void Beams(int floor) {
    if (!BarBlockEntered({kShowBeamIds})) return;
    DeleteBarLayers(kBeamLabelLayer);
    const bool labels = On(kShowBeamIds) || On(kShowSections) || On(kShowEndRestraints);
    Bars(floors_.Beams(floor, true), labels, kBeamLabelLayer, DrawBeamLabel);
  }

  void Braces(int floor) {
    if (!BarBlockEntered({kShowBraceIds, kShowLinkProps})) return;
    DeleteBarLayers(kBraceLabelLayer);
    const bool labels = On(kShowBraceIds) || On(kShowSections) || On(kShowEndRestraints) || On(kShowLinkProps);
    Bars(floors_.Braces(floor), labels, kBraceLabelLayer, DrawBraceLabel);
  }

  void Walls(int floor) {
    if (!(Is(kShowWallIds) || Is(kShowSections) || Is(kShowWallSurfaceLoads) || Is(kShowMemberLoads) || surfaceCases_ ||
          memberCases_))
      return;
    if (Is(kShowWallIds) || Is(kShowSections)) Delete(kWallLabelLayer);
    if (Is(kShowWallSurfaceLoads)) Delete(kWallPressureLayer);
    const auto walls = floors_.Walls(floor);
    if (On(kShowWallIds) || On(kShowSections)) {
      ClearBeforeDrawing(kWallLabelLayer);
      scene_.SetLayer(kWallLabelLayer);
      for (const auto& [id, wall] : walls) DrawWallLabel(scene_, *wall);
    }
    if (On(kShowWallSurfaceLoads) || surfaceCases_) {
      ClearBeforeDrawing(kWallPressureLayer);
      scene_.SetLayer(kWallPressureLayer);
      for (const auto& [id, wall] : walls) DrawWallSurfaceLoads(scene_, *wall);
    }
    if (MemberLoadsShown()) {
      ClearBeforeDrawing(kBarLoadLayer);
      scene_.SetLayer(kBarLoadLayer);
      for (const auto& [id, wall] : walls) DrawWallLineLoads(scene_, *wall);
    }
  }

  void SlabLoads(int floor) {
    if (!Is(kShowSlabLoads)) return;
    Delete(kSlabLoadLayer);
    scene_.SetLayer(kSlabLoadLayer);
    for (const auto& [id, slab] : floors_.Slabs(floor)) DrawSlabLoads(scene_, *slab);
  }

  void Nodes(int floor) {
    if (!(Is(kShowNodeIds) || Is(kShowSections) || Is(kShowNodeMass) || Is(kShowLinkProps))) return;
    Delete(kNodeLabelLayer);
    const bool ids = On(kShowNodeIds), mass = On(kShowNodeMass);
    if (ids || mass || On(kShowSections) || On(kShowLinkProps)) {
      const bool points = ids != mass;
      if (points) ClearBeforeDrawing(kNodeLayer);
      scene_.SetLayer(points ? kNodeLayer : kNodeLabelLayer);
      for (const auto& [id, node] : floors_.Nodes(floor)) {
        if (points)
          DrawNodePointAndLabel(scene_, *node);
        else
          DrawNodeLabel(scene_, *node);
      }
    }
    if (!ids && !mass) DeleteNow(kNodeLayer);
  }

  void Supports(int floor) {
    if (!Is(kShowSupports)) return;
    Delete(kSupportLayer);
    if (!On(kShowSupports)) return;
    scene_.SetLayer(kSupportLayer);
    for (const auto& [id, node] : floors_.Nodes(floor))
      if (floors_.HasSupport(id, *node)) DrawNodeSupport(scene_, *node);
  }

  void MasterLinks(int floor, DiagramSwitch which, MasterKind kind, int layer) {
    if (!Is(which)) return;
    Delete(layer);
    if (!On(which)) return;
    scene_.SetLayer(layer);
    for (const auto& [id, node] : floors_.OwnNodes(floor)) DrawMasterLink(scene_.store, kind, *node);
  }

  void WallMeshes(int floor) {
    if (!(Is(kShowWallMesh) || Is(kFillWallMesh))) return;
    // The wall meshes draw on three layers: cells, edge cells and the marked gap points.
    Delete(kWallMeshLayer);
    Delete(kWallMeshEdgeLayer);
    Delete(kWallGapLayer);
    if (!On(kShowWallMesh) && !On(kFillWallMesh)) return;
    scene_.SetLayer(kWallMeshLayer);
    if (On(kFillWallMesh)) GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[0]);
    for (const auto& [id, wall] : floors_.Walls(floor)) DrawWallMesh(scene_, *wall);
    GraphicFunc::SetOverrideColor(hoxColor::ColorNone);
  }

  void SlabMeshes(int floor) {
    if (!Is(kShowSlabMesh)) return;
    Delete(kSlabMeshLayer);
    if (!On(kShowSlabMesh)) return;
    scene_.SetLayer(kSlabMeshLayer);
    for (const auto& [id, slab] : floors_.Slabs(floor)) DrawSlabMesh(scene_, *slab);
  }

  const LineScene& scene_;
  const int* toggled_;
  const LineFloors floors_;
  const bool memberCases_;
  const bool surfaceCases_;
  bool first_ = true;
  std::set<int> deleted_;
};

}  // namespace

void CDrawing3DLine::OnSwitchToggled(int* switchValue, int flip) {
  if (flip != 0 && switchValue) *switchValue = *switchValue == 0 ? 1 : 0;
  GraphicFunc::OpenCurrentDB(1);
  DiagramSettings& settings = ModuleDiagramSettings();
  const CPDataSS* store = DiagramStore();
  if (store && switchValue && !settings.floors.empty()) {
    const LineScene scene{*this, *store, settings};
    SwitchRedraw redraw(scene, switchValue);
    bool first = true;
    for (int floor : settings.floors) {
      redraw.Floor(floor, first);
      first = false;
    }
  }
  GraphicFunc::CloseCurrentDB();
}

}  // namespace PreModelGraph
