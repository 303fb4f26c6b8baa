/*
 * Finds the elements of a member's solid that hold a model node, and the nodes of one set of faces
 * that lie on the faces of another solid. Both searches project points onto two axes and test them
 * against a polygon outline, after a separate test in the remaining direction. TieNodeToSolid
 * writes into the solid's node sets or into the link nodes of base nodes. MatchFacesToSolid writes
 * the store's surface restraints and also reads them, so the order of its calls decides which face
 * a node keeps. Node id 0 marks an unused corner and is skipped when points are gathered.
 */
#include "generation/solids/SolidTies.h"

#include "geometry/GePlane.h"
#include "geometry/GePolygon.h"
#include "model/DataStore.h"
#include "model/ElementTypeCode.h"
#include "model/Member.h"
#include "model/Node.h"

#include <array>
#include <cmath>
#include <map>

using namespace kvq::model;

namespace {

gePoint3d At(const CPDataSS& store, int32_t node) {
  const Point3f p = store.GetNodeCoord(node);
  return {p.x, p.y, p.z};
}

// The dot product is a distance only for an axis of unit length, which the 0.01 mm snap in
// PlaneDistance relies on.
float Along(const gePoint3d& p, const gePoint3d& origin, const Axis3f& axis) {
  return static_cast<float>((p.x - origin.x) * axis[0] + (p.y - origin.y) * axis[1] + (p.z - origin.z) * axis[2]);
}

// The signed distance of p from the plane through origin with the given normal; 0 within 0.01 mm.
float PlaneDistance(const gePoint3d& p, const gePoint3d& origin, const Axis3f& normal) {
  const float d = Along(p, origin, normal);
  return std::fabs(d) < 0.01f ? 0.0f : d;
}

// True when p, seen along axis a1, lies on the end face of the element made by its first c nodes.
bool InEndFace(const CPDataSS& store, const SolidBrick& brick, int32_t c, const gePoint3d& p, const Axis3f& a2,
               const Axis3f& a3) {
  // The offset along a1 drops out of these coordinates, so a point far beyond the element passes
  // too; the caller has to place it between the two ends itself.
  const gePoint3d origin = At(store, brick[0]);
  std::vector<gePoint2d> outline;
  for (int32_t i = 0; i < c; ++i)
    if (brick[i] != 0) {
      const gePoint3d q = At(store, brick[i]);
      outline.push_back({Along(q, origin, a3), Along(q, origin, a2)});
    }
  return gePolygon2d(std::move(outline)).PtIn({Along(p, origin, a3), Along(p, origin, a2)}, xTol(0.1, 0.001));
}

struct FittedPlane {
  double a = 0, b = 0, c = 0, d = 0;
  bool valid = false;
};

// The plane through the points by Newell's normal and their centroid.
FittedPlane FitPlane(int count, const double* x, const double* y, const double* z) {
  FittedPlane plane;
  if (count < 3) return plane;
  double cx = 0, cy = 0, cz = 0;
  for (int i = 0; i < count; ++i) {
    // The index wraps so that the last edge closes the outline. For the unit square (0,0), (1,0),
    // (1,1), (0,1) the sums give c = 2, twice the area; the reverse winding gives -2.
    const int k = (i + 1) % count;
    plane.a += (y[i] - y[k]) * (z[i] + z[k]);
    plane.b += (z[i] - z[k]) * (x[i] + x[k]);
    plane.c += (x[i] - x[k]) * (y[i] + y[k]);
    cx += x[i];
    cy += y[i];
    cz += z[i];
  }
  const double length = std::sqrt(plane.a * plane.a + plane.b * plane.b + plane.c * plane.c);
  // Points on one line enclose almost no area and leave the plane invalid; written as a negation,
  // the test also turns away NaN.
  if (!(length > 1e-9)) return plane;
  plane.a /= length;
  plane.b /= length;
  plane.c /= length;
  plane.d = -(plane.a * cx + plane.b * cy + plane.c * cz) / count;
  plane.valid = true;
  return plane;
}

struct FacePoints {
  std::vector<double> x, y, z;
};

// A zero corner is dropped rather than looked up, so a triangular face gives three points and its
// fitted plane is not bent by a fourth.
FacePoints PointsOf(const CPDataSS& store, const SolidFace& face) {
  FacePoints points;
  for (int32_t node : face)
    if (node != 0) {
      const gePoint3d p = At(store, node);
      points.x.push_back(p.x);
      points.y.push_back(p.y);
      points.z.push_back(p.z);
    }
  return points;
}

bool FacesCoplanar(const CPDataSS& store, const SolidFace& first, const SolidFace& second, bool wide) {
  const FacePoints a = PointsOf(store, first);
  const FacePoints b = PointsOf(store, second);
  return ArePolygonsCoplanar(static_cast<int>(a.x.size()), a.x.data(), a.y.data(), a.z.data(),
                             static_cast<int>(b.x.size()), b.x.data(), b.y.data(), b.z.data(), wide ? 0.1 : 0.03,
                             wide ? 20.0 : 5.0) != 0;
}

// Plane coordinates of every node of the faces, the first time each appears.
std::map<int32_t, gePoint2d> PlaneCoords(const CPDataSS& store, const std::vector<SolidFace>& faces,
                                         const gePlane3d& plane) {
  std::map<int32_t, gePoint2d> coords;
  for (const SolidFace& face : faces)
    for (int32_t node : face)
      if (node != 0 && !coords.count(node)) {
        // The distance from the plane is discarded, so coordinates from two calls compare only
        // when both used the same plane.
        const gePoint3d local = plane.Pt2UCS(At(store, node));
        coords.emplace(node, gePoint2d{local.x, local.y});
      }
  return coords;
}

}  // namespace

