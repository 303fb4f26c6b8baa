/*
 * Turns the host's haunch properties of a beam into nodes on the beam and extra sizes on its
 * segments. PlaceBeamHaunchNodes reads both ends, extends each haunch to start at the end node
 * instead of the column face, and moves or adds the node where it ends. SetSegmentHaunch takes the
 * haunches it returns and interpolates the sizes at a segment's two nodes, so it has to run
 * afterwards, with lengths counted from the beam's end nodes. Division lists and node positions
 * are changed in the pipeline and its store.
 */
#include "generation/calcinfo/BeamEndHaunches.h"

#include "building/BuildingModel.h"
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "generation/calcinfo/CalcInfoSteps.h"
#include "generation/driver/CPProcSS.h"
#include "geometry/GeLine.h"
#include "geometry/GePolygon.h"
#include "geometry/GeShape.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/CPSect.h"
#include "model/DataStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace kvq::gen {

namespace {

// The haunch properties are read up to their eighth value; values after it are never used.
constexpr int kPropertyCapacity = 8;
constexpr double kUnsetHaunchLength = 100000.0;  // mm: a length of 0 reaches over the whole beam
constexpr double kSmallest = 0.001;

// The values of a haunch property; all 0 when the beam has no array property of that name.
struct PropertyValues {
  std::array<double, kPropertyCapacity> values{};
  bool present = false;
  double operator[](std::size_t k) const { return values[k]; }
};

// A short array leaves the remaining values 0. An empty array still counts as present: its length
// becomes the unset length, but its zero sizes make PlaceBeamHaunchNodes pass over it.
PropertyValues ValuesOf(const std::optional<kvqhost::PropertyView>& property) {
  PropertyValues read;
  if (!property || property->type != kvqhost::kPropertyArray) return read;
  std::copy_n(property->values.begin(), std::min(property->values.size(), read.values.size()), read.values.begin());
  read.present = true;
  return read;
}

// Keeps a missing length from winning the minimum in EndHaunch: with lengths 800, 0 and 0 the
// haunch is 800 mm long, not 0.
double LengthOrUnset(double value) { return value == 0.0 ? kUnsetHaunchLength : value; }

// The haunch of one end from its two properties; none when neither is present.
BeamEndHaunch EndHaunch(const PropertyValues& deep, const PropertyValues& wide) {
  if (!deep.present && !wide.present) return {};
  BeamEndHaunch haunch;
  haunch.length = std::min({LengthOrUnset(deep[1]), LengthOrUnset(wide[1]), LengthOrUnset(wide[3])});
  haunch.depthAtEnd = deep[2];
  haunch.depthAtFar = deep[6];
  // The side property holds two widths at each end of the haunch, and their sum is the extra
  // width: 100 and 150 give 250.
  haunch.widthAtEnd = wide[2] + wide[4];
  haunch.widthAtFar = wide[6] + wide[7];
  return haunch;
}

// Haunch points are interpolated on the straight line between the end nodes, so beams with an arc
// centre are left out. Without a host entity there is nothing to look the properties up by.
bool TakesHaunches(const CPBE& beam) {
  if (beam.shellWall || beam.ArcCentreNode() != 0 || beam.hostEntityId == 0 || beam.section == nullptr) return false;
  const geSect* section = GetMemberSect(*beam.section);
  return section != nullptr && section->ShapeType() == kShapeRect;
}

// Makes the beam's natural floor current in the host; false when the host has no such floor.
bool MakeFloorCurrent(int32_t floor) {
  ModelRelationData* host = Get();
  if (host == nullptr || host->naturalToStandard == nullptr || host->naturalCount == nullptr || floor < 1 ||
      floor > *host->naturalCount)
    return false;
  // Floors count from 1, the table from 0. This changes the host's current floor, which the joint
  // and column queries that follow depend on.
  host->ReadFlr(host->naturalToStandard[floor - 1]);
  return true;
}

// How far the face of the column on the joint lies from the end node along the beam; 0 without a
// column or a crossing.
double ColumnFaceDistance(int32_t joint, const Point3f& end, const Point3f& other) {
  int column = 0;
  if (kvqJCol(joint, &column) == 0 || column == 0) return 0.0;
  int count = 0;
  std::vector<double> x(kColumnOutlineCapacity), y(kColumnOutlineCapacity);
  if (kvqGetColmPoly(column, &count, x.data(), y.data(), kColumnOutlineCapacity) == 0 || count < 3) return 0.0;
  std::vector<gePoint2d> crossings;
  gePolygon2d(count, x.data(), y.data()).IntersectWithLine(geLine2d(end.x, end.y, other.x, other.y), crossings);
  double farthest = 0.0;
  // An outline can be crossed more than once; the crossing farthest from the end node counts, so
  // crossings at 250 and 300 mm give 300.
  for (const gePoint2d& p : crossings) farthest = std::max(farthest, std::hypot(p.x - end.x, p.y - end.y));
  return farthest;
}

// Lengthens the haunch to start at the column face, its extra sizes at the face continuing the
// haunch's slope.
void MeasureFromFace(BeamEndHaunch& haunch, double face) {
  // The sizes read apply at the face, so they are extrapolated back to the node. A length of 1000,
  // a face at 300 and depths 400 to 0 become a length of 1300 and 400 * 1300 / 1000 = 520 at the
  // node; 300 mm along, the depth is 400 again. The length must not be 0, which the caller has
  // checked.
  const double longer = haunch.length + face;
  haunch.depthAtEnd = (haunch.depthAtEnd - haunch.depthAtFar) * longer / haunch.length + haunch.depthAtFar;
  haunch.widthAtEnd = (haunch.widthAtEnd - haunch.widthAtFar) * longer / haunch.length + haunch.widthAtFar;
  haunch.length = longer;
}

// An adjusted coordinate takes the new point in place of the node's own fields. The position index
// is renewed as well, or a search by position would still meet the node at its old place.
void MoveNodeTo(CPDataSS& store, int32_t id, const Point3f& point) {
  if (auto adjusted = store.adjustedCoords.find(id); adjusted != store.adjustedCoords.end()) {
    adjusted->second = point;
  } else if (CPJD* node = store.FindNode(id)) {
    node->x = point.x, node->y = point.y, node->z = point.z;
  }
  store.nodeIndex.RemoveNode(id);
  store.nodeIndex.Add(point, id);
}

// The division node whose distance from the end differs least from the haunch length (the first
// on ties); 0 without division nodes.
int32_t NearestDivisionNode(const CPDataSS& store, const std::vector<int>& divisions, const Point3f& end, double length,
                            double& difference) {
  int32_t nearest = 0;
  // Stays 0 for an empty list, which would look like a perfect match, so the caller must rule that
  // case out first.
  difference = 0.0;
  for (int id : divisions) {
    const double d = std::fabs(kvq::model::SpatialDistance(store.GetNodeCoord(id), end) - length);
    if (nearest == 0 || d < difference) nearest = id, difference = d;
  }
  return nearest;
}

void PlaceHaunchNode(CPProcSS& pipeline, CPBE& beam, bool endI, double length, float snapDistance, int* nodeCounter,
                     std::set<int32_t>& movedNodes) {
  CPDataSS& store = *pipeline.data;
  const int32_t endNode = endI ? beam.NodeI() : beam.NodeJ();
  const int32_t otherNode = endI ? beam.NodeJ() : beam.NodeI();
  const Point3f a = store.GetNodeCoord(endNode), b = store.GetNodeCoord(otherNode);
  const double planLength = beam.Length(1);
  // The clamp keeps the point on the beam: 1500 on a 6000 mm beam gives 0.25, while the unset
  // length of 100000 gives 1, the other end node.
  const auto f = static_cast<float>(planLength > 0.0 ? std::clamp(length / planLength, 0.0, 1.0) : 1.0);
  const Point3f point{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};

  const auto listed = pipeline.memberDivisionNodes.find(beam.id);
  if (listed != pipeline.memberDivisionNodes.end() && !listed->second.empty()) {
    double difference = 0.0;
    const int32_t nearest = NearestDivisionNode(store, listed->second, a, length, difference);
    // A close division node is moved rather than joined by a second one, which would leave a very
    // short segment between them. Its id stays, so the division list needs no change.
    if (difference <= snapDistance) {
      MoveNodeTo(store, nearest, point);
      movedNodes.insert(nearest);
      return;
    }
  }
  // Without a counter for the beam's floor no node can be numbered; moving an existing one above
  // still works.
  if (nodeCounter == nullptr) return;
  CPJD node;
  node.floor = beam.floor;
  node.tower = beam.tower;
  node.x = point.x, node.y = point.y, node.z = point.z;
  const int32_t id = store.FindOrAddNode(node, *nodeCounter, -1);
  // A haunch over the whole beam can end at the beam's own end node, which must not become a
  // division node.
  if (id <= 0 || id == beam.NodeI() || id == beam.NodeJ()) return;
  std::vector<int>& divisions = pipeline.memberDivisionNodes[beam.id];
  if (std::find(divisions.begin(), divisions.end(), id) != divisions.end()) return;
  if (endI)
    divisions.insert(divisions.begin(), id);
  else
    divisions.push_back(id);
}

}  // namespace

