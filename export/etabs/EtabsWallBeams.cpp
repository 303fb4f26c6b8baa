// A beam that the store models as a wall: a spandrel area on the wall's corners (or the pieces of its
// mesh), named after the beam element, and the beam's loads on a virtual beam along the wall's top
// or as nodal loads at its top corners.
#include "export/etabs/EtabsLineObjects.h"
#include "export/etabs/EtabsMemberLoads.h"
#include "export/etabs/EtabsSections.h"
#include "export/etabs/EtabsWalls.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/CPSect.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "win/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kvq::etabs {

namespace {

constexpr int kBeam = 1;
constexpr int kSpandrelPart = 2;

// The width of the beam's own section, whole millimetres; 0 without a section.
int SectionWidth(const CPBE& beam) {
  const geSect* section = beam.section != nullptr ? GetMemberSect(*beam.section) : nullptr;
  return section != nullptr ? static_cast<int>(section->B()) : 0;
}

std::vector<int> Corners(const CPWA& wall) { return {wall.corners.begin(), wall.corners.end()}; }

EtabsArea SpandrelArea(EtabsModel& model, const CPBeamEle& element, const CPBE& beam, const CPWA& wall) {
  EtabsArea area;
  area.number = element.id;
  area.readingName = kvq::FormatWide(L"W%dE", element.id);
  area.story = std::max(NodeStory(model, beam.NodeI()), NodeStory(model, beam.NodeJ()));
  area.tower = wall.tower;
  area.areaKind = 1;
  area.thickness = SectionWidth(beam);
  for (std::size_t k = 0; k < 4; ++k) {
    area.nodes[k] = wall.corners[k];
    model.usedNodes.try_emplace(wall.corners[k], model.allNodes[wall.corners[k]]);
  }
  area.wallPart = kSpandrelPart;
  SetWallStiffnessFactors(wall, area);
  area.material = MemberMaterialName(beam.material);
  area.property = kvq::FormatWide(L"W%d%s", area.thickness, area.material.c_str());
  area.couplingFactor = std::fabs(beam.stiffAmplify);
  area.pierSpandrel = kvq::FormatWide(L"WBE%d", element.id);
  area.constructionStep = beam.constructionStage != 0 ? beam.constructionStage : beam.floor;
  model.memberStage.try_emplace(area.constructionStep, 1);
  SetLineTemperatures(model, Corners(wall), area.tempUp, area.tempDown);
  return area;
}

// The virtual beam along the wall's top edge (third to fourth corner) that carries the element's
// loads; it is counted but gets no name key.
void AddVirtualBeam(EtabsModel& model, const CPBeamEle& element, const CPBE& beam, const CPWA& wall, int tower) {
  const int story = std::max(NodeStory(model, wall.corners[2]), NodeStory(model, wall.corners[3]));
  EtabsLine line = VirtualBeam(model, wall.corners[2], wall.corners[3], story, tower);
  SetConstructionStep(model, line, beam.constructionStage, beam.floor);
  SetLineTemperatures(model, Corners(wall), line.tempUp, line.tempDown);
  ConvertMemberLoads(model, kBeam, element.lineLoads, element.Length(0), line.memberLoads);
  model.lines.push_back(std::move(line));
}

}  // namespace

void ReadWallBeam(EtabsModel& model, const CPDataSS& store, const CPBeamEle& element, const CPBE& beam) {
  const CPWA& wall = *beam.shellWall;
  // The wall stands once for the whole beam: the area of a further element would double it.
  const bool firstElement = beam.segments.empty() || beam.segments.front() == nullptr ||
                            beam.segments.front()->id == element.id;
  const EtabsArea area = SpandrelArea(model, element, beam, wall);
  if (model.options.wallLoadMode == 0) AddVirtualBeam(model, element, beam, wall, area.tower);
  if (!firstElement) return;
  if (model.options.wallLoadMode != 0) WallNodalLoads(model, store, wall);
  model.spandrelNames.push_back(area.pierSpandrel);
  // The mesh's pieces when asked for and present; else the wall as one area, so that it is not lost.
  if (model.options.wallMode == 1 && wall.mesh) ReadMeshedWall(model, store, wall, area, model.areas);
  else model.areas.push_back(area);
}

}  // namespace kvq::etabs
