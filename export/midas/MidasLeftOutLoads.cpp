// The downward forces of the loads a .mgt file has no load case for.
#include "export/midas/MidasLeftOutLoads.h"

#include <cmath>
#include <cstddef>
#include <optional>

namespace kvq::midas {

namespace {

using namespace std::string_view_literals;

constexpr int kLastHostCase = 10000;
constexpr double kMetresPerMillimetre = 0.001;

bool IsUserCase(int code) { return code > kLastHostCase; }

const MidasNode* FindNode(const MidasModel& model, int key) {
  const auto& table = key > 0 ? model.nodes : model.addedNodes;
  const auto found = table.find(key);
  return found == table.end() ? nullptr : &found->second;
}

// The distance between two nodes in metres; none when either is not in the model.
std::optional<double> Distance(const MidasModel& model, int from, int to) {
  const MidasNode* a = FindNode(model, from);
  const MidasNode* b = FindNode(model, to);
  if (a == nullptr || b == nullptr) return std::nullopt;
  const double dx = b->x - a->x, dy = b->y - a->y, dz = b->z - a->z;
  return std::sqrt(dx * dx + dy * dy + dz * dz) * kMetresPerMillimetre;
}

const MidasLine* FindLineElement(const MidasModel& model, int number) {
  if (const auto key = model.elementNumberToKey.find(number); key != model.elementNumberToKey.end())
    if (const auto line = model.lineElements.find(key->second); line != model.lineElements.end()) return &line->second;
  const auto wallBeam = model.wallBeams.find(number);
  return wallBeam == model.wallBeams.end() ? nullptr : &wallBeam->second;
}

// A beam load's force along global Z (kN, upward positive): a point load's value, a distributed
// load's area under its pairs, taken while their distances rise, times the element's length.
double BeamLoadForceZ(const MidasModel& model, const MidasBeamLoad& load) {
  if (load.direction != L"GZ"sv) return 0;
  if (load.loadType == L"CONLOAD"sv) return load.points[0][1];
  if (load.loadType != L"UNILOAD"sv) return 0;
  const MidasLine* line = FindLineElement(model, load.elementNumber);
  const std::optional<double> length = line ? Distance(model, line->nodeI, line->nodeJ) : std::nullopt;
  if (!length) return 0;
  double area = 0;
  for (std::size_t k = 0; k + 1 < load.points.size(); ++k) {
    const auto& [d0, p0] = load.points[k];
    const auto& [d1, p1] = load.points[k + 1];
    if (d1 < d0) break;  // the pairs after the last one are (0, 0)
    area += (static_cast<double>(p0) + p1) / 2 * (static_cast<double>(d1) - d0);
  }
  return area * *length;
}

// A wall piece's top-edge pressure (kN/m, along global Z) times its edge's length.
double EdgeLoadForceZ(const MidasModel& model, const MidasWall& wall, float pressure) {
  const std::size_t count = wall.nodes.size();
  const auto edge = static_cast<std::size_t>(wall.loadedEdge);
  if (edge < 1 || edge > count) return 0;
  const std::optional<double> length = Distance(model, wall.nodes[edge - 1], wall.nodes[edge % count]);
  return length ? pressure * *length : 0;
}

}  // namespace

kvq::exporter::CaseForces MidasUserCaseForces(const MidasModel& model) {
  kvq::exporter::CaseForces forces;
  for (const auto* loads : {&model.nodalLoads, &model.pointLoads})
    for (const MidasNodalLoad& load : *loads)
      if (IsUserCase(load.loadCase) && load.values.size() > 2) forces[load.loadCase] -= load.values[2];
  for (const MidasBeamLoad& load : model.beamLoads)
    if (IsUserCase(load.loadCase)) forces[load.loadCase] -= BeamLoadForceZ(model, load);
  for (const MidasWall& wall : model.edgeLoads)
    for (const auto& [code, pressure] : wall.edgeLoads)
      if (IsUserCase(code)) forces[code] -= EdgeLoadForceZ(model, wall, pressure);
  return forces;
}

}  // namespace kvq::midas
