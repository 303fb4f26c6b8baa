/*
 * Answers questions about a plate from its list of grid-line ids, looking up lines and nodes in
 * the current data store on each call, so nothing derived is kept here. The walk along the
 * boundary supplies the ordered corners from which the description and the meshed area are
 * computed. A plate without a mesh falls back to its boundary nodes for its node ids and has no
 * area.
 */
#include "model/Plate.h"

#include "geometry/GePolygon.h"
#include "model/PlateStoreAccess.h"
#include "services/GeometryHelpers.h"
#include "services/PairedValues.h"
#include "services/StackLists.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

#include <algorithm>
#include <cmath>

using namespace kvq::model;

CString& CPPlate::Describe(CString& text) const {
  std::vector<int32_t> corners;
  BoundaryNodeLoop(corners);
  if (corners.empty()) {
    text = DescriptionHead(*this);
    return text;
  }
  std::vector<gePoint2d> plan;
  double zSum = 0.0;
  for (int32_t node : corners) {
    const Point3f at = Adjusted(node);
    plan.emplace_back(at.x, at.y);
    zSum += at.z;
  }
  const gePoint2d centroid = gePolygon2d(std::move(plan)).BaryCenter();
  // The divisor is taken from corners because plan has been moved from; the early return keeps it
  // above zero. Heights 3000, 3000, 3300 and 3300 give 3150.
  text.Format(LoadResString(kStrDescriptionAtCentroid), id, floor, numberOnFloor, centroid.x, centroid.y,
              zSum / static_cast<double>(corners.size()));
  return text;
}

int32_t CPPlate::ArcCentreNode() const {
  for (int32_t lineId : boundary) {
    const CPWG* line = FindGridLine(lineId);
    if (line != nullptr && line->arcCentre != 0) return line->arcCentre;
  }
  return 0;
}

void CPPlate::GetLocalAxes(Axis3f& x, Axis3f& y, Axis3f& z) const {
  // LocalAxes can leave its arguments as they came, so the caller's vectors should hold usable
  // axes beforehand.
  float deviation = 0.0f;
  LocalAxes(x, y, z, deviation);
}

void CPPlate::BoundaryNodeSet(std::vector<int32_t>& nodes) const {
  nodes.clear();
  nodes.reserve(2 * boundary.size());
  for (int32_t lineId : boundary) {
    // A line id the store does not know is skipped here, whereas IsClosedBoundary answers false
    // for it.
    if (const CPWG* line = FindGridLine(lineId)) {
      nodes.push_back(line->nodeI);
      nodes.push_back(line->nodeJ);
    }
  }
  std::sort(nodes.begin(), nodes.end());
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
}

void CPPlate::BoundaryNodeLoop(std::vector<int32_t>& nodes) const {
  nodes.clear();
  if (boundary.size() < 2) return;
  nodes.reserve(boundary.size());  // a node per line at most
  const CPWG* first = FindGridLine(boundary[0]);
  const CPWG* second = FindGridLine(boundary[1]);
  if (first == nullptr || second == nullptr) return;
  int32_t current = HasEnd(*second, first->nodeJ) ? first->nodeI : first->nodeJ;
  nodes.push_back(current);
  // The last line is not walked: in a closed chain it would only add the start node again. On a
  // break the nodes found so far stay in the list.
  for (size_t k = 0; k + 1 < boundary.size(); ++k) {
    const CPWG* line = FindGridLine(boundary[k]);
    if (line == nullptr || !HasEnd(*line, current)) return;  // the chain breaks off here
    current = OtherEnd(*line, current);
    nodes.push_back(current);
  }
}

void CPPlate::MeshNodeIds(std::vector<int32_t>& nodes) const {
  if (!mesh) {
    BoundaryNodeSet(nodes);
    return;
  }
  nodes.clear();
  nodes.reserve(mesh->points.size());
  for (const MeshPoint& point : mesh->points) {
    if (point.nodeId != 0) nodes.push_back(point.nodeId);
  }
}

void CPPlate::MeshPointCoords(std::vector<Point3f>& points) const { points.clear(); }

float CPPlate::MeshArea() const {
  if (!mesh) return 0.0f;
  std::vector<int32_t> corners;
  BoundaryNodeLoop(corners);
  std::vector<float> xs, ys;
  for (int32_t node : corners) {
    // Going corner by corner puts the coordinates in boundary order, which the polygon area needs;
    // mesh order may differ. A corner that no mesh point carries is left out.
    for (const MeshPoint& point : mesh->points) {
      if (point.nodeId != node) continue;
      xs.push_back(point.x);
      ys.push_back(point.y);
    }
  }
  return std::fabs(PolygonSignedAreaF(static_cast<int>(xs.size()), xs.data(), ys.data()));
}

bool CPPlate::IsClosedBoundary() const {
  // Every end node of the boundary's grid lines occurs exactly twice among the sorted ends.
  kvq::services::StackLists<> lists;
  std::pmr::vector<int32_t> ends = lists.List<int32_t>();
  ends.reserve(2 * boundary.size());
  for (int32_t lineId : boundary) {
    const CPWG* line = FindGridLine(lineId);
    if (line == nullptr) return false;
    ends.push_back(line->nodeI);
    ends.push_back(line->nodeJ);
  }
  return kvq::services::EachValueTwice(std::span<int32_t>(ends));
}
