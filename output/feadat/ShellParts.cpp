/*
 * Turns a shell mesh into the text blocks of a part and works out how slab loads are signed,
 * directed and scaled. A mesh point's printed number is its list index plus one; the node list,
 * the tie list and the element lines all count this way, so a part must pass the same unchanged
 * mesh to each. SlabLoadOrientationOf makes the sign choices once per slab, and ElementValue then
 * applies the spread part to each element.
 */
#include "output/feadat/ShellParts.h"

#include "model/AnalysisHost.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "services/Invariant.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kvq::output {

void PartNodeNumbers::Fill(const CPSup& mesh) {
  numbers_.clear();
  numbers_.reserve(mesh.points.size());
  // Numbers start at 1, which leaves 0 free as Find's answer for no match. Points with node id 0
  // are no model nodes and stay out of the table.
  for (std::size_t k = 0; k < mesh.points.size(); ++k)
    if (const int node = mesh.points[k].nodeId; node != 0) numbers_.emplace_back(node, static_cast<int>(k + 1));
  // Points of one node end up in point order, the last of them last.
  std::sort(numbers_.begin(), numbers_.end());
}

int PartNodeNumbers::Find(int nodeId) const {
  // The search stops just past the last entry of nodeId, so the entry before it has the highest
  // point number. With (5,2), (5,9), (8,1), Find(5) steps back to (5,9) and returns 9; Find(6)
  // lands there too, but 5 differs from 6 and gives 0.
  const auto after = std::upper_bound(numbers_.begin(), numbers_.end(), nodeId,
                                      [](int id, const std::pair<int, int>& entry) { return id < entry.first; });
  return after != numbers_.begin() && std::prev(after)->first == nodeId ? std::prev(after)->second : 0;
}

namespace {

// The node block of count points, the k-th at positionAt(k).
template <class PositionAt>
void WriteNodeLines(RecordWriter& out, std::size_t count, PositionAt positionAt) {
  out.Line<"\t*NODE">();
  for (std::size_t k = 0; k < count; ++k) {
    const auto& p = positionAt(k);
    out.Line<"\t%d\tC=%g,%g,%g">(static_cast<int>(k + 1), Coordinate{p.x * 0.001}, Coordinate{p.y * 0.001},
                                  Coordinate{p.z * 0.001});
  }
}

}  // namespace

void WritePartNodes(RecordWriter& out, const CPSup& mesh) {
  WriteNodeLines(out, mesh.points.size(),
                 [&mesh](std::size_t k) -> const kvq::model::MeshPoint& { return mesh.points[k]; });
}

void WritePartNodes(RecordWriter& out, const CPSup& mesh, const std::vector<Point3f>& positions) {
  // The lines are numbered by positions while the elements refer to mesh points, so both lists
  // need the same length and order.
  KVQ_ASSERT(positions.size() == mesh.points.size());
  WriteNodeLines(out, positions.size(), [&positions](std::size_t k) -> const Point3f& { return positions[k]; });
}

void WritePartTieNodes(RecordWriter& out, const CPSup& mesh, WrittenNodeNumbers& written) {
  out.Line<"\t*OUTNODE">();
  // Skipped points leave gaps in the numbering: node ids 0, 14, 0, 9 give lines for points 2 and
  // 4.
  for (std::size_t k = 0; k < mesh.points.size(); ++k)
    if (const int node = mesh.points[k].nodeId; node != 0)
      out.Line<"\t%d\tN=%d">(static_cast<int>(k + 1), written(node));
}

void AddElementNodes(RecordWriter& out, const CPSup& mesh, const kvq::model::MeshFace& face) {
  const int count = face.pointCount;
  // Checked before any point is read: a count above the array's size would read past its end, and
  // 0 would make the last index below wrap around.
  KVQ_ASSERT(count >= 1 && count <= static_cast<int>(face.points.size()));
  const std::array<int16_t, 4>& points = face.points;
  for (int k = 0; k < count; ++k) {
    const int point = points[static_cast<std::size_t>(k)];
    KVQ_ASSERT(point >= 1 && point <= static_cast<int>(mesh.points.size()));
  }
  // Quadrilaterals and triangles, nearly every element, in one piece.
  if (count == 4) {
    out.Add<"%d,%d,%d,%d ">(points[0], points[1], points[2], points[3]);
    return;
  }
  if (count == 3) {
    out.Add<"%d,%d,%d ">(points[0], points[1], points[2]);
    return;
  }
  // Left for counts 1 and 2: points 7 and 9 give "7,9 ", and a single point skips the loop.
  for (int k = 0; k + 1 < count; ++k) out.Add<"%d,">(points[static_cast<std::size_t>(k)]);
  out.Add<"%d ">(points[static_cast<std::size_t>(count - 1)]);
}

