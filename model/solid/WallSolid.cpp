// A wall modelled in solids: its vertical cross-section (thickness × height, with the opening's sill
// and head marked on its faces) meshed and placed at both ends of the wall line, trimmed at junctions
// with other walls and at columns, then swept along the wall into bricks that leave the opening out.
#include "building/WepModel.h"
#include "model/Beam.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "model/solid/SectionOutline.h"
#include "model/solid/SolidNodes.h"
#include "model/solid/SolidStations.h"
#include "model/solid/SupSolid.h"
#include "services/LogManager.h"

#include "geometry/GeLine.h"
#include "geometry/GePolygon.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include "services/Pi.h"

using namespace kvq::model;

namespace {

using kvq::kPi;

// The members at one end of the wall on its floor: the last column found and every wall.
struct WallEnd {
  const CPCL* column = nullptr;
  std::vector<const CPWA*> walls;
};

WallEnd MembersAtEnd(const CPWA& wall, int32_t node, const NodeMemberTable& members) {
  WallEnd end;
  auto at = members.find(node);
  if (at == members.end()) return end;
  for (CPGJ* member : at->second) {
    if (member->floor != wall.floor) continue;
    if (auto* column = dynamic_cast<const CPCL*>(member)) end.column = column;
    if (auto* other = dynamic_cast<const CPWA*>(member)) end.walls.push_back(other);
  }
  return end;
}

double SignedAngleDeg(double a, double b) { return std::remainder((b - a) * 180.0 / kPi, 360.0); }

// The trim of a wall end by the walls meeting there (positive shortens, negative extends).
double JunctionTrim(const CPWA& wall, const WallEnd& end, double lineDirection, double thetaDeg,
                    const CPDataSS& store) {
  int crossing = 0, collinear = 0;
  double thickness = 0;
  for (const CPWA* other : end.walls) {
    if (other == &wall) continue;
    const CPJD* i = store.FindNode(other->corners[kTopI]);
    const CPJD* j = store.FindNode(other->corners[kTopJ]);
    if (i == nullptr || j == nullptr) continue;
    double angle = SignedAngleDeg(lineDirection, std::atan2(double(j->y) - i->y, double(j->x) - i->x));
    if ((angle > 3 && angle < 177) || (angle < -3 && angle > -177)) {
      if (crossing++ == 0) thickness = other->thickness;
    } else {
      ++collinear;
    }
  }
  const bool alongY = (thetaDeg > 45 && thetaDeg < 135) || (thetaDeg > -135 && thetaDeg < -45);
  if (collinear == crossing - 1) {
    if (alongY) return thickness / 2;
    if (crossing == 1) return -thickness / 2;
  } else if (collinear == 0 && crossing >= 2) {
    return thickness / 2;
  }
  return 0;
}

// The column's plan outline where it stands, cut by the wall line: the first crossing, if any.
bool ColumnCut(const CPCL& column, const geLine2d& line, const CPDataSS& store, gePoint2d& cut) {
  if (column.section == nullptr) return false;
  const geSect* sect = GetMemberSect(*column.section);
  if (sect == nullptr) return false;
  std::vector<gePolygon2d> rings = sect->Outline();
  if (rings.empty()) return false;
  gePolygon2d outline = rings.front();
  outline.RotateBy(column.angle * kPi / 180.0);
  const Point3f at = store.GetNodeCoord(column.NodeI());
  for (gePoint2d& p : outline.Points()) {
    p.x += at.x + column.endOffsetI[0];
    p.y += at.y + column.endOffsetI[1];
  }
  std::vector<gePoint2d> crossings;
  if (outline.IntersectWithLine(line, crossings) == 0 || crossings.empty()) return false;
  cut = crossings.front();
  return true;
}

struct OutlinePoint {
  double x, y;
  int kind;
};

// The section outline from the top right: top, the face at −t/2 (with the opening's head and sill),
// bottom, the face at +t/2.
std::vector<OutlinePoint> SectionOutlinePoints(const CPWA& wall, double height) {
  const double t = wall.thickness;
  const bool opening = wall.HasOpening();
  const double sill = wall.openingSill, head = double(wall.openingSill) + wall.openingHeight;
  const bool headMark = opening && height - 50 > head, sillMark = opening && wall.openingSill > 50;
  std::vector<OutlinePoint> points{{t / 2, 0, 0}, {-t / 2, 0, 1}};
  if (headMark) points.push_back({-t / 2, head - height, 1});
  if (sillMark) points.push_back({-t / 2, sill - height, 1});
  points.push_back({-t / 2, -height, 2});
  points.push_back({t / 2, -height, 3});
  if (sillMark) points.push_back({t / 2, sill - height, 3});
  if (headMark) points.push_back({t / 2, head - height, 3});
  return points;
}

}  // namespace

