// Walls and columns of a floor seated on the members of the floors below them.
#include "generation/loading/ElevationMatching.h"

#include "building/ModelRelationData.h"
#include "building/ModelRelationExport.h"
#include "building/WepModel.h"
#include "services/FloorModelData.h"
#include "tower/Tower.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>
#include "building/MemberKinds.h"

using kvq::gen::RaisedJointMap;

namespace {

constexpr int32_t kDepthMargin = 50;  // mm beyond a beam's depth

int32_t Millimetres(double metres) { return static_cast<int32_t>(std::lround(metres * 1000.0)); }

// Supporting elevations of a lower floor turned into base offsets on a floor above it, through
// the elevations of the towers the two members belong to.
class TowerConversion {
 public:
  TowerConversion(int floor, int lower) : floor_(floor), lower_(lower) {}

  // The base offset (mm) over supporting elevation es (mm, in the lower floor's frame) of a member
  // whose node is the joint jointId of the floor, standing over the joint lowerJointId of the
  // lower floor; none when the storey of the member's tower is not higher than it.
  std::optional<int32_t> BaseOffset(int32_t es, int32_t jointId, int32_t lowerJointId) {
    const int32_t tower = std::max(StructureTowerInfo::GetJDTower(floor_, jointId), 1);
    const int32_t lowerTower = StructureTowerInfo::GetJDTower(lower_, lowerJointId);
    const int32_t offset = es - (Range(floor_, tower).first - Range(lower_, lowerTower).second);
    if (StoreyHeight(tower) > offset) return offset;
    return std::nullopt;
  }

 private:
  // Bottom and top of a tower on a floor, mm; the floor's own where the tower data has none.
  std::pair<int32_t, int32_t> Range(int floor, int32_t tower) {
    const auto key = std::make_pair(floor, tower);
    if (auto found = ranges_.find(key); found != ranges_.end()) return found->second;
    const ModelRelationData& host = *Get();
    const double base = host.baseElevations[floor - 1];
    float bottom = 0.0f, top = 0.0f;
    std::pair<int32_t, int32_t> range{Millimetres(base), Millimetres(base) + host.naturalHeights[floor - 1]};
    if (StructureTowerInfo::GetTowerQ(floor, tower, bottom, top)) range = {Millimetres(bottom), Millimetres(top)};
    return ranges_[key] = range;
  }
  int32_t StoreyHeight(int32_t tower) const {
    const StructureTowerInfo::STow* record = StructureTowerInfo::GetSTow(floor_, tower);
    return record ? record->nTowH : Get()->naturalHeights[floor_ - 1];
  }

