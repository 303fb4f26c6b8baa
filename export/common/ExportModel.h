#pragma once
// The common export model: one neutral picture of a generated analysis model, extracted once per
// export run, from which the STAAD, OpenSees, PERFORM-3D and SAP2000 writers build their own
// models. Every table is an ordered map keyed by the analysis model's ids and iterated in ascending
// key order, so two extractions of one store give the records in one order; records are held by
// value and copied element by element. Nothing here points into the analysis store.
//
// Units: lengths and coordinates in millimetres (whole numbers held in floats or ints), nodal
// forces in N and moments in N·mm, member-load values as the analysis model holds them (positions
// in mm), masses as the analysis model's gravity totals times 0.1.
#include "export/common/RecordPart.h"
#include "win/WinTypes.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kvq::exporter {

// Floors a model may hold: the per-floor tables have room for floors 0 to 299.
constexpr int kMaxFloorTables = 300;
constexpr int kMaxExportFloors = kMaxFloorTables - 1;

struct PlanPoint {
  float x = 0, y = 0;
  bool operator==(const PlanPoint&) const = default;
};
struct SpacePoint {
  float x = 0, y = 0, z = 0;
  bool operator==(const SpacePoint&) const = default;
};

// A 32-bit analysis parameter copied unchanged: an int, or the bits of a float, as the parameter
// is defined.
struct ParameterWord {
  std::int32_t bits = 0;

