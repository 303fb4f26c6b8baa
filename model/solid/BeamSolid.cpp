// A beam modelled in solids: where its solid body starts and ends (at a supporting column or wall,
// through a perpendicular beam, or at the node), its section meshed and placed at both ends, and
// its line loads spread over the faces of its solid.
#include "building/WepModel.h"
#include "model/AnalysisHost.h"
#include "model/Beam.h"
#include "model/CPLoad.h"
#include "model/CPSect.h"
#include "model/DataStore.h"
#include "model/ElementTypeCode.h"
#include "model/solid/SectionOutline.h"
#include "model/solid/SolidFaceLoads.h"
#include "model/solid/SupSolid.h"

#include "geometry/GeLine.h"

#include <cmath>
#include <numeric>
#include <optional>

using namespace kvq::model;

namespace {

constexpr double kDegree = 180.0 / 3.14159265358979323846;
// The angular tolerance of the parallel and perpendicular tests (the sine or cosine of the angle).
constexpr double kDirectionTolerance = 0.1;

bool IsParallel(double a, double b) { return std::fabs(std::sin(a - b)) < kDirectionTolerance; }
bool IsPerpendicular(double a, double b) { return std::fabs(std::cos(a - b)) < kDirectionTolerance; }

double PlanAngle(const Point3f& from, const Point3f& to) {
  return std::atan2(double(to.y) - from.y, double(to.x) - from.x);
}

// The members meeting at a node, an empty list for a node the table does not hold.
const std::vector<CPGJ*>& MembersAt(const NodeMemberTable& members, int32_t node) {
  static const std::vector<CPGJ*> kNone;
  auto at = members.find(node);
  return at == members.end() ? kNone : at->second;
}

bool HasSupportAt(const wepHostBeam& beam, int32_t joint) {
  for (const wepBeamSup& support : beam.supports)
    if (support.Joint() == joint) return true;
  return false;
}

// The beam's host context on its floor.
struct HostBeamView {
  wepModelFloor* floor = nullptr;
  const wepBeamSeg* segment = nullptr;
  const wepBeamSpan* span = nullptr;
  const wepHostBeam* beam = nullptr;
};

class BeamEnds {
 public:
  BeamEnds(const CPBE& beam, const HostBeamView& host, const NodeMemberTable& members)
      : beam_(beam), host_(host), members_(members) {}

  // The span parameter of one end of the beam on its own segment: the local parameter there, kept
  // at a wall support only when a wall on another axis stands at that node; else the end itself.
  double SpanEnd(bool endI) const {
    const bool against = host_.beam->RunsAgainst(host_.beam->PositionOf(host_.segment));
    const double spanParameter = endI == against ? 1.0 : 0.0;
    const double fallback = endI ? 0.0 : 1.0;
    int segment = -1;
    double local = 0;
    if (host_.span->DispatchParamToGrid(spanParameter, 0, segment, local) == 0 || segment != host_.segment->index)
      return fallback;
    const wepBeamSup& support = endI ? host_.span->StartSupport() : host_.span->EndSupport();
    const int32_t node = endI ? beam_.NodeI() : beam_.NodeJ();
    if (support.IsWallSupport() && !CrossingWallAt(support.Joint(), node)) return fallback;
    if (std::fabs(local - fallback) >= 0.001 && OnlyThisBeamAt(node)) return fallback;
    return local;
  }

  // False when the end rules out a solid: a solid column skewed to the beam, or a wall support with
  // no grid line parallel or perpendicular to it.
  bool SupportsAllow(int32_t joint, double theta) const {
    if (joint == 0) return true;
    for (const wepBeamSup& support : host_.beam->supports) {
      if (support.Joint() != joint) continue;
      const wepJointSeg* at = host_.floor->JointAt(joint - 1);
      if (at == nullptr) continue;
      if (support.IsColumnSupport() && at->columnId != 0 &&
          AnalysisHost().SolidElementSetting(kColumnTypeCode, at->columnId) != 0) {
        double column = at->columnAngle / kDegree;
        if (!IsParallel(column, theta) && !IsPerpendicular(column, theta)) return false;
      }
      if (support.IsWallSupport()) {
        bool square = false;
        for (int32_t g : at->grids)
          if (const wepGridSeg* grid = host_.floor->GridAt(g)) {
            wepPoint2d d = grid->Direction1();
            double direction = std::atan2(d.y, d.x);
            square = square || IsParallel(direction, theta) || IsPerpendicular(direction, theta);
          }
        if (!square) return false;
      }
    }
    return true;
  }

