// The elevation matching of a floor and its beam ends at joints.
#include "generation/loading/ElevationMatching.h"

#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "services/DesignControlKeys.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <set>
#include <vector>
#include "building/MemberKinds.h"

using kvq::gen::BeamEndShift;
using kvq::gen::RaisedJointMap;

namespace {

constexpr int32_t kNoGap = 99999;
constexpr int32_t kNoBeamAbove = -99999;
constexpr int32_t kNearWallTop = 50;      // mm: a wall top this close below a beam end ends the search
constexpr int32_t kDepthMargin = 50;      // mm beyond a beam's depth
constexpr int32_t kWallAlignLimit = 800;  // mm: beams at a wall further apart in offset stay apart
constexpr int32_t kRaisedEndSnap = 500;   // mm: beam ends this near a raised joint go to it

using kvqhost::HostBeam;
using kvqhost::HostGrid;

const HostGrid& GridOf(const ModelRelationData& host, int32_t grid) {
  return host.grids[static_cast<std::size_t>(grid - 1)];
}

// The end of a member's grid line at a joint: its first end unless only its second lies there.
bool FirstEndAt(const HostGrid& grid, int joint) { return grid.jointI == joint || grid.jointJ != joint; }

int32_t& EndOffset(HostBeam& beam, bool first) { return first ? beam.dzI : beam.dzJ; }
int32_t& WallTop(kvqhost::HostWall& wall, bool first) { return first ? wall.topI : wall.topJ; }

// The elevation of a member's end (mm from the storey top), from the corrected floor tables.
int32_t EndElevation(int kind, int number, bool first) {
  int i = 0, j = 0;
  kvqGetGJHHAll(kind, number, &i, &j);
  return first ? i : j;
}

// The depth of a beam's section (mm, truncated); 0 for a section the project does not know.
int32_t BeamDepth(const HostBeam& beam) {
  const geSect* section = wepProjectInfo::Instance().BeamSectAt(beam.sect - 1);
  return section ? static_cast<int32_t>(section->H()) : 0;
}

// One beam end at the joint being matched.
struct BeamAtJoint {
  int32_t beam = 0;
  bool first = true;
  HostBeam& Record() const { return Get()->beams[static_cast<std::size_t>(beam - 1)]; }
  int32_t& Offset() const { return EndOffset(Record(), first); }
  int32_t Elevation() const { return EndElevation(kBeamKind, beam, first); }
};

struct JointMembers {
  int joint = 0;
  std::vector<BeamAtJoint> beams;
  std::vector<int32_t> walls;
  bool column = false;
};

// The members at the joint, into lists kept from joint to joint.
void ReadMembersAt(const ModelRelationData& host, int joint, JointMembers& at) {
  at.joint = joint;
  at.beams.clear();
  for (int32_t beam : host.JointBeams(joint))
    at.beams.push_back({beam, FirstEndAt(GridOf(host, host.beams[static_cast<std::size_t>(beam - 1)].grid), joint)});
  at.walls = host.JointWalls(joint);
  at.column = kvqJCol(joint, nullptr) > 0;  // asked of the host directly: JointColumn would make a list of it
}

int32_t JointElevation(int joint) { return Get()->joints[static_cast<std::size_t>(joint - 1)].dz; }

// A beam end just above a wall top at the joint comes down onto it.
void LowerOntoWalls(const JointMembers& at, int32_t tolerance) {
  const ModelRelationData& host = *Get();
  const int32_t o = JointElevation(at.joint);
  for (const BeamAtJoint& end : at.beams) {
    const int32_t e = end.Elevation();
    int32_t gap = kNoGap;
    for (int32_t wall : at.walls) {
      const bool first = FirstEndAt(GridOf(host, host.walls[static_cast<std::size_t>(wall - 1)].grid), at.joint);
      gap = std::min(gap, e - EndElevation(kWallKind, wall, first));
      if (gap < kNearWallTop) break;
    }
    if (at.column && e - o < tolerance && std::abs(e - o - gap) >= tolerance) continue;
    const int32_t depth = BeamDepth(end.Record());
    if (gap >= -tolerance && (gap <= depth + kDepthMargin || gap < tolerance)) end.Offset() -= gap;
  }
}

// Without walls, a beam end near the floor's base goes to the base, and one near the joint's level
// to the joint.
void SnapToBaseOrJoint(const JointMembers& at, int32_t tolerance, int32_t storey) {
  const int32_t o = JointElevation(at.joint);
  for (const BeamAtJoint& end : at.beams) {
    int32_t& offset = end.Offset();
    if (std::abs(o + storey + offset) < tolerance) offset = -o - storey;
    if (std::abs(offset) < tolerance) offset = 0;
  }
}

// At a joint without a column, beams whose depths overlap go to the higher offset; the shift of
// each beam moved is recorded for its end.
void AlignOverlappingBeams(const JointMembers& at, std::map<int32_t, BeamEndShift>& shifts) {
  struct Entry {
    int32_t offset;
    BeamAtJoint end;
  };
  std::vector<Entry> entries;
  for (const BeamAtJoint& end : at.beams) entries.push_back({end.Offset(), end});
  const bool allEqual = std::all_of(entries.begin(), entries.end(),
                                    [&](const Entry& entry) { return entry.offset == entries.front().offset; });
  if (allEqual) return;
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.offset < b.offset; });
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const int32_t t = entries[i].offset, ht = BeamDepth(entries[i].end.Record());
    for (std::size_t k = 0; k < i; ++k) {
      const int32_t v = entries[k].offset, hv = BeamDepth(entries[k].end.Record());
      if (v == t) continue;
      const bool overlap = std::max(t, v) - std::min(t - ht, v - hv) < ht + hv;
      if (!overlap || (!at.walls.empty() && std::abs(t - v) >= kWallAlignLimit)) continue;
      entries[k].end.Offset() = t;
      entries[k].offset = t;
      BeamEndShift& shift = shifts[entries[k].end.beam];
      (entries[k].end.first ? shift.endI : shift.endJ) += v - t;
    }
  }
}

