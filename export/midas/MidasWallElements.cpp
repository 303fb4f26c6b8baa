// Walls as MIDAS wall elements: a straight vertical rectangular wall is one element, or the two
// pieces beside its opening (the part above the opening is a wall beam) and the sill below it when
// no wall beam holds that; any other wall, and every wall in plate mode, is the plates of its mesh.
#include "export/midas/MidasMembers.h"
#include "export/midas/MidasNodes.h"
#include "export/midas/MidasWalls.h"
#include "geometry/GeVector.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <cmath>
#include <cstdio>

namespace kvq::midas {

namespace {

// Corners over one another, and edges level, within this (mm).
constexpr float kPlumb = 0.01f;
// An edge shorter than this in plan (per coordinate, mm) has no length.
constexpr float kNoLength = 0.1f;
// A piece narrower than this beside an opening is none (mm).
constexpr float kNoWidth = 0.1f;
// Edges shorter than this cannot carry a piece (mm).
constexpr float kShortestEdge = 1.0f;
// Wall groups above this number do not fit the file.
constexpr int kLastWallGroup = 9999;

struct Corners {
  Point3f b1, b2, t2, t1;  // bottom start, bottom end, top end, top start
};

Corners CornersOf(const CPDataSS& store, const CPWA& wall) {
  return {store.GetNodeCoord(wall.corners[kvq::model::kBottomI]), store.GetNodeCoord(wall.corners[kvq::model::kBottomJ]),
          store.GetNodeCoord(wall.corners[kvq::model::kTopJ]), store.GetNodeCoord(wall.corners[kvq::model::kTopI])};
}

bool Within(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// Two vertical sides: a bottom corner under its top corner and the two levels.
bool Upright(const Point3f& lowA, const Point3f& highA, const Point3f& lowB, const Point3f& highB) {
  return Within(lowA.x, highA.x, kPlumb) && Within(lowA.y, highA.y, kPlumb) && Within(lowB.x, highB.x, kPlumb) &&
         Within(lowB.y, highB.y, kPlumb) && Within(lowA.z, lowB.z, kPlumb) && Within(highA.z, highB.z, kPlumb);
}

bool NoPlanLength(const Point3f& a, const Point3f& b) {
  return std::fabs(a.x - b.x) < kNoLength && std::fabs(a.y - b.y) < kNoLength;
}

double Distance(const Point3f& a, const Point3f& b) {
  const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

Point3f Along(const Point3f& from, const Point3f& to, double distance, double length) {
  const double share = distance / length;
  return {static_cast<float>(from.x + (to.x - from.x) * share), static_cast<float>(from.y + (to.y - from.y) * share),
          static_cast<float>(from.z + (to.z - from.z) * share)};
}

gePoint3d Ge(const Point3f& p) { return {p.x, p.y, p.z}; }

bool CoplanarRectangle(const std::array<Point3f, 4>& points) { return ArePointsCoplanar(points) && IsRectangle(points); }

int NodeAt(MidasBuildContext& context, MidasModel& model, const Point3f& p, const CPWA& wall) {
  int number = 0;
  return AddNodeAt(context, model, p.x, p.y, p.z, wall.floor, number, MidasMemberStage(wall));
}

// A wall element of the given number on four node keys, with the wall's top loads on its edge 3.
void AddWallElement(MidasBuildContext& context, MidasModel& model, const CPWA& wall, int number,
                    const std::array<int, 4>& nodes, const WallTopLoads& loads) {
  MidasWall element;
  element.number = number;
  element.wallId = context.wallIdCounter++;
  element.kind = MidasWallKind::kWall;
  element.materialKey = wall.material != nullptr ? wall.material->id : 0;
  element.thickness = wall.thickness;
  EnsureWallThickness(context, model, wall);
  element.stage = MidasMemberStage(wall);
  model.stages[element.stage] = 1;
  element.nodes.assign(nodes.begin(), nodes.end());
  element.loadedEdge = 3;
  if (!loads.empty()) {
    element.edgeLoads = loads;
    model.edgeLoads.push_back(element);
  }
  model.walls[number] = element;
  model.wallElementWalls[wall.id] = 1;
}

// The plates of a wall one of whose pieces cannot be a wall element, once per wall; its
// concentrated top loads are in already.
void PiecesFallBack(MidasBuildContext& context, const CPDataSS& store, MidasModel& model, const CPWA& wall) {
  if (!model.fallbackPlateWalls.emplace(wall.id, 1).second) return;
  ConvertWallToPlates(context, store, model, wall, false);
}

// A piece beside the opening on the side of one wall end: its outer corners, its inner points at
// `distance` along the bottom and the top, in element order (bottom-left, bottom-right, top-right,
// top-left) by the side.
void MakePiece(MidasBuildContext& context, const CPDataSS& store, MidasModel& model, const CPWA& wall,
               const WallTopLoads& loads, bool left) {
  const int number = context.elementCounter++;
  const Corners c = CornersOf(store, wall);
  const Point3f& bottomEnd = left ? c.b1 : c.b2;
  const Point3f& topEnd = left ? c.t1 : c.t2;
  const int bottomNode = NodeAt(context, model, bottomEnd, wall);
  const int topNode = NodeAt(context, model, topEnd, wall);
  const double bottomLength = Distance(c.b1, c.b2), topLength = Distance(c.t1, c.t2);
  const double distance = left ? wall.openingStart : wall.openingStart + wall.openingWidth;
  if (bottomLength < kShortestEdge || topLength < kShortestEdge) {
    --context.elementCounter;
    return;
  }
  const Point3f p = Along(c.b1, c.b2, distance, bottomLength);
  const Point3f q = Along(c.t1, c.t2, distance, topLength);
  if (SamePointToMillimetre(p, c.b1) || SamePointToMillimetre(p, c.b2) || SamePointToMillimetre(q, c.t1) ||
      SamePointToMillimetre(q, c.t2)) {
    --context.elementCounter;
    return;
  }
  const int pNode = NodeAt(context, model, p, wall);
  const int qNode = NodeAt(context, model, q, wall);
  const std::array<Point3f, 4> shape = left ? std::array{c.b1, p, q, c.t1} : std::array{p, c.b2, c.t2, q};
  if (!Upright(bottomEnd, topEnd, p, q) || !CoplanarRectangle(shape)) {
    --context.elementCounter;
    PiecesFallBack(context, store, model, wall);
    return;
  }
  if (pNode == bottomNode || qNode == topNode) {
    --context.elementCounter;
    return;
  }
  const std::array<int, 4> nodes =
      left ? std::array{bottomNode, pNode, qNode, topNode} : std::array{pNode, bottomNode, topNode, qNode};
  AddWallElement(context, model, wall, number, nodes, loads);
}

}  // namespace

bool ArePointsCoplanar(const std::array<Point3f, 4>& points) {
  return Ge(points[0]).IsInOneAreaWith3P(Ge(points[1]), Ge(points[2]), Ge(points[3]), xTol::kTolEngineer);
}

bool AreNodesCoplanar(const CPDataSS& store, const std::array<int, 4>& nodes) {
  return ArePointsCoplanar({store.GetNodeCoord(nodes[0]), store.GetNodeCoord(nodes[1]), store.GetNodeCoord(nodes[2]),
                            store.GetNodeCoord(nodes[3])});
}

bool IsRectangle(const std::array<Point3f, 4>& points) {
  std::array<geVector3d, 4> edges;
  for (std::size_t k = 0; k < 4; ++k) {
    edges[k] = geVector3d(Ge(points[k]), Ge(points[(k + 1) % 4]));
    // A side that closes on itself has no direction to test.
    const double length = edges[k].Length();
    if (length < 1.0) return false;
    edges[k] = {edges[k].x / length, edges[k].y / length, edges[k].z / length};
  }
  for (std::size_t k = 0; k < 4; ++k)
    if (std::fabs(edges[k].Dot(edges[(k + 1) % 4])) > 0.001) return false;
  return true;
}

bool AreNodesRectangle(const CPDataSS& store, const std::array<int, 4>& nodes) {
  return IsRectangle({store.GetNodeCoord(nodes[0]), store.GetNodeCoord(nodes[1]), store.GetNodeCoord(nodes[2]),
                      store.GetNodeCoord(nodes[3])});
}

bool SamePointToMillimetre(const Point3f& a, const Point3f& b) {
  const auto rounded = [](float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return std::string(text);
  };
  return rounded(a.x) == rounded(b.x) && rounded(a.y) == rounded(b.y) && rounded(a.z) == rounded(b.z);
}

void MakeLeftWallPiece(MidasBuildContext& context, const CPDataSS& store, MidasModel& model, const CPWA& wall,
                       const WallTopLoads& loads) {
  MakePiece(context, store, model, wall, loads, true);
}

void MakeRightWallPiece(MidasBuildContext& context, const CPDataSS& store, MidasModel& model, const CPWA& wall,
                        const WallTopLoads& loads) {
  MakePiece(context, store, model, wall, loads, false);
}

void MakeSillWallPiece(MidasBuildContext& context, const CPDataSS& store, MidasModel& model, const CPWA& wall) {
  if (wall.openingSill <= kNoWidth || SillInWallBeam(store, wall)) return;
  const Corners c = CornersOf(store, wall);
  const double bottomLength = Distance(c.b1, c.b2);
  if (bottomLength < kShortestEdge) return;
  const Point3f start = Along(c.b1, c.b2, wall.openingStart, bottomLength);
  const Point3f end = Along(c.b1, c.b2, wall.openingStart + wall.openingWidth, bottomLength);
  const auto raised = [&wall](Point3f p) {
    p.z += static_cast<float>(wall.openingSill);
    return p;
  };
  const std::array<Point3f, 4> shape{start, end, raised(end), raised(start)};
  if (!CoplanarRectangle(shape)) return;
  std::array<int, 4> nodes{};
  for (std::size_t k = 0; k < 4; ++k) nodes[k] = NodeAt(context, model, shape[k], wall);
  if (nodes[0] == nodes[1] || nodes[1] == nodes[2]) return;
  AddWallElement(context, model, wall, context.elementCounter++, nodes, {});
}

void MakeWallElements(MidasBuildContext& context, const CPDataSS& store, MidasModel& model, const CPWA& wall,
                      const WallTopLoads& loads) {
  const Corners c = CornersOf(store, wall);
  if (!Upright(c.b1, c.t1, c.b2, c.t2)) {
    ConvertWallToPlates(context, store, model, wall, false);
    return;
  }
  if (NoPlanLength(c.b1, c.b2) || NoPlanLength(c.t2, c.t1)) return;
  const std::array<int, 4> corners{wall.corners[kvq::model::kBottomI], wall.corners[kvq::model::kBottomJ],
                                   wall.corners[kvq::model::kTopJ], wall.corners[kvq::model::kTopI]};
  if (!AreNodesCoplanar(store, corners) || !AreNodesRectangle(store, corners)) {
    ConvertWallToPlates(context, store, model, wall, false);
    return;
  }
  if (wall.HasOpening()) {
    if (wall.openingStart > kNoWidth) MakeLeftWallPiece(context, store, model, wall, loads);
    if (wall.PlanLength() - wall.openingStart - wall.openingWidth > kNoWidth)
      MakeRightWallPiece(context, store, model, wall, loads);
    MakeSillWallPiece(context, store, model, wall);
    return;
  }
  AddWallElement(context, model, wall, context.elementCounter++, corners, loads);
}

void ConvertWallToWallElements(MidasBuildContext& context, const CPDataSS& store, MidasModel& model,
                               const CPWA& wall) {
  WallTopLoads loads;
  CollectWallTopLoads(context, store, model, wall, loads);
  if (!loads.empty()) model.wallTopLineLoads[wall.id] = loads;
  if (wall.ArcCentreNode() == 0) MakeWallElements(context, store, model, wall, loads);
}

void ConvertWallsAndWallBeams(MidasBuildContext& context, MidasModel& model, const CPDataSS& store) {
  model.wallGroupOverflow = false;
  for (const auto& [id, wall] : store.walls) {
    const bool outOfPlane = HasOutOfPlaneLoads(context, store, model, wall);
    const bool arc = wall.ArcCentreNode() != 0;
    const bool sloped = wall.IsTopInclined();
    model.wallOutOfPlaneAsPlate = model.wallOutOfPlaneAsPlate || outOfPlane;
    model.arcWallAsPlate = model.arcWallAsPlate || arc;
    model.slopedWallAsPlate = model.slopedWallAsPlate || sloped;
    if (model.options.wallsAsWallElements == 0 || arc || sloped || outOfPlane)
      ConvertWallToPlates(context, store, model, wall);
    else
      ConvertWallToWallElements(context, store, model, wall);
  }
  if (model.options.wallsAsWallElements == 1) AddWallBeams(context, store, model);
  if (context.wallIdCounter - 1 > kLastWallGroup) model.wallGroupOverflow = true;
}

}  // namespace kvq::midas
