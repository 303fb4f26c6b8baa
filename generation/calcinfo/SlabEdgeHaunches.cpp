// Slab-edge haunches in slab shells: along each slab edge with a haunch, the mesh points within the
// supporting member's half width get the haunch's full height, and those farther in a height that
// runs out over the haunch's width; a face becomes at least as thick as the mean over its points.
#include "building/KvqMembers.h"
#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "generation/calcinfo/SlabThickening.h"
#include "geometry/GeArc.h"
#include "geometry/GeLine.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/HostFloor.h"
#include "model/Slab.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>
#include "building/MemberKinds.h"

namespace kvq::gen {
namespace {

constexpr int32_t kLeastHaunchSize = 50;  // mm: a room haunch no wider or higher is none
constexpr double kEndSlack = 0.01;        // parameter beyond a curve's ends still along it

// Half the width of the host beam on a host grid line, else half the thickness of the host wall on
// it; 0 when neither stands there.
double HalfSupportWidth(int32_t hostGrid) {
  const ModelRelationData* host = Get();
  if (const int beam = kvqGetJJWGJ(kBeamKind, hostGrid);
      beam > 0 && static_cast<std::size_t>(beam) <= host->beams.size()) {
    const geSect* section = wepProjectInfo::Instance().BeamSectAt(host->beams[beam - 1].sect - 1);
    return section != nullptr ? section->B() / 2 : 0.0;
  }
  if (const int wall = kvqGetJJWGJ(kWallKind, hostGrid);
      wall > 0 && static_cast<std::size_t>(wall) <= host->walls.size()) {
    const kvqhost::HostWallSect* section = host->WallSectObject(host->walls[wall - 1].sect);
    return section != nullptr ? section->thickness / 2.0 : 0.0;
  }
  return 0.0;
}

// The plan curve of a grid line: the arc about its centre node, or the straight segment.
class EdgeCurve {
 public:
  EdgeCurve(const CPDataSS& store, const CPWG& line) {
    const Point3f i = store.GetNodeCoord(line.nodeI), j = store.GetNodeCoord(line.nodeJ);
    if (line.IsArc()) {
      const Point3f c = store.GetNodeCoord(line.arcCentre);
      arc_.SetC2P({c.x, c.y}, {i.x, i.y}, {j.x, j.y});
      isArc_ = true;
    } else {
      line_.SetCoord(i.x, i.y, j.x, j.y);
    }
  }

  // Distance of the point from the curve's carrier (line or circle), and its parameter along it.
  void Foot(double x, double y, double& distance, double& param) const {
    if (isArc_)
      arc_.GetPerpFoot({x, y}, distance, param);
    else
      line_.GetPerpFoot({x, y}, distance, param);
    distance = std::fabs(distance);
  }
  double Length() const { return isArc_ ? arc_.Length() : line_.Length(); }
  // The height a haunch along this curve gives the plan point (x, y).
  double HeightAt(const SlabEdgeHaunchSize& haunch, double x, double y) const {
    double distance = 0.0, param = 0.0;
    Foot(x, y, distance, param);
    return EdgeHaunchHeight(haunch, distance, param, Length());
  }

 private:
  geLine2d line_;
  geArc2d arc_;
  bool isArc_ = false;
};

}  // namespace

double EdgeHaunchHeight(const SlabEdgeHaunchSize& haunch, double distance, double param, double length) {
  const double reach = haunch.supportHalfWidth + haunch.width;
  if (distance >= reach) return 0.0;
  if (param < -kEndSlack || param > 1 + kEndSlack) {
    const double overrun = (param < 0 ? -param : param - 1) * length;
    if (overrun >= reach / 2) return 0.0;
  }
  if (distance <= haunch.supportHalfWidth) return haunch.height;
  return haunch.height * (haunch.width - (distance - haunch.supportHalfWidth)) / haunch.width;
}

std::map<int32_t, kvqhost::Haunch> RoomEdgeHaunchRecords(const CPDataSS& store, const CPSB& slab) {
  std::vector<kvqhost::Haunch> haunches(kHaunchCapacity);
  int count = 0;
  kvqGetRoomJY(slab.numberOnFloor, &count, haunches.data(), kHaunchCapacity);
  haunches.resize(static_cast<std::size_t>(std::clamp(count, 0, kHaunchCapacity)));
  std::map<int32_t, kvqhost::Haunch> records;
  for (const int32_t lineId : slab.boundary) {
    const CPWG* line = store.FindGridLine(lineId);
    if (line == nullptr) continue;
    for (const kvqhost::Haunch& haunch : haunches)
      if (haunch.memberId == line->hostEntityId && haunch.width > kLeastHaunchSize &&
          haunch.height > kLeastHaunchSize) {
        records[lineId] = haunch;
        break;
      }
  }
  return records;
}

std::map<int32_t, SlabEdgeHaunchSize> SlabEdgeHaunchTable(const CPDataSS& store, const CPSB& slab) {
  std::map<int32_t, SlabEdgeHaunchSize> edges;
  const std::set<int32_t> boundary(slab.boundary.begin(), slab.boundary.end());
  if (const auto stored = store.wallOffsets.find(slab.id); stored != store.wallOffsets.end()) {
    for (const kvq::model::SlabEdgeHaunch& haunch : stored->second)
      if (boundary.count(haunch.gridLine) != 0) edges[haunch.gridLine] = {0.0, haunch.width, haunch.height};
    return edges;
  }
  if (slab.numberOnFloor <= 0 || slab.floor <= 0 || kvq::model::SelectHostFloor(slab.floor) == 0) return edges;
  for (const auto& [lineId, haunch] : RoomEdgeHaunchRecords(store, slab))
    edges[lineId] = {HalfSupportWidth(store.FindGridLine(lineId)->numberOnFloor), static_cast<double>(haunch.width),
                     static_cast<double>(haunch.height)};
  return edges;
}

void ThickenAlongSlabEdgeHaunches(CPDataSS& store) {
  for (auto& [id, slab] : store.slabs) {
    if (!slab.mesh || (slab.numberOnFloor <= 0 && !slab.IsSpecSlabValueSet())) continue;
    const std::map<int32_t, SlabEdgeHaunchSize> edges = SlabEdgeHaunchTable(store, slab);
    std::vector<std::pair<EdgeCurve, SlabEdgeHaunchSize>> curves;
    for (const auto& [lineId, haunch] : edges)
      if (const CPWG* line = store.FindGridLine(lineId)) curves.emplace_back(EdgeCurve(store, *line), haunch);
    if (curves.empty()) continue;
    std::vector<Point3f> points;
    slab.MeshPointCoords(points);
    std::vector<float> heights(points.size(), 0.0f);
    for (std::size_t k = 0; k < points.size(); ++k)
      for (const auto& [curve, haunch] : curves)
        heights[k] = std::max(heights[k], static_cast<float>(curve.HeightAt(haunch, points[k].x, points[k].y)));
    for (kvq::model::MeshFace& face : slab.mesh->faces)
      if (const std::optional<double> mean = MeanOverFace(face, heights))
        face.faceValue = std::max(face.faceValue, WholeThickness(*mean));
  }
}

}  // namespace kvq::gen
