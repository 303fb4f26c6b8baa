#pragma once
// The engineer's building model as the host holds it in memory: read from the project's model
// document (docs/building-model.md), in the host's own numbering (1-based per standard floor) and
// units (mm for plan and member dimensions, m for floor elevations).
#include "building/HostRecords.h"
#include "building/LoadLibraryModel.h"
#include "building/PropertyTable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kvqhost {

struct NaturalFloor {
  std::int32_t standardFloor = 0;
  std::int32_t height = 0;  // storey height, mm
  double base = 0;          // base elevation, m
  std::int32_t floorId = 0;
  std::int32_t floorKey = 0;
  std::int32_t tableNo = 0;
  double slabSteelRatio = -1;  // slab reinforcement ratio of the construction drawings, %; negative: none
};

// What the host knows of a joint beyond its 24-byte record.
struct JointInfo {
  bool support = false;
  std::int32_t kindFlag = 0;
};

struct Point3 {
  double x = 0, y = 0, z = 0;
};

// What the host knows of a column beyond its 48-byte record.
struct ColumnExtra {
  std::vector<Point3> outline;                  // plan outline, mm (z unused)
  std::vector<std::int32_t> capital;            // 7 ints: kind, Jx, Jy, Hs, Dx, Dy, Hd (empty: none)
  std::vector<std::vector<Point3>> capitalCut;  // two outlines
  std::vector<std::int32_t> foot;               // 6 ints (empty: none)
  // The host's calculation-length segments (top, bottom, coefficient) of the lists set 1 X, set 1 Y,
  // set 0 X, set 0 Y, as far as the project gives them (an empty list: not given).
  std::vector<std::vector<std::array<double, 3>>> calcLengths;

  bool IsEmpty() const {
    return outline.empty() && capital.empty() && capitalCut.empty() && foot.empty() && calcLengths.empty();
  }
};

// The extras of a floor's columns, parallel to its columns. Most columns have none, so only the
// columns that have some keep an entry; the others read as an empty ColumnExtra.
class ColumnExtras {
 public:
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  // The extras of column index (from 0); an empty one for a column that has none.
  const ColumnExtra& operator[](std::size_t index) const {
    static const ColumnExtra none;
    auto at = std::lower_bound(indexes_.begin(), indexes_.end(), index);
    return at != indexes_.end() && *at == index ? given_[static_cast<std::size_t>(at - indexes_.begin())] : none;
  }
  // The extras of column number (from 1), or null beyond the columns.
  const ColumnExtra* At(int number) const {
    return number >= 1 && static_cast<std::size_t>(number) <= count_ ? &(*this)[static_cast<std::size_t>(number - 1)]
                                                                     : nullptr;
  }
  // The extras given, in column order.
  const std::vector<ColumnExtra>& Given() const { return given_; }

  void push_back(ColumnExtra extra) {
    if (!extra.IsEmpty()) indexes_.push_back(count_), given_.push_back(std::move(extra));
    ++count_;
  }
  void emplace_back() { ++count_; }
  void shrink_to_fit() {
    indexes_.shrink_to_fit();
    given_.shrink_to_fit();
  }

 private:
  std::size_t count_ = 0;
  std::vector<std::size_t> indexes_;  // the columns that have extras, ascending
  std::vector<ColumnExtra> given_;    // parallel to indexes_
};

struct SecondaryBeam {
  std::int32_t sect = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // mm
  std::int32_t id = 0;
  std::int32_t gridI = 0;  // 0 = unset
  std::int32_t gridJ = 0;
  std::int32_t dzI = 0;
  std::int32_t dzJ = 0;
};

