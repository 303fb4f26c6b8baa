#pragma once
// The working tables of one run of the floor loader: the settings read once, the per-floor running
// counters of ids, and what the loader knows of the natural floor it is loading. The steps of the
// floor (columns, beams, braces, walls, slabs, loads, ...) share them; all are dropped at the end
// of the run.
#include "building/HostRecords.h"
#include "model/AnalysisIds.h"

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace kvq::gen {

// The outer top corner of a stair's last flight, kept for the stairs of the floors above.
struct StairTopNode {
  int floor = 0;
  int32_t room = 0;
  int32_t node = 0;
  auto operator<=>(const StairTopNode&) const = default;
};
using StairTopNodes = std::set<StairTopNode>;

// Settings of the run: design-control keys and analysis parameters.
struct LoadingSettings {
  int memberElevationTolerance = 300;  // mm: column bottoms snap to the floor within it
  int braceElevationTolerance = 100;   // mm: brace ends snap within it
  bool floorByElevationOnSpatialFloors = false;
  float wallLengthTolerance = 180.0f;  // mm
  bool temperatureLoads = false;       // analysis parameter 113
  float baseElevation = 0.0f;          // analysis parameter 109, m
  // The run writes into "$QT3D": the structural-load library is not read.
  bool qt3dRun = false;
};

// The tower a host joint belongs to on the floor, with that tower's bottom and top, mm.
struct JointTower {
  int32_t tower = 0;
  int32_t bottom = 0;
  int32_t top = 0;
  // What the tower data answers for the joint on this floor (0: no tower, where tower falls back to
  // the floor's first), read once here for the joint's nodes.
  int32_t jointId = 0;
  int32_t assigned = 0;
};

// How far the elevation matching moved the ends of a beam, mm.
struct BeamEndShift {
  int32_t endI = 0;
  int32_t endJ = 0;
};

// Joints the elevation matching raised to a beam framing in above them: (standard floor, joint
// entity id) → the joint's new elevation offset, mm. Kept for the whole run, so that columns of
// higher floors are seated on the raised joint.
using RaisedJointMap = std::map<std::pair<int32_t, int32_t>, int32_t>;

// What the loader knows of the natural floor being loaded. Joint, column, beam, brace and wall
// tables are indexed by the host number - 1.
struct FloorLoading {
  int floor = 0;          // natural floor n
  int standardFloor = 0;  // its standard floor
  int32_t hostFloorId = 0;
  int32_t floorKey = 0;
  bool spatial = false;
  // No other natural floor of the same standard floor has a lower base elevation.
  bool lowestOfStandard = false;
  int prevFloor = 0;         // the natural floor loaded before this one (0 for the first)
  double baseElevation = 0;  // m
  int32_t height = 0;        // mm

  std::vector<JointTower> jointTowers;
  std::map<int32_t, std::pair<int32_t, int32_t>> towerElevations;  // tower → its bottom and top, mm
  std::vector<char> jointDone;                                     // the joint's loads and masses went to a node
  std::vector<std::optional<bool>> jointDefinitions;               // the joint has a node definition, once read
  std::vector<int32_t> upFloorCounts;
  std::vector<int32_t> columnFloorsBelow;  // the floor each member stands on, 0 none
  std::vector<int32_t> braceFloorsBelow;
  std::vector<int32_t> wallFloorsBelow;
  std::vector<double> beamTransferLengths;  // mm, of the load-transfer library
  std::vector<double> wallTransferLengths;
  std::vector<std::array<int32_t, 2>> beamEndHeights;  // end i and end j, mm, before matching
  std::map<int32_t, float> capitalWeights;             // column number → capital weight, kN
  std::map<int32_t, BeamEndShift> beamEndShifts;       // beam number → shifts of its ends
  std::vector<int32_t> beamGridLines;                  // grid-line id given to each beam, 0 none
  std::vector<int32_t> wallGridLines;
  std::vector<int32_t> columnJointIds;             // entity ids of the joints columns stand on, sorted by LoadColumns
  std::map<int32_t, int32_t> columnsByBottomNode;  // spatial floors: bottom node → column id
  std::set<int32_t> stairRooms;                    // rooms of the floor's stairs
  std::vector<kvqhost::HostCrane> cranes;
  std::map<int32_t, int32_t> craneJointNodes;  // host joint → the node crane loads act at
};

// One run of the floor loader.
struct StructureLoading {
  LoadingSettings settings;
  int floorCount = 0;
  // Running numbers per natural floor (index 0: the base below floor 1).
  kvq::model::FloorCounters nodeCounters;
  kvq::model::FloorCounters gridCounters;
  kvq::model::FloorCounters raftCounters;
  kvq::model::FloorCounters skinCounters;
  // Foundation-beam definition key → the section made for it.
  std::map<int32_t, int32_t> foundationBeamSections;
  // Host joint id → the analysis nodes its node definition was applied to or linked through.
  std::multimap<int32_t, int32_t> definedJointNodes;
  RaisedJointMap raisedJoints;
  // The outer top corners of the stairs loaded so far, for the stairs of the floors above.
  StairTopNodes stairTopNodes;
  FloorLoading current;
};

}  // namespace kvq::gen