  // Whether the end's neighbours call for the extension rule (step over the supports test of the
  // beams meeting there); A and S tell whether every / no beam there is supported at the joint.
  bool NeighboursAllow(int32_t node, int32_t joint, int& all, int& none) const {
    all = 1;
    none = 1;
    int straight = 1;
    bool ranToEnd = true;
    for (CPGJ* member : MembersAt(members_, node)) {
      if (member->floor != beam_.floor) continue;
      if (ElementTypeCode(*member) != kBeamTypeCode) {
        all = none = 0;
        ranToEnd = false;
        break;
      }
      const wepBeamSeg* other = host_.floor->BeamSegAt(member->numberOnFloor - 1);
      if (other == nullptr || other->HostBeam() == nullptr) continue;
      wepPoint2d a = host_.segment->Direction1(), b = other->Direction1();
      double alpha = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * kDegree;
      if ((alpha > 3 && alpha < 177) || (alpha < -3 && alpha > -177)) straight = 0;
      if (HasSupportAt(*other->HostBeam(), joint)) {
        none = 0;
        if (all == 0) {
          ranToEnd = false;
          break;
        }
      } else {
        all = 0;
        if (none == 0) {
          ranToEnd = false;
          break;
        }
      }
    }
    return (ranToEnd && (all == 1 || none == 1)) || straight == 1;
  }

 private:
  bool CrossingWallAt(int32_t joint, int32_t node) const {
    const wepJointSeg* at = host_.floor->JointAt(joint - 1);
    if (at == nullptr) return false;
    for (int32_t g : at->grids) {
      const wepGridSeg* grid = host_.floor->GridAt(g);
      if (grid == nullptr || grid->Axis() == host_.segment->Grid().Axis()) continue;
      for (CPGJ* member : MembersAt(members_, node))
        if (ElementTypeCode(*member) == kWallTypeCode && member->hostEntityId == grid->number) return true;
    }
    return false;
  }
  bool OnlyThisBeamAt(int32_t node) const {
    for (CPGJ* member : MembersAt(members_, node))
      if (member != &beam_) return false;
    return true;
  }

