// The load step of the reading: wall loads onto beams, virtual beams or the walls' top corners.
#include "export/etabs/EtabsWallLoads.h"

#include "export/etabs/EtabsFixedEndForces.h"
#include "export/etabs/EtabsLineObjects.h"
#include "export/etabs/EtabsLoadNames.h"
#include "export/etabs/EtabsReading.h"
#include "export/common/StoredLoadChoice.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Wall.h"
#include "resources/strings/EtabsStringIds.h"
#include "services/ProblemReport.h"
#include "win/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace kvq::etabs {

namespace {

constexpr int kBeam = 1;
constexpr int kGravity = 2;
constexpr int kTemperatureUp = 8;
constexpr int kTemperatureDown = 9;

float PlanDistance(const CPDataSS& store, int a, int b) {
  const auto from = store.nodes.find(a), to = store.nodes.find(b);
  if (from == store.nodes.end() || to == store.nodes.end()) return 0.0f;
  return std::hypot(from->second.x - to->second.x, from->second.y - to->second.y);
}

bool IsMoment(const CPLoadLn& load) {
  return load.distribution == kvq::model::kConcentratedMoment || load.distribution == kvq::model::kDistributedMoment;
}

// A uniform load of two points, both at the same value.
bool IsUniform(const LoadPoints& points) {
  return points.size() == 2 && points.begin()->second == points.rbegin()->second;
}

// Adds a load to the line under its case. The first load of a case takes the case's point list; a
// uniform load onto a uniform one adds to it; any other further load becomes a member load of its
// own, so that none is lost.
void AddLineCaseLoad(EtabsLine& line, const std::wstring& name, LoadPoints points) {
  auto [entry, added] = line.caseLoads.try_emplace(name, points);
  if (added) return;
  if (IsUniform(entry->second) && IsUniform(points)) {
    for (auto& [position, value] : entry->second) value += points.begin()->second;
    return;
  }
  const bool concentrated = points.size() == 1;
  line.memberLoads.push_back(
      {name, concentrated ? L"POINT" : L"UNIF", concentrated ? L"CONLOAD" : L"UNILOAD", L"GRAV", std::move(points)});
}

std::vector<int> Corners(const CPWA& wall) { return {wall.corners.begin(), wall.corners.end()}; }

// The index of the line registered under the key, if it is one of the model's lines.
std::optional<std::size_t> RegisteredLine(const EtabsModel& model, LineKey key) {
  const auto found = model.lineNumberByName.find(key);
  if (found == model.lineNumberByName.end() || found->second < 1 ||
      found->second > static_cast<int>(model.lines.size()))
    return std::nullopt;
  return static_cast<std::size_t>(found->second - 1);
}

// The lines of the beam that lies on the wall's top: the elements of the beam of a top grid line,
// else a beam element from one top corner to the other; none when no beam lies there.
std::vector<std::size_t> BeamLinesOnTop(const EtabsModel& model, const CPDataSS& store, const CPWA& wall) {
  std::vector<std::size_t> lines;
  std::vector<int32_t> topLines;
  wall.EdgeGridLines(kvq::model::kTopEdge, topLines);
  for (const int32_t lineId : topLines) {
    const CPBE* beam = store.beams.Find(lineId);
    if (beam == nullptr) continue;
    for (const CPBeamEle* element : beam->segments)
      if (element != nullptr)
        if (const auto line = RegisteredLine(model, {L"B", element->id})) lines.push_back(*line);
    if (!lines.empty()) return lines;
  }
  const int i = wall.corners[kvq::model::kTopI], j = wall.corners[kvq::model::kTopJ];
  for (std::size_t k = 0; k < model.lines.size(); ++k) {
    const EtabsLine& line = model.lines[k];
    if (line.kind == kBeam && line.role == 0 && ((line.nodeI == i && line.nodeJ == j) || (line.nodeI == j && line.nodeJ == i)))
      return {k};
  }
  return lines;
}

// The wall's loads, placed along the wall, shared among the elements of its beam: a uniform load
// onto each element, a concentrated one onto the element that holds its place, at its place there.
void SpreadOverElements(EtabsModel& model, const CPDataSS& store, const CPWA& wall, const EtabsLine& whole,
                        const std::vector<std::size_t>& elements) {
  const float length = wall.PlanLength();
  const int first = wall.corners[kvq::model::kBottomI];
  const auto place = [&](int node) { return PlanDistance(store, node, first) / length; };
  const auto share = [&](const std::wstring& name, const LoadPoints& points) {
    if (points.size() != 1) {
      for (const std::size_t k : elements) AddLineCaseLoad(model.lines[k], name, points);
      return;
    }
    const auto [at, value] = *points.begin();
    for (const std::size_t k : elements) {
      const float from = place(model.lines[k].nodeI), to = place(model.lines[k].nodeJ);
      if (from == to || at < std::min(from, to) || at > std::max(from, to)) continue;
      AddLineCaseLoad(model.lines[k], name, {{(at - from) / (to - from), value}});
      return;
    }
    // A place beyond every element (a beam shorter than the wall) goes to the nearest element end.
    std::size_t nearest = elements.front();
    float nearestFrom = 0, nearestTo = 1, gap = 0;
    for (const std::size_t k : elements) {
      const float from = place(model.lines[k].nodeI), to = place(model.lines[k].nodeJ);
      const float distance = std::min(std::fabs(at - from), std::fabs(at - to));
      if (k == elements.front() || distance < gap) std::tie(nearest, nearestFrom, nearestTo, gap) = std::tuple(k, from, to, distance);
    }
    AddLineCaseLoad(model.lines[nearest], name,
                    {{std::fabs(at - nearestFrom) <= std::fabs(at - nearestTo) ? 0.0f : 1.0f, value}});
  };
  for (const auto& [name, points] : whole.caseLoads) share(name, points);
  for (const EtabsLineLoad& load : whole.memberLoads) share(load.caseName, load.points);
}

// Adds the six values at a used node under the case; a node that is not used gets nothing.
void AddNodeLoads(EtabsModel& model, int node, const std::wstring& name, int code, const std::array<float, 6>& values) {
  const auto used = model.usedNodes.find(node);
  if (used != model.usedNodes.end()) AddCaseLoads(used->second.loads, name, WallLoadComponents(code, values));
}

}  // namespace

