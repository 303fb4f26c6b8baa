// What every wall conversion shares: the wall's thickness record, the loads on its top edge, and
// whether its mesh carries face loads.
#include "export/common/ExportText.h"
#include "export/midas/MidasStoredLoads.h"
#include "export/midas/MidasWalls.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"

#include <cmath>
#include <vector>

namespace kvq::midas {

namespace {

// The gravity direction of a line load.
constexpr int32_t kGravity = 2;
// The transfer-beam kind of a beam that carries a wall.
constexpr int32_t kWallSupportingTransfer = 1;

// A line-load position along a grid line (mm): metres, or minus a fraction of the given length.
float AlongLine(float position, float lengthMm) {
  return position < 0.0f ? -position * lengthMm : position * 1000.0f;
}

void AddCornerLoad(MidasModel& model, int loadCase, int node, float value) {
  const auto found = model.nodes.find(node);
  if (found == model.nodes.end()) return;  // a corner the file lacks takes no load
  MidasNodalLoad load;
  load.loadCase = loadCase;
  load.nodeNumber = found->second.number;
  load.values = {0, 0, value, 0, 0, 0};
  model.pointLoads.push_back(load);
}

}  // namespace

std::wstring WallThicknessName(int thickness) { return kvq::exporter::FormatExportLine({}, L"W%d", thickness); }

const MidasThickness& EnsureWallThickness(MidasBuildContext& context, MidasModel& model, const CPWA& wall) {
  const std::wstring name = WallThicknessName(wall.thickness);
  auto found = model.thicknesses.find(name);
  if (found == model.thicknesses.end())
    found = model.thicknesses.emplace(name, MidasThickness{context.thicknessCounter++, wall.thickness}).first;
  return found->second;
}

void CollectWallTopLoads(MidasBuildContext&, const CPDataSS& store, MidasModel& model, const CPWA& wall,
                         WallTopLoads& out, bool addPointLoads) {
  const float wallLength = wall.PlanLength();
  if (!(wallLength > 0.0f)) return;
  std::vector<int32_t> lines;
  wall.EdgeGridLines(kvq::model::kTopEdge, lines);
  const Point3f bottomStart = store.GetNodeCoord(wall.corners[kvq::model::kBottomI]);
  for (int32_t id : lines) {
    const auto loads = wall.lineLoads.find(id);
    const CPWG* line = store.FindGridLine(id);
    if (loads == wall.lineLoads.end() || line == nullptr) continue;
    for (const auto& [loadCase, load] : loads->second) {
      if (load == nullptr || !MidasTakesStoredLoad(model.options, load->origin) || load->direction != kGravity) continue;
      if (load->distribution == kvq::model::kConcentratedForce && load->UsedPoints() >= 1) {
        if (!addPointLoads) continue;
        // The distance from the wall's start: a line that starts at the wall's far end runs back.
        const float position = AlongLine(load->points[0][CPLoadLn::kPosition], line->Length(0));
        const float fromStart = PlanDistance(store.GetNodeCoord(line->nodeI), bottomStart);
        const bool runsBack = fromStart > PlanDistance(store.GetNodeCoord(line->nodeJ), bottomStart);
        const float along = runsBack ? fromStart - position : fromStart + position;
        const float r = along / wallLength;
        const float value = load->points[0][CPLoadLn::kValue];
        AddCornerLoad(model, loadCase, wall.corners[kvq::model::kTopI], (1.0f - r) * value);
        AddCornerLoad(model, loadCase, wall.corners[kvq::model::kTopJ], r * value);
      } else if (load->distribution == kvq::model::kDistributedForce) {
        const float planLength = line->Length(1);
        float total = 0.0f;
        for (int k = 0; k + 1 < load->UsedPoints(); ++k) {
          const auto at = static_cast<std::size_t>(k);
          const float from = AlongLine(load->points[at][CPLoadLn::kPosition], planLength);
          const float to = AlongLine(load->points[at + 1][CPLoadLn::kPosition], planLength);
          total += std::fabs(to - from) * (load->points[at][CPLoadLn::kValue] + load->points[at + 1][CPLoadLn::kValue]) /
                   2.0f;
        }
        // Loads of one case on the top add up.
        out[loadCase] += total / wallLength;
      }
    }
  }
}

bool StandsForMarkedBeam(const CPDataSS& store, const CPWA& wall) {
  if (wall.id >= 0) return false;
  const CPBE* beam = store.beams.Find(-wall.id);
  return beam != nullptr && (beam->specialKind == kWallSupportingTransfer || beam->couplingBeam != 0);
}

bool HasOutOfPlaneLoads(MidasBuildContext&, const CPDataSS& store, const MidasModel&, const CPWA& wall) {
  if (!wall.mesh || StandsForMarkedBeam(store, wall)) return false;
  for (const kvq::model::MeshFace& face : wall.mesh->faces)
    if (face.loads && !face.loads->empty()) return true;
  return false;
}

}  // namespace kvq::midas
