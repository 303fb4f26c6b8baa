// The plan diagram: one floor of the calculation model in plan, in passes by layer: nodes, beam
// segments, column sections, the sections of nearly vertical braces, wall openings and wall-column
// outlines with their lengths.
#include "diagrams/DiagramState.h"
#include "diagrams/Drawing.h"
#include "diagrams/PlanBraces.h"
#include "host/GraphicFunc.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"
#include "services/GeometryHelpers.h"
#include "services/LogManager.h"
#include "services/Pi.h"

#include <cmath>
#include <optional>
#include <cstdio>

namespace PreModelGraph {

namespace {

using namespace kvq::diagrams;

constexpr double kFreeNodeRing = 200.0;
constexpr double kLengthTextHeight = 200.0;
constexpr int kStandingCentred = 17;
// Wall pieces of a wall column: before its opening, after it (0, any other, the whole wall).
constexpr int32_t kBeforeOpening = 1;
constexpr int32_t kAfterOpening = 2;

gePoint2d Plan(const Point3f& point) { return {point.x, point.y}; }

// A plan segment moved sideways (OffsetLineD's sense).
struct Segment {
  gePoint2d start;
  gePoint2d end;
};

Segment Offset(const Segment& segment, double distance) {
  double x1 = segment.start.x, y1 = segment.start.y, x2 = segment.end.x, y2 = segment.end.y;
  OffsetLineD(&x1, &y1, &x2, &y2, distance);
  return {{x1, y1}, {x2, y2}};
}

// A wall's side: an arc about the wall's arc centre, or a line for a straight wall.
void AddWallSide(const Segment& side, const gePoint2d* arcCentre) {
  if (arcCentre)
    GraphicFunc::AddArc2d(geArc2d(side.start, side.end, *arcCentre));
  else
    GraphicFunc::AddLine2d(side.start.x, side.start.y, side.end.x, side.end.y);
}

class PlanPasses {
 public:
  PlanPasses(CDrawing& drawer, const CPDataSS& store, int floor) : drawer_(drawer), store_(store), floor_(floor) {}

  void Nodes() {
    drawer_.SetLayer(kNodeLayer);
    for (const auto& [id, node] : store_.nodes) {
      if (node.floor != floor_) continue;
      const gePoint2d at = Plan(store_.GetNodeCoord(id));
      GraphicFunc::AddPoint2d(at.x, at.y);
      const bool free = node.rigidFloor == 0 && node.replacementNode == 0 && node.masterCode >= 0 &&
                        store_.nodeCouplings.count(id) == 0;
      if (free) GraphicFunc::AddCircle2d(at.x, at.y, kFreeNodeRing);
    }
  }

  void Beams() {
    drawer_.SetLayer(kBeamLayer);
    for (const auto& [id, beam] : store_.beams) {
      if (beam.floor != floor_) continue;
      for (const CPBeamEle* segment : beam.segments) {
        const Point3f i = store_.GetNodeCoord(segment->nodeI);
        const Point3f j = store_.GetNodeCoord(segment->nodeJ);
        GraphicFunc::AddLine2d(i.x + segment->offsetI[0], i.y + segment->offsetI[1], j.x + segment->offsetJ[0],
                               j.y + segment->offsetJ[1]);
      }
    }
  }

  void Columns() {
    drawer_.SetLayer(kColumnLayer);
    for (const auto& [id, column] : store_.columns) {
      if (column.floor != floor_) continue;
      const int32_t nodeI = column.NodeI();
      if (store_.nodes.count(nodeI) == 0) {
        LogWarning(LoadResString(kStrDiagramColumnNodeMissing), id, nodeI);
        continue;
      }
      const std::vector<gePoint2d> outline = SectionOutline(column);
      const double theta = column.angle * kvq::kPi / 180.0;
      const double c = std::cos(theta), s = std::sin(theta);
      const Point3f at = store_.GetNodeCoord(nodeI);
      const double x0 = at.x + column.endOffsetI[0], y0 = at.y + column.endOffsetI[1];
      std::vector<gePoint2d> placed;
      placed.reserve(outline.size());
      for (const gePoint2d& p : outline) placed.push_back({x0 + p.x * c - p.y * s, y0 + p.x * s + p.y * c});
      GraphicFunc::AddSimpleCurve2d(placed, 1);
    }
  }

  void Braces() {
    drawer_.SetLayer(kBraceLayer);
    for (const auto& [id, brace] : store_.braces) {
      if (brace.floor != floor_ || !ShowsBraceInPlan(brace, floor_)) continue;
      if (const std::optional<std::vector<gePoint2d>> outline = BracePlanOutline(brace, floor_))
        GraphicFunc::AddSimpleCurve2d(*outline, 1);
    }
  }