bool IsLeftOutByOptions(const EtabsOptions& options, int origin) {
  return !kvq::exporter::TakesStoredLoad({options.massSource == 1, options.floorLoadMode == 1}, origin);
}

float WallLoadPlace(const CPDataSS& store, const CPWA& wall, const CPWG& line, float position) {
  const int first = wall.corners[kvq::model::kBottomI];
  const float start = PlanDistance(store, line.nodeI, first);
  const float along = position < 0 ? -position * line.Length(0) : position * 1000.0f;
  return PlanDistance(store, line.nodeJ, first) >= start ? start + along : start - along;
}

float DistributedLoadTotal(const CPLoadLn& load, const CPWG& line) {
  float total = 0, previousX = 0, previousV = 0;
  for (int k = 0; k < load.UsedPoints(); ++k) {
    const float p = load.points[k][CPLoadLn::kPosition], v = load.points[k][CPLoadLn::kValue];
    const float x = p < 0 ? -p * line.Length(1) : p * 1000.0f;
    if (k > 0) total += (previousV + v) * std::fabs(x - previousX) * 0.5f;
    previousX = x;
    previousV = v;
  }
  return total;
}

void AttachWallLoads(EtabsModel& model, const CPDataSS& store, const CPWA& wall, EtabsLine& line) {
  const float length = wall.PlanLength();
  if (!(length > 0)) return;
  for (const auto& [lineId, list] : wall.lineLoads) {
    const auto grid = store.gridLines.find(lineId);
    if (grid == store.gridLines.end()) continue;
    for (const auto& [code, load] : list) {
      if (load == nullptr || IsLeftOutByOptions(model.options, load->origin) || load->direction != kGravity) continue;
      const std::wstring name = LoadCaseName(code);
      if (name.empty()) continue;
      if (load->distribution == kvq::model::kConcentratedForce && load->UsedPoints() >= 1) {
        const float place = WallLoadPlace(store, wall, grid->second, load->points[0][CPLoadLn::kPosition]);
        AddLineCaseLoad(line, name, {{place / length, -load->points[0][CPLoadLn::kValue]}});
      } else if (load->distribution == kvq::model::kDistributedForce) {
        const float intensity = -DistributedLoadTotal(*load, grid->second) / length;
        AddLineCaseLoad(line, name, {{0.0f, intensity}, {1.0f, intensity}});
      }
    }
  }
}

void WallLoadsToBeam(EtabsModel& model, const CPDataSS& store, const CPWA& wall) {
  const std::vector<std::size_t> beam = BeamLinesOnTop(model, store, wall);
  if (beam.size() == 1) {
    AttachWallLoads(model, store, wall, model.lines[beam.front()]);
    return;
  }
  if (!beam.empty()) {
    EtabsLine whole;
    AttachWallLoads(model, store, wall, whole);
    SpreadOverElements(model, store, wall, whole, beam);
    return;
  }
  EtabsLine line = VirtualBeam(model, wall.corners[kvq::model::kTopI], wall.corners[kvq::model::kTopJ],
                               model.StoryOfFloor(wall.floor), wall.tower);
  SetConstructionStep(model, line, wall.constructionStage, wall.floor);
  SetLineTemperatures(model, Corners(wall), line.tempUp, line.tempDown);
  AttachWallLoads(model, store, wall, line);
  model.lines.push_back(std::move(line));
}

