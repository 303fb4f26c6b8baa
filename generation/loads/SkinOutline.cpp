// The outline of a cladding skin from the host's skin record: its points, the nodes standing at
// them and its triangles as corner indexes.
#include "generation/loads/SkinOutline.h"

#include "building/KvqLoads.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loads/LoadRegistry.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/LoadsStringIds.h"

#include <cmath>
#include <optional>

namespace {

// Points of a triangle farther than this from every outline point are none of them (mm).
constexpr double kCoincident = 50.0;

double Distance(const kvqhost::Point3& p, double x, double y, double z) {
  return std::sqrt((p.x - x) * (p.x - x) + (p.y - y) * (p.y - y) + (p.z - z) * (p.z - z));
}

// The outline point (from 1) nearest to p within the tolerance; none when it is farther from all.
std::optional<int> OutlinePointAt(const kvq::gen::SkinOutline& outline, const kvqhost::Point3& p) {
  std::optional<int> nearest;
  double best = kCoincident;
  for (int k = 1; k <= outline.PointCount(); ++k) {
    const double d = Distance(p, outline.x[k], outline.y[k], outline.z[k]);
    if (d <= best) {
      best = d;
      nearest = k;
    }
  }
  return nearest;
}

// The node at an outline point: the node the index finds there, or the node that the loading made
// for the same host joint of that node's floor.
int32_t NodeAt(const CPProcSS& pipeline, const kvqhost::SkinCorner& corner) {
  const CPDataSS& store = *pipeline.data;
  int32_t id = 0;
  const Point3f point{static_cast<float>(corner.x), static_cast<float>(corner.y), static_cast<float>(corner.z)};
  if (!store.nodeIndex.Find(point, id)) return 0;
  const CPJD* node = store.FindNode(id);
  if (node == nullptr) return 0;
  const auto mapped = pipeline.nodeByFloorJoint.find({node->floor, node->hostEntityId});
  return mapped != pipeline.nodeByFloorJoint.end() ? mapped->second : id;
}

// True when the triangle's normal (right-hand rule of a, b, c) points away from the direction.
bool FacesAway(const kvq::gen::SkinOutline& o, int a, int b, int c, const std::array<double, 3>& direction) {
  const double ux = o.x[b] - o.x[a], uy = o.y[b] - o.y[a], uz = o.z[b] - o.z[a];
  const double vx = o.x[c] - o.x[a], vy = o.y[c] - o.y[a], vz = o.z[c] - o.z[a];
  const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
  return nx * direction[0] + ny * direction[1] + nz * direction[2] < 0.0;
}

void AddTriangles(const kvqhost::Skin& skin, int number, const CPSB& slab, kvq::gen::SkinOutline& outline) {
  std::vector<kvqhost::Point3> points(skin.triangles.size());
  int count = 0;
  kvqGetSkinInsidePt(number, &count, points.data(), static_cast<int>(points.size()));
  for (int t = 0; t + 2 < count; t += 3) {
    const std::optional<int> a = OutlinePointAt(outline, points[t]);
    const std::optional<int> b = OutlinePointAt(outline, points[t + 1]);
    const std::optional<int> c = OutlinePointAt(outline, points[t + 2]);
    if (!a || !b || !c || *a == *b || *b == *c || *a == *c) {
      LogWarning(LoadResString(kStrSkinTriangleOffOutline), t / 3 + 1, kvq::gen::DescriptionOf(slab).GetString());
      continue;
    }
    const bool turn = FacesAway(outline, *a, *b, *c, skin.surfaceDirection);
    outline.first.push_back(*a);
    outline.second.push_back(turn ? *c : *b);
    outline.third.push_back(turn ? *b : *c);
  }
}

}  // namespace

namespace kvq::gen {

double SkinOutline::PlanArea() const {
  double twice = 0.0;
  const int n = PointCount();
  for (int k = 1; k <= n; ++k) {
    const int next = k == n ? 1 : k + 1;
    twice += x[k] * y[next] - x[next] * y[k];
  }
  return std::fabs(twice) / 2.0;
}

double SkinOutline::Perimeter() const {
  double length = 0.0;
  const int n = PointCount();
  for (int k = 1; k <= n; ++k) {
    const int next = k == n ? 1 : k + 1;
    length += std::sqrt((x[next] - x[k]) * (x[next] - x[k]) + (y[next] - y[k]) * (y[next] - y[k]) +
                        (z[next] - z[k]) * (z[next] - z[k]));
  }
  return length;
}

bool ReadSkinOutline(const CPProcSS& pipeline, const CPSB& slab, SkinOutline& outline) {
  const int number = slab.numberOnFloor;
  const kvqhost::Skin* skin = kvqGetSkin(number);
  if (skin == nullptr) {
    LogWarning(LoadResString(kStrSkinRecordMissing), number, DescriptionOf(slab).GetString());
    return false;
  }
  for (const kvqhost::SkinCorner& corner : skin->corners) {
    outline.x.push_back(corner.x);
    outline.y.push_back(corner.y);
    outline.z.push_back(corner.z);
    outline.nodes.push_back(NodeAt(pipeline, corner));
  }
  AddTriangles(*skin, number, slab, outline);
  return true;
}

}  // namespace kvq::gen
