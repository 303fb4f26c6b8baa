#pragma once
// The SAP2000 model of one export run: built from the common export model by the model steps, in
// the run's order, and printed by the .s2k writer. Units are those of the file: mm, N, N·mm.
// Every map keeps the first value stored under a key (try_emplace), so the first step or member
// that reaches a shared record decides it. Objects the SAP2000 model adds beyond the export
// model's nodes and elements are numbered floor × 1,000,000 + n from the floor's counter.
#include "export/common/ExportModel.h"
#include "export/sap2000/SapSettings.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvq::sap2000 {

using kvq::exporter::kMaxFloorTables;
using FloorCounters = std::array<int, kMaxFloorTables>;

struct SapJoint {
  int number = 0;
  float x = 0, y = 0, z = 0;  // mm, to the nearest tenth
  std::wstring specialJoint = L"No";
  friend bool operator==(const SapJoint&, const SapJoint&) = default;
};

// "YES" or "NO" for U1, U2, U3, R1, R2, R3.
using SapRestraint = std::array<std::wstring, 6>;

struct SapJointForce {
  int joint = 0;
  std::wstring pattern;
  std::array<float, 6> values{};  // F1, F2, F3 (N), M1, M2, M3 (N·mm)
  friend bool operator==(const SapJointForce&, const SapJointForce&) = default;
};

struct SapFrame {
  int id = 0;
  int jointI = 0, jointJ = 0;
  double centroidX = 0, centroidY = 0, centroidZ = 0;  // mm, to the nearest tenth
  int length = 0;
  int curved = 0;
  friend bool operator==(const SapFrame&, const SapFrame&) = default;
};

// A linear two-joint link property: six stiffnesses (U1 to R3, -1 a fixed direction) and the
// joint pairs that use it (entry k of jointsI with entry k of jointsJ).
struct SapLinearLink {
  std::array<float, 6> stiffness{};
  std::vector<int> jointsI, jointsJ;
};

// A non-linear link property: per direction its name, its non-linearity word ("Yes", "No",
// "NULL") and parameters 1 to 6 (parameters[p][direction]).
struct SapNonlinearLink {
  std::array<std::wstring, 6> directions;
  std::array<std::wstring, 6> nonlinear;
  std::array<std::array<float, 6>, 6> parameters{};
  std::vector<int> jointsI, jointsJ;
};

struct SapMaterial {
  int exportMaterialId = 0;
  int kind = 0;  // 0 concrete, 1 steel, 3 masonry, 4 rigid bar, 5 rebar
  std::wstring name, type, symType, colour;
  float unitWeight = 0, unitMass = 0, elasticModulus = 0, shearModulus = 0, poisson = 0, thermalCoefficient = 0;
  int fc = 0, fy = 0, fu = 0, effFy = 0, effFu = 0;
  friend bool operator==(const SapMaterial&, const SapMaterial&) = default;
};

// A frame section, or one shape of a section-designer section (its name the shape's name).
struct SapFrameSection {
  static constexpr float kUnsetDimension = 10000;
  int sectionId = 0;
  int isGeneral = 0;
  int memberKind = 0;  // 0 column, 1 beam, 2 brace
  std::wstring name, material, shape;
  std::wstring colour = L"Yellow";
  float t3 = kUnsetDimension, t2 = kUnsetDimension, tf = kUnsetDimension, tw = kUnsetDimension,
        t2b = kUnsetDimension, tfb = kUnsetDimension, dis = kUnsetDimension;
  float rotation = 0, centreX = 0, centreY = 0;
  float area = 0, torsion = 0, i33 = 0, i22 = 0;
  double as3 = 0, as2 = 0, s33 = 0, s22 = 0, z33 = 0, z22 = 0, r33 = 0, r22 = 0;
  double offsetX = 0, offsetY = 0;
  friend bool operator==(const SapFrameSection&, const SapFrameSection&) = default;
};

struct SapDesignerSection {
  std::vector<SapFrameSection> shapes;
};

struct SapNonPrismaticSection {
  std::wstring start, end;
  friend bool operator==(const SapNonPrismaticSection&, const SapNonPrismaticSection&) = default;
};

struct SapConcreteRebar {
  int memberKind = 0;
  std::wstring sectionName, baseSection, rebarMatL, rebarMatC;
  float cover = 20;
  friend bool operator==(const SapConcreteRebar&, const SapConcreteRebar&) = default;
};

// "Yes" or "No" in the order PI, M2I, M3I, PJ, M2J, M3J.
using SapFrameRelease = std::array<std::wstring, 6>;

