// The corner nodes, boundary grid lines and opening of a wall panel.
#include "generation/loading/WallPanels.h"

#include "building/ModelRelationData.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/JointNodes.h"
#include "generation/loading/NodeDefinitions.h"
#include "generation/loading/WallCutPoints.h"
#include "model/AnalysisIds.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Wall.h"
#include "tower/Tower.h"

#include <algorithm>
#include <cstddef>

namespace kvq::gen {

namespace {

// KeptOpening tests width and height against the side and their product against the area, so a 400
// by 600 hole is dropped for its area (240,000) although both sides pass.
constexpr int32_t kSmallestOpeningSide = 300;     // mm
constexpr int64_t kSmallestOpeningArea = 270000;  // mm²
constexpr int32_t kNarrowOpeningSpanMargin = 10;  // mm
constexpr int32_t kOpeningAtWallStart = 1;        // a start distance the host gives for 0

int32_t TopNode(CPProcSS& pipeline, StructureLoading& run, int32_t joint, float z) {
  const kvqhost::HostJoint& record = JointRecord(joint);
  const JointNodeRequest request{
      run.current.floor, joint, record.id, static_cast<float>(record.x), static_cast<float>(record.y), z};
  return MakeJointNode(pipeline, run, request);
}

// The floor of the panel's bottom: the one the host gives, else the floor loaded before.
int BottomFloor(const StructureLoading& run, const PanelRequest& request) {
  return request.floorBelow != 0 ? request.floorBelow : run.current.prevFloor;
}

// A bottom corner: off its joint by the panel's displacement, carrying no joint number; a support
// on the base where the support test holds.
int32_t BottomNode(CPProcSS& pipeline, StructureLoading& run, const PanelRequest& request, int32_t joint,
                   const double (&move)[2], float z) {
  const kvqhost::HostJoint& record = JointRecord(joint);
  JointNodeRequest node{BottomFloor(run, request),
                        0,
                        record.id,
                        static_cast<float>(record.x + move[0]),
                        static_cast<float>(record.y + move[1]),
                        z};
  node.support = IsSupportJointBelowBase(run, joint, z);
  // With no floor given by the host, a corner resting on the base is filed under floor 0 instead
  // of the floor loaded before; a floor the host does give is kept.
  if (node.support && request.floorBelow == 0) node.floor = 0;
  int32_t id = MakeJointNode(pipeline, run, node);
  if (id != kUnsetId && node.support && request.defineSupports)
    ApplyNodeDefinition(pipeline, record.id, run.current.floor, 1, 1, id, run.nodeCounters, run.definedJointNodes);
  return id;
}

int32_t AddLine(CPProcSS& pipeline, StructureLoading& run, int floor, int32_t from, int32_t to, int32_t centre = 0) {
  CPWG line;
  line.nodeI = from;
  line.nodeJ = to;
  line.arcCentre = centre;
  line.floor = floor;
  return AddCountedGridLine(pipeline, run, line);
}

}  // namespace

// Moves the host's opening into the panel's own frame first and tests the size afterwards, so an
// opening cut down by the panel's bottom can be dropped for what is left of it. With the bottom at
// 500 and no extra height, a sill of 200 and a height of 1500 become a sill of 0 and a height of
// 1200.
PanelOpening KeptOpening(const HostOpeningPlace& host, int32_t bottom, int32_t extraHeight, double spanLength) {
  PanelOpening opening;
  opening.start = host.start == kOpeningAtWallStart ? 0 : host.start;
  opening.sill = std::max(0, host.sill - bottom);
  opening.width = host.width;
  opening.height = host.height + std::min(host.sill - bottom, 0) + extraHeight;
  const bool small = opening.width >= kSmallestOpeningSide &&
                     (opening.height < kSmallestOpeningSide ||
                      static_cast<int64_t>(opening.height) * opening.width < kSmallestOpeningArea);
  // An opening 250 wide is kept in a span of 260 or less, where it fills the wall, and dropped in
  // a longer one.
  const bool narrow = opening.width < kSmallestOpeningSide && spanLength > opening.width + kNarrowOpeningSpanMargin;
  return small || narrow ? PanelOpening{} : opening;
}

// Works in the order nodes, area test, lines, since the lines need the corner ids and a panel
// without area must add none. A false return does not take back what was made so far: nodes, and
// after a failed line the lines before it, are not removed here, and the panel is only partly
// filled.
bool BuildWallPanel(CPProcSS& pipeline, StructureLoading& run, const PanelRequest& request, WallPanel& panel) {
  const FloorLoading& floor = run.current;
  panel.topI = TopNode(pipeline, run, request.jointI, request.topI);
  panel.bottomI = BottomNode(pipeline, run, request, request.jointI, request.moveI, request.bottomI);
  panel.topJ = TopNode(pipeline, run, request.jointJ, request.topJ);
  panel.bottomJ = BottomNode(pipeline, run, request, request.jointJ, request.moveJ, request.bottomJ);
  if (panel.topI == kUnsetId || panel.bottomI == kUnsetId || panel.topJ == kUnsetId || panel.bottomJ == kUnsetId)
    return false;
  // The bottom line lies on the base under a support joint at end j of the lowest floor.
  const int bottomFloor =
      IsSupportJoint(run, request.jointJ) && request.floorBelow == 0 ? 0 : BottomFloor(run, request);
  int32_t topCentre = 0, bottomCentre = 0;
  // The arc needs a centre at each level: the top one at end i's top elevation on the floor being
  // loaded, the bottom one at end i's bottom elevation on the bottom line's floor, without a joint
  // number.
  if (request.centre != 0) {
    const kvqhost::HostJoint& centre = JointRecord(request.centre);
    topCentre = TopNode(pipeline, run, request.centre, request.topI);
    const JointNodeRequest below{
        bottomFloor, 0, centre.id, static_cast<float>(centre.x), static_cast<float>(centre.y), request.bottomI};
    bottomCentre = MakeJointNode(pipeline, run, below);
    if (topCentre == kUnsetId || bottomCentre == kUnsetId) return false;
  }
  // Corners are compared by node id, so two corners meet when they were given the same node. A
  // panel that closes at one side only is still built, as a triangle with three boundary lines.
  const bool sidesMeet = panel.topI == panel.bottomI && panel.topJ == panel.bottomJ;
  const bool endsMeet = panel.topI == panel.topJ && panel.bottomI == panel.bottomJ;
  if (sidesMeet || endsMeet) return false;

  CPWG top;
  top.nodeI = panel.topI;
  top.nodeJ = panel.topJ;
  top.arcCentre = topCentre;
  top.floor = floor.floor;
  top.numberOnFloor = request.grid;
  top.hostEntityId = Get()->grids[static_cast<std::size_t>(request.grid - 1)].id;
  panel.topLine = pipeline.data->AddGridLine(top, *run.gridCounters.At(floor.floor));
  if (panel.topLine == kUnsetId) return false;
  panel.bottomFloor = bottomFloor;
  panel.topCentre = topCentre;
  panel.bottomCentre = bottomCentre;
  // The top line must come first: ReplaceByPanels takes the front of a wall's boundary as its top
  // line when it splits the loads.
  panel.boundary = {panel.topLine};
  // Records the id of a made line in its slot as well as in the boundary. The slot of a side that
  // is not needed keeps its 0, which CutWallPanel carries over and skips when it gathers the
  // boundaries.
  const auto append = [&panel](int32_t line, int32_t& slot) {
    if (line == kUnsetId) return false;
    panel.boundary.push_back(line);
    slot = line;
    return true;
  };
  if (panel.topI != panel.bottomI &&
      !append(AddLine(pipeline, run, floor.floor, panel.topI, panel.bottomI), panel.sideI))
    return false;
  if (panel.topJ != panel.bottomJ &&
      !append(AddLine(pipeline, run, floor.floor, panel.topJ, panel.bottomJ), panel.sideJ))
    return false;
  if (panel.bottomI != panel.bottomJ &&
      !append(AddLine(pipeline, run, bottomFloor, panel.bottomI, panel.bottomJ, bottomCentre), panel.bottomLine))
    return false;
  return true;
}

// Collects nodes and side lines along the wall first, one entry per end and per cut, then gives
// panel k the entries k and k + 1, so neighbours share the nodes and the side line at their cut.
// Two cuts give four entries and three panels. On an empty result, nodes and lines already added
// are not taken back here.
std::vector<WallPanel> CutWallPanel(CPProcSS& pipeline, StructureLoading& run, const PanelRequest& request,
                                    const WallPanel& whole, const std::vector<double>& cuts) {
  CPDataSS& store = *pipeline.data;
  const CPJD* topI = store.FindNode(whole.topI);
  const CPJD* topJ = store.FindNode(whole.topJ);
  const CPJD* bottomI = store.FindNode(whole.bottomI);
  const CPJD* bottomJ = store.FindNode(whole.bottomJ);
  const CPJD* topCentre = whole.topCentre != 0 ? store.FindNode(whole.topCentre) : nullptr;
  const CPJD* bottomCentre = whole.bottomCentre != 0 ? store.FindNode(whole.bottomCentre) : nullptr;
  // A centre id that finds no node ends the cut; otherwise the null pointer would have the arc cut
  // as a straight line.
  if (topI == nullptr || topJ == nullptr || bottomI == nullptr || bottomJ == nullptr ||
      (topCentre == nullptr) != (whole.topCentre == 0) || (bottomCentre == nullptr) != (whole.bottomCentre == 0))
    return {};
  const Point3f topCentreAt = topCentre != nullptr ? topCentre->Position() : Point3f{};
  const Point3f bottomCentreAt = bottomCentre != nullptr ? bottomCentre->Position() : Point3f{};
  // A bottom under the top (no side offset, no extension) is cut at the top's share itself.
  const bool bottomUnderTop = request.moveI[0] == 0.0 && request.moveI[1] == 0.0 && request.moveJ[0] == 0.0 &&
                              request.moveJ[1] == 0.0;
  // Between two supports on the base, the wall's bottom rests on the base all along.
  const bool onSupports = IsSupportJointBelowBase(run, request.jointI, request.bottomI) &&
                          IsSupportJointBelowBase(run, request.jointJ, request.bottomJ);
  const auto place = [](const CutPoint& at, JointNodeRequest& node) {
    node.x = static_cast<float>(at.x);
    node.y = static_cast<float>(at.y);
    node.z = static_cast<float>(at.z);
  };
  std::vector<int32_t> tops{whole.topI}, bottoms{whole.bottomI}, sides{whole.sideI};
  for (const double share : cuts) {
    const CutPoint topAt = PointAlong(topI->Position(), topJ->Position(), topCentre ? &topCentreAt : nullptr, share);
    const Point3f* bottomArc = bottomCentre ? &bottomCentreAt : nullptr;
    // Equal shares face each other only when the bottom is not displaced: half of a 6000 top is at
    // 3000, but half of a bottom extended at end j to 6600 is at 3300.
    const double bottomShare =
        bottomUnderTop ? share : ShareAcross(bottomI->Position(), bottomJ->Position(), bottomArc, topAt);
    JointNodeRequest top{run.current.floor, 0, 0};
    place(topAt, top);
    JointNodeRequest bottom{BottomFloor(run, request), 0, 0};
    place(PointAlong(bottomI->Position(), bottomJ->Position(), bottomArc, bottomShare), bottom);
    bottom.support = onSupports;
    if (onSupports && request.floorBelow == 0) bottom.floor = 0;
    tops.push_back(MakeJointNode(pipeline, run, top));
    bottoms.push_back(MakeJointNode(pipeline, run, bottom));
    if (tops.back() == kUnsetId || bottoms.back() == kUnsetId || tops.back() == bottoms.back()) return {};
    sides.push_back(AddLine(pipeline, run, run.current.floor, tops.back(), bottoms.back()));
    if (sides.back() == kUnsetId) return {};
  }
  tops.push_back(whole.topJ);
  bottoms.push_back(whole.bottomJ);
  sides.push_back(whole.sideJ);

  const int32_t gridEntity = Get()->grids[static_cast<std::size_t>(request.grid - 1)].id;
  std::vector<WallPanel> panels(cuts.size() + 1);
  for (std::size_t k = 0; k < panels.size(); ++k) {
    WallPanel& panel = panels[k];
    panel.topI = tops[k];
    panel.topJ = tops[k + 1];
    panel.bottomI = bottoms[k];
    panel.bottomJ = bottoms[k + 1];
    panel.sideI = sides[k];
    panel.sideJ = sides[k + 1];
    panel.topCentre = whole.topCentre;
    panel.bottomCentre = whole.bottomCentre;
    panel.bottomFloor = whole.bottomFloor;
    CPWG top;
    top.nodeI = panel.topI;
    top.nodeJ = panel.topJ;
    top.arcCentre = panel.topCentre;
    top.floor = run.current.floor;
    top.hostEntityId = gridEntity;
    panel.topLine = AddCountedGridLine(pipeline, run, top);
    panel.bottomLine = panel.bottomI != panel.bottomJ
                           ? AddLine(pipeline, run, whole.bottomFloor, panel.bottomI, panel.bottomJ, panel.bottomCentre)
                           : 0;
    if (panel.topLine == kUnsetId || panel.bottomLine == kUnsetId) return {};
    panel.boundary = {panel.topLine};
    for (const int32_t line : {panel.sideI, panel.sideJ, panel.bottomLine})
      if (line != 0) panel.boundary.push_back(line);
  }
  return panels;
}

void PlacePanel(const WallPanel& panel, const PanelOpening& opening, CPWA& wall) {
  // The corners run round the panel, and their order is fixed: OrderAlongWall picks the top
  // corners by their places in this array.
  wall.corners = {panel.bottomI, panel.bottomJ, panel.topJ, panel.topI};
  wall.boundary = panel.boundary;
  wall.openingStart = static_cast<int16_t>(opening.start);
  wall.openingSill = static_cast<int16_t>(opening.sill);
  wall.openingWidth = static_cast<int16_t>(opening.width);
  wall.openingHeight = static_cast<int16_t>(opening.height);
}

// The walls are scanned only when the top line's id is taken. The id is not reserved here, so a
// caller numbering several walls must add each to the store before asking for the next, as
// ReplaceByPanels does.
int32_t FreeWallId(const CPDataSS& store, int floor, int32_t topLine) {
  if (store.walls.Find(topLine) == nullptr) return topLine;
  int32_t largest = 0;
  for (const auto& [id, wall] : store.walls)
    if (wall.floor == floor) largest = std::max(largest, id);
  return largest + 1;
}

// Joint numbers count from 1. The difference is not clamped: a tower storey of 3600 on a floor of
// 3000 gives 600, one of 2800 gives -200, which lowers the opening when passed to KeptOpening as
// extraHeight.
int32_t TowerStoreyExcess(const StructureLoading& run, int32_t joint) {
  const FloorLoading& floor = run.current;
  const int32_t tower = floor.jointTowers[static_cast<std::size_t>(joint - 1)].tower;
  const StructureTowerInfo::STow* record = StructureTowerInfo::GetSTow(floor.floor, tower);
  return record != nullptr ? record->nTowH - floor.height : 0;
}

}  // namespace kvq::gen
