// Numbering the OpenSees nodes and elements, and the element end loads of the member loads.
#include "export/opensees/OpenSeesModel.h"
#include "export/common/MemberEndLoads.h"
#include "export/common/OwnSlabNodalLoads.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kvq::exporter {

namespace {

constexpr int kDeadCase = 0;
constexpr int kLiveCase = 1;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// A support's imposed displacements: each component of a degree of freedom its support leaves free
// for it (mm and degrees in the export model; the script takes radians).
void AddSupportDisplacements(const ExportNode& node, int number, OpenSeesModel& model) {
  const std::size_t count = std::min<std::size_t>(node.forcedDisplacements.size(), node.restraints.size());
  for (std::size_t d = 0; d < count; ++d) {
    const double value = node.forcedDisplacements[d];
    if (node.restraints[d] != 0 || value == 0 || !std::isfinite(value)) continue;
    model.supportDisplacements.push_back({number, static_cast<int>(d) + 1, d < 3 ? value : value * kRadiansPerDegree});
  }
}

const ExportBar* ParentBar(const ExportSegment& segment, const ExportModel& exportModel) {
  switch (segment.barKind) {
    case 0: return FindExportRecord(exportModel.beams, segment.parentId, L"beams");
    case 1: return FindExportRecord(exportModel.columns, segment.parentId, L"columns");
    case 2: return FindExportRecord(exportModel.braces, segment.parentId, L"braces");
    default: ReportDanglingExportId(L"bars", segment.parentId); return nullptr;
  }
}

}  // namespace

void ResetOpenSeesNumbering(OpenSeesModel& model) {
  model.nextNodeNumber = 1;
  model.nextElementNumber = 1;
}

int GetOrAddOpenSeesNode(int exportNodeId, const ExportModel& exportModel, OpenSeesModel& model) {
  const auto known = model.nodeNumberOfExportNode.find(exportNodeId);
  if (known != model.nodeNumberOfExportNode.end()) return known->second;
  const ExportNode* source = FindExportRecord(exportModel.nodes, exportNodeId, L"nodes");
  if (source == nullptr) return 0;
  OpenSeesNode node;
  node.number = model.nextNodeNumber++;
  node.x = source->x;
  node.y = source->y;
  node.z = source->z;
  const auto& masses = source->masses;
  node.massX = masses.size() > 0 ? masses[0] : 0.0f;
  node.massY = masses.size() > 1 ? masses[1] : 0.0f;
  node.massZ = masses.size() > 2 ? masses[2] : 0.0f;
  node.restraints = source->restraints;
  model.nodes.push_back(node);
  model.nodeNumberOfExportNode.emplace(exportNodeId, node.number);
  return node.number;
}

int AddOpenSeesElement(const ExportSegment& segment, const ExportModel& exportModel, OpenSeesModel& model) {
  // Everything the element needs is looked up first, so that a segment left out takes no number.
  const ExportBar* bar = ParentBar(segment, exportModel);
  if (bar == nullptr) return 0;
  const ExportMaterial* material = FindExportRecord(exportModel.materials, bar->materialId, L"materials");
  const ExportSection* section = FindExportRecord(exportModel.sections, bar->sectionId, L"sections");
  const bool nodesKnown = FindExportRecord(exportModel.nodes, segment.nodeI, L"nodes") != nullptr &&
                          FindExportRecord(exportModel.nodes, segment.nodeJ, L"nodes") != nullptr;
  if (material == nullptr || section == nullptr || !nodesKnown) return 0;

  OpenSeesElement element;
  element.eleTag = model.nextElementNumber++;
  element.iNode = GetOrAddOpenSeesNode(segment.nodeI, exportModel, model);
  element.jNode = GetOrAddOpenSeesNode(segment.nodeJ, exportModel, model);
  element.vecxz = bar->axes.axis[2];
  element.A = section->ac;
  element.Iz = section->ic;
  element.Iy = section->ic2;
  element.J = section->jc;
  element.E = material->elasticModulus;
  element.G = material->elasticModulus / ((material->poissonRatio + 1.0f) * 2.0f);

  // Self weight among them: the script's elements have no weight of their own.
  for (const ExportMemberLoad& load : segment.memberLoads) {
    const auto ends = MemberLoadEndLoads(load, segment.length, bar->axes, segment.id);
    if (!ends || (load.caseCode != kDeadCase && load.caseCode != kLiveCase)) {
      AddMemberLoadForces({load}, model.leftOutLoads);
      continue;
    }
    AddOpenSeesNodalLoad(model, load.caseCode, element.iNode, ends->atI);
    AddOpenSeesNodalLoad(model, load.caseCode, element.jNode, ends->atJ);
  }
  model.elements.push_back(element);
  return element.eleTag;
}