// A frame load is kept small (a tall building has hundreds of thousands): its pattern is an index in
// the model's frame-load patterns, its coordinate system and direction come from the member load's
// direction code (SapFrameLoadAxes), its type from whether it is a moment.
struct SapFrameLoad {
  int frame = 0;
  std::uint32_t pattern = 0;  // index in SapModel::frameLoadPatterns
  std::int8_t direction = -1;  // the direction code 0 to 5; -1 for any other
  bool moment = false;
  float relDistA = 0, relDistB = 0, valueA = 0, valueB = 0;
  friend bool operator==(const SapFrameLoad&, const SapFrameLoad&) = default;
};

// The coordinate system and direction of a frame load's direction code: the local axes 0 to 2,
// gravity 4 and the horizontal global directions 3 (X) and 5 (Y); any other code is gravity in
// local terms.
std::pair<const wchar_t*, const wchar_t*> SapFrameLoadAxes(int direction);
// "Moment" or "Force".
inline const wchar_t* SapFrameLoadType(const SapFrameLoad& load) { return load.moment ? L"Moment" : L"Force"; }

// A member of a group; the group's name is its map's prefix and its key (GroupNumber).
struct SapGroupMember {
  std::wstring_view objectType;  // "Frame", "Area" or "Joint", a string literal
  int label = 0;
  friend bool operator==(const SapGroupMember&, const SapGroupMember&) = default;
};
struct SapGroup {
  int key = 0;
  std::vector<SapGroupMember> members;
};

// The seismic parameters of the file's automatic seismic and spectrum tables.
struct SapSeismicData {
  float alphaMax = 0;
  std::wstring intensity;
  std::vector<float> dampingRatios;
  float tg = 0, ptdf = 0, enhanceFactor = 0;
  int ductilityClass = 0;
  float euroAgHorizontal = 0, euroAgVertical = 0, euroBehaviourHorizontal = 0, euroBehaviourVertical = 0;
  int euroSpectrumType = 0;
  std::wstring euroGroundType;
  friend bool operator==(const SapSeismicData&, const SapSeismicData&) = default;
};

// One automatic wind pattern of a wind group and direction; lengths in mm.
struct SapWindPattern {
  std::wstring name;
  float shapeCoefficient = 0, basicPressure = 0;
  std::wstring terrainCategory;
  float angle = 0, dampingRatio = 0, buildingWidth = 0, maxZ = 0, minZ = 0;
  float euroWindSpeed = 0;
  std::wstring euroTerrainCategory;
  float euroTurbulenceFactor = 0, euroAirDensity = 0, euroWindwardCp = 0, euroLeewardCp = 0;
  friend bool operator==(const SapWindPattern&, const SapWindPattern&) = default;
};

struct SapLoadPattern {
  std::wstring designType, name;
  friend bool operator==(const SapLoadPattern&, const SapLoadPattern&) = default;
};

// A uniform load on an area, N/mm².
struct SapAreaLoad {
  int area = 0;
  std::wstring pattern;
  float value = 0;
  friend bool operator==(const SapAreaLoad&, const SapAreaLoad&) = default;
};

struct SapAreaSection {
  std::wstring name, material, shellType;
  int thickness = 0, bendingThickness = 0;  // mm
  friend bool operator==(const SapAreaSection&, const SapAreaSection&) = default;
};

// A layered shell: a concrete layer and bar layers at ±rebarOffset from the mid-plane, of the
// thicknesses rebarValue1 (direction 1) and rebarValue2 (direction 2); mm.
struct SapShellLayers {
  std::wstring name;
  int thickness = 0;
  std::wstring concreteMaterial, rebarMaterial;
  float rebarOffset = 0, rebarValue1 = 0, rebarValue2 = 0;
  friend bool operator==(const SapShellLayers&, const SapShellLayers&) = default;
};

// A fibre of a hinge: its material, its place along local axes 3 and 2, its area (mm, mm²).
struct SapFiber {
  std::wstring material;
  float coord3 = 0, coord2 = 0, area = 0;
  friend bool operator==(const SapFiber&, const SapFiber&) = default;
};
struct SapFiberHinge {
  std::wstring name;
  int totalArea = 0;
  std::vector<SapFiber> fibres;
  friend bool operator==(const SapFiberHinge&, const SapFiberHinge&) = default;
};
struct SapFrameHinge {
  int frame = 0;
  std::wstring memberType;  // "Beam" or "Colu"
  std::wstring hingeName, definition;
  int totalArea = 0;
  std::vector<SapFiber> fibres;
  friend bool operator==(const SapFrameHinge&, const SapFrameHinge&) = default;
};

struct SapModel {
  SapExportSettings settings;  // the dialog's choices when the run began

