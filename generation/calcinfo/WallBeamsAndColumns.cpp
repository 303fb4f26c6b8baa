// The first step of the calculation information: the wall-beam records (bands of wall above an
// opening and below the openings of the walls standing on it) and the wall-column records (piers
// along the wall chains that the model loading found).
#include "building/ModelRelationData.h"
#include "generation/calcinfo/CalcInfoSteps.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/WallChains.h"
#include "generation/loading/WallPanelOrder.h"
#include "generation/loads/LoadRegistry.h"
#include "geometry/GeArc.h"
#include "geometry/GeLine.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "model/WallsByBoundaryLine.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/CalcInfoStringIds.h"

#include <span>
#include <utility>
#include <vector>

using kvq::gen::DescriptionOf;

namespace {

using kvq::model::WallIdList;
using kvq::model::WallPiece;

constexpr float kLeftAbove = 1.0f;       // least wall above an opening for a wall beam, mm
constexpr float kPieceLeast = 1.0f;      // least stretch beside an opening for a pier, mm
constexpr xTol kArcOverlap{100.0, 0.1};  // arcs of openings about one centre
constexpr int kWholeWall = kWholeWallPart, kBeforeOpening = kFirstEndPier, kAfterOpening = kSecondEndPier;

// Appends a wall to one side of a band; a side that is full keeps its walls and the wall is named
// in the check report.
bool AddToBand(WallIdList& side, int32_t wallId, const CPWA& owner) {
  if (side.Append(wallId)) return true;
  LogWarning(LoadResString(kStrWallBeamWallsBeyondCapacity), WallIdList::kCapacity, wallId,
             DescriptionOf(owner).GetString());
  return false;
}

struct OpeningLine {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

OpeningLine OpeningOf(const CPWA& wall) {
  OpeningLine line;
  wall.OpeningPlanPoints(line.x1, line.y1, line.x2, line.y2, 1);
  return line;
}

// Whether the openings of w and l overlap in plan: as segments, or as arcs about w's centre.
bool OpeningsOverlap(const CPDataSS& store, const CPWA& w, const OpeningLine& wOpening, const CPWA& l) {
  const OpeningLine lOpening = OpeningOf(l);
  const int32_t centreNode = w.ArcCentreNode();
  if (centreNode == 0)
    return PlanSegmentsOverlap(wOpening.x1, wOpening.y1, wOpening.x2, wOpening.y2, lOpening.x1, lOpening.y1,
                               lOpening.x2, lOpening.y2);
  const Point3f c = store.GetNodeCoord(centreNode);
  const gePoint2d centre(c.x, c.y);
  const geArc2d wArc(gePoint2d(wOpening.x1, wOpening.y1), gePoint2d(wOpening.x2, wOpening.y2), centre);
  const geArc2d lArc(gePoint2d(lOpening.x1, lOpening.y1), gePoint2d(lOpening.x2, lOpening.y2), centre);
  return wArc.IsOverlapToArc(lArc, kArcOverlap);
}

// The band above w's opening: w itself below, and every wall on w's top edge (of another floor, or
// neither offset from its line) whose opening above a sill overlaps w's in plan.
void CollectBandOfWall(CPDataSS& store, CPWA& w, const kvq::model::WallsByBoundaryLine& wallsByLine) {
  const float height =
      store.GetNodeCoord(w.corners[kvq::model::kTopI]).z - store.GetNodeCoord(w.corners[kvq::model::kBottomI]).z;
  if (float(w.openingSill) + float(w.openingHeight) > height - kLeftAbove) return;
  WallBeamRecord& band = store.wallBeams[w.id];
  AddToBand(band.secondWalls, w.id, w);
  w.wallBeamKeys1[0] = w.id;
  band.factor = w.wallBeamFactor;

  const OpeningLine opening = OpeningOf(w);
  std::vector<int32_t> topLines;
  w.EdgeGridLines(kvq::model::kTopEdge, topLines);
  for (int32_t line : topLines) {
    const std::span<const int32_t> walls = wallsByLine.Of(line);
    if (walls.size() < 2) continue;
    for (int32_t otherId : walls) {
      if (otherId == w.id) continue;
      CPWA* other = store.walls.Find(otherId);
      if (other == nullptr) continue;
      if (!((other->offset == 0 && w.offset == 0) || other->floor != w.floor)) continue;
      if (other->openingSill <= 0) continue;
      if (!OpeningsOverlap(store, w, opening, *other)) continue;
      if (AddToBand(band.firstWalls, other->id, w)) other->wallBeamKeys2[0] = w.id;
    }
  }
}

// Depth (first sill above plus first lintel below) and thickness (weighted by those heights).
void MeasureBand(CPDataSS& store, int32_t key, WallBeamRecord& band) {
  double weighted = 0.0, heights = 0.0;
  float sillAbove = 0.0f, lintelBelow = 0.0f;
  for (int k = 0; k < band.firstWalls.count; ++k) {
    const CPWA* wall = store.walls.Find(band.firstWalls.ids[static_cast<std::size_t>(k)]);
    if (wall == nullptr) continue;
    const float sill = wall->openingSill;
    weighted += double(wall->thickness) * sill;
    heights += sill;
    if (sillAbove == 0.0f) sillAbove = sill;
  }
  for (int k = 0; k < band.secondWalls.count; ++k) {
    const CPWA* wall = store.walls.Find(band.secondWalls.ids[static_cast<std::size_t>(k)]);
    if (wall == nullptr) continue;
    const float lintel = WallHeightSpan(*wall) - wall->openingSill - wall->openingHeight;
    weighted += double(wall->thickness) * lintel;
    heights += lintel;
    if (lintelBelow == 0.0f) lintelBelow = lintel;
  }
  band.height = sillAbove + lintelBelow;
  if (heights == 0.0) {
    band.value = 0.0f;
    const CPWA* owner = store.walls.Find(key);
    LogWarning(LoadResString(kStrWallBeamWithoutHeight), owner ? DescriptionOf(*owner).GetString() : L"");
    return;
  }
  band.value = static_cast<float>(weighted / heights);
}

// Whether a chain entry takes part in its pier, and which of the wall's two column keys names it.
bool AcceptPiece(const CPWA& wall, int part, int& keySlot) {
  switch (part) {
    case kWholeWall: keySlot = 0; return true;
    case kBeforeOpening: keySlot = 0; return wall.openingWidth > 0 && wall.openingStart > kPieceLeast;
    case kAfterOpening:
      keySlot = 1;
      return float(wall.openingStart) + float(wall.openingWidth) < wall.PlanLength() - kPieceLeast;
    default: return false;
  }
}

// The pieces of the panels a chain link stands for: the whole wall or the pier before its
// opening on the panel at the wall's first end, the pier after it on the panel at its second end,
// and a pier between two openings of a split wall on the two panels beside it.
std::vector<WallPiece> LinkPieces(const std::vector<int32_t>& panels, int part) {
  if (part == kAfterOpening) return {{panels.back(), kAfterOpening}};
  if (part < kPierBetweenPanels) return {{panels.front(), part}};
  const auto after = static_cast<std::size_t>(part - kPierBetweenPanels);
  if (after + 1 >= panels.size()) return {};
  return {{panels[after], kAfterOpening}, {panels[after + 1], kBeforeOpening}};
}

void CollectWallColumns(CPProcSS& pipeline) {
  CPDataSS& store = *pipeline.data;
  const ModelRelationData* host = Get();
  if (host == nullptr || host->naturalCount == nullptr || host->naturalToStandard == nullptr) return;
  // (floor, number on floor) → the ids of the wall's panels from its first end: a wall split
  // between its openings has several.
  const auto wallAt = kvq::gen::WallPanelsAlongWalls(store);

  const int naturalCount = *host->naturalCount;
  for (std::size_t k = 1; k <= pipeline.wallChainsByStdFloor.size(); ++k) {
    for (int n = 1; n <= naturalCount; ++n) {
      if (host->naturalToStandard[n - 1] != static_cast<int32_t>(k)) continue;
      for (const auto& [chain, entries] : pipeline.wallChainsByStdFloor[k - 1]) {
        const std::optional<int32_t> key = kvq::model::MakeFloorId(n, chain);
        if (!key) continue;
        WallColumnRecord& pier = store.wallColumns[*key];
        for (const auto& [number, part] : entries) {
          const auto at = wallAt.find({n, number});
          if (at == wallAt.end()) continue;
          for (const WallPiece& piece : LinkPieces(at->second, part)) {
            CPWA& wall = *store.walls.Find(piece.wallId);
            int keySlot = 0;
            if (!AcceptPiece(wall, piece.pieceCode, keySlot)) continue;
            wall.wallColumnKeys[static_cast<std::size_t>(keySlot)] = *key;
            pier.wallPieces.push_back(piece);
          }
        }
        if (pier.wallPieces.empty()) store.wallColumns.erase(*key);
      }
    }
  }
}

void MeasureWallColumns(CPDataSS& store) {
  for (auto& [key, pier] : store.wallColumns) {
    if (pier.wallPieces.empty()) continue;
    const CPWA* first = store.walls.Find(pier.wallPieces.front().wallId);
    if (first == nullptr) continue;
    double length = 0.0, weighted = 0.0;
    for (const WallPiece& piece : pier.wallPieces) {
      const CPWA* wall = store.walls.Find(piece.wallId);
      if (wall == nullptr) continue;
      const float pieceLength = kvq::gen::WallPartLength(*wall, piece.pieceCode);
      length += pieceLength;
      weighted += double(wall->thickness) * pieceLength;
    }
    pier.values[0] = static_cast<float>(length);
    pier.values[2] = WallHeightSpan(*first);
    if (length == 0.0) {
      pier.values[1] = 0.0f;
      LogWarning(LoadResString(kStrWallColumnWithoutLength), key);
      continue;
    }
    pier.values[1] = static_cast<float>(weighted / length);
  }
}

}  // namespace

bool PlanSegmentsOverlap(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2, float by2) {
  return geLine2d(ax1, ay1, ax2, ay2).IsOverlapTo(geLine2d(bx1, by1, bx2, by2), xTol(1.0, 1e-6));
}

void CollectWallBeamsAndColumns(CPProcSS& pipeline) {
  CPDataSS& store = *pipeline.data;
  if (store.walls.IsEmpty()) return;
  const kvq::model::WallsByBoundaryLine wallsByLine(store);
  for (auto& [id, wall] : store.walls)
    if (wall.numberOnFloor >= 0 && wall.HasOpening()) CollectBandOfWall(store, wall, wallsByLine);
  for (auto& [key, band] : store.wallBeams) MeasureBand(store, key, band);

  CollectWallColumns(pipeline);
  MeasureWallColumns(store);
}

// The step's name in the calculation-information table.
void CPProcSS::MatchWallEdges() { CollectWallBeamsAndColumns(*this); }