bool BeamHaunches::DeepensAnEnd() const {
  return std::any_of(ends.begin(), ends.end(),
                     [](const BeamEndHaunch& end) { return end.length > 0.0 && end.depthAtEnd > 0.0; });
}

BeamHaunchProperties::BeamHaunchProperties() : selection_(kNames) {}

std::array<BeamEndHaunch, 2> BeamHaunchProperties::Read(int32_t hostEntityId) const {
  std::array<std::optional<kvqhost::PropertyView>, kNames.size()> found;
  selection_.Find(hostEntityId, found);
  return {EndHaunch(ValuesOf(found[0]), ValuesOf(found[1])), EndHaunch(ValuesOf(found[2]), ValuesOf(found[3]))};
}

BeamHaunches PlaceBeamHaunchNodes(CPProcSS& pipeline, const BeamHaunchProperties& properties, CPBE& beam,
                                  float snapDistance, FloorRunningNumbers& nodeNumbers, std::set<int32_t>& movedNodes) {
  BeamHaunches haunches;
  if (!TakesHaunches(beam)) return haunches;
  int* counter = nodeNumbers.At(beam.floor);
  const std::array<BeamEndHaunch, 2> read = properties.Read(beam.hostEntityId);
  // End i goes first, and its node is already in the division list when end j is handled. Two 3000
  // mm haunches on a 6000 mm beam therefore share one node.
  for (const bool endI : {true, false}) {
    BeamEndHaunch haunch = read[endI ? 0 : 1];
    // Exactly 0 means that neither property was present, since EndHaunch replaces zero lengths.
    if (haunch.length == 0.0) continue;
    const CPJD* end = pipeline.data->FindNode(endI ? beam.NodeI() : beam.NodeJ());
    // The floor is made current before ColumnFaceDistance, because the joint number it passes
    // counts within a floor.
    if (!MakeFloorCurrent(beam.floor) || end == nullptr || end->hostEntityId == 0 || end->numberOnFloor < 1) continue;
    // A haunch needs extra depth or width at the beam end; sizes at the far end alone do not keep
    // it.
    if (haunch.length < kSmallest || (haunch.widthAtEnd < kSmallest && haunch.depthAtEnd < kSmallest)) continue;
    const double face = ColumnFaceDistance(end->numberOnFloor, pipeline.data->GetNodeCoord(end->id),
                                           pipeline.data->GetNodeCoord(endI ? beam.NodeJ() : beam.NodeI()));
    if (face > kSmallest) MeasureFromFace(haunch, face);
    PlaceHaunchNode(pipeline, beam, endI, haunch.length, snapDistance, counter, movedNodes);
    // Stored with the length from the node, and even when no node was placed, so segments inside
    // it still get their sizes.
    haunches.ends[endI ? 0 : 1] = haunch;
  }
  return haunches;
}