  std::int32_t Int() const { return bits; }
  float Float() const {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  bool operator==(const ParameterWord&) const = default;
};

// A list parameter copied whole: its int or its float entries, as the parameter is defined.
struct ParameterList {
  std::vector<std::int32_t> ints;
  std::vector<float> floats;
  bool operator==(const ParameterList&) const = default;
};

// The analysis parameters the writers read, in the order the parameter step copies them; "P n" is
// analysis parameter n. Fields noted "− base" hold the parameter less its first coded value.
struct ExportParameters {
  int slabSelfWeight = 0;  // the host's switch for the automatic self weight of cast-in-place slabs
  float concreteUnitWeight = 0;  // P 801, kN/m³: the unit weight the slabs' self weight is computed with
  float param605 = 0;
  float param637 = 0;
  ParameterWord param803;
  ParameterWord param638;
  float liveMassFactor = 0;  // P 309, the factor of live load in the mass
  int seismicMode = 0;       // P 604 − 60401
  int dampingMode = 0;       // P 325 − 32501
  std::array<float, 3> dampingRatios{};
  int param328 = 0;  // the number of entries of the lists P 329 and P 330
  int param324 = 0;  // P 324 − 32401
  ParameterWord param608;
  int param601 = 0;  // P 601 − 60101
  int param603 = 0;  // P 603 − 60301
  int param113 = 0;  // P 113 read as a 16-bit signed value
  ParameterWord param638b;
  ParameterWord param606;
  ParameterWord param609;
  ParameterWord param212;
  ParameterList param213;
  ParameterList param214;
  ParameterWord param622;
  ParameterWord param202;
  ParameterWord param205;
  ParameterWord param201;
  int param307 = 0;  // P 307 read as a 16-bit signed value
  ParameterWord param308;
  ParameterWord param313;
  ParameterWord param301;
  int param302 = 0;  // P 302 − 30201
  int param303 = 0;  // P 303 − 30301
  ParameterWord param312;
  ParameterWord param310;
  ParameterWord param513;
  ParameterWord param331;
  // The response spectrum: the first and the second values of the pairs of P 334.
  std::vector<float> spectrumPeriods;
  std::vector<float> spectrumValues;
  ParameterWord param819;
  ParameterWord param338;
  float param339 = 0;
  ParameterWord param340;
  ParameterWord param341;
  ParameterWord param343;
  ParameterWord param344;
  int param347 = 0;  // P 347 − 34701
  ParameterWord param233;
  ParameterWord param234;
  ParameterWord param240;
  ParameterWord param241;
  ParameterWord param236;
  ParameterWord param237;
  bool operator==(const ExportParameters&) const = default;
};

// A natural floor (from 1) of the host model.
struct ExportFloor {
  int floorNo = 0;
  int height = 0;         // mm
  int baseElevation = 0;  // the host's base elevation in metres × 1000, truncated
  bool operator==(const ExportFloor&) const = default;
};

// A natural floor's concrete covers (mm) and rebar grade codes, from its standard floor's layer
// parameters; every rebar code is normalised (NormaliseRebarGrade).
struct ExportFloorMaterial {
  int floorIndex = 0;  // the floor number less 1
  int columnCover = 0;
  int beamCover = 0;
  int wallCover = 0;
  int slabCover = 0;
  int braceCover = 0;
  int columnRebar = 0;
  int beamRebar = 0;
  int wallRebar = 0;
  int slabRebar = 0;
  int braceRebar = 0;
  int columnStirrupRebar = 0;
  int beamStirrupRebar = 0;
  int braceStirrupRebar = 0;
  int wallDistributionRebar = 0;
  int rebarGrade15 = 0;
  int rebarGrade16 = 0;
  bool operator==(const ExportFloorMaterial&) const = default;
};

// A user load case as the host describes it.
struct ExportLoadCase {
  std::wstring name;
  int caseNo = 0;
  int hostValue = 0;  // copied as the host gives it; no writer reads it
  int caseKind = 0;   // 0 dead, 1 and 2 live, 3 to 6 wind, 7, 8 and 10 seismic, 9 other
  bool operator==(const ExportLoadCase&) const = default;
};

// A load on a node: forces FX, FY, FZ in N and moments MX, MY, MZ in N·mm.
struct ExportNodalLoad {
  int caseCode = 0;  // the export load-case code
  int loadType = 0;  // the analysis load's origin code less 1
  std::array<float, 6> values{};
  bool operator==(const ExportNodalLoad&) const = default;
};

// Per row, one value per degree of freedom U1, U2, U3, R1, R2, R3: effective stiffness, effective
// damping, the four nonlinear parameters, and the per-direction nonlinear switch (1 nonlinear).
using LinkProperties = std::array<std::array<float, 6>, 7>;

// The link rows of a node or bar, held apart from the record: most records have no link, and
// carry no rows (reading gives zeros). Writing a row makes room for all seven; copies are deep.
class OptionalLinkProperties : public RecordPart<LinkProperties> {
 public:
  const std::array<float, 6>& operator[](std::size_t row) const { return Rows()[row]; }
  std::array<float, 6>& operator[](std::size_t row) { return Writable()[row]; }
  // All seven rows, zeros when none were written.
  const LinkProperties& Rows() const { return **this; }
  operator const LinkProperties&() const { return Rows(); }
  // The rows to write into, made (zeros) at the first call.
  LinkProperties& Writable() { return Edit(); }
};

struct ExportNode {
  int floor = 0;
  int tower = 0;
  int id = 0;  // floor × 1,000,000 + running number
  float x = 0, y = 0, z = 0;  // millimetres, to the nearest tenth
  float storedX = 0, storedY = 0, storedZ = 0;
  int master = 0;  // > 0 the id of this node's rigid-floor master, < 0 a master, 0 none
  int isBasement = 0;
  int forcedMaster = 0;  // the same, under the forced rigid-floor assumption
  std::array<float, 3> masses{};  // X, Y, Z
  float extraMass = 0;
  int hasSupport = 0;
  std::array<int, 6> restraints{};  // UX, UY, UZ, RX, RY, RZ: 1 restrained
  int linkedNode = 0;  // the node tied to this one by a rigid bar, 0 none
  std::vector<ExportNodalLoad> loads;
  std::vector<double> springs;        // six stiffnesses to ground, or empty
  std::vector<double> springSupport;  // partner id and six stiffnesses (-1 rigid), or empty
  std::vector<double> forcedDisplacements;  // UX, UY, UZ in mm; RX, RY, RZ in degrees
  std::vector<float> supportAxes;  // two unit vectors
  int hasLink = 0;
  int linkKind = 0;
  OptionalLinkProperties linkProps;
  int linkNodeI = 0, linkNodeJ = 0;
  int hasSupportAxes = 0;
  int stage = 0;
  bool operator==(const ExportNode&) const = default;
};

struct ExportMaterial {
  int id = 0;
  int kind = 0;  // 0 concrete, 1 steel, 2 steel-concrete, 3 and 4 the two stored kinds
  int concreteGrade = 0;       // 30 for C30
  std::wstring gradePrefix;    // "Q", "S" or "A"
  int steelStrength = 0;       // 345 for Q345
  float poissonRatio = 0;
  float elasticModulus = 0;
  float unitWeight = 0;
  float massDensity = 0;
  float thermalExpansion = 0;
  float dampingRatio = 0;
  int isVirtual = 0;  // 1 on the virtual materials a writer adds
  bool operator==(const ExportMaterial&) const = default;
};

struct ExportSection {
  int id = 0;
  int category = 0;  // 0 concrete, 1 concrete with encased steel, 2 steel
  int shapeType = 0;
  int steelShapeCode = 0;
  std::wstring name;
  std::vector<float> dims;  // the shape parameters as the section-shape library gives them
  float ac = 0, ic = 0, ic2 = 0, jc = 0;
  std::array<double, 3> icMain{};
  double areaShear = 0, areaShear2 = 0;
  double wc = 0, wc2 = 0, wp = 0, wp2 = 0;
  double radius = 0, radius2 = 0;
  double baryCenterX = 0, baryCenterY = 0;
  bool operator==(const ExportSection&) const = default;
};

// A member load: up to four (position from end I in mm, value) points.
struct ExportMemberLoad {
  struct Point {
    float position = 0;
    float value = 0;
    bool operator==(const Point&) const = default;
  };
  int caseCode = 0;
  int distribution = 0;  // 0 concentrated force, 1 concentrated moment, 2 distributed force, 3 distributed moment
  int direction = 0;     // 0 to 2 local axes 1 to 3; 3 and above global (gravity 4)
  int loadType = 0;      // origin code less 1
  int pointCount = 0;
  std::array<Point, 4> points{};
  bool operator==(const ExportMemberLoad&) const = default;
};

// A member's local axes 1, 2 and 3, each by its global X, Y and Z components.
struct MemberAxes {
  std::array<std::array<float, 3>, 3> axis{};

