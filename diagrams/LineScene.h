#pragma once
// What one drawing of the 3D line diagram reads and where it draws: the store, the settings and
// the drawer whose SetLayer makes a numbered diagram layer current. The per-object operations of
// the members, plates, nodes, labels and load symbols take it, so that the full draw and the
// switch-driven redraw of one kind of content share them.
#include "diagrams/DiagramSettings.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

class CPDataSS;

namespace PreModelGraph {
class CDrawing3DLine;
}

namespace kvq::diagrams {

struct LineScene {
  PreModelGraph::CDrawing3DLine& drawer;
  const CPDataSS& store;
  const DiagramSettings& settings;

  bool On(DiagramSwitch which) const { return settings.switches[which] != 0; }
  // Makes the numbered layer current through the drawer (grey under the overlay).
  void SetLayer(int layerNo) const;
};

// Layers the bar and plate operations draw on besides the member layers of DiagramLayers.h.
inline constexpr int kWallMeshLayer = 11;
inline constexpr int kWallMeshEdgeLayer = 12;
inline constexpr int kSlabMeshLayer = 13;
inline constexpr int kWallGapLayer = 9;
inline constexpr int kRigidEndLayer = 18;
inline constexpr int kNodeLabelLayer = 19;
inline constexpr int kColumnLabelLayer = 20;
inline constexpr int kBeamLabelLayer = 21;
inline constexpr int kBraceLabelLayer = 22;
inline constexpr int kWallLabelLayer = 23;
inline constexpr int kEndReleaseLayer = 24;
inline constexpr int kRigidSlabLinkLayer = 25;
inline constexpr int kStrongRigidLinkLayer = 26;
inline constexpr int kWallPressureLayer = 27;
inline constexpr int kSupportLayer = 28;
inline constexpr int kSlabLoadLayer = 29;
inline constexpr int kBarLoadLayer = 30;

// Makes current again, when it goes, the layer that was current when it was made.
class CurrentLayerKeeper {
 public:
  CurrentLayerKeeper();
  ~CurrentLayerKeeper();
  CurrentLayerKeeper(const CurrentLayerKeeper&) = delete;
  CurrentLayerKeeper& operator=(const CurrentLayerKeeper&) = delete;

 private:
  std::wstring name_;
};

// The first of the nodes that the store does not hold; none when it holds them all.
std::optional<int32_t> FirstMissingNode(const CPDataSS& store, std::initializer_list<int32_t> nodes);

}  // namespace kvq::diagrams