int32_t CPWA::MeshSolid(SolidSectionMesh& out, const NodeMemberTable& members) {
  if (numberOnFloor == 0 || ArcCentreNode() != 0 || IsTopInclined() || shifted != 0 || CurrentAnalysisData == nullptr)
    return 0;
  const CPDataSS& store = *CurrentAnalysisData;
  const CPJD* topI = store.FindNode(corners[kTopI]);
  const CPJD* topJ = store.FindNode(corners[kTopJ]);
  if (topI == nullptr || topJ == nullptr || store.FindNode(corners[kBottomI]) == nullptr) return 0;
  const WallEnd ends[2] = {MembersAtEnd(*this, corners[kTopI], members), MembersAtEnd(*this, corners[kTopJ], members)};
  const Point3f adjustedI = store.GetNodeCoord(corners[kTopI]), adjustedJ = store.GetNodeCoord(corners[kTopJ]);

  gePoint2d start(adjustedI.x, adjustedI.y), end(adjustedJ.x, adjustedJ.y);
  wepModelFloor* hostFloor = wepProjectInfo::Instance().FloorAt(floor - 1);
  if (hostFloor != nullptr) {
    hostFloor->Prepare(8192);
    if (const wepWallSeg* segment = hostFloor->WallSegAt(numberOnFloor - 1)) {
      wepPoint2d from, to;
      segment->Grid().LineGrid(from, to);
      geLine2d grid(from.x, from.y, to.x, to.y);
      grid.OffsetBy(segment->Offset());
      start = grid.GetPerpFoot(start);
      end = grid.GetPerpFoot(end);
    }
  }
  const double direction = std::atan2(end.y - start.y, end.x - start.x);
  const double thetaDeg = direction * 180.0 / kPi;
  const double length = start.DistanceTo(end);
  if (!(length > 0)) return 0;
  double trim[2] = {0, 0};
  for (int e = 0; e < 2; ++e)
    if (ends[e].column == nullptr && ends[e].walls.size() > 1)
      trim[e] = JunctionTrim(*this, ends[e], direction, thetaDeg, store);
  const geLine2d line(start, end);
  gePoint2d trimmedStart = line.PointAt(trim[0] / length), trimmedEnd = line.PointAt(1 - trim[1] / length);
  gePoint2d cut;
  if (ends[0].column && ColumnCut(*ends[0].column, line, store, cut)) trimmedStart = cut;
  if (ends[1].column && ColumnCut(*ends[1].column, line, store, cut)) trimmedEnd = cut;

  double top = adjustedI.z;
  std::vector<int32_t> topLines;
  EdgeGridLines(kTopEdge, topLines);
  for (int32_t id : topLines) {
    const CPBE* beam = store.beams.Find(id);
    if (beam == nullptr || !beam->solid) continue;
    const geSect* sect = beam->section ? GetMemberSect(*beam->section) : nullptr;
    if (sect != nullptr) top -= sect->H();
    break;
  }
  const double height = top - store.GetNodeCoord(corners[kBottomI]).z;
  if (!(height > 0) || thickness <= 0) return 0;

  float size = 0;
  if (!ReadSolidElementSize(size)) return 0;
  std::vector<gePoint2d> outlineCorners;
  std::vector<int> kinds;
  for (const OutlinePoint& p : SectionOutlinePoints(*this, height)) {
    outlineCorners.emplace_back(p.x, p.y);
    kinds.push_back(p.kind);
  }
  CString description;
  Describe(description);
  MeshedSection meshed;
  if (!MeshDividedOutline(DivideOutline(outlineCorners, kinds, 4, size), description, meshed)) return 0;

  double dx = double(topJ->x) - topI->x, dy = double(topJ->y) - topI->y, planLength = std::hypot(dx, dy);
  // n = x × Z in plan: (dy, −dx) normalised.
  const double nx = planLength > 0 ? dy / planLength : 0, ny = planLength > 0 ? -dx / planLength : 0;
  out = SolidSectionMesh{};
  out.startPoint = {static_cast<float>(trimmedStart.x), static_cast<float>(trimmedStart.y), static_cast<float>(top)};
  out.endPoint = {static_cast<float>(trimmedEnd.x), static_cast<float>(trimmedEnd.y), static_cast<float>(top)};
  auto place = [&](const Point3f& at, const gePoint2d& p) {
    return Point3f{static_cast<float>(at.x + p.x * nx), static_cast<float>(at.y + p.x * ny),
                   static_cast<float>(at.z + p.y)};
  };
  PlaceMeshedSection(
      meshed, [&](const gePoint2d& p) { return place(out.startPoint, p); },
      [&](const gePoint2d& p) { return place(out.endPoint, p); }, out);
  return 1;
}