void SetSegmentHaunch(const CPProcSS& pipeline, const CPBE& beam, const BeamHaunches& haunches, CPBeamEle& segment) {
  // Cleared first, so a segment outside both haunches keeps no earlier values.
  segment.haunchI = {};
  segment.haunchJ = {};
  const CPDataSS& store = *pipeline.data;
  for (const bool endI : {true, false}) {
    const BeamEndHaunch& haunch = haunches.ends[endI ? 0 : 1];
    if (haunch.length <= kSmallest) continue;
    const Point3f end = store.GetNodeCoord(endI ? beam.NodeI() : beam.NodeJ());
    const double di = kvq::model::SpatialDistance(store.GetNodeCoord(segment.nodeI), end);
    const double dj = kvq::model::SpatialDistance(store.GetNodeCoord(segment.nodeJ), end);
    // Both segment nodes must lie within the haunch, with 1 mm of tolerance; a segment reaching
    // farther gets nothing from it. Where the two haunches overlap, end j's sizes replace end i's.
    if (di > haunch.length + 1.0 || dj > haunch.length + 1.0) continue;
    auto sizesAt = [&haunch](double d) {
      // Linear from 1 at the end node to 0 at the far end: with a length of 1300 and depths 520 to
      // 0, a node at 650 gets 260.
      const double share = 1.0 - d / haunch.length;
      return std::array<float, 2>{
          static_cast<float>((haunch.depthAtEnd - haunch.depthAtFar) * share + haunch.depthAtFar),
          static_cast<float>((haunch.widthAtEnd - haunch.widthAtFar) * share + haunch.widthAtFar)};
    };
    segment.haunchI = sizesAt(di);
    segment.haunchJ = sizesAt(dj);
  }
}

}  // namespace kvq::gen
