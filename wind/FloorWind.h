#pragma once
// The automatic wind of one natural floor, tower by tower: what an automatic run hands the floor
// routine, what the floor routine hands the method that loads a tower, and the pieces the methods
// share (the wind directions, the joints that take node loads, the face forces of the wind-force
// library, and the load tables of a case on a floor).
#include "wind/DeviceWind.h"
#include "wind/SpecialWindData.h"
#include "wind/TowerFloorWind.h"
#include "wind/WindForceLibrary.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace kvq::wind {

// Analysis parameters several floor methods read: the plan angle of the principal wind directions
// (degrees), the cross-wind and torsional switches, and the torsional eccentricity ratios of
// building-code type 2 along X and Y.
inline constexpr int kPlanAngleParameter = 622;
inline constexpr int kCrossWindParameter = 207;
inline constexpr int kTorsionParameter = 222;
inline constexpr int kEccentricityXParameter = 260;
inline constexpr int kEccentricityYParameter = 261;

// What stays the same through one automatic run of every floor.
struct WindRun {
  const WindForceLibrary* library = nullptr;  // used under building-code type 1 when available
  DeviceFloorFactors deviceFactors;           // collected before the first floor
  int buildingCode = 0;                       // the host's building-code type
};
inline bool UsesWindForceLibrary(const WindRun& run) {
  return run.buildingCode == 1 && run.library != nullptr && run.library->Available();
}

// The wind directions (degrees): the four principal ones (0, 180, 90, 270 turned by planAngle, not
// brought into 0 … 360), then the extra ones, each brought into [0, 360).
std::vector<float> WindDirectionList(float planAngle, const std::vector<float>& extras);
// The list of the project: plan angle analysis parameter 622, the count of extra directions 216
// and the directions at entries 1 … count of 217 (an entry the table lacks reads 0).
std::vector<float> ProjectWindDirections();

// The host ids of the joints of the host's current floor that take the floor's node loads: both
// ends of every beam's and wall's grid line, the joint under every column, and the upper end of
// every brace (the end with the greater height value; neither when they are equal).
std::set<int> UpperJointIds();

// One tower of the floor being loaded (the host's current floor).
struct TowerOnFloor {
  SpecialWindData& data;
  const WindRun& run;
  int floor = 0;
  int tower = 0;
  int position = 0;  // in the floor's tower list, from 0
  const std::vector<float>& directions;
  const std::set<int>& upperJoints;  // host ids
  float deviceFactor = 1;            // on the basic pressure of the floor
};

// The joints of `joints` (numbers of the current floor) whose host id is in `upper`, as host ids in
// the order of `joints`: the joints a method spreads the tower's forces over.
std::vector<int> LoadedJointIds(const std::vector<int>& joints, const std::set<int>& upper);

// The node loads or member loads of a case on a natural floor; null, reported in the check report,
// when the run made no such case or floor entry (nothing is made for it).
std::map<std::int32_t, NodeLoad>* FloorNodeLoads(SpecialWindData& data, int caseId, int floor);
std::map<std::int32_t, MemberLoad>* FloorMemberLoads(SpecialWindData& data, int caseId, int floor);
// Whether the engineer set the node's load of the case on the floor.
bool NodeOverridden(const SpecialWindData& data, int caseId, int floor, int node);

// The face forces (kN) of the four principal directions from the wind-force library: component 0
// and 1 (the windward and leeward face) or component 4 (the windward face), by analysis parameter
// 235, times the tower's storey height and the windward width; every other face force is 0.
std::vector<std::array<double, 4>> LibraryFaceForces(const WindForceLibrary& library, const TallStructureFactors& factors,
                                                     const std::vector<float>& widths, const std::vector<float>& depths,
                                                     std::size_t directionCount);

// Building-code type 2 loads eight case groups q = 0 … 7 of three sub-cases s each (no torsion,
// plus and minus torsion): case 411 + 10q + s, its forces scaled by 0.75 for a sub-case with
// torsion and by 0.75 for a group past the fourth.
inline int EightCaseId(int group, int sub) { return 411 + 10 * group + sub; }
inline double EightCaseFactor(int group, int sub) { return (sub > 0 ? 0.75 : 1.0) * (group >= 4 ? 0.75 : 1.0); }

// The row of tower `tower` among the rows of natural floor `floor` in the tower force table
// (analysis parameter 224: floors covered, rows per floor and values per row at entries 1 to 3,
// then the rows, floor by floor; integers read as trunc(value + 0.001)); none when the table does
// not cover the floor or has no row of the tower. Values a row lacks read 0.
std::optional<std::vector<float>> TowerTableRow(int floor, int tower);

// The face forces in the wind calculation log: per direction its windward width (m) and the
// windward less the leeward face force; then, when crossWind is given, its cross-wind forces and
// torsional moments.
void LogFaceForces(const std::vector<float>& directions, const std::vector<float>& widths,
                   const std::vector<std::array<double, 4>>& faces, const TallStructureFactors* crossWind);

// The tower methods. The tower force table: `row` is the tower's row of the floor (value 0 the
// tower; 1 to 3 the +X forces and moment, 4 to 6 the +Y ones, then three per extra direction).
void TableWind(const TowerOnFloor& t, const std::vector<float>& row);
// The node-cloud method: the tower's forces shared evenly by its joints. False when the tower has
// no joints (its devices are then not loaded).
bool NodeCloudWind(const TowerOnFloor& t);
// The windward-outline method. False when the floor has not exactly one closed outline over the
// tower (the node-cloud method then loads it).
bool WindwardOutlineWind(const TowerOnFloor& t);
// The spatial-member method: the grouped truss beams and lattice columns (with a spatial
// structure) take node loads, the columns, beams and other braces of the tower member loads. False
// when the tower has no joints (its devices are then not loaded).
bool SpatialMemberWind(const TowerOnFloor& t);

// Completes the cases of the portal-frame rule after every floor is loaded: each case 600 … 799
// with member loads takes the node loads of its direction case (100 + its last two digits) on every
// floor not of the rule; a case without member loads loses its node loads.
void CompletePortalCases(SpecialWindData& data);

// The portal-frame wind of natural floor `floor`: the wall, roof and gable loads of its portal
// frames in the cases 101 … 104 (first coefficient), 601 … 604 (second) and 701 … 704 (third),
// also added to the marked columns of the PortalFrameFloorsBelow floors below it, with the log
// "kvqwindforce_gf_<floor>.txt". The floor and those below join the portal-frame floors, whose
// nodes get zero node loads in the cases 101 … 104; then the portal cases are completed. A floor
// without portal axis is left as it was (the command line says so).
void PortalFrameWind(SpecialWindData& data, int floor);

// The automatic wind loads of the whole building into the data: the tower data and the wind cases
// are prepared, the wind calculation log "kvqwindforce.txt" is started anew, and every natural
// floor is loaded except basements, the floors of the portal-frame rule and spatial floors (unless
// the spatial-member method is chosen with the design-control key "空间层自动计算风荷载" set or a
// spatial structure), with the progress shown floor by floor. The library of the building-code
// wind pressures is loaded once for the run, and the floor devices' factors are collected before
// the first floor. The host's current floor is put back.
void AutoWindAllFloors(SpecialWindData& data);

// The automatic wind loads of natural floor `floor` into the data, tower by tower; the floor's
// standard floor becomes the host's current floor.
void FloorAutoWind(SpecialWindData& data, int floor, const WindRun& run);

}  // namespace kvq::wind