void SegmentLoadsToBeam(EtabsModel& model, const CPDataSS& store, const EtabsArea& area) {
  const CPWA* wall = store.walls.Find(area.sourceWall);
  if (wall == nullptr) return;
  EtabsLine line = VirtualBeam(model, area.nodes[3], area.nodes[2], area.story, 0);
  SetConstructionStep(model, line, wall->constructionStage, wall->floor);
  SetLineTemperatures(model, Corners(*wall), line.tempUp, line.tempDown);
  for (const auto& [name, points] : area.topLoads) line.caseLoads.try_emplace(name, points);
  model.lines.push_back(std::move(line));
}

void WallNodalLoads(EtabsModel& model, const CPDataSS&, const CPWA& wall) {
  const float length = wall.PlanLength();
  kvq::model::Axis3f x{}, y{}, n{};
  float deviation = 0;
  wall.LocalAxes(x, y, n, deviation);
  const int i = wall.corners[kvq::model::kTopI], j = wall.corners[kvq::model::kTopJ];
  for (const auto& [lineId, list] : wall.lineLoads) {
    for (const auto& [code, load] : list) {
      // Moments and loads that do not act downwards have no fixed-end forces of the vertical top edge.
      if (load == nullptr || IsLeftOutByOptions(model.options, load->origin) || IsMoment(*load) ||
          load->direction != kGravity)
        continue;
      const std::wstring name = LoadCaseName(code);
      if (name.empty()) continue;
      std::array<std::array<float, 2>, 4> pairs{};
      for (std::size_t k = 0; k < pairs.size(); ++k) pairs[k] = {load->points[k][0], load->points[k][1]};
      FixedEndForces f;
      if (WallFixedEndForces(length, load->pointCount, pairs, f) != FixedEndStatus::kComputed) {
        kvq::services::ReportProblem(kStrEtabsWallLoadNotConverted, wall.id, code, load->pointCount);
        continue;
      }
      AddNodeLoads(model, i, name, code, {0, 0, f.vi, -f.mi * n[0], -f.mi * n[1], -f.mi * n[2]});
      AddNodeLoads(model, j, name, code, {0, 0, f.vj, f.mj * n[0], f.mj * n[1], f.mj * n[2]});
    }
  }
}

void SegmentNodalLoads(EtabsModel& model, const EtabsArea& area) {
  const int i = area.nodes[3], j = area.nodes[2];
  const NodeRec a = model.usedNodes.try_emplace(i, model.allNodes[i]).first->second;
  const NodeRec b = model.usedNodes.try_emplace(j, model.allNodes[j]).first->second;
  const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  const float span = std::sqrt(dx * dx + dy * dy + dz * dz) / 1000;
  const float plan = std::hypot(dx, dy);
  const float ux = plan >= 1e-6f ? dx / plan : dx, uy = plan >= 1e-6f ? dy / plan : dy;
  for (const auto& [name, points] : area.topLoads) {
    FixedEndForces f;
    if (points.size() == 1) {
      const float at = points.begin()->first * span;
      f = PointLoadFixedEnd(span, at, span - at, -1000 * points.begin()->second);
    } else if (points.size() == 2) {
      f = UniformLoadFixedEnd(span, 0, span, -1000 * points.begin()->second);
    } else {
      kvq::services::ReportProblem(kStrEtabsSegmentLoadNotConverted, area.number, static_cast<int>(points.size()));
      continue;
    }
    const int code = name == L"TEMPU" ? kTemperatureUp : name == L"TEMPD" ? kTemperatureDown : 0;
    AddNodeLoads(model, i, name, code, {0, 0, f.vi, -uy * f.mi, ux * f.mi, 0});
    AddNodeLoads(model, j, name, code, {0, 0, f.vj, uy * f.mj, -ux * f.mj, 0});
  }
}

void ReadLoads(EtabsModel& model, const CPDataSS& store) {
  for (const auto& [id, wall] : store.walls) {
    if (wall.ArcCentreNode() != 0) continue;
    if (model.options.wallLoadMode == 0) WallLoadsToBeam(model, store, wall);
    else WallNodalLoads(model, store, wall);
  }
  // Virtual beams go to the lines, never to the areas, so the areas can be walked as they stand.
  for (const EtabsArea& area : model.areas) {
    if (area.arcSegment != 1) continue;
    if (model.options.wallLoadMode == 0) SegmentLoadsToBeam(model, store, area);
    else SegmentNodalLoads(model, area);
  }
}

}  // namespace kvq::etabs