  void Openings() {
    drawer_.SetLayer(kOpeningLayer);
    for (const auto& [id, wall] : store_.walls) {
      if (wall.floor != floor_ || !wall.HasOpening()) continue;
      float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      wall.OpeningPlanPoints(x1, y1, x2, y2, 1);
      const Segment opening{{x1, y1}, {x2, y2}};
      const std::optional<gePoint2d> centre = ArcCentre(wall);
      for (double half : {0.17, 0.5}) {
        const Segment a = Offset(opening, -half * wall.thickness);
        const Segment b = Offset(opening, half * wall.thickness);
        AddWallSide(a, centre ? &*centre : nullptr);
        AddWallSide(b, centre ? &*centre : nullptr);
        GraphicFunc::AddLine2d(a.start.x, a.start.y, b.start.x, b.start.y);
        GraphicFunc::AddLine2d(a.end.x, a.end.y, b.end.x, b.end.y);
      }
    }
  }

  void WallColumns() {
    drawer_.SetLayer(kWallLayer);
    for (const auto& [key, record] : store_.wallColumns) {
      if (record.wallPieces.empty()) continue;
      const CPWA* first = store_.walls.Find(record.wallPieces.front().wallId);
      if (!first) {
        LogWarning(LoadResString(kStrDiagramWallColumnWallMissing), key, record.wallPieces.front().wallId);
        continue;
      }
      if (first->floor != floor_ || !AllWallsPresent(key, record)) continue;
      for (std::size_t i = 0; i < record.wallPieces.size(); ++i)
        WallPiece(record.wallPieces[i], i == 0, i + 1 == record.wallPieces.size());
      LengthText(record);
    }
  }

 private:
  std::vector<gePoint2d> SectionOutline(const CPCL& column) const {
    if (!column.section) return {};
    const geSect* section = GetMemberSect(*column.section);
    if (!section) return {};
    const std::vector<gePolygon2d> rings = section->Outline();
    return rings.empty() ? std::vector<gePoint2d>{} : rings.front().Points();
  }

  std::optional<gePoint2d> ArcCentre(const CPWA& wall) const {
    const int32_t centre = wall.ArcCentreNode();
    if (centre == 0) return std::nullopt;
    const auto node = store_.nodes.find(centre);
    if (node == store_.nodes.end()) return std::nullopt;
    return gePoint2d(node->second.x, node->second.y);
  }

  bool AllWallsPresent(int32_t key, const WallColumnRecord& record) const {
    for (const kvq::model::WallPiece& piece : record.wallPieces) {
      if (store_.walls.Contains(piece.wallId)) continue;
      LogWarning(LoadResString(kStrDiagramWallColumnWallMissing), key, piece.wallId);
      return false;
    }
    return true;
  }

  void WallPiece(const kvq::model::WallPiece& piece, bool firstPiece, bool lastPiece) {
    const CPWA& wall = *store_.walls.Find(piece.wallId);
    Segment along{Plan(store_.GetNodeCoord(wall.corners[3])), Plan(store_.GetNodeCoord(wall.corners[2]))};
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    wall.OpeningPlanPoints(x1, y1, x2, y2, 1);
    if (piece.pieceCode == kBeforeOpening) along.end = {x1, y1};
    if (piece.pieceCode == kAfterOpening) along.start = {x2, y2};
    const Segment a = Offset(along, -0.5 * wall.thickness);
    const Segment b = Offset(along, 0.5 * wall.thickness);
    const std::optional<gePoint2d> centre = ArcCentre(wall);
    AddWallSide(a, centre ? &*centre : nullptr);
    AddWallSide(b, centre ? &*centre : nullptr);
    if (firstPiece) GraphicFunc::AddLine2d(a.start.x, a.start.y, b.start.x, b.start.y);
    if (lastPiece) GraphicFunc::AddLine2d(a.end.x, a.end.y, b.end.x, b.end.y);
  }

  void LengthText(const WallColumnRecord& record) {
    if (record.topNodes.empty()) return;
    const Point3f p = store_.GetNodeCoord(record.topNodes.front());
    const Point3f q = store_.GetNodeCoord(record.topNodes.back());
    wchar_t text[64];
    std::swprintf(text, std::size(text), L"%.2f", record.values[0] * 0.001);
    GraphicFunc::AddText(text, gePoint2d((p.x + q.x) / 2.0, (p.y + q.y) / 2.0), nullptr, kStandingCentred,
                         kLengthTextHeight, 0, 0);
  }

  CDrawing& drawer_;
  const CPDataSS& store_;
  int floor_;
};

}  // namespace

void CDrawingPlan::Draw() {
  const CPDataSS* store = DiagramStore();
  const std::vector<int>& floors = ModuleDiagramSettings().floors;
  if (!store || floors.empty()) return;
  PlanPasses passes(*this, *store, floors.front());
  passes.Nodes();
  passes.Beams();
  passes.Columns();
  passes.Braces();
  passes.Openings();
  passes.WallColumns();
}

}  // namespace PreModelGraph
