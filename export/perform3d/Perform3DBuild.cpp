// The PERFORM-3D model's build steps: wall piers and wall beams, frame elements (arcs by chords),
// member loads as nodal loads, and the mass nodes.
#include "export/common/ExportAreaGeometry.h"
#include "export/common/ExportGeometry.h"
#include "export/common/ExportNaming.h"
#include "export/common/MemberEndLoads.h"
#include "export/common/OwnSlabNodalLoads.h"
#include "export/perform3d/Perform3DModel.h"
#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace kvq::perform3d {

namespace {

using kvq::exporter::ExportArea;
using kvq::exporter::ExportBar;
using kvq::exporter::ExportMemberLoad;
using kvq::exporter::ExportModel;
using kvq::exporter::FindExportRecord;

constexpr wchar_t kWallBeamGroup[] = L"WALLBEAM";
constexpr int kDeadCase = 0, kLiveCase = 1;
constexpr int kStoreyMassCentre = -2;  // the forcedMaster mark of a floor and tower's mass centre

Perform3DPoint CornerPoint(const ExportArea& area, std::size_t k) {
  return {area.cornerXyz[3 * k], area.cornerXyz[3 * k + 1], area.cornerXyz[3 * k + 2]};
}

Perform3DPoint NodePoint(const kvq::exporter::ExportNode& node) { return {node.x, node.y, node.z}; }

// A mass line at the node with its three masses.
void AddNodeMassPoint(Perform3DModel& model, int id, const kvq::exporter::ExportNode& node) {
  Perform3DMass mass;
  mass.at = NodePoint(node);
  for (std::size_t k = 0; k < mass.masses.size() && k < node.masses.size(); ++k) mass.masses[k] = node.masses[k];
  model.massPoints.emplace(id, mass);
  AddPerform3DPoint(model, mass.at);
}

bool Within1mm(const Perform3DPoint& a, const Perform3DPoint& b) {
  return kvq::exporter::CoordDistance(a.x, a.y, a.z, b.x, b.y, b.z) < 1;
}

std::pair<int, int> Edge(int a, int b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }

// The dead and live member loads of a member as nodal loads at its two ends; other cases are not
// written. A load the conversion cannot place is reported by it and left out.
void AddMemberLoads(Perform3DModel& model, const std::vector<ExportMemberLoad>& loads, float length,
                    const kvq::exporter::MemberAxes& axes, int memberId, const Perform3DPoint& start,
                    const Perform3DPoint& end) {
  for (const ExportMemberLoad& load : loads) {
    if (load.caseCode != kDeadCase && load.caseCode != kLiveCase) {
      kvq::exporter::AddMemberLoadForces({load}, model.leftOut.loads);
      continue;
    }
    const auto endLoads = kvq::exporter::MemberLoadEndLoads(load, length, axes, memberId);
    if (!endLoads) continue;
    Perform3DLoads& target = load.caseCode == kDeadCase ? model.deadLoads : model.liveLoads;
    AddPerform3DPointLoad(target, start, endLoads->atI);
    AddPerform3DPointLoad(target, end, endLoads->atJ);
  }
}

// A wall beam along an edge, unless one lies there already (either way round). Its ends are nodes.
void OfferWallBeam(Perform3DModel& model, const Perform3DPoint& start, const Perform3DPoint& end) {
  bool known = false;
  model.wallBeamIndex.ForEachCandidate(start.x, start.y, start.z, [&](int index) {
    const auto& [a, b] = model.wallBeamSegments[static_cast<std::size_t>(index)];
    known = known || (Within1mm(a, start) && Within1mm(b, end)) || (Within1mm(a, end) && Within1mm(b, start));
  });
  if (known) return;
  const int index = static_cast<int>(model.wallBeamSegments.size());
  model.wallBeamSegments.emplace_back(start, end);
  model.wallBeamIndex.Add(start.x, start.y, start.z, index);
  model.wallBeamIndex.Add(end.x, end.y, end.z, index);
  model.beamGroups[kWallBeamGroup].push_back({start, end});
  AddPerform3DPoint(model, start);
  AddPerform3DPoint(model, end);
}

void AddWall(const ExportModel& source, const ExportArea& wall, Perform3DModel& model) {
  if (wall.arcCentreNode != 0) {
    ++model.leftOut.arcWalls;
    kvq::exporter::AddMemberLoadForces(wall.memberLoads, model.leftOut.loads);
    return;
  }
  const auto* material = FindExportRecord(source.materials, wall.materialId, L"materials");
  if (material == nullptr) return;
  const std::wstring group = L"WALL-" + kvq::exporter::MaterialGradeName(*material) + L"-" + std::to_wstring(wall.thickness);
  std::vector<ExportArea> piers, spandrels;
  kvq::exporter::SplitAroundOpening(wall, piers, spandrels);
  const bool opening = wall.hasOpening == 1;
  if (opening) model.openingTopEdges.insert(Edge(wall.cornerNodes[3], wall.cornerNodes[2]));
  for (const ExportArea& pier : piers) {
    Perform3DWallElement element{};
    for (std::size_t k = 0; k < 4; ++k) {
      element.corners[k] = CornerPoint(pier, k);
      AddPerform3DPoint(model, element.corners[k]);
    }
    model.wallGroups[group].push_back(element);
    if (opening) OfferWallBeam(model, element.corners[3], element.corners[2]);
  }
  for (const ExportArea& spandrel : spandrels) OfferWallBeam(model, CornerPoint(spandrel, 3), CornerPoint(spandrel, 2));
  AddMemberLoads(model, wall.memberLoads, static_cast<float>(wall.planLength), kvq::exporter::MemberAxes{wall.localAxes},
                 wall.id, CornerPoint(wall, 3), CornerPoint(wall, 2));
}

void AddFrameElement(const ExportModel& source, const ExportBar& bar, int kind, Perform3DModel& model) {
  if (model.openingTopEdges.contains(Edge(bar.nodeI, bar.nodeJ))) {
    ++model.leftOut.openingEdgeBars;
    model.leftOut.openingEdgeBarLoads += static_cast<int>(bar.memberLoads.size());
    kvq::exporter::AddMemberLoadForces(bar.memberLoads, model.leftOut.loads);
    return;
  }
  const auto* material = FindExportRecord(source.materials, bar.materialId, L"materials");
  const auto* section = FindExportRecord(source.sections, bar.sectionId, L"sections");
  const auto* nodeI = FindExportRecord(source.nodes, bar.nodeI, L"nodes");
  const auto* nodeJ = FindExportRecord(source.nodes, bar.nodeJ, L"nodes");
  if (material == nullptr || section == nullptr || nodeI == nullptr || nodeJ == nullptr) return;
  static const wchar_t* const kPrefixes[] = {L"BEAM-", L"COLUMN-", L"BRACE-"};
  FrameGroups& groups = kind == 0 ? model.beamGroups : kind == 1 ? model.columnGroups : model.braceGroups;
  const std::wstring group = kPrefixes[kind] + kvq::exporter::MaterialGradeName(*material) + L"-" +
                             kvq::exporter::SectionNameFromShape(*section);
  const Perform3DPoint start = NodePoint(*nodeI), end = NodePoint(*nodeJ);
  AddPerform3DPoint(model, start);
  AddPerform3DPoint(model, end);
  if (bar.arcCentreNode == 0) {
    groups[group].push_back({start, end});
  } else {
    std::vector<ExportBar> chords;
    kvq::exporter::DiscretiseArcBar(bar, chords);
    for (const ExportBar& chord : chords) {
      const Perform3DPoint a{chord.nodeIXyz[0], chord.nodeIXyz[1], chord.nodeIXyz[2]};
      const Perform3DPoint b{chord.nodeJXyz[0], chord.nodeJXyz[1], chord.nodeJXyz[2]};
      AddPerform3DPoint(model, a);
      AddPerform3DPoint(model, b);
      groups[group].push_back({a, b});
    }
  }
  AddMemberLoads(model, bar.memberLoads, bar.length, bar.axes, bar.id, start, end);
}

}  // namespace

