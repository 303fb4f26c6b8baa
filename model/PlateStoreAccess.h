#pragma once
// How walls and slabs reach the nodes and grid lines of the current data store. Every lookup leaves
// the store as it was: an unknown node is at (0, 0, 0) and an unknown grid line is absent.
#include "model/GridLine.h"
#include "model/Node.h"
#include "model/Point3f.h"

#include <cstdint>

namespace kvq::model {

// The node's adjusted position when the adjustment stage recorded one, else its own.
Point3f Adjusted(int32_t node);
// The node's own position in the node table.
Point3f Own(int32_t node);
// The stored node, for its gravity totals; null when there is none.
CPJD* FindNode(int32_t node);
const CPWG* FindGridLine(int32_t id);

// The end of the line that is not node; 0 when node is neither of its ends.
inline int32_t OtherEnd(const CPWG& line, int32_t node) {
  if (node == line.nodeI) return line.nodeJ;
  if (node == line.nodeJ) return line.nodeI;
  return 0;
}
// Inline, as OtherEnd: the edge walks ask them of every line for every node they pass.
inline bool HasEnd(const CPWG& line, int32_t node) { return node == line.nodeI || node == line.nodeJ; }

// Small vector arithmetic on stored positions, in float as the positions are stored.
inline Point3f operator-(const Point3f& a, const Point3f& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Point3f operator+(const Point3f& a, const Point3f& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Point3f operator*(const Point3f& a, float f) { return {a.x * f, a.y * f, a.z * f}; }
float Dot(const Point3f& a, const Point3f& b);
Point3f Cross(const Point3f& a, const Point3f& b);
float Length(const Point3f& a);
// a scaled to length 1; a zero vector stays zero.
Point3f Normalized(const Point3f& a);
// The plan distance through std::hypot, as the wall steps take it; ::PlanDistance of
// the bars squares and adds instead, which can differ in the last bit.
float HypotPlanDistance(const Point3f& a, const Point3f& b);

}  // namespace kvq::model
