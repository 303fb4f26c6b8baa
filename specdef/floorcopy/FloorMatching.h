#pragma once
// How the floor copy finds, on a target standard floor, what stands where a member or slab of the
// current floor stands: joints by plan position (each source joint takes the nearest target joint
// still free within the host's tolerance, through a grid index), slabs by area and centroid.
#include <cstdint>
#include <vector>

namespace kvq::specdef {

struct PlanPoint {
  double x = 0;
  double y = 0;
};

// For each source joint in order, the 1-based number of the target joint it matches, 0 for none:
// the nearest target joint not matched before whose plan distance is below the tolerance (of two
// at the same distance the one listed first). Each target joint is matched at most once.
std::vector<int> MatchJoints(const std::vector<PlanPoint>& source, const std::vector<PlanPoint>& target,
                             double tolerance);

// A slab as the floor copy compares it: the area and centroid of its plan outline, and its host id.
struct SlabShape {
  double area = 0;  // mm2, whatever the turning sense of the outline
  double centroidX = 0;
  double centroidY = 0;
  std::int32_t hostId = 0;
};

SlabShape ShapeOfOutline(const std::vector<PlanPoint>& outline, std::int32_t hostId);

// Whether two slabs are the same slab on two floors: areas within a millionth of the larger one,
// centroids within 1 mm in x and in y (outlines listed from another vertex or in the other turning
// sense still match).
bool SameSlabShape(const SlabShape& a, const SlabShape& b);

// The index of the first target slab of the same shape as the source, -1 for none.
int FindSameSlab(const SlabShape& source, const std::vector<SlabShape>& targets);

}  // namespace kvq::specdef
