// The preparation of a SAP2000 model, its joints and what the joints carry: masses, nodal loads,
// temperatures, rigid bars, diaphragms, restraints, springs, ground displacements and local axes.
#include "building/KvqLoads.h"
#include "export/common/CoordinateRounding.h"
#include "export/sap2000/SapSteps.h"
#include "mfc/CString.h"
#include "resources/strings/Sap2000StringIds.h"
#include "services/ProblemReport.h"

#include <algorithm>
#include <cmath>

namespace kvq::sap2000 {

namespace {

constexpr int kFloorIds = 1000000;
constexpr int kFirstUserCaseCode = 10000;
constexpr int kWindWithoutPattern = 6;
constexpr int kTemperatureUp = 8, kTemperatureDown = 9;
constexpr float kSmallestMass = 0.001f;
constexpr float kTemperatureScale = 0.001f;
const wchar_t kRigidBar[] = L"RIGIDBAR";

// The material of rigid bars: C30 with a Q235 part, as the material step names it.
ExportMaterial RigidBarMaterial() {
  ExportMaterial material;
  material.kind = 4;
  material.concreteGrade = 30;
  material.gradePrefix = L"Q";
  material.steelStrength = 235;
  return material;
}

bool WindCase(int code) { return code >= 2 && code <= 6; }

void AddJointMass(SapModel& model, const ExportNode& node) {
  if (node.forcedMaster < 0) return;
  const bool verticalSeismic = model.settings.seismicCalculation >= 2;
  if (model.settings.massSource == 0) {
    std::array<float, 3> masses{};
    std::copy_n(node.masses.begin(), std::min<std::size_t>(3, node.masses.size()), masses.begin());
    if (!verticalSeismic) masses[2] = 0;
    if (std::any_of(masses.begin(), masses.end(), [](float m) { return std::fabs(m) > kSmallestMass; }))
      model.jointMasses.try_emplace(node.id, masses);
  } else if (std::fabs(node.extraMass) > kSmallestMass) {
    const float m = node.extraMass;
    model.jointMasses.try_emplace(node.id, std::array<float, 3>{m, m, verticalSeismic ? m : 0.0f});
  }
}

void AddNodalLoads(SapModel& model, const ExportNode& node) {
  if (node.master < 0) return;
  const SapExportSettings& settings = model.settings;
  std::vector<float> temperatures;
  for (const kvq::exporter::ExportNodalLoad& load : node.loads) {
    if (settings.windMode == 1 && WindCase(load.caseCode)) continue;
    if (load.caseCode == kTemperatureUp || load.caseCode == kTemperatureDown) {
      temperatures.push_back(load.values[0] * kTemperatureScale);
      continue;
    }
    if (settings.massSource == 1 && (load.loadType == 0 || load.loadType == 2)) continue;
    if (load.caseCode == kWindWithoutPattern) {
      kvq::services::ReportProblem(kStrSapWindCaseWithoutPattern, node.id, load.caseCode);
      continue;
    }
    std::optional<std::wstring> pattern = LoadPatternName(load.caseCode);
    if (!pattern) continue;
    model.jointForces.push_back({node.id, *pattern, load.values});
  }
  if (temperatures.size() == 2 && settings.temperatureLoads == 1)
    model.jointTemperatures.try_emplace(node.id, temperatures);
}

// A rigid bar from the node to the node it is tied to.
void AddRigidBar(const ExportModel& exportModel, SapModel& model, const ExportNode& node) {
  if (node.linkedNode == 0) return;
  const ExportNode* linked = kvq::exporter::FindExportRecord(exportModel.nodes, node.linkedNode, L"nodes");
  if (!linked) return;
  const std::optional<int> number = NextFloorNumber(model.frameCounters, node.floor);
  if (!number) return;
  AddSapJoint(model, node);
  AddSapJoint(model, *linked);
  const std::vector<std::wstring> materials = AddMaterials(exportModel, model, RigidBarMaterial(), 4);
  SapFrame frame;
  frame.id = *number;
  frame.jointI = node.id;
  frame.jointJ = linked->id;
  model.frames.try_emplace(*number, frame);
  AddRigidBarSection(model, kRigidBar, materials.empty() ? std::wstring() : materials.front());
  model.frameSectionAssignments.try_emplace(*number, kRigidBar);
}

void GrowPlanExtent(SapModel& model, const ExportNode& node) {
  std::array<float, 4>& e = model.planExtent;
  e[0] = std::max(e[0], node.x);
  e[1] = std::max(e[1], node.y);
  e[2] = std::min(e[2], node.x);
  e[3] = std::min(e[3], node.y);
}

void AddDiaphragm(const ExportModel& exportModel, SapModel& model, const ExportNode& node) {
  const SapExportSettings& settings = model.settings;
  const bool forced = (node.isBasement != 0 && settings.basementForcedRigidFloor != 0) || settings.modelType == 2;
  const int diaphragm = forced ? node.forcedMaster : node.master;
  if (diaphragm <= 0) return;
  auto [entry, added] = model.diaphragms.try_emplace(diaphragm);
  entry->second.push_back(node.id);
  if (!added) return;
  if (AddSapJointOf(exportModel, model, diaphragm)) model.joints.at(diaphragm).specialJoint = L"Yes";
}

}  // namespace

std::optional<int> NextFloorNumber(FloorCounters& counters, int floor) {
  if (floor < 0 || floor >= kMaxFloorTables) {
    kvq::services::ReportProblem(kStrSapFloorOutsideCounters, floor, kMaxFloorTables - 1);
    return std::nullopt;
  }
  return floor * kFloorIds + ++counters[static_cast<std::size_t>(floor)];
}

int AddSapJoint(SapModel& model, const ExportNode& node) {
  const bool special = node.master < 0 ||
                       (node.isBasement == 1 && model.settings.basementForcedRigidFloor != 0 && node.forcedMaster == -1);
  SapJoint joint;
  joint.number = node.id;
  joint.x = static_cast<float>(kvq::exporter::NearestTenthMillimetre(node.x));
  joint.y = static_cast<float>(kvq::exporter::NearestTenthMillimetre(node.y));
  joint.z = static_cast<float>(kvq::exporter::NearestTenthMillimetre(node.z));
  joint.specialJoint = special ? L"Yes" : L"No";
  model.joints.try_emplace(node.id, joint);
  return node.id;
}

std::optional<int> AddSapJointOf(const ExportModel& exportModel, SapModel& model, int id) {
  const ExportNode* node = kvq::exporter::FindExportRecord(exportModel.nodes, id, L"nodes");
  if (!node) return std::nullopt;
  return AddSapJoint(model, *node);
}

std::optional<std::wstring> LoadPatternName(int caseCode) {
  switch (caseCode) {
    case 0: return L"DEAD";
    case 1: return L"LIVE";
    case 2: return L"WIND+X";
    case 3: return L"WIND-X";
    case 4: return L"WIND+Y";
    case 5: return L"WIND-Y";
    case kWindWithoutPattern: return std::nullopt;
    case kTemperatureUp: return L"TEMPU";
    case kTemperatureDown: return L"TEMPD";
    default: break;
  }
  if (caseCode < kFirstUserCaseCode) return L"DEAD";
  // The export model keeps a user case under its own code, as the host numbers it.
  CString name;
  if (kvqGetLoadGkByType(caseCode, &name, nullptr, nullptr, nullptr) != 1) {
    kvq::services::ReportProblem(kStrSapUnknownUserCase, caseCode);
    return std::nullopt;
  }
  return std::wstring(name.GetString());
}

void PrepareSapModel(const ExportModel& exportModel, SapModel& model) {
  model.jointCounters = exportModel.maxNodeNoPerFloor;
  for (std::size_t f = 0; f < model.frameCounters.size(); ++f)
    model.frameCounters[f] = std::max({exportModel.maxBeamSegmentNoPerFloor[f], exportModel.maxColumnSegmentNoPerFloor[f],
                                       exportModel.maxBraceNoPerFloor[f]});
  model.areaCounters.fill(0);
  model.designerSectionCounter = model.nonPrismaticCounter = model.generalSectionCounter = 1;
  kvq::exporter::ExportFloorMaterial firstFloor;
  if (auto found = exportModel.floorMaterials.find(1); found != exportModel.floorMaterials.end())
    firstFloor = found->second;
  model.rebarGradeCodes = {firstFloor.columnRebar,        firstFloor.beamRebar,        firstFloor.wallRebar,
                           firstFloor.slabRebar,          firstFloor.braceRebar,       firstFloor.columnStirrupRebar,
                           firstFloor.beamStirrupRebar,   firstFloor.braceStirrupRebar};
  model.liveLoadMassFactor = exportModel.parameters.liveMassFactor;
  model.slabUnitWeight = exportModel.parameters.concreteUnitWeight;
  model.planExtent = {-1e7f, -1e7f, 1e7f, 1e7f};
  model.storyLevels.clear();
  for (const auto& [number, floor] : exportModel.floors) {
    model.storyLevels.push_back(floor.baseElevation);
    model.storyLevels.push_back(floor.baseElevation + floor.height);
  }
}

void BuildJointData(const ExportModel& exportModel, SapModel& model) {
  for (const auto& [id, node] : exportModel.nodes) {
    AddJointMass(model, node);
    AddNodalLoads(model, node);
    AddRigidBar(exportModel, model, node);
    AddLinearLink(exportModel, model, node);
    GrowPlanExtent(model, node);
  }
}

void AddRestraint(SapModel& model, const ExportNode& node) {
  if (node.hasLink == 1 || node.hasSupport != 1) return;
  SapRestraint restraint;
  bool held = false;
  for (std::size_t i = 0; i < restraint.size(); ++i) {
    held = held || node.restraints[i] == 1;
    restraint[i] = node.restraints[i] == 1 ? L"YES" : L"NO";
  }
  if (held) model.restraints.try_emplace(node.id, restraint);
}

void BuildSupportData(const ExportModel& exportModel, SapModel& model) {
  for (const auto& [id, node] : exportModel.nodes) {
    if (!model.joints.contains(id)) continue;
    AddDiaphragm(exportModel, model, node);
    AddRestraint(model, node);
    const bool freeBasementMaster =
        node.isBasement != 0 && node.forcedMaster == -1 && model.settings.basementForcedRigidFloor == 0;
    if (!node.springs.empty() && !freeBasementMaster) model.jointSprings.try_emplace(id, node.springs);
    if (!node.forcedDisplacements.empty()) model.groundDisplacements.try_emplace(id, node.forcedDisplacements);
    if (!node.supportAxes.empty()) model.jointLocalAxes.try_emplace(id, node.supportAxes);
    if (node.hasLink != 0)
      AddNonlinearLink(exportModel, model, {node.linkKind, node.linkProps, node.linkNodeI, node.linkNodeJ});
  }
}

}  // namespace kvq::sap2000