struct Haunch {
  std::int32_t memberId = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

struct CaseValue {
  std::int32_t loadCase = 0;
  double value = 0;
};

// How the host's floor-load transfer hands a room's surface loads to its sides (docs/building-model.md).
enum class RoomTransferMode { kAuto, kTwoWay, kOneWay, kPerimeter };

struct Room {
  std::int32_t id = 0;
  std::int32_t thickness = 0;  // mm
  bool hole = false;
  bool precast = false;
  double dead = 0;                    // kN/m2
  double live = 0;                    // kN/m2
  double airDefence = 0;              // kN/m2
  std::vector<std::int32_t> edges;    // grid numbers in edge order
  std::vector<std::int32_t> corners;  // joint entity ids
  std::vector<Point3> outline;        // mm; z above the floor bottom
  std::vector<Haunch> haunches;
  std::int32_t hollowSlab = 0;  // hollow-slab definition (0 none)
  std::vector<Point3> boxes;    // void boxes in the slab, four corner points each
  std::vector<CaseValue> customLoads;
  RoomTransferMode transfer = RoomTransferMode::kAuto;
  std::optional<double> spanDirection;  // one-way: the plan angle the slab spans in, degrees
};

struct MidSlab {
  std::int32_t id = 0;
  std::int32_t thickness = 0;
  std::vector<std::int32_t> memberIds;
  std::vector<Point3> outline;  // mm; z above the floor bottom
  double dead = 0;
  double live = 0;
};

// How a coupling beam relates to the walls it joins: the walls on either side (numbers on the floor,
// from 1) and the beam's clear length between them (mm).
struct WallBeamRelation {
  std::int32_t beam = 0;  // number on the floor, from 1
  std::vector<std::int32_t> firstWalls;
  std::vector<std::int32_t> secondWalls;
  double length = 0;
};

struct Stair {
  std::int32_t def = 0;
  std::int32_t room = 0;
  std::int32_t startCorner = 0;
  std::int32_t direction = 0;
};

struct RaftPiece {
  std::vector<Point3> outline;
  double values[4] = {};
  std::vector<CaseValue> loads;
};

struct Raft {
  std::int32_t thickness = 0;  // mm
  double elevation = 0;        // m
  std::vector<RaftPiece> pieces;
};

struct FoundationBeam {
  std::int32_t key = 0;       // foundation-beam definition key
  std::int32_t memberId = 0;  // host member it lies under
  double elevation = 0;       // m
  double value = 0;
};

struct SkinCorner {
  std::int32_t id = 0;
  double x = 0, y = 0, z = 0;
};

struct Skin {
  std::int32_t id = 0;
  std::int32_t materialType = 0;  // -1, 0, 1, 2
  std::int32_t grade = 0;
  std::int32_t customMaterial = 0;
  std::int32_t thickness = 0;
  std::int32_t direction = 0;
  std::array<double, 3> surfaceDirection{};  // the cladding surface's outward direction; 0 when not given
  std::vector<SkinCorner> corners;
  std::vector<std::int32_t> loads;  // skin-load ids
  std::vector<Point3> triangles;    // inside points, three a triangle
};

struct PetroDevice {
  std::int32_t id = 0;
  std::int32_t def = 0;
  std::int32_t jointId = 0;
  double x = 0, y = 0;
  double angle = 0;
  bool valid = true;
  std::vector<std::int32_t> connectJoints;  // joint entity ids
};

struct MovingLoad {
  std::int32_t def = 0;
  std::vector<Point3> points;  // x, y
};

// A wind load on a wall of the floor: its case and load definition.
struct WallWindLoad {
  std::int32_t wall = 0;
  std::int32_t loadCase = 0;
  std::int32_t def = 0;
};

// A point or line load on a slab: a footprint and a value.
struct SlabLoad {
  std::int32_t room = 0;
  std::int32_t loadCase = 0;
  std::vector<Point3> footprint;
  double value = 0;
};

struct StandardFloor {
  std::int32_t hostId = 0;              // negative: a spatial floor
  std::int32_t height = 0;              // mm
  double airDefenceLoad = 0;            // on walls, kN/m2
  std::vector<std::int32_t> layerPara;  // floor parameters (covers, grades; above 999 unset)

