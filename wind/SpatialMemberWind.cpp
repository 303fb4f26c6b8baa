// The spatial-member method of the automatic floor wind: the wind goes onto the members of one
// tower of the floor rather than onto its joints. With a spatial structure (analysis parameter 101
// = 10119) the engineer's truss-beam and lattice-column groups take node loads first; then every
// column, beam and other brace of the tower takes a uniform load from the floor's pressure.
#include "building/WepModel.h"
#include "wind/FloorWind.h"
#include "wind/SpatialGroups.h"
#include "wind/SpatialMembers.h"
#include "wind/TowerFloorWind.h"
#include "wind/WindCodeParameters.h"
#include "wind/WindGeometry.h"

namespace kvq::wind {

namespace {

constexpr int kStructureKindParameter = 101;
constexpr int kSpatialStructure = 10119;
constexpr int kBasicPressureParameter = 202;

// The host's floor object of a natural floor, the project information loaded when it is not.
const wepModelFloor* FloorObject(int floor) {
  wepProjectInfo& project = wepProjectInfo::Instance();
  if (project.FloorCount() == 0) project.LoadProjectInfo();
  return project.FloorAt(floor - 1);
}

}  // namespace

bool SpatialMemberWind(const TowerOnFloor& t) {
  const std::vector<int> towerJoints = TowerMemberJoints(t.floor, t.tower);
  if (towerJoints.empty()) return false;
  const std::set<int> joints(towerJoints.begin(), towerJoints.end());
  auto [widths, depths] = WidthsAndDepths(towerJoints, t.directions);
  const bool spatialStructure = AnalysisInt(kStructureKindParameter) == kSpatialStructure;
  const double w0 = AnalysisFloat(kBasicPressureParameter);
  const std::optional<int> category = TerrainCategory();
  const wepModelFloor* floorObject = FloorObject(t.floor);
  // An unknown terrain is reported by the parameter check and loads nothing.
  if (!category || floorObject == nullptr) return true;

  FloorSpatialGroups groups;
  if (spatialStructure) {
    groups = ReadSpatialGroups(t.floor, joints);
    const GroupWindRun groupRun{t.data, t.floor, t.directions, w0, *category};
    for (const auto& [id, group] : groups.trussBeams) TrussBeamWind(groupRun, group);
    for (const auto& [id, group] : groups.latticeColumns) LatticeColumnWind(groupRun, group);
  }
  t.data.TowerWidths[{t.floor, t.tower}] = {DirectionEntry(widths, 0), DirectionEntry(widths, 2)};
  const TallStructureFactors factors = TallStructureWind(t.data, t.floor, t.tower, t.directions, widths, depths, 0);

  SpatialMemberRun run{t.data, t.floor, t.directions, {}, joints, *floorObject, w0, *category, spatialStructure,
                       factors.z, factors.storeyHeight};
  for (std::size_t k = 0; k < t.directions.size(); ++k)
    run.pressures.push_back(w0 * (k < factors.betaAcross.size() ? factors.betaAcross[k] : 1.0) * factors.mu);
  SpatialColumnLoads(run);
  SpatialBeamLoads(run);
  SpatialBraceLoads(run, groups.grouped);
  if (t.position == 0) RoomWindLoads(t.data, t.floor, factors.betaAcross, factors.mu);
  return true;
}

}  // namespace kvq::wind