  const CPBE& beam_;
  const HostBeamView& host_;
  const NodeMemberTable& members_;
};

// The beams meeting at one end, seen from the beam: the parallel ones and the perpendicular ones
// (the first of which gives the width).
struct EndNeighbours {
  int parallel = 0;
  int perpendicular = 0;
  const CPBE* firstPerpendicular = nullptr;
  bool samePiece = false;  // a parallel beam is a piece of the same host beam
};

// Null when a member of another kind meets the beam at that end.
std::optional<EndNeighbours> BeamsAtEnd(const CPBE& beam, int32_t node, double theta, const NodeMemberTable& members) {
  EndNeighbours found;
  for (CPGJ* member : MembersAt(members, node)) {
    if (member->floor != beam.floor) continue;
    auto* other = dynamic_cast<const CPBE*>(member);
    if (other == nullptr || ElementTypeCode(*member) != kBeamTypeCode) return std::nullopt;
    if (other == &beam) continue;
    double alpha = (PlanAngle(OwnNodePosition(other->NodeI()), OwnNodePosition(other->NodeJ())) - theta) * kDegree;
    alpha = std::remainder(alpha, 360.0);
    if ((alpha > 45 && alpha < 135) || (alpha > -135 && alpha < -45)) {
      if (found.perpendicular++ == 0) found.firstPerpendicular = other;
    } else {
      ++found.parallel;
      found.samePiece = found.samePiece || other->hostEntityId == beam.hostEntityId;
    }
  }
  return found;
}

// How far the body reaches past the node (negative: stops short of it), from the width of the first
// perpendicular beam, whether every (all) or no (none) beam there is supported at the joint, and the
// beam's direction.
double EndExtension(const EndNeighbours& at, int all, int none, bool alongX) {
  const geSect* sect = at.firstPerpendicular && at.firstPerpendicular->section
                           ? GetMemberSect(*at.firstPerpendicular->section)
                           : nullptr;
  const double b = sect ? sect->B() : 0.0;
  double extension = 0;
  if (all == 1 && at.parallel == at.perpendicular - 1 && alongX) extension = at.perpendicular == 1 ? b : b / 2;
  if (none == 1) {
    if (at.parallel == at.perpendicular - 1) {
      if (!alongX) extension = -b / 2;
    } else if (at.parallel == 0 && at.perpendicular > 1) {
      extension = alongX ? b / 2 : -b / 2;
    }
  }
  return extension;
}

// The parameters of the solid body's ends along the beam's axis line, and whether each end
// continues into another piece of the same host beam. False when the beam gets no solid.
bool BodyEnds(const CPBE& beam, const HostBeamView& host, const NodeMemberTable& members, const CPJD& nodeI,
              const CPJD& nodeJ, double t[2], bool continues[2]) {
  BeamEnds ends(beam, host, members);
  t[0] = ends.SpanEnd(true);
  t[1] = ends.SpanEnd(false);
  continues[0] = continues[1] = false;
  const double theta = PlanAngle(nodeI.Position(), nodeJ.Position());
  const double degrees = theta * kDegree;
  const bool alongX = (degrees >= -45 && degrees <= 45) || degrees >= 135 || degrees <= -135;
  const double gridLength = host.segment->Grid().LengthGrid();
  for (int e = 0; e < 2; ++e) {
    const CPJD& node = e == 0 ? nodeI : nodeJ;
    const int32_t nodeId = e == 0 ? beam.NodeI() : beam.NodeJ();
    if (!ends.SupportsAllow(node.numberOnFloor, theta)) return false;
    int all = 0, none = 0;
    if (!ends.NeighboursAllow(nodeId, node.numberOnFloor, all, none)) continue;
    const std::optional<EndNeighbours> at = BeamsAtEnd(beam, nodeId, theta, members);
    if (!at) continue;
    if (at->parallel == 0 || at->perpendicular > 1) {
      const double extension = EndExtension(*at, all, none, alongX);
      if (std::fabs(extension) > 0 && gridLength > 0) t[e] += (e == 0 ? -extension : extension) / gridLength;
    } else {
      t[e] = e == 0 ? 0.0 : 1.0;
      continues[e] = at->samePiece;
    }
  }
  return true;
}

}  // namespace

