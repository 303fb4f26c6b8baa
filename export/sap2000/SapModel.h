#pragma once
// The SAP2000 model of one export run: built from the common export model by the model steps, in
// the run's order, and printed by the .s2k writer. Units are those of the file: mm, N, N·mm.
// Every map keeps the first value stored under a key (try_emplace), so the first step or member
// that reaches a shared record decides it. Objects the SAP2000 model adds beyond the export
// model's nodes and elements are numbered floor × 1,000,000 + n from the floor's counter.
#include "export/common/ExportModel.h"
#include "export/sap2000/SapSettings.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kvq::sap2000 {

using kvq::exporter::kMaxFloorTables;
using FloorCounters = std::array<int, kMaxFloorTables>;

struct SapJoint {
  int number = 0;
  int x = 0, y = 0, z = 0;  // mm, truncated toward zero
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
  int centroidX = 0, centroidY = 0, centroidZ = 0;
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

struct SapFrameLoad {
  int frame = 0;
  std::wstring pattern, loadType, coordSys, direction;
  float relDistA = 0, relDistB = 0, valueA = 0, valueB = 0;
  friend bool operator==(const SapFrameLoad&, const SapFrameLoad&) = default;
};

struct SapGroupMember {
  std::wstring groupName;
  std::wstring objectType;  // "Frame", "Area" or "Joint"
  int label = 0;
  friend bool operator==(const SapGroupMember&, const SapGroupMember&) = default;
};
struct SapGroup {
  int key = 0;
  std::vector<SapGroupMember> members;
};

struct SapModel {
  SapExportSettings settings;  // the dialog's choices when the run began

  std::set<std::wstring> messages;  // refusal messages of the model steps
  FloorCounters jointCounters{}, areaCounters{}, frameCounters{};
  int designerSectionCounter = 1, nonPrismaticCounter = 1, generalSectionCounter = 1;
  std::array<int, 8> rebarGradeCodes{};
  float liveLoadMassFactor = 0;
  std::vector<int> frameExtraJointIds;
  std::vector<std::array<int, 3>> frameExtraJointPoints;
  std::set<int> stagedObjects;

  std::map<int, std::wstring> sectionNames;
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
  std::vector<SapFrameLoad> framePointLoads, frameDistributedLoads;
  std::map<int, std::vector<float>> jointTemperatures;
  std::map<int, std::vector<float>> frameTemperatures;
  std::array<float, 4> planExtent{};  // greatest X, greatest Y, least X, least Y
  std::vector<int> storyLevels;        // per floor its base level, then its top level
};

// The next number of a floor's series: floor × 1,000,000 + the counter after incrementing it.
// A floor outside the counter table (0 to 299) is reported and gets none.
std::optional<int> NextFloorNumber(FloorCounters& counters, int floor);

}  // namespace kvq::sap2000
