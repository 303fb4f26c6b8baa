// The characteristic wind pressure at a point of the building, wk = μz βz μs w0, after the edition
// of the load code GB 50009 the project chose (analysis parameter 221): the height factor and the
// along-wind vibration factor at the point's height above its tower's base.
#include "tower/Tower.h"
#include "wind/Wind.h"
#include "wind/WindCodeParameters.h"

using namespace kvq::wind;

namespace {

template <class Table>
typename Table::mapped_type EntryOrZeros(const Table& table, const typename Table::key_type& key) {
  const auto found = table.find(key);
  return found == table.end() ? typename Table::mapped_type{} : found->second;
}

}  // namespace

// A project without a basic wind pressure has no wind pressure and is told nothing; one whose
// pressure or code parameters would give a reversed or a zero pressure is told in the check report.
float SpecialWind::CalcWk(int floor, int node, int direction, float z, float shapeCoefficient) {
  if (AnalysisFloat(202) == 0) return 0;
  if (!kvq::wind::CheckWindRunParameters(true)) return 0;
  const int edition = kvq::wind::CodeEdition().value();
  const int category = kvq::wind::TerrainCategory().value();
  int tower = StructureTowerInfo::GetJDTower(floor, node);
  if (tower == 0) tower = 1;
  const kvq::wind::TowerWindTables& tables = kvq::wind::ModuleTowerWindTables();
  const std::array<float, 2> elevation = EntryOrZeros(tables.elevations, tower);
  const std::array<float, 2> widths = EntryOrZeros(tables.widths, {floor, tower});
  const float zAboveBase = z - elevation[0];  // mm
  const double height = elevation[1] - elevation[0];
  // Directions 5 and 6 blow along X: the first period and the width across X.
  const bool alongX = direction == 5 || direction == 6;
  const double period = AnalysisFloat(alongX ? 203 : 204);
  const double width = widths[alongX ? 0 : 1];
  const double w0 = AnalysisFloat(202);
  const bool vibration = AnalysisInt(206) != 0;

  double mu = 0, beta = 1;
  if (edition == kEdition2001) {
    if (vibration) beta = kvq::wind::AlongWindFactor(w0, period, zAboveBase, height, width, 0, 0, category);
    mu = kvq::wind::HeightFactor(zAboveBase, category);
  } else {
    if (vibration)
      beta = kvq::wind::BuildingAlongWindFactor2012(period, w0, category, AnalysisFloat(205) * 0.01,
                                                    zAboveBase * 0.001, height * 0.001, width * 0.001);
    mu = kvq::wind::HeightFactor2012(zAboveBase * 0.001, category);
  }
  return static_cast<float>(mu * beta * shapeCoefficient * w0);
}