void TieNodeToSolid(CPDataSS& store, int32_t node, const CPGJ& member) {
  if (!member.solid) return;
  CPSupSolid& solid = *member.solid;
  const CPJD* record = store.FindNode(node);
  const int32_t kind = KindCodeOf(member);

  bool baseMode = false;
  std::set<int32_t> baseNodes;
  if (record && (record->kind == kSupportNode || record->kind == kWallBottomSupportNode) &&
      store.nodeConstraints.count(node)) {
    baseMode = true;
    if (kind == kColumnTypeCode) CollectFaceNodesOfKey(solid, kSolidEndFace, baseNodes);
    if (kind == kWallTypeCode) CollectFaceNodesOfKey(solid, 4, baseNodes);
  }

  const gePoint3d p = At(store, node);
  Axis3f a1{}, a2{}, a3{};
  member.GetLocalAxes(a1, a2, a3);
  // In these solids the elements are stacked along the second local axis, so the axes rotate by
  // one place: the tests below need a1 to run from one end face of an element to the other.
  if (solid.solidAux == 1 && (kind == kBeamTypeCode || kind == kWallTypeCode)) {
    const Axis3f first = a1;
    a1 = a2;
    a2 = a3;
    a3 = first;
  }

  for (int32_t e = 1; e <= static_cast<int32_t>(solid.bricks.size()); ++e) {
    const SolidBrick& brick = solid.bricks[e - 1];
    const int32_t c = MeshFaceNodeCount(solid, e);
    // The first c nodes form one end face and brick[c] starts the opposite one, so distances of
    // opposite sign put the node between them. With layers at 0, 300 and 600, a node at 300.005
    // snaps to distance 0 from the middle plane, the product is 0 for both neighbours, and both
    // take it.
    const float d1 = PlaneDistance(p, At(store, brick[0]), a1);
    const float d2 = PlaneDistance(p, At(store, brick[c]), a1);
    if (d1 * d2 > 0.0f || !InEndFace(store, brick, c, p, a2, a3)) continue;
    // In base mode the element only serves to find the base corners around the node and gets no
    // entry in the node sets. For a kind other than column or wall baseNodes is empty, so nothing
    // changes.
    if (baseMode) {
      for (int32_t corner : brick)
        if (corner != 0 && baseNodes.count(corner))
          if (CPJD* base = store.FindNode(corner)) base->replacementNode = node;
      continue;
    }
    solid.nodeSets[node].insert(e);
    if (record && record->replacementNode != 0) solid.nodeSets[record->replacementNode].insert(e);
  }
}

int32_t MatchFacesToSolid(CPDataSS& store, const std::vector<SolidFace>& faces, const CPSupSolid& solid,
                          const std::set<int32_t>* kinds, bool wide) {
  if (faces.empty()) return 0;
  std::vector<gePoint3d> firstPoints;
  for (int32_t node : faces.front())
    if (node != 0 && firstPoints.size() < 3) firstPoints.push_back(At(store, node));
  if (firstPoints.size() < 3) return 0;
  // One plane supplies the axes for the own nodes and for each list of the solid, which keeps
  // their coordinates comparable.
  const gePlane3d plane(firstPoints[0], firstPoints[1], firstPoints[2]);
  const std::map<int32_t, gePoint2d> ownCoords = PlaneCoords(store, faces, plane);

  int32_t result = 0;
  for (const auto& [kind, list] : solid.faces) {
    if ((kinds && !kinds->count(kind)) || list.empty()) continue;
    // Only the first face of each list is compared; the remaining faces are taken to share its
    // plane.
    if (!FacesCoplanar(store, faces.front(), list.front(), wide)) continue;
    const std::map<int32_t, gePoint2d> listCoords = PlaneCoords(store, list, plane);
    for (const auto& [node, point] : ownCoords) {
      // Restraints written under an earlier kind count here too, so the first list that restrains
      // a node keeps it.
      if (store.surfaceRestraints.count(node) || listCoords.count(node)) continue;
      SolidFace candidate{};
      for (const SolidFace& face : list) {
        std::vector<gePoint2d> outline;
        for (int32_t corner : face)
          if (corner != 0) outline.push_back(listCoords.at(corner));
        if (!gePolygon2d(std::move(outline)).PtIn(point)) continue;
        for (int i = 0; i < 4; ++i)
          if (face[i] != 0) candidate[i] = face[i];
        result = 1;
      }
      if (candidate[0] != 0) store.surfaceRestraints[node] = candidate;
    }
  }
  return result;
}

int32_t ArePolygonsCoplanar(int count1, const double* x1, const double* y1, const double* z1, int count2,
                            const double* x2, const double* y2, const double* z2, double normalTolerance,
                            double distanceTolerance) {
  const FittedPlane p = FitPlane(count1, x1, y1, z1);
  const FittedPlane q = FitPlane(count2, x2, y2, z2);
  if (!p.valid || !q.valid) return 0;
  const bool same = std::fabs(p.a - q.a) < normalTolerance && std::fabs(p.b - q.b) < normalTolerance &&
                    std::fabs(p.c - q.c) < normalTolerance;
  // The sign of a fitted normal follows the winding of the points, so touching faces may well give
  // (0,0,1) and (0,0,-1), which fail the first test and pass this one.
  const bool opposite = std::fabs(p.a + q.a) < normalTolerance && std::fabs(p.b + q.b) < normalTolerance &&
                        std::fabs(p.c + q.c) < normalTolerance;
  if (!same && !opposite) return 0;
  // Index 1 exists because a valid fit needs at least three points. This one point stands for the
  // whole second list, so with slightly tilted planes its other points can lie farther off than
  // distanceTolerance.
  return std::fabs(p.a * x2[1] + p.b * y2[1] + p.c * z2[1] + p.d) < distanceTolerance ? 1 : 0;
}
