#pragma once
// A small calculation model for the plate tests: nodes and grid lines put straight into a store that
// is current while the test runs, a host with settable answers, and the walls used by several tests.
#include "../datastore/ModelTestSupport.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace platetest {

class PlateModel {
 public:
  CPDataSS& Store() { return current_.store; }

  int32_t Node(int32_t id, float x, float y, float z) {
    CPJD& node = Store().nodes[id];
    node.id = id;
    node.SetPosition({x, y, z});
    return id;
  }
  int32_t Line(int32_t id, int32_t nodeI, int32_t nodeJ, int32_t centre = 0) {
    CPWG& line = Store().gridLines[id];
    line.id = id;
    line.nodeI = nodeI;
    line.nodeJ = nodeJ;
    line.arcCentre = centre;
    return id;
  }
  const CPJD& NodeAt(int32_t id) { return Store().nodes.at(id); }

  // Nodes firstNode, firstNode + 1, … at the corners and straight lines firstLine, … from each
  // corner to the next, the last back to the first; returns the line ids in that order.
  std::vector<int32_t> Loop(int32_t firstNode, int32_t firstLine, std::initializer_list<Point3f> corners) {
    std::vector<int32_t> lines;
    const int32_t count = static_cast<int32_t>(corners.size());
    int32_t node = firstNode;
    for (const Point3f& p : corners) Node(node++, p.x, p.y, p.z);
    for (int32_t k = 0; k < count; ++k)
      lines.push_back(Line(firstLine + k, firstNode + k, firstNode + (k + 1) % count));
    return lines;
  }

 private:
  modeltest::CurrentStore current_;
};

// Node and grid-line ids of a four-sided wall: corners 1 bottom-i, 2 bottom-j, 3 top-j, 4 top-i;
// lines 11 bottom, 12 side j, 13 top, 14 side i, in chain order from bottom-i.
constexpr int32_t kBI = 1, kBJ = 2, kTJ = 3, kTI = 4, kCentre = 9;
constexpr int32_t kBottomLine = 11, kSideJLine = 12, kTopLine = 13, kSideILine = 14;

// A wall on the four corners given, its grid lines arcs about centre (a node id) when non-zero.
inline CPWA FourSidedWall(PlateModel& model, const Point3f& bi, const Point3f& bj, const Point3f& tj, const Point3f& ti,
                          int32_t centre = 0) {
  model.Node(kBI, bi.x, bi.y, bi.z);
  model.Node(kBJ, bj.x, bj.y, bj.z);
  model.Node(kTJ, tj.x, tj.y, tj.z);
  model.Node(kTI, ti.x, ti.y, ti.z);
  model.Line(kBottomLine, kBI, kBJ, centre);
  model.Line(kSideJLine, kBJ, kTJ);
  model.Line(kTopLine, kTJ, kTI, centre);
  model.Line(kSideILine, kTI, kBI);
  CPWA wall;
  wall.id = 1000001;
  wall.floor = 1;
  wall.numberOnFloor = 1;
  wall.thickness = 200;
  wall.corners = {kBI, kBJ, kTJ, kTI};
  wall.boundary = {kBottomLine, kSideJLine, kTopLine, kSideILine};
  return wall;
}

// A straight 6000 mm wall along x, 3000 mm high.
inline CPWA StraightWall(PlateModel& model) {
  return FourSidedWall(model, {0, 0, 0}, {6000, 0, 0}, {6000, 0, 3000}, {0, 0, 3000});
}

// The point at the given plan angle (degrees) and radius about the origin.
inline Point3f Polar(double degrees, double radius, float z) {
  const double a = degrees * 3.14159265358979323846 / 180.0;
  return {static_cast<float>(radius * std::cos(a)), static_cast<float>(radius * std::sin(a)), z};
}

inline ::testing::AssertionResult Near(const Point3f& p, const Point3f& q, float tolerance) {
  if (std::fabs(p.x - q.x) <= tolerance && std::fabs(p.y - q.y) <= tolerance && std::fabs(p.z - q.z) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ", " << p.z << ") is not near (" << q.x << ", "
                                       << q.y << ", " << q.z << ")";
}

inline ::testing::AssertionResult AxisNear(const kvq::model::Axis3f& a, float x, float y, float z) {
  return Near({a[0], a[1], a[2]}, {x, y, z}, 1e-5f);
}

}  // namespace platetest