namespace {

// The opening's span along the solid and its height range, as the split leaves bricks out.
struct OpeningSpan {
  bool present = false;
  double t1 = 0, t2 = 0;
  double bottom = 0, top = 0;
  bool Holds(double f, double z) const {
    return present && t1 - 0.0001 <= f && f < t2 - 0.0001 && bottom <= z && z < top;
  }
};

bool AllPresent(const std::array<int32_t, 4>& element, const std::vector<int32_t>& nodes) {
  for (int32_t corner : element)
    if (corner == 0 || nodes[corner - 1] == 0) return false;
  return true;
}

SolidFace FaceOf(const std::array<int32_t, 4>& element, const std::vector<int32_t>& nodes) {
  return {nodes[element[0] - 1], nodes[element[1] - 1], nodes[element[2] - 1], nodes[element[3] - 1]};
}

}  // namespace

void CPWA::SplitForSolid(const NodeMemberTable& members) {
  SolidSectionMesh mesh;
  float size = 0;
  if (!PrepareSolidSplit(*this, members, mesh, size)) return;
  CPDataSS& store = *CurrentAnalysisData;
  auto record = std::make_shared<CPSupSolid>();
  record->startPoint = mesh.startPoint;
  record->endPoint = mesh.endPoint;
  const Point3f s = mesh.startPoint, e = mesh.endPoint;
  const float d = SolidLength(s, e);
  if (!(d > 0)) {
    solid.reset();
    return;
  }
  std::vector<float> cuts{0.0f};
  OpeningSpan opening;
  if (HasOpening()) {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    OpeningPlanPoints(x1, y1, x2, y2, 1);
    const geLine2d plan(s.x, s.y, e.x, e.y);
    double t1 = 0, t2 = 0, distance = 0;
    plan.GetPerpFoot(gePoint2d(x1, y1), distance, t1);
    plan.GetPerpFoot(gePoint2d(x2, y2), distance, t2);
    if (t1 > 0.001 && t1 <= 1) cuts.push_back(static_cast<float>(d * t1));
    if (t2 >= 0 && t2 < 0.99) cuts.push_back(static_cast<float>(d * t2));
    opening.present = true;
    opening.t1 = std::clamp(t1, 0.0, 1.0);
    opening.t2 = std::clamp(t2, 0.0, 1.0);
    const CPJD* bottom = store.FindNode(corners[kBottomI]);
    // The nodes on the sill line carry the bricks below the opening: the opening's nodes begin the
    // same margin above the sill as they end below its head.
    const double sill = (bottom ? bottom->z : 0.0) + openingSill;
    opening.bottom = sill + 0.3 * size;
    opening.top = sill + openingHeight - 0.3 * size;
  }
  cuts.push_back(d);
  std::vector<float> fractions = SolidStationFractions(cuts, d, size);
  fractions.back() = 1.0f;

  // Height groups of the section nodes: sorted by z, a new group beyond 0.001 of the group's first.
  std::vector<int32_t> order(mesh.startNodes.size());
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(),
                   [&](int32_t a, int32_t b) { return mesh.startNodes[a - 1].z < mesh.startNodes[b - 1].z; });
  std::vector<std::vector<int32_t>> groups;
  for (int32_t number : order) {
    if (groups.empty() ||
        std::fabs(mesh.startNodes[number - 1].z - mesh.startNodes[groups.back().front() - 1].z) > 0.001)
      groups.emplace_back();
    groups.back().push_back(number);
  }
  auto addChains = [&](const std::vector<int32_t>& nodes) {
    for (const std::vector<int32_t>& group : groups) {
      SolidNodeChain chain;
      for (int32_t number : group)
        if (nodes[number - 1] != 0) chain.nodes.push_back(nodes[number - 1]);
      if (!chain.nodes.empty()) record->nodeChains.push_back(std::move(chain));
    }
  };

  SolidNodeMaker maker(store, *this);
  auto position = [&](std::size_t k, double f) {
    const Point3f& a = mesh.startNodes[k];
    const Point3f& b = mesh.endNodes[k];
    return Point3f{static_cast<float>((1 - f) * a.x + f * b.x), static_cast<float>((1 - f) * a.y + f * b.y),
                   static_cast<float>((1 - f) * a.z + f * b.z)};
  };
  std::vector<int32_t> nearNodes(mesh.startNodes.size(), 0), farNodes;
  for (std::size_t k = 0; k < mesh.startNodes.size(); ++k)
    if (!opening.Holds(0.0, mesh.startNodes[k].z)) nearNodes[k] = maker.At(mesh.startNodes[k]);
  addChains(nearNodes);
  for (const auto& element : mesh.startElements)
    if (AllPresent(element, nearNodes)) record->FaceGroupToFill(kSolidStartFace).push_back(FaceOf(element, nearNodes));
  for (std::size_t station = 1; station < fractions.size() && !maker.Failed(); ++station) {
    const double f = fractions[station - 1], g = fractions[station];
    farNodes.assign(mesh.startNodes.size(), 0);
    for (std::size_t k = 0; k < mesh.startNodes.size(); ++k)
      if (!(opening.Holds(f, mesh.startNodes[k].z) && g < opening.t2 - 0.0001)) farNodes[k] = maker.At(position(k, g));
    addChains(farNodes);
    for (const auto& element : mesh.startElements)
      if (AllPresent(element, nearNodes) && AllPresent(element, farNodes)) {
        SolidFace a = FaceOf(element, nearNodes), b = FaceOf(element, farNodes);
        record->bricks.push_back({a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3]});
      }
    if (station + 1 == fractions.size())
      for (const auto& element : mesh.startElements)
        if (AllPresent(element, farNodes)) record->FaceGroupToFill(kSolidEndFace).push_back(FaceOf(element, farNodes));
    for (std::size_t kind = 0; kind < mesh.outlineSides.size(); ++kind) {
      const std::vector<int32_t>& list = mesh.outlineSides[kind];
      for (std::size_t k = 0; k + 1 < list.size(); ++k) {
        SolidFace face{nearNodes[list[k] - 1], nearNodes[list[k + 1] - 1], farNodes[list[k + 1] - 1],
                       farNodes[list[k] - 1]};
        if (std::all_of(face.begin(), face.end(), [](int32_t id) { return id != 0; }))
          record->FaceGroupToFill(static_cast<int32_t>(kind) + kSolidFirstSide).push_back(face);
      }
    }
    nearNodes.swap(farNodes);
  }
  if (maker.Failed()) {
    solid.reset();
    return;
  }
  solid = std::move(record);
}
