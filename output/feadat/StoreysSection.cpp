// The storey table of the calculation data file: one storey per floor and tower, numbered floor by
// floor in the order the tower data lists the towers, with its elevation, height, kind, equivalent
// widths, eccentricities and the storeys it stands on.
#include "building/ModelRelationData.h"
#include "output/feadat/FeaWriter.h"
#include "model/DataStore.h"
#include "output/feadat/RecordWriter.h"
#include "output/feadat/SectionSupport.h"
#include "output/feadat/StoreyWidths.h"
#include "services/LogManager.h"
#include "services/SSStdioFile.h"
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"
#include "specrecords/SpecialDefinitions.h"
#include "tower/Tower.h"

#include <vector>

using kvq::specdef::FloatParameter;
using kvq::specdef::IntParameter;

namespace {

// 1 on the embedding floor, 2 on a basement floor, 4 on a spatial floor; the later rule wins.
int StoreyKind(int floor, const ModelRelationData* relations) {
  int kind = floor == IntParameter(105) ? 1 : 0;
  if (IsBasementFloor(floor)) kind = 2;
  if (relations && relations->IsSpatialFloor(floor)) kind = 4;
  return kind;
}

}  // namespace

std::vector<int> kvq::output::FloorTowers(int floor) {
  const auto& floors = GetTowerData()->m_vFlrTow;
  if (floor < 1 || floor > static_cast<int>(floors.size())) return {};
  std::vector<int> towers(floors[static_cast<std::size_t>(floor - 1)].size());
  towers.resize(static_cast<std::size_t>(StructureTowerInfo::GetFzTower(floor, towers.data())));
  return towers;
}

void kvq::output::FeaWriter::WriteFeaStories() {
  numbering.StoreyNumberMap.clear();
  std::vector<std::pair<int, int>> storeys;  // (floor, tower) in number order
  for (int floor = 1; floor <= data->floorCount; ++floor)
    for (int tower : kvq::output::FloorTowers(floor)) {
      storeys.emplace_back(floor, tower);
      numbering.StoreyNumberMap[{floor, tower}] = static_cast<int>(storeys.size());
    }

  const float angle = FloatParameter(622);
  const bool widths = IntParameter(304) != 0;
  const double eccentricityRatioH = FloatParameter(306);
  const double eccentricityRatioB = FloatParameter(305);
  const ModelRelationData* relations = Get();

  kvq::output::RecordWriter out(*outFile);
  out.Keyword("*STORY");
  int number = 0;
  for (const auto& [floor, tower] : storeys) {
    ++number;
    const StructureTowerInfo::STow* record = StructureTowerInfo::GetSTow(floor, tower);
    if (!record) LogWarning(LoadResString(kStrFeaStoreyWithoutTower), floor, tower);
    float b = 0.0f, h = 0.0f;
    if (widths && record) {
      ComputeStoreyWidths(record->vPoly, angle, b, h);
      if (b == 0.0f && h == 0.0f) LogWarning(LoadResString(kStrFeaStoreyWithoutArea), floor, tower);
    }
    float bottom = 0.0f, top = 0.0f;
    StructureTowerInfo::GetTowerQ(floor, tower, bottom, top);
    const double height = record ? record->nTowH * 0.001 : 0.0;
    out.Add("%d\tTWR=%d L=%d T=%d Elev=%g H=%g WX=%g WY=%g ECC=%g,%g ", number, tower, floor,
            StoreyKind(floor, relations), bottom, height, h * 0.001, b * 0.001, h * eccentricityRatioH * 0.001,
            b * eccentricityRatioB * 0.001);
    if (record && !record->vDownTow.empty()) {
      out.Add(" BS=");
      const char* separator = "";
      for (const kvq::tower::TowerLink& below : record->vDownTow) {
        const auto found = numbering.StoreyNumberMap.find({below.floor, below.tower});
        out.Add("%s%d", separator, found == numbering.StoreyNumberMap.end() ? 0 : found->second);
        separator = ",";
      }
    }
    out.EndLine();
  }
}