void AddOpenSeesElements(ExportModel& exportModel, OpenSeesModel& model) {
  // Room for an element a segment at once: growing by doubling would hold the list twice for a
  // moment and keep room for as many again.
  model.elements.reserve(model.elements.size() + exportModel.beamSegments.size() + exportModel.columnSegments.size() +
                         exportModel.braceSegments.size());
  // Each segment is let go once its element holds it, so that the room of the segments and their
  // loads serves the script's model as it grows: the two are never held whole at once.
  for (auto* segments : {&exportModel.beamSegments, &exportModel.columnSegments, &exportModel.braceSegments})
    for (auto at = segments->begin(); at != segments->end(); at = segments->erase(at))
      if (AddOpenSeesElement(at->second, exportModel, model) == 0)
        AddMemberLoadForces(at->second.memberLoads, model.leftOutLoads);
}

void AddOpenSeesAreaLoadsLeftOut(const ExportModel& exportModel, OpenSeesModel& model) {
  for (const auto& [id, wall] : exportModel.walls) AddMemberLoadForces(wall.memberLoads, model.leftOutLoads);
}

void AddOpenSeesNodeData(const ExportModel& exportModel, OpenSeesModel& model) {
  for (const auto& [id, node] : exportModel.nodes) {
    if (node.forcedMaster < 0) {
      for (const ExportNodalLoad& load : node.loads) AddNodalLoadForce(load, model.leftOutLoads);
      continue;
    }
    if (node.master >= 1 && model.nodeNumberOfExportNode.count(id) != 0) {
      const int master = GetOrAddOpenSeesNode(node.master, exportModel, model);
      if (master != 0) model.diaphragms[master].push_back(GetOrAddOpenSeesNode(id, exportModel, model));
    }
    if (node.hasSupport != 0) {
      const int number = GetOrAddOpenSeesNode(id, exportModel, model);
      model.fixedNodes.push_back(number);
      AddSupportDisplacements(node, number, model);
    }
    // A first mass other than 0, a NaN included, gives the node a mass line.
    if (!node.masses.empty() && !(node.masses[0] == 0))
      model.massNodes.push_back(GetOrAddOpenSeesNode(id, exportModel, model));
    for (const ExportNodalLoad& load : node.loads) {
      if (load.caseCode == kDeadCase || load.caseCode == kLiveCase)
        AddOpenSeesNodalLoad(model, load.caseCode, GetOrAddOpenSeesNode(id, exportModel, model), load.values);
      else
        AddNodalLoadForce(load, model.leftOutLoads);
    }
  }
  // The script holds no slabs: a stair slab's own loads go to its nodes that the elements hold.
  const auto held = [&model](int node) { return model.nodeNumberOfExportNode.count(node) != 0; };
  const OwnSlabNodalLoads stairs = OwnSlabLoadsAtNodes(exportModel, held);
  for (const auto& [node, load] : stairs.loads)
    AddOpenSeesNodalLoad(model, load.caseCode, GetOrAddOpenSeesNode(node, exportModel, model), load.values);
  // What no held node could take is told with the rest of what the script leaves out.
  AddOwnSlabLeftOutForces(stairs.leftOut, model.leftOutLoads);
}