  // A scalar along a direction, as global X, Y and Z: mode 0 (global) takes direction 0, 1 or 2 as
  // global X, Y or Z, mode 1 (local) as local axis 1, 2 or 3. Any other mode or direction gives
  // zeros.
  std::array<float, 3> DirectionComponents(int mode, int direction, float value) const;
  bool operator==(const MemberAxes&) const = default;
};

struct ExportArea;

// One design-data row of a bar side, one bar as the design library returns it: its area (mm²), its
// two coordinates (mm, section axes) and the rebar grade code of the call.
struct BarSideRebar {
  float first = 0;
  float second = 0;
  float third = 0;
  int scalar = 0;
  bool operator==(const BarSideRebar&) const = default;
};

// A beam (kind 0), column (1) or brace (2).
struct ExportBar {
  int floor = 0;
  int id = 0;
  int barKind = 0;
  int materialId = 0, sectionId = 0;
  int nodeI = 0, nodeJ = 0;
  int arcCentreNode = 0;
  std::array<int, 6> endOffsets{};  // x, y, z at I, then at J, whole mm
  float rotationAngle = 0;          // degrees
  int releaseI = 0, releaseJ = 0;   // 1 both moments released, 2 the axial force released
  float rigidLengthI = 0, rigidLengthJ = 0;
  int rigid = 0;
  std::vector<ExportMemberLoad> memberLoads;
  int generated = 0;  // no member of the host model behind it
  float stiffnessFactor = 1.0f;
  std::vector<ExportArea> wallBeamPanels;
  int hasLink = 0;
  int linkKind = 0;
  OptionalLinkProperties linkProps;
  int linkNodeI = 0, linkNodeJ = 0;
  float length = 0;
  std::array<float, 3> nodeIXyz{}, nodeJXyz{}, arcCentreXyz{};
  int fromArc = 0;  // 1 on the chord bars of a divided arc
  MemberAxes axes;
  int stage = 0;
  std::vector<BarSideRebar> rebarSide1, rebarSide2;
  bool operator==(const ExportBar&) const = default;
};

// An analysis element segment of a bar.
struct ExportSegment {
  int id = 0;  // floor × 1,000,000 + running number
  int barKind = 0;
  int nodeI = 0, nodeJ = 0;
  float length = 0;
  int parentId = 0;
  float rigidLengthI = 0, rigidLengthJ = 0;
  int releaseI = 0, releaseJ = 0;
  std::array<int, 6> endOffsets{};
  int generated = 0;
  std::vector<ExportMemberLoad> memberLoads;
  std::array<float, 4> haunchIncrements{};  // depth and width increase at I, then at J
  std::array<float, 3> nodeIXyz{}, nodeJXyz{};
  bool operator==(const ExportSegment&) const = default;
};

// A wall's mesh region or a slab's mesh piece.
struct ExportAreaPiece {
  int floor = 0;
  std::vector<int> nodeIds;  // 0 where a vertex has no node
  std::vector<SpacePoint> points;  // parallel to nodeIds
  float stiffnessFactor = 1.0f;
  int memberKind = 0;  // 0 plain, 1 wall beam, 2 wall column
  int memberKey = 0;
  std::vector<ExportMemberLoad> memberLoads;
  std::vector<int> loadCases;
  std::vector<std::vector<float>> loadCaseValues;  // four values per case
  int extraThickness = 0;
  bool operator==(const ExportAreaPiece&) const = default;
};

// A wall panel (kind 0) or a slab (kind 1).
struct ExportArea {
  int floor = 0;
  int id = 0;
  int areaKind = 0;
  int thickness = 120;  // mm, until set
  int materialId = 0;
  std::vector<ExportMemberLoad> memberLoads;
  std::array<int, 4> cornerNodes{};
  int hasOpening = 0;
  std::array<float, 12> cornerXyz{};
  int planLength = 0;
  std::array<std::array<float, 3>, 3> localAxes{};
  int openingStart = 0, openingSill = 0, openingWidth = 0, openingHeight = 0;
  PlanPoint openingStartPoint, openingEndPoint;
  int arcCentreNode = 0;
  int fromArc = 0;
  std::set<int> bottomEdgeNodes;
  float heightSpan = 0;
  float stiffnessFactor = 1.0f;
  float netArea = 0;
  std::array<int, 4> wallMemberKeys{};
  // A slab's floor loads (kN/m², without its self weight): its room's or mid slab's, or its own.
  float deadLoad = 0, liveLoad = 0;
  // 1 when they are the slab's own (a stair's flight or landing): no floor-load transfer hands them
  // on to the members around it, so a writer puts them on the slab or its nodes whatever its mode.
  int ownLoads = 0;
  int slabValue = 0;  // 1 rigid slab, 2 to 4 the elastic slab kinds
  std::vector<int> nodeIds;
  std::array<std::array<float, 3>, 3> slabAxes{};  // local x, local y, normal
  int generated = 0;
  int stage = 0;
  std::vector<ExportAreaPiece> pieces;
  bool operator==(const ExportArea&) const = default;
};

// An edge member's reinforcement: cover, bar diameter, rebar grade code and two values per height.
struct WallEdgeReinforcement {
  float cover = 0;
  float diameter = 0;
  int gradeCode = 0;
  float perHeight = 0;
  float perHeight2 = 0;
  bool operator==(const WallEdgeReinforcement&) const = default;
};

// The parts of the model an extraction fills beyond the tables every writer reads. A writer asks
// only for what it reads: on a large building each part is tens of megabytes held for nothing.
struct ExportExtent {
  bool segments = true;        // the bars' element segments, their loads and per-floor counts
  bool beamAndColumnMemberLoads = true;  // the beams' and columns' own member loads
  bool braceMemberLoads = true;          // the braces' own member loads
  // The slabs whose loads the floor-load transfer hands on to the members around them; without
  // them the slab table holds only the slabs that carry their own loads, and counts the others.
  bool slabsWithoutOwnLoads = true;
  bool operator==(const ExportExtent&) const = default;
};

struct ExportModel {
  HMODULE rcDesignLibrary = nullptr;  // the design library once loaded; never freed
  ExportExtent extent;                // what the extraction filled
  ExportParameters parameters;
  // Per floor f, the largest running number n among the ids f × 1,000,000 + n of each kind.
  std::array<int, kMaxFloorTables> maxNodeNoPerFloor{};
  std::array<int, kMaxFloorTables> maxBeamSegmentNoPerFloor{};
  std::array<int, kMaxFloorTables> maxColumnSegmentNoPerFloor{};
  std::array<int, kMaxFloorTables> maxBraceNoPerFloor{};
  int stageCount = 0;
  std::map<int, ExportFloor> floors;
  std::map<int, ExportNode> nodes;
  std::map<int, ExportMaterial> materials;
  std::map<int, ExportSection> sections;
  std::map<int, ExportBar> beams, columns, braces;
  std::map<int, ExportSegment> beamSegments, columnSegments, braceSegments;
  std::map<int, ExportArea> walls;
  std::map<int, ExportArea> slabs;
  int unheldSlabCount = 0;  // the slabs the extent left out of the table: counted, not held
  std::map<int, ExportLoadCase> loadCases;
  std::map<int, WallEdgeReinforcement> wallEdgeMembers, wallEdgeMembers2;
  std::map<int, ExportFloorMaterial> floorMaterials;
  bool operator==(const ExportModel&) const = default;
};

// Whether a model of so many floors fits the per-floor tables; a larger one is refused, reported
// once with the count and the limit.
bool ExportFloorCountFits(int floorCount);

// The record under id, or null; nothing is inserted. A missing id is a dangling reference of the
// model: it is reported (the table and the id) and the caller leaves out what needed it.
template <class Record>
const Record* FindExportRecord(const std::map<int, Record>& table, int id, const wchar_t* tableName);
void ReportDanglingExportId(const wchar_t* tableName, int id);

template <class Record>
const Record* FindExportRecord(const std::map<int, Record>& table, int id, const wchar_t* tableName) {
  auto found = table.find(id);
  if (found != table.end()) return &found->second;
  ReportDanglingExportId(tableName, id);
  return nullptr;
}

}  // namespace kvq::exporter
