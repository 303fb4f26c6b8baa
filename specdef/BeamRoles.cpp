// Along each continuous beam of the floor: the role of its beams, the marks of beams ending on a
// joint held by walls only, and the short deep spans between walls that may be coupling beams.
#include "specdef/BeamClassificationSteps.h"
#include "specdef/BeamMarks.h"
#include "specdef/RuleInputs.h"

#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "building/WepModel.h"

#include <array>
#include <cmath>
#include <vector>

using namespace kvq::specdef;

namespace {

constexpr std::int32_t kWallOnlyMaterial = 1;
constexpr double kLargestCouplingRatio = 5.0;  // span length over mean section height
constexpr double kWallInLineDegrees = 30.0;    // a wall this near the span's line continues it

SpecialDefine::SBeam* RecordAt(SpecDefStore& store, const wepCntBeam& beam, int k) {
  return BeamRecord(store, beam.SegAt(k));
}

// Asked of the host directly: the list JointColumn makes would be an allocation per beam end.
bool HasColumn(std::int32_t joint) { return kvqJCol(joint, nullptr) > 0; }

// Whether walls meet at the joint and every one of them has a section of material code 1.
bool HeldByWallsOnly(std::int32_t joint) {
  const ModelRelationData& floor = Relations();
  const std::vector<std::int32_t> walls = floor.JointWalls(joint);
  if (walls.empty()) return false;
  for (std::int32_t w : walls) {
    const kvqhost::HostWall* wall = NumberedRecord(floor.walls, w);
    const kvqhost::HostWallSect* section = wall ? WallSectionOf(*wall) : nullptr;
    if (section == nullptr || section->material != kWallOnlyMaterial) return false;
  }
  return true;
}

// Plan direction from joint `from` to joint `to`, degrees.
double DirectionDegrees(std::int32_t from, std::int32_t to) {
  const ModelRelationData& floor = Relations();
  const kvqhost::HostJoint* a = NumberedRecord(floor.joints, from);
  const kvqhost::HostJoint* b = NumberedRecord(floor.joints, to);
  if (a == nullptr || b == nullptr) return 0;
  return std::atan2(b->y - a->y, b->x - a->x) * 180.0 / 3.14159265358979323846;
}

// The angle between two directions, folded into 0 … 180 degrees.
double AngleBetween(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180.0 ? 360.0 - d : d;
}

// Whether a wall at `node` runs on, away from it, within 30 degrees of the direction `towards`.
bool WallContinues(std::int32_t node, double towards) {
  const ModelRelationData& floor = Relations();
  for (std::int32_t w : floor.JointWalls(node)) {
    const std::int32_t i = floor.WallJointI(w), j = floor.WallJointJ(w);
    const std::int32_t other = i == node ? j : i;
    if (other == node || other == 0) continue;
    if (AngleBetween(DirectionDegrees(node, other), towards) < kWallInLineDegrees) return true;
  }
  return false;
}

void SetRoles(SpecDefStore& store, const wepCntBeam& beam) {
  const int n = beam.NumSeg();
  for (int k = 0; k < n; ++k) {
    const wepBeamSeg* segment = beam.SegAt(k);
    SpecialDefine::SBeam* record = BeamRecord(store, segment);
    if (record != nullptr && !segment->IsNotClassified()) {
      if (beam.IsSupportedNode(k)) break;
      record->role = kBeyondSupports;
    }
  }
  for (int k = n - 1; k >= 0; --k) {
    const wepBeamSeg* segment = beam.SegAt(k);
    SpecialDefine::SBeam* record = BeamRecord(store, segment);
    if (record != nullptr && !segment->IsNotClassified()) {
      if (beam.IsSupportedNode(k + 1)) break;
      record->role = kBeyondSupports;
    }
  }
}

void SetCantilevers(SpecDefStore& store, const wepCntBeam& beam) {
  const std::array<const wepBeamSpan*, 2> ends{beam.SpanAt(0),
                                               beam.NumSpan() >= 2 ? beam.SpanAt(beam.NumSpan() - 1) : nullptr};
  for (const wepBeamSpan* span : ends) {
    if (span == nullptr || !span->IsCantilever()) continue;
    for (int k = span->IndexSegStart(); k <= span->IndexSegEnd(); ++k)
      if (SpecialDefine::SBeam* record = RecordAt(store, beam, k)) record->role = kCantileverSpan;
  }
}

// The wall-only end mark of the beam at the first (or last) node of the continuous beam.
void MarkWallOnlyEnd(SpecDefStore& store, const wepCntBeam& beam, bool first) {
  const std::int32_t node = beam.NodeAt(first ? 0 : beam.NumSeg());
  if (node == 0 || HasColumn(node) || !HeldByWallsOnly(node)) return;
  const wepBeamSeg* segment = nullptr;
  for (int k = 0; k < beam.NumSeg(); ++k) {
    const int at = first ? k : beam.NumSeg() - 1 - k;
    if (BeamRecord(store, beam.SegAt(at)) != nullptr) {
      segment = beam.SegAt(at);
      break;
    }
  }
  SpecialDefine::SBeam* record = BeamRecord(store, segment);
  if (record == nullptr || beam.IsCantiLever() || record->role == kCantileverSpan) return;
  if (segment->Grid().jointI == node) record->geometryMarks |= kEndIOnWallJoint;
  if (segment->Grid().jointJ == node) record->geometryMarks |= kEndJOnWallJoint;
}

// A concrete span between two joints held by walls and no column, no longer than five times its
// mean section height, is a coupling-beam candidate when a wall runs on in its line at one end.
void MarkCouplingCandidates(SpecDefStore& store, const wepCntBeam& beam) {
  for (int s = 0; s < beam.NumSpan(); ++s) {
    const wepBeamSpan& span = *beam.SpanAt(s);
    if (!span.IsConcrete()) continue;
    const std::int32_t a = beam.NodeAt(span.IndexSegStart()), b = beam.NodeAt(span.IndexSegEnd() + 1);
    const ModelRelationData& floor = Relations();
    if (HasColumn(a) || HasColumn(b) || floor.JointWalls(a).empty() || floor.JointWalls(b).empty()) continue;
    const int meanHeight = static_cast<int>((span.SectHeightStart() + span.SectHeightEnd()) / 2);
    if (meanHeight <= 0 || span.Length() / meanHeight > kLargestCouplingRatio) continue;
    const double towardsA = DirectionDegrees(beam.NodeAt(span.IndexSegStart() + 1), a);
    const double towardsB = DirectionDegrees(beam.NodeAt(span.IndexSegEnd()), b);
    if (!WallContinues(a, towardsA) && !WallContinues(b, towardsB)) continue;
    for (int k = span.IndexSegStart(); k <= span.IndexSegEnd(); ++k)
      if (SpecialDefine::SBeam* record = RecordAt(store, beam, k)) record->geometryMarks |= kCouplingBeamCandidate;
  }
}

// Returns false when a beam of it is not to be classified: nothing more is set for it then.
bool SetFirstRoles(SpecDefStore& store, const wepCntBeam& beam, bool spatialFloor) {
  for (int k = 0; k < beam.NumSeg(); ++k) {
    const wepBeamSeg* segment = beam.SegAt(k);
    SpecialDefine::SBeam* record = BeamRecord(store, segment);
    if (record == nullptr) continue;
    if (spatialFloor) {
      record->role = kBeyondSupports;
    } else if (segment->IsNotClassified()) {
      return false;
    } else {
      record->role = beam.IsNonFrame() ? kSecondaryBeam : kFrameBeam;
    }
  }
  return true;
}

}  // namespace

namespace kvq::specdef {

void ClassifyContinuousBeams(SpecDefStore& store, const wepModelFloor& floor, bool spatialFloor) {
  for (int c = 0; c < floor.NumCntBeam(); ++c) {
    const wepCntBeam& beam = *floor.CntBeamAt(c);
    if (beam.IsExcluded() || !SetFirstRoles(store, beam, spatialFloor)) continue;
    if (!beam.IsNonFrame()) {
      SetRoles(store, beam);
      SetCantilevers(store, beam);
    }
    MarkWallOnlyEnd(store, beam, true);
    MarkWallOnlyEnd(store, beam, false);
    MarkCouplingCandidates(store, beam);
  }
}

}  // namespace kvq::specdef