void HoldLooseOpenSeesNodes(OpenSeesModel& model) {
  // Node numbers run from 1 without gaps: flags by number keep every step one pass over its list.
  const std::size_t slots = model.nodes.size() + 1;
  const auto inRange = [slots](int number) { return number > 0 && static_cast<std::size_t>(number) < slots; };
  std::vector<bool> held(slots, false);
  const auto mark = [&held, &inRange](int number) {
    if (inRange(number)) held[static_cast<std::size_t>(number)] = true;
  };
  for (const OpenSeesElement& element : model.elements) {
    mark(element.iNode);
    mark(element.jNode);
  }
  for (const auto& [master, slaves] : model.diaphragms) {
    mark(master);
    for (const int slave : slaves) mark(slave);
  }
  std::vector<bool> fixed(slots, false);
  for (const int number : model.fixedNodes)
    if (inRange(number)) fixed[static_cast<std::size_t>(number)] = true;
  std::vector<bool> loose(slots, false);
  for (OpenSeesNode& node : model.nodes) {
    const auto number = static_cast<std::size_t>(node.number);
    if (held[number]) continue;
    node.restraints = {1, 1, 1, 1, 1, 1};
    if (!fixed[number]) model.fixedNodes.push_back(node.number);
    fixed[number] = true;
    model.heldNodes.push_back(node.number);
    loose[number] = true;
  }
  std::erase_if(model.supportDisplacements, [&loose, &inRange](const OpenSeesSupportDisplacement& s) {
    return inRange(s.node) && loose[static_cast<std::size_t>(s.node)];
  });
}

std::vector<OpenSeesFixity> OpenSeesFixities(const OpenSeesModel& model) {
  constexpr std::array<int, 6> kDiaphragmMaster{0, 0, 1, 1, 1, 0};
  std::vector<OpenSeesFixity> fixities;
  // Where each node's fixity sits in the list, so that a second hold on a node finds it at once.
  std::map<int, std::size_t> fixityOfNode;
  const auto hold = [&](int node, const std::array<int, 6>& flags) {
    const auto [at, added] = fixityOfNode.try_emplace(node, fixities.size());
    if (added) fixities.push_back(OpenSeesFixity{node, {}});
    OpenSeesFixity& fixity = fixities[at->second];
    for (std::size_t d = 0; d < flags.size(); ++d) fixity.flags[d] |= flags[d] != 0 ? 1 : 0;
  };
  for (const auto& [master, slaves] : model.diaphragms) hold(master, kDiaphragmMaster);
  for (int node : model.fixedNodes) hold(node, model.nodes[static_cast<std::size_t>(node - 1)].restraints);
  std::erase_if(fixities, [](const OpenSeesFixity& f) { return f.flags == std::array<int, 6>{}; });
  return fixities;
}

void AddOpenSeesNodalLoad(OpenSeesModel& model, int caseCode, int node, const std::array<float, 6>& values) {
  if (caseCode == kDeadCase) AccumulateNodalLoad(model.deadLoads, model.deadLoadOfNode, node, values);
  if (caseCode == kLiveCase) AccumulateNodalLoad(model.liveLoads, model.liveLoadOfNode, node, values);
}

void AccumulateNodalLoad(std::vector<OpenSeesNodalLoad>& loads, std::map<int, std::size_t>& recordOfNode, int node,
                         const std::array<float, 6>& values) {
  const auto [at, added] = recordOfNode.try_emplace(node, loads.size());
  if (added) {
    loads.push_back({node, values});
    return;
  }
  OpenSeesNodalLoad& record = loads[at->second];
  for (std::size_t i = 0; i < values.size(); ++i) record.values[i] += values[i];
}

}  // namespace kvq::exporter
