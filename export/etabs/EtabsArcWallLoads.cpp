// The top loads of an arc wall by case, and the fields every piece of an arc wall takes from it.
#include "export/etabs/EtabsArcWalls.h"

#include "export/etabs/EtabsLoadNames.h"
#include "export/etabs/EtabsSections.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Wall.h"
#include "win/Format.h"

#include <cmath>

namespace kvq::etabs {

namespace {

constexpr int kWallArea = 1;

float PlanDistance(const CPDataSS& store, int a, int b) {
  const auto from = store.nodes.find(a), to = store.nodes.find(b);
  if (from == store.nodes.end() || to == store.nodes.end()) return 0.0f;
  return std::hypot(from->second.x - to->second.x, from->second.y - to->second.y);
}

// The place of a concentrated load along the wall from its first end, mm: its grid line's start
// from there, plus the load's distance along the line where the line runs away from that end, less
// it where it runs towards it.
float PlaceFromFirstEnd(const CPDataSS& store, const CPWA& wall, const CPWG& line, float position) {
  const int first = wall.corners[kvq::model::kBottomI];
  const float start = PlanDistance(store, line.nodeI, first);
  const float along = position < 0 ? -position * line.Length(0) : position * 1000.0f;
  return PlanDistance(store, line.nodeJ, first) >= start ? start + along : start - along;
}

// The total of a distributed load over its grid line, (kN/m)·mm.
float DistributedTotal(const CPLoadLn& load, const CPWG& line) {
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

}  // namespace

ArcTopLoads CollectArcTopLoads(const EtabsModel& model, const CPDataSS& store, const CPWA& wall) {
  ArcTopLoads loads;
  const float length = wall.PlanLength();
  if (!(length > 0)) return loads;
  for (const auto& [lineId, list] : wall.lineLoads) {
    const auto line = store.gridLines.find(lineId);
    if (line == store.gridLines.end()) continue;
    for (const auto& [code, load] : list) {
      if (load == nullptr || load->direction != 2) continue;
      if (load->origin == kvq::model::kLoadSelfWeight && model.options.massSource == 1) continue;
      if (load->origin == kvq::model::kLoadSlabOnSolidNodes && model.options.floorLoadMode == 1) continue;
      const std::wstring name = LoadCaseName(code);
      if (name.empty()) continue;
      if (load->distribution == kvq::model::kConcentratedForce) {
        const float place = PlaceFromFirstEnd(store, wall, line->second, load->points[0][CPLoadLn::kPosition]);
        loads[name].points.emplace_back(place / length, -load->points[0][CPLoadLn::kValue]);
      } else if (load->distribution == kvq::model::kDistributedForce) {
        ArcCaseLoads& entry = loads[name];
        entry.distributed = true;
        entry.intensity -= DistributedTotal(*load, line->second) / length;
      }
    }
  }
  return loads;
}

void SetArcSegmentProperties(EtabsModel& model, const CPWA& wall, EtabsArea& piece, int index) {
  piece.material = MemberMaterialName(wall.material);
  piece.property = kvq::FormatWide(L"W%d%s", wall.thickness, piece.material.c_str());
  piece.story = model.StoryOfFloor(wall.floor);
  model.arcSegmentCount += 1;
  piece.number = piece.story * 100000 + model.arcSegmentCount;
  piece.areaKind = kWallArea;
  piece.thickness = wall.thickness;
  piece.arcSegment = 1;
  piece.sourceWall = wall.id;
  piece.segmentIndex = index;
}

}  // namespace kvq::etabs