namespace {

void WritePressure(RecordWriter& out, const char* indent, int element, int nodeCount, double value, const Direction& d,
                   int group) {
  if (nodeCount == 3)
    out.Line<"%s%d\tT=2 F=%g,%g,%g D=%g,%g,%g G=%d">(indent, element, value, value, value, d[0], d[1], d[2], group);
  else
    out.Line<"%s%d\tT=2 F=%g,%g,%g,%g D=%g,%g,%g G=%d">(indent, element, value, value, value, value, d[0], d[1], d[2],
                                                        group);
}

}  // namespace

void WritePressureLine(RecordWriter& out, int element, int nodeCount, double value, const Direction& direction) {
  WritePressure(out, "\t", element, nodeCount, value, direction, 0);
}

void WritePlanarPressureLine(RecordWriter& out, int element, int nodeCount, double value, const Direction& direction,
                             int group) {
  WritePressure(out, "", element, nodeCount, value, direction, group);
}

kvq::model::RoomLoadSet SlabRoomLoads(const CPSB& slab) {
  kvq::model::RoomLoadSet loads;
  if (slab.numberOnFloor <= 0) return loads;
  const kvq::model::AnalysisHostAccess& host = kvq::model::AnalysisHost();
  const int rooms = host.RoomCount(slab.floor);
  // Mid slabs are numbered on from the rooms: with 12 rooms, number 12 is still a room and 15 is
  // mid slab 3.
  if (slab.numberOnFloor > rooms)
    host.MidSlabLoads(slab.floor, slab.numberOnFloor - rooms, loads.dead, loads.live);
  else
    host.RoomLoads(slab.floor, slab.numberOnFloor, loads);
  return loads;
}

double SlabLoadOrientation::ElementValue(double uniform, const std::vector<float>* spread, std::size_t element) const {
  // The list may be missing or shorter than the mesh; elements beyond its end take the uniform
  // value alone.
  if (spread == nullptr || element >= spread->size()) return uniform;
  return subtractSpread ? uniform - (*spread)[element] : uniform + (*spread)[element];
}

SlabLoadOrientation SlabLoadOrientationOf(const std::array<float, 3>& x, const std::array<float, 3>& y,
                                          const std::array<float, 3>& n) {
  constexpr float kLevel = 0.9992f;
  SlabLoadOrientation orientation;
  // The limit allows a tilt of about 2.3 degrees. A flat slab turned in plan is not level here and
  // takes the other branch, where the negated z components of the three axes express global down
  // in local terms.
  const bool level = std::fabs(n[2]) > kLevel && std::fabs(x[0]) > kLevel;
  orientation.direction = level ? Direction{0.0, 0.0, -1.0} : WithoutNegativeZeros({-x[2], -y[2], -n[2]});
  // With n[2] = -0.5 both flags are set, so a uniform 5 and a spread 2 become -5 - 2 = -7. With
  // n[2] = -1 neither is set.
  orientation.negateUniform = std::fabs(n[2]) <= kLevel && n[2] < 0.0f;
  orientation.subtractSpread = n[2] <= 0.0f && n[2] >= -kLevel;
  return orientation;
}

double RoomAreaFactor(const CPSB& slab) {
  if (slab.numberOnFloor <= 0) return 1.0;
  const double area = slab.MeshArea();
  const double loadArea = kvq::model::AnalysisHost().SlabLoadArea(slab.floor, slab.numberOnFloor);
  // A load area of 30 on a mesh area of 24 gives 1.25.
  return area > 0.0 && loadArea > 0.0 ? loadArea / area : 1.0;
}

Direction WithoutNegativeZeros(Direction direction) {
  for (double& value : direction)
    if (value == 0.0) value = 0.0;
  return direction;
}

void WriteGradientLine(RecordWriter& out, int element, double difference, double depth) {
  out.Line<"\t%d ET=PLANAR F=%g,%g,%g H=0,0,%g G=0">(element, 0.0, 0.0, difference, depth);
}

}  // namespace kvq::output