// The joint of a column goes up to the highest beam end whose bottom is at most 50 mm above it;
// the beam ends follow (those left within 500 mm of it go to it) and wall tops keep their height.
void RaiseJointToBeams(const JointMembers& at, int standardFloor, RaisedJointMap& raisedJoints) {
  ModelRelationData& host = *Get();
  kvqhost::HostJoint& joint = host.joints[static_cast<std::size_t>(at.joint - 1)];
  const int32_t o = joint.dz;
  int32_t highest = kNoBeamAbove;
  for (const BeamAtJoint& end : at.beams) {
    const int32_t e = end.Elevation();
    if (o < e && o + kDepthMargin >= e - BeamDepth(end.Record())) highest = std::max(highest, e);
  }
  if (highest <= o) return;
  const int32_t raise = highest - o;
  joint.dz = highest;
  raisedJoints[{standardFloor, joint.id}] = highest;
  for (const BeamAtJoint& end : at.beams) {
    int32_t& offset = end.Offset();
    offset -= raise;
    if (std::abs(offset) <= kRaisedEndSnap) offset = 0;
  }
  for (int32_t wall : at.walls) {
    kvqhost::HostWall& record = host.walls[static_cast<std::size_t>(wall - 1)];
    WallTop(record, FirstEndAt(GridOf(host, record.grid), at.joint)) -= raise;
  }
}

// Joints where a brace stands with both its ends.
std::set<int32_t> JointsOfVerticalBraces(const ModelRelationData& host) {
  std::set<int32_t> joints;
  for (const kvqhost::HostBrace& brace : host.braces)
    if (brace.jointI == brace.jointJ) joints.insert(brace.jointI);
  return joints;
}

}  // namespace

int ReadMemberElevationTolerance() {
  CString value;
  ReadDesignControlKey(value, L"构件标高忽略", L"300", 1);
  return static_cast<int>(std::wcstol(value.GetString(), nullptr, 10));
}

void MatchMemberElevations(CPProcSS& pipeline, int floor, RaisedJointMap& raisedJoints,
                           std::map<int32_t, BeamEndShift>& beamEndShifts) {
  ModelRelationData* host = Get();
  if (host->IsSpatialFloor(floor)) return;
  host->ReadFlr(host->naturalToStandard[floor - 1]);
  SeatWallsOnLowerFloors(pipeline, floor, raisedJoints);
  MatchBeamElevationsAtJoints(pipeline, floor, raisedJoints, beamEndShifts);
  SeatColumnsOnLowerFloors(pipeline, floor, raisedJoints);
}

void MatchBeamElevationsAtJoints(CPProcSS&, int floor, RaisedJointMap& raisedJoints,
                                 std::map<int32_t, BeamEndShift>& beamEndShifts) {
  const int32_t tolerance = ReadMemberElevationTolerance();
  const ModelRelationData& host = *Get();
  const int standardFloor = host.naturalToStandard[floor - 1];
  const int32_t storey = host.naturalHeights[floor - 1];
  const std::set<int32_t> verticalBraces = JointsOfVerticalBraces(host);
  const int joints = static_cast<int>(host.joints.size());
  JointMembers at;
  for (int joint = 1; joint <= joints; ++joint) {
    ReadMembersAt(host, joint, at);
    if (at.beams.empty()) continue;
    if (!at.walls.empty())
      LowerOntoWalls(at, tolerance);
    else
      SnapToBaseOrJoint(at, tolerance, storey);
    if (at.beams.size() >= 2 && !at.column) AlignOverlappingBeams(at, beamEndShifts);
    if (at.column && !verticalBraces.contains(joint)) RaiseJointToBeams(at, standardFloor, raisedJoints);
  }
}