  std::vector<HostJoint> joints;
  std::vector<JointInfo> jointInfo;
  std::vector<HostKindN3> kindN3;
  std::vector<HostGrid> grids;
  std::vector<HostAxis> axes;
  std::vector<HostColumn> columns;
  ColumnExtras columnExtras;
  std::vector<HostBeam> beams;
  std::vector<WallBeamRelation> wallBeamRelations;
  std::vector<HostBrace> braces;
  std::vector<HostWall> walls;
  std::vector<HostOpening> openings;
  std::vector<SecondaryBeam> secondaryBeams;
  std::vector<HostInfillWall> infillWalls;
  std::vector<Room> rooms;
  std::vector<MidSlab> midSlabs;
  std::vector<Stair> stairs;
  std::vector<Raft> rafts;
  std::vector<FoundationBeam> foundationBeams;
  std::vector<Skin> skins;
  std::vector<PetroDevice> petroDevices;
  std::vector<HostCrane> cranes;
  std::vector<MovingLoad> movingLoads;
  std::vector<WallWindLoad> wallWindLoads;
  std::vector<SlabLoad> slabPointLoads;
  std::vector<SlabLoad> slabLineLoads;
};

// A list of numbers kept under an id (section parameter lists, definitions).
struct ValueList {
  std::int32_t id = 0;
  std::int32_t kind = 0;
  std::vector<double> values;
};

struct CustomMaterial {
  std::int32_t id = 0;
  std::wstring name;
  std::int32_t type = 0;  // 0 concrete, 1 steel, 2 other
  std::vector<double> values;
};

// A strengthening definition of a column or beam, keyed by the member's entity id.
struct Strengthening {
  std::int32_t memberId = 0;
  std::vector<std::int32_t> words;          // the definition record's 32-bit words
  std::vector<std::vector<double>> shapes;  // added shapes, 26 values each
};

struct HollowSlabDef {
  std::int32_t form = 0;         // 1 or 2
  std::int32_t values[5] = {};   // h, f, g, e, d
  std::int32_t record[20] = {};  // the 80-byte room record: kind, D, _, b, _, _, flange 1, flange 2, ...
};

struct StairDef {
  std::int32_t type = 0;
  std::int32_t offset = 0;
  std::int32_t edgeBeam = 0;
  std::vector<double> landings;       // 3 x (height, width, thickness, B, H)
  std::vector<double> flights;        // 4 x (kind, width, thickness, bottom flat, middle, top flat, lower, upper)
  std::vector<std::int32_t> heights;  // base height, flight offsets 2..4
};

struct PetroDeviceDef {
  std::int32_t id = 0;
  std::int32_t kind = 0;  // 0, 1, 2
  std::wstring name;
  std::vector<double> values;
};

struct FoundationBeamDef {
  std::int32_t values[7] = {};  // b, h, second width, v4, v5, v6, key
};

struct SkinLoadDef {
  std::int32_t kind = 0;
  std::int32_t id = 0;
  std::int32_t wind = 0;
  double value = 0;
  std::int32_t direction = 0;
};

// A load-case name of the project's own cases (codes above 10000).
struct LoadCaseDef {
  std::int32_t code = 0;
  std::wstring name;
  double coefficient = 0;
  std::int32_t kind = 0;  // 0 dead, 1/2 live, 3-6 wind, 7/8/10 seismic, 9 other
  // The live-load reduction factors of a live case (kind 1 or 2): f1 for beams along the short side
  // of a one-way slab, f2 for the others (0: none).
  double reduction[2] = {0, 0};
};

// A load on a member or joint: kind 1 wall, 11 column, 12 beam, 65 slab, -1 joint.
struct MemberLoad {
  std::int32_t kind = 0;
  std::int32_t standardFloor = 0;
  std::int32_t number = 0;
  std::int32_t loadCase = 0;
  std::int32_t def = 0;  // 1-based into the load-definition table
  std::int32_t id = 0;   // the load's own entity id
};

enum class ParameterKind : std::int32_t { kNone = 0, kInt = 1, kFloat = 2, kIntTable = 3, kFloatTable = 4 };

struct ParameterValue {
  ParameterKind kind = ParameterKind::kNone;
  std::int32_t intValue = 0;
  float floatValue = 0;
  std::vector<std::int32_t> intTable;
  std::vector<float> floatTable;
  bool operator==(const ParameterValue&) const = default;
};


// Explicit relations between natural floors; what is absent is derived.
struct JointMapEntry {
  std::int32_t floor = 0;
  std::int32_t joint = 0;
  std::int32_t otherFloor = 0;
  std::int32_t otherJoint = 0;
};

struct FloorRelations {
  std::map<std::int32_t, std::vector<std::int32_t>> floorsBelow;  // natural floor -> related lower floors
  std::vector<JointMapEntry> jointMap;
};

struct BuildingModel {
  std::wstring projectName;
  double distanceTolerance = 10;  // mm
  std::int32_t codeFamily = 0;
  std::int32_t slabSelfWeight = 1;

  std::vector<NaturalFloor> naturalFloors;
  std::vector<StandardFloor> standardFloors;

  std::vector<HostSection> columnSections;
  std::vector<HostSection> beamSections;
  std::vector<HostSection> braceSections;
  // Parallel to the sections above: the name of the rolled shape a section of a kind made of table
  // shapes uses (empty for other sections).
  std::vector<std::wstring> columnSectionShapes;
  std::vector<std::wstring> beamSectionShapes;
  std::vector<std::wstring> braceSectionShapes;
  std::vector<HostWallSect> wallSections;
  std::vector<HostOpeningSect> openingSections;
  std::vector<ValueList> paramLists;
  std::vector<CustomMaterial> customMaterials;
  std::vector<Strengthening> strengthening;
  std::vector<HollowSlabDef> hollowSlabDefs;
  std::vector<StairDef> stairDefs;
  std::vector<PetroDeviceDef> petroDeviceDefs;
  std::vector<FoundationBeamDef> foundationBeamDefs;
  std::vector<SkinLoadDef> skinLoadDefs;
  std::vector<LoadCaseDef> loadCases;
  std::vector<HostLoadDef> loadDefs;
  std::vector<MemberLoad> memberLoads;

  std::map<std::int32_t, ParameterValue> parameters;
  PropertyTable properties;
  FloorRelations relations;
  LoadLibraryData libraries;
  std::vector<std::wstring> parameterChecks;  // the messages of the host's parameter check
  std::map<std::int32_t, std::wstring> parameterValueNames;  // the host's names of parameter values
};

}  // namespace kvqhost
