// The top loads of an arc wall by case, and the fields every piece of an arc wall takes from it.
#include "export/etabs/EtabsArcWalls.h"

#include "export/etabs/EtabsLoadNames.h"
#include "export/etabs/EtabsSections.h"
#include "export/etabs/EtabsWallLoads.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Wall.h"
#include "win/Format.h"

#include <cmath>

namespace kvq::etabs {

namespace {

constexpr int kWallArea = 1;

}  // namespace

ArcTopLoads CollectArcTopLoads(const EtabsModel& model, const CPDataSS& store, const CPWA& wall) {
  ArcTopLoads loads;
  const float length = wall.PlanLength();
  if (!(length > 0)) return loads;
  for (const auto& [lineId, list] : wall.lineLoads) {
    const auto line = store.gridLines.find(lineId);
    if (line == store.gridLines.end()) continue;
    for (const auto& [code, load] : list) {
      if (load == nullptr || load->direction != 2 || IsLeftOutByOptions(model.options, load->origin)) continue;
      const std::wstring name = LoadCaseName(code);
      if (name.empty()) continue;
      if (load->distribution == kvq::model::kConcentratedForce) {
        const float place = WallLoadPlace(store, wall, line->second, load->points[0][CPLoadLn::kPosition]);
        loads[name].points.emplace_back(place / length, -load->points[0][CPLoadLn::kValue]);
      } else if (load->distribution == kvq::model::kDistributedForce) {
        ArcCaseLoads& entry = loads[name];
        entry.distributed = true;
        entry.intensity -= DistributedLoadTotal(*load, line->second) / length;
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