  std::set<std::wstring> messages;  // refusal messages of the model steps
  FloorCounters jointCounters{}, areaCounters{}, frameCounters{};
  int designerSectionCounter = 1, nonPrismaticCounter = 1, generalSectionCounter = 1;
  std::array<int, 8> rebarGradeCodes{};
  float liveLoadMassFactor = 0;
  float slabUnitWeight = 0;  // kN/m³, the concrete unit weight of the analysis parameters
  // Joints made at points along frames and at area corners, by their whole-mm point.
  std::map<std::array<int, 3>, int> frameExtraJoints;
  std::set<int> stagedObjects;

  std::map<int, std::wstring> sectionNames;
  // The material names of each export material and usage its frames took (AddMaterials).
  std::map<std::pair<int, int>, std::vector<std::wstring>> frameMaterialNames;
  std::map<std::wstring, std::wstring> rebarVariantSections;
  std::map<std::wstring, std::wstring> haunchSections;
  std::map<std::wstring, SapMaterial> materials;
  std::map<std::wstring, SapFrameSection> frameSections;
  std::map<std::wstring, SapDesignerSection> designerSections;
  std::map<std::wstring, SapNonPrismaticSection> nonPrismaticSections;
  std::vector<SapConcreteRebar> concreteSectionRebar;
  std::map<std::wstring, std::vector<std::wstring>> nonPrismaticRebarVariants;

  std::map<int, SapJoint> joints;
  std::map<int, std::vector<int>> diaphragms;
  std::map<int, SapRestraint> restraints;
  std::map<int, SapGroup> stageGroups, elementFloorGroups, barFloorGroups, areaFloorGroups;
  std::vector<SapLinearLink> linearLinks;
  std::vector<SapNonlinearLink> damperLinks, wenLinks, isolatorLinks, gapLinks;
  std::map<int, std::array<float, 3>> jointMasses;
  std::map<int, std::vector<double>> jointSprings;
  std::map<int, std::vector<double>> groundDisplacements;
  std::vector<SapJointForce> jointForces;
  std::map<int, std::vector<float>> jointLocalAxes;
  std::map<int, SapFrame> frames;
  std::map<int, std::wstring> frameSectionAssignments;
  std::map<int, float> frameLocalAxes;
  std::map<int, SapFrameRelease> frameReleases;
  std::map<int, std::array<float, 2>> frameEndOffsets;
  std::map<int, float> frameModifiers;
  std::map<int, std::array<int, 6>> frameInsertionPoints;
  // Deques: a tall building has millions of frame loads, and a vector growing to hold them would
  // for a moment hold them twice, with room for as many again.
  std::deque<SapFrameLoad> framePointLoads, frameDistributedLoads;
  // The load patterns the frame loads name, each once, and the pattern of each fixed case code met.
  std::vector<std::wstring> frameLoadPatterns;
  std::map<int, std::optional<std::uint32_t>> frameLoadPatternOfCase;
  std::map<int, std::vector<float>> jointTemperatures;
  std::map<int, std::vector<float>> frameTemperatures;
  std::array<float, 4> planExtent{};  // greatest X, greatest Y, least X, least Y
  std::vector<int> storyLevels;        // per floor its base level, then its top level

  // Areas: joints in order, sections, assignments, mesh sizes, modifiers and loads.
  std::map<int, std::vector<int>> areas;
  std::map<std::wstring, SapAreaSection> areaSections;
  std::vector<SapShellLayers> areaSectionLayers;
  int layeredShellCounter = 1;
  std::map<int, std::wstring> areaSectionAssignments;
  std::map<int, float> areaMeshSizes;
  std::map<int, float> areaModifiers;
  std::map<int, std::array<float, 2>> areaTemperatures;  // TEMPU, TEMPD
  std::vector<SapAreaLoad> areaLoadsToFrames, areaLoads, areaLocalLoads;
  std::map<std::array<int, 3>, int> areaExtraJoints;

  // Load side: seismic data, wind patterns, the load patterns of the export load cases.
  SapSeismicData seismic;
  std::vector<SapWindPattern> windPatterns;
  std::map<int, SapLoadPattern> loadPatterns;

  // Fibre hinges of elasto-plastic runs.
  std::vector<SapFiberHinge> fiberHinges;
  std::vector<SapFrameHinge> frameHinges;
  int hingeCounter = 1;
};

// What the frame steps do with the export model's members (bars and their segments) once their
// frames are made: keep them, or free them when the export model is the conversion's own and read
// by no one after it (a tall building's members are most of it, and the frames take their place).
enum class ExportMembers { kKept, kFreed };

// The next number of a floor's series: floor × 1,000,000 + the counter after incrementing it.
// A floor outside the counter table (0 to 299) is reported and gets none.
std::optional<int> NextFloorNumber(FloorCounters& counters, int floor);

}  // namespace kvq::sap2000