void AddPerform3DWalls(const ExportModel& source, Perform3DModel& model) {
  for (const auto& [id, wall] : source.walls) AddWall(source, wall, model);
}

void AddPerform3DFrames(const ExportModel& source, Perform3DModel& model) {
  int kind = 0;
  for (const auto* bars : {&source.beams, &source.columns, &source.braces}) {
    for (const auto& [id, bar] : *bars) AddFrameElement(source, bar, kind, model);
    ++kind;
  }
}

void AddPerform3DMasses(const ExportModel& source, Perform3DModel& model) {
  // The mass centre of every floor and tower holds its storey's whole mass. The run also makes a
  // centre for each mass group of a storey, holding the same masses again group by group; a mass
  // line for those as well would count every storey twice.
  std::map<std::pair<int, int>, int> storeyCentres;  // (floor, tower) → the centre's node id
  for (const auto& [id, node] : source.nodes) {
    if (node.forcedMaster != kStoreyMassCentre) continue;
    AddNodeMassPoint(model, id, node);
    storeyCentres.try_emplace({node.floor, node.tower}, id);
  }
  // The rotational value of a storey's centre: the sum of the first mass of the storey's grouped
  // nodes times their plan distance from it (not squared).
  for (const auto& [id, node] : source.nodes) {
    if (node.forcedMaster <= 0) continue;
    const auto centre = storeyCentres.find({node.floor, node.tower});
    if (centre == storeyCentres.end()) continue;
    const auto master = model.massPoints.find(centre->second);
    const double distance = std::hypot(double{node.x} - master->second.at.x, double{node.y} - master->second.at.y);
    master->second.rotational += (node.masses.empty() ? 0.0 : node.masses[0]) * distance;
  }
  // A node on no rigid floor (a stair's landing, a node of an elastic slab inside it) belongs to no
  // storey centre: its mass is a line of its own, or it would reach no file.
  for (const auto& [id, node] : source.nodes) {
    if (node.forcedMaster != 0 || std::all_of(node.masses.begin(), node.masses.end(), [](float m) { return m == 0; }))
      continue;
    AddNodeMassPoint(model, id, node);
  }
  for (const auto& [id, node] : source.nodes)
    for (const auto& load : node.loads)
      if (load.caseCode == kDeadCase || load.caseCode == kLiveCase) {
        ++model.leftOut.nodesWithLoads;
        break;
      }
  kvq::exporter::AddNodalLoadForces(source, model.leftOut.loads);
}

void BuildPerform3DModel(const ExportModel& source, Perform3DModel& model) {
  AddPerform3DWalls(source, model);
  AddPerform3DFrames(source, model);
  AddPerform3DMasses(source, model);
  // The files hold no slabs and no nodal loads: a stair slab's own loads reach none of them.
  const auto noNodeHeld = [](int) { return false; };
  kvq::exporter::AddOwnSlabLeftOutForces(kvq::exporter::OwnSlabLoadsAtNodes(source, noNodeHeld).leftOut,
                                         model.leftOut.loads);
}

void ReportPerform3DLeftOut(const Perform3DLeftOut& leftOut) {
  using kvq::services::ReportProblem;
  if (leftOut.arcWalls > 0) ReportProblem(kStrPerform3DArcWallsLeftOut, leftOut.arcWalls);
  if (leftOut.openingEdgeBars > 0)
    ReportProblem(kStrPerform3DOpeningBarsLeftOut, leftOut.openingEdgeBars, leftOut.openingEdgeBarLoads);
  if (leftOut.nodesWithLoads > 0) ReportProblem(kStrPerform3DNodalLoadsLeftOut, leftOut.nodesWithLoads);
}

}  // namespace kvq::perform3d
