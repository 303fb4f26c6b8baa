#include "diagrams/BarMembers.h"

#include "diagrams/DiagramLayers.h"
#include "diagrams/EntityTags.h"
#include "diagrams/LineGeometry.h"
#include "diagrams/LineSymbols.h"
#include "diagrams/PlateMembers.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"
#include "services/LogManager.h"
#include "specrecords/SpecialDefinitions.h"

namespace kvq::diagrams {

namespace {

// The rigid-end lines from each node to its offset end point, on the eccentricity layer, then the
// member's layer again.
void DrawRigidEnds(const LineScene& scene, int memberLayer, const Point3f& nodeI, const Point3f& endI,
                   bool showI, const Point3f& nodeJ, const Point3f& endJ, bool showJ) {
  scene.SetLayer(kRigidEndLayer);
  if (showI) AddLine(nodeI, endI);
  if (showJ) AddLine(nodeJ, endJ);
  scene.SetLayer(memberLayer);
}

// True when the store holds every node; else the member is logged as left out.
bool ShowsNodes(const LineScene& scene, unsigned int missingText, int32_t member,
                std::initializer_list<int32_t> nodes) {
  const std::optional<int32_t> missing = FirstMissingNode(scene.store, nodes);
  if (!missing) return true;
  LogWarning(LoadResString(missingText), member, *missing);
  return false;
}

// The line of a column or brace between its offset ends, tagged, and its rigid ends.
bool DrawBarLine(const LineScene& scene, const CPBar& bar, int tagKind, int memberLayer, unsigned int missingText) {
  const int32_t i = bar.NodeI(), j = bar.NodeJ();
  if (!ShowsNodes(scene, missingText, bar.id, {i, j})) return false;
  const Point3f nodeI = scene.store.GetNodeCoord(i), nodeJ = scene.store.GetNodeCoord(j);
  const Point3f endI = Moved(nodeI, bar.endOffsetI), endJ = Moved(nodeJ, bar.endOffsetJ);
  TagDiagramEntity(AddLine(endI, endJ), tagKind, bar.id);
  DrawRigidEnds(scene, memberLayer, nodeI, endI, OffsetShows(bar.endOffsetI), nodeJ, endJ, OffsetShows(bar.endOffsetJ));
  return true;
}

bool SegmentNodesPresent(const LineScene& scene, const CPBE& beam) {
  for (const CPBeamEle* segment : beam.segments)
    if (segment && !ShowsNodes(scene, kStrLineBeamNodeMissing, beam.id, {segment->nodeI, segment->nodeJ}))
      return false;
  return true;
}

// Each segment between its offset ends, tagged as the beam; rigid ends where a segment has them.
void DrawBeamSegments(const LineScene& scene, const CPBE& beam) {
  for (const CPBeamEle* segment : beam.segments) {
    if (!segment) continue;
    const Point3f nodeI = scene.store.GetNodeCoord(segment->nodeI);
    const Point3f nodeJ = scene.store.GetNodeCoord(segment->nodeJ);
    const Point3f endI = Moved(nodeI, segment->offsetI), endJ = Moved(nodeJ, segment->offsetJ);
    TagDiagramEntity(AddLine(endI, endJ), kTagBeam, beam.id);
    const bool showI = OffsetShows(segment->offsetI), showJ = OffsetShows(segment->offsetJ);
    if (showI || showJ) DrawRigidEnds(scene, kBeamLayer, nodeI, endI, showI, nodeJ, endJ, showJ);
  }
}

}  // namespace

void DrawBeam(const LineScene& scene, const CPBE& beam) {
  if (beam.solid) {
    DrawBarSolids(scene, beam);
    return;
  }
  if (beam.shellWall) {
    DrawWall(scene, *beam.shellWall);
    DrawWallMesh(scene, *beam.shellWall);
  } else {
    if (!SegmentNodesPresent(scene, beam)) return;
    DrawBeamSegments(scene, beam);
  }
  DrawBeamLabel(scene, beam);
  DrawBarLoads(scene, beam);
}

void DrawColumn(const LineScene& scene, const CPCL& column) {
  if (column.solid) {
    DrawBarSolids(scene, column);
    return;
  }
  if (!DrawBarLine(scene, column, kTagColumn, kColumnLayer, kStrLineColumnNodeMissing)) return;
  DrawColumnLabel(scene, column);
  DrawBarLoads(scene, column);
}

bool IsLinkBrace(const CPBR& brace) { return brace.hostEntityId != 0 && IsLinkMember(brace.hostEntityId) != 0; }

// A brace's solid elements are not drawn here: braces are drawn as lines.
void DrawBrace(const LineScene& scene, const CPBR& brace) {
  if (IsLinkBrace(brace)) {
    const int32_t i = brace.NodeI(), j = brace.NodeJ();
    if (!ShowsNodes(scene, kStrLineBraceNodeMissing, brace.id, {i, j})) return;
    {
      const CurrentLayerKeeper keeper;
      DrawNodePair(scene, i, j, 0);
    }
    DrawBraceLabel(scene, brace);
    return;
  }
  if (!DrawBarLine(scene, brace, kTagBrace, kBraceLayer, kStrLineBraceNodeMissing)) return;
  DrawBraceLabel(scene, brace);
  DrawBarLoads(scene, brace);
}

}  // namespace kvq::diagrams