int32_t CPBE::MeshSolid(SolidSectionMesh& out, const NodeMemberTable& members) {
  if (numberOnFloor == 0 || CurrentAnalysisData == nullptr || section == nullptr) return 0;
  const CPDataSS& store = *CurrentAnalysisData;
  HostBeamView host;
  host.floor = wepProjectInfo::Instance().FloorAt(floor - 1);
  if (host.floor == nullptr) return 0;
  host.floor->Prepare(4096);
  host.segment = host.floor->BeamSegAt(numberOnFloor - 1);
  if (host.segment == nullptr || host.segment->Span() == nullptr || host.segment->HostBeam() == nullptr) return 0;
  host.span = host.segment->Span();
  host.beam = host.segment->HostBeam();
  const CPJD* nodeI = store.FindNode(NodeI());
  const CPJD* nodeJ = store.FindNode(NodeJ());
  if (nodeI == nullptr || nodeJ == nullptr) return 0;
  double t[2];
  bool continues[2];
  if (!BodyEnds(*this, host, members, *nodeI, *nodeJ, t, continues)) return 0;

  const geSect* sect = GetMemberSect(*section);
  if (sect == nullptr) return 0;
  const double height = sect->H();
  wepPoint2d from, to;
  host.segment->Grid().LineGrid(from, to);
  geLine2d plan(from.x, from.y, to.x, to.y);
  plan.OffsetBy(host.segment->Offset());
  const gePoint3d axisStart(plan.Point1().x, plan.Point1().y, nodeI->z - height / 2);
  const gePoint3d axisEnd(plan.Point2().x, plan.Point2().y, nodeJ->z - height / 2);
  const geLine3d axis(axisStart, axisEnd);
  double foot = 0;
  if (continues[0]) {
    axis.GetPerpFoot(gePoint3d(nodeI->x, nodeI->y, nodeI->z), foot);
    t[0] = std::max(t[0], foot);
  }
  if (continues[1]) {
    axis.GetPerpFoot(gePoint3d(nodeJ->x, nodeJ->y, nodeJ->z), foot);
    t[1] = std::min(t[1], foot);
  }
  auto toPoint = [](const gePoint3d& p) {
    return Point3f{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
  };
  out = SolidSectionMesh{};
  out.startPoint = toPoint(axis.PointAt(t[0]));
  out.endPoint = toPoint(axis.PointAt(t[1]));

  float size = 0;
  if (!ReadSolidElementSize(size)) return 0;
  std::vector<gePolygon2d> rings = sect->Outline();
  if (rings.empty()) return 0;
  std::vector<gePoint2d> corners;
  for (const gePoint2d& p : rings.front().Points())
    corners.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
  std::vector<int> sideOfEdge(corners.size());
  std::iota(sideOfEdge.begin(), sideOfEdge.end(), 0);
  CString description;
  Describe(description);
  MeshedSection meshed;
  if (!MeshDividedOutline(DivideOutline(corners, sideOfEdge, static_cast<int>(corners.size()), size), description,
                          meshed))
    return 0;
  Axis3f x{}, second{}, third{};
  LocalAxesFromEnds(toPoint(axisStart), toPoint(axisEnd), x, second, third);
  auto place = [&](const Point3f& at, const gePoint2d& p) {
    return Point3f{static_cast<float>(at.x + p.x * third[0] + p.y * second[0]),
                   static_cast<float>(at.y + p.x * third[1] + p.y * second[1]),
                   static_cast<float>(at.z + p.x * third[2] + p.y * second[2])};
  };
  PlaceMeshedSection(
      meshed, [&](const gePoint2d& p) { return place(out.startPoint, p); },
      [&](const gePoint2d& p) { return place(out.endPoint, p); }, out);
  return 1;
}

void CPBE::DistributeLoadsToSolid() {
  CPDataSS* store = CurrentAnalysisData;
  if (!solid || store == nullptr) return;
  const LoadedFaceGroup width = LoadedFaceGroupOf(*solid, kSolidFirstSide, store->nodes);
  const LoadedFaceGroup depth = LoadedFaceGroupOf(*solid, kSolidFirstSide + 1, store->nodes);
  if (floorLevelFlag != 0)
    for (int32_t id : width.nodes)
      if (CPJD* node = store->FindNode(id)) node->masterCode = 1;
  const geSect* sect = section ? GetMemberSect(*section) : nullptr;
  const float b = sect ? static_cast<float>(sect->B()) : 0.0f, h = sect ? static_cast<float>(sect->H()) : 0.0f;
  const SolidLine memberAxis{store->GetNodeCoord(NodeI()), store->GetNodeCoord(NodeJ())};
  const SolidLine solidLine{solid->startPoint, solid->endPoint};
  for (const CaseLoad<CPLoadLn>& pair : lineLoads) {
    if (pair.load == nullptr) continue;
    const CPLoadLn load = *pair.load;
    const bool localZ = load.coordFlag == 1 && load.direction == 3;
    DistributeLineLoadOnSolidFaces(*this, pair.loadCase, load, localZ ? depth : width, memberAxis, solidLine,
                                   (localZ ? h : b) * 0.001f);
  }
}