  int floor_;
  int lower_;
  std::map<std::pair<int, int32_t>, std::pair<int32_t, int32_t>> ranges_;
};

int32_t JointId(const ModelRelationData& host, int32_t joint) {
  return host.joints[static_cast<std::size_t>(joint - 1)].id;
}

// The lower floor's joints under a wall, in axis order: the matched joints from the nearest
// matched one at or before the wall's first end to the nearest one at or after its last end.
std::vector<int32_t> MatchedJointsUnder(const kvqhost::HostGrid& grid, bool arcAxis) {
  int count = 0;
  std::vector<int32_t> joints, matched;
  StructModelRelationExport::GetMatchAxis2Flr(grid.axis, count, joints, matched);
  if (count == 0 || matched.empty() || matched.front() == 0 || matched.size() != joints.size()) return {};
  const std::size_t header = arcAxis ? 3 : 2;
  auto place = [&](int32_t joint) { return std::find(joints.begin() + header, joints.end(), joint) - joints.begin(); };
  std::size_t from = static_cast<std::size_t>(place(grid.jointI));
  std::size_t to = static_cast<std::size_t>(place(grid.jointJ));
  if (from >= joints.size() || to >= joints.size()) return {};
  if (from > to) std::swap(from, to);  // a wall drawn against the axis
  while (from > header && matched[from] < 1) --from;
  while (to + 1 < joints.size() && matched[to] < 1) ++to;
  std::vector<int32_t> under;
  for (std::size_t p = from; p <= to; ++p)
    if (matched[p] != 0) under.push_back(matched[p]);
  return under;
}

// The first wall of the lower floor that both joints list.
int32_t WallBetween(CSMLayData& below, int32_t a, int32_t b) {
  const auto* atA = below.WallsAtJoint(a);
  const auto* atB = below.WallsAtJoint(b);
  if (atA == nullptr || atB == nullptr) return 0;
  for (int k = 0; k < atA->count; ++k)
    for (int m = 0; m < atB->count; ++m)
      if (atA->members[k] == atB->members[m]) return atA->members[k];
  return 0;
}

// The higher of a lower-floor wall's two top elevations, and its first joint.
std::pair<int32_t, int32_t> WallTopOf(const CSMLayData& below, int32_t wall) {
  const kvqhost::HostWall& record = below.hostWalls[static_cast<std::size_t>(wall - 1)];
  const kvqhost::HostGrid& grid = below.hostGridLines[static_cast<std::size_t>(record.grid - 1)];
  const auto& joints = below.hostJoints;
  const int32_t top = std::max(joints[static_cast<std::size_t>(grid.jointI - 1)].dz + record.topI,
                               joints[static_cast<std::size_t>(grid.jointJ - 1)].dz + record.topJ);
  return {top, grid.jointI};
}

void SeatWall(ModelRelationData& host, CSMLayData& below, TowerConversion& towers, kvqhost::HostWall& wall) {
  const kvqhost::HostGrid& grid = host.grids[static_cast<std::size_t>(wall.grid - 1)];
  const bool arcAxis = grid.axis >= 1 && static_cast<std::size_t>(grid.axis) <= host.axes.size() &&
                       host.axes[static_cast<std::size_t>(grid.axis - 1)].IsArc();
  const std::vector<int32_t> under = MatchedJointsUnder(grid, arcAxis);
  int32_t highest = 0, supportJoint = 0;
  for (std::size_t k = 0; k + 1 < under.size(); ++k) {
    const int32_t lowerWall = WallBetween(below, under[k], under[k + 1]);
    if (lowerWall == 0) continue;
    const auto [top, joint] = WallTopOf(below, lowerWall);
    if (top > highest) highest = top, supportJoint = joint;
  }
  if (supportJoint == 0) return;
  const int32_t lowerJointId = below.hostJoints[static_cast<std::size_t>(supportJoint - 1)].id;
  if (auto base = towers.BaseOffset(highest, JointId(host, grid.jointI), lowerJointId)) wall.bottom = *base;
}

// Whether a beam of the lower floor ends at the joint more than its depth + 50 mm above it.
bool BeamEndsHighAbove(CSMLayData& below, int32_t joint) {
  const auto* beams = below.BeamsAtJoint(joint);
  for (int k = 0; beams != nullptr && k < beams->count; ++k) {
    const kvqhost::HostBeam& beam = below.hostBeams[static_cast<std::size_t>(beams->members[k] - 1)];
    const kvqhost::HostGrid& grid = below.hostGridLines[static_cast<std::size_t>(beam.grid - 1)];
    const int32_t offset = grid.jointI == joint ? beam.dzI : beam.dzJ;
    const geSect* section = wepProjectInfo::Instance().BeamSectAt(beam.sect - 1);
    const int32_t depth = section ? static_cast<int32_t>(section->H()) : 0;
    if (offset > 0 && offset > depth + kDepthMargin) return true;
  }
  return false;
}

void SeatColumn(ModelRelationData& host, CSMLayData& below, TowerConversion& towers, int floor, int lower,
                const RaisedJointMap& raisedJoints, kvqhost::HostColumn& column) {
  const int32_t lowerJoint = StructModelRelationExport::JDMap(floor, column.joint, lower);
  if (lowerJoint < 1 || static_cast<std::size_t>(lowerJoint) > below.hostJoints.size()) return;
  const kvqhost::HostJoint& joint = below.hostJoints[static_cast<std::size_t>(lowerJoint - 1)];
  const auto raised = raisedJoints.find({host.naturalToStandard[lower - 1], joint.id});
  const int32_t es = raised != raisedJoints.end() ? raised->second : joint.dz;
  if (es == 0 || below.ColumnOnJoint(lowerJoint) == 0 || BeamEndsHighAbove(below, lowerJoint)) return;
  if (auto base = towers.BaseOffset(es, JointId(host, column.joint), joint.id)) column.bottom = *base;
}

}  // namespace

void SeatWallsOnLowerFloors(CPProcSS&, int floor, RaisedJointMap&) {
  ModelRelationData& host = *Get();
  std::vector<int32_t> lowerFloors;
  StructModelRelationExport::RelDwFlr(floor, lowerFloors);
  for (int32_t lower : lowerFloors) {
    CSMLayData below;
    below.LoadFloorModel(lower);
    StructModelRelationExport::GenMatchAxis2Flr(floor, lower);
    TowerConversion towers(floor, lower);
    for (std::size_t w = 0; w < host.walls.size(); ++w)
      if (StructModelRelationExport::GJDwFlr(kWallKind, floor, static_cast<int>(w + 1)) == lower)
        SeatWall(host, below, towers, host.walls[w]);
  }
}

void SeatColumnsOnLowerFloors(CPProcSS&, int floor, RaisedJointMap& raisedJoints) {
  ModelRelationData& host = *Get();
  std::vector<int32_t> lowerFloors;
  StructModelRelationExport::RelDwFlr(floor, lowerFloors);
  for (int32_t lower : lowerFloors) {
    CSMLayData below;
    below.LoadFloorModel(lower);
    TowerConversion towers(floor, lower);
    for (std::size_t c = 0; c < host.columns.size(); ++c)
      if (StructModelRelationExport::GJDwFlr(kColumnKind, floor, static_cast<int>(c + 1)) == lower)
        SeatColumn(host, below, towers, floor, lower, raisedJoints, host.columns[c]);
  }
}
