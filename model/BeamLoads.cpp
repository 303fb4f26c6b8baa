// Lumping of a beam segment's vertical line loads onto two nodes: each load acts on a rigid beam
// between them, a concentrated force split by the lever rule, a distributed force cut into
// trapezoids whose forces act at their midpoints.
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/CPLoad.h"
#include "model/ElementTypeCode.h"
#include "model/GravityShare.h"
#include "model/Node.h"

#include <algorithm>

using namespace kvq::model;

namespace {
constexpr int32_t kVerticalDirection = 2;

// The two nodes that receive the shares and the distances (m) by which they lie beyond the
// segment's own ends.
struct LumpTargets {
  CPJD* a = nullptr;
  CPJD* b = nullptr;
  float before = 0.0f;  // from a to the segment's node i
  float after = 0.0f;   // from the segment's node j to b
};

void LumpLoad(const CPLoadLn& load, int32_t loadCase, float length, const LumpTargets& to, float coefficient) {
  const float total = length + to.before + to.after;
  const auto share = [&](float force, float fraction) {
    AddGravityShare(*to.a, loadCase, (1.0f - fraction) * force, coefficient);
    AddGravityShare(*to.b, loadCase, fraction * force, coefficient);
  };
  const int points = load.UsedPoints();
  if (load.distribution == kDistributedForce && points >= 2) {
    for (int k = 0; k + 1 < points; ++k) {
      const float a = LoadPositionAlong(load.points[k][0], length) + to.before;
      const float b = LoadPositionAlong(load.points[k + 1][0], length) + to.before;
      const float force = -(load.points[k][1] + load.points[k + 1][1]) * (b - a) / 2.0f;
      share(force, (a + b) / 2.0f / total);
    }
  } else if (load.distribution == kConcentratedForce && points >= 1) {
    for (int k = 0; k < points; ++k) {
      const float fraction = std::clamp((LoadPositionAlong(load.points[k][0], length) + to.before) / total, 0.0f, 1.0f);
      share(-load.points[k][1], fraction);
    }
  }
}
}  // namespace

void CPBeamEle::LumpLoadsToNodes(int32_t nodeA, int32_t nodeB) { LumpLoads(nodeA, nodeB, false); }

void CPBeamEle::LumpLoadsToEndNodes() { LumpLoads(nodeI, nodeJ, true); }

void CPBeamEle::LumpLoads(int32_t nodeA, int32_t nodeB, bool ownEnds) {
  const float planLength = Length(2) * 0.001f;
  if (planLength < 0.001f) return;
  const float spatialLength = Length(3) * 0.001f;
  // Shares only reach nodes that exist; the lookups never make one.
  const CPJD* start = FindCurrentNode(nodeI);
  const CPJD* end = FindCurrentNode(nodeJ);
  LumpTargets to{FindCurrentNode(nodeA), FindCurrentNode(nodeB)};
  if (start == nullptr || end == nullptr || to.a == nullptr || to.b == nullptr) return;
  if (!ownEnds) {
    const Point3f a = to.a->Position(), b = to.b->Position(), i = start->Position(), j = end->Position();
    const float dot = (b.x - a.x) * (j.x - i.x) + (b.y - a.y) * (j.y - i.y) + (b.z - a.z) * (j.z - i.z);
    if (dot < 0.0f) std::swap(to.a, to.b);
    to.before = SpatialDistance(to.a->Position(), i) * 0.001f;
    to.after = SpatialDistance(to.b->Position(), j) * 0.001f;
  }
  float coefficient = 1.0f;
  if (member != nullptr) coefficient = LiveMassCoefficient(*member, kBeamTypeCode);
  for (const auto& [loadCase, load] : lineLoads) {
    if (load == nullptr || load->direction != kVerticalDirection) continue;
    const float length = load->origin == kLoadSelfWeight ? spatialLength : planLength;
    LumpLoad(*load, loadCase, length, to, coefficient);
  }
}
