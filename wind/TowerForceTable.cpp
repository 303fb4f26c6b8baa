// The tower force table the engineer enters as analysis parameter 224: per floor and tower the
// floor forces and moment of the +X, +Y and extra directions, shared evenly by the tower's joints;
// the -X and -Y loads are the +X and +Y loads turned round.
#include "building/Parameters.h"
#include "wind/FloorWind.h"
#include "wind/WindGeometry.h"

#include <cmath>

namespace kvq::wind {

namespace {

constexpr int kTableParameter = 224;
constexpr double kIntegerTolerance = 0.001;

int TableInteger(float value) { return static_cast<int>(std::trunc(value + kIntegerTolerance)); }

float TableValue(const std::vector<float>& values, std::size_t i) { return i < values.size() ? values[i] : 0.0f; }

}  // namespace

std::optional<std::vector<float>> TowerTableRow(int floor, int tower) {
  const std::vector<float>& table = kvqGetPvelFloatTable(kTableParameter);
  const int floors = TableInteger(TableValue(table, 1));
  const int rows = TableInteger(TableValue(table, 2));
  const int values = TableInteger(TableValue(table, 3));
  if (floor < 1 || floors < floor || rows < 1 || values < 1) return std::nullopt;
  for (int r = 0; r < rows; ++r) {
    const std::size_t first = 4 + static_cast<std::size_t>(((floor - 1) * rows + r) * values);
    if (first >= table.size() || TableInteger(table[first]) != tower) continue;
    std::vector<float> row;
    for (int j = 0; j < values; ++j) row.push_back(TableValue(table, first + static_cast<std::size_t>(j)));
    return row;
  }
  return std::nullopt;
}

void TableWind(const TowerOnFloor& t, const std::vector<float>& row) {
  const std::vector<int> nodes = LoadedJointIds(TowerMemberJoints(t.floor, t.tower), t.upperJoints);
  if (nodes.empty()) return;
  const double n = static_cast<double>(nodes.size());
  for (std::size_t k = 0; k < t.directions.size(); ++k) {
    const int caseId = kFirstWindCase + static_cast<int>(k);
    std::map<std::int32_t, NodeLoad>* loads = FloorNodeLoads(t.data, caseId, t.floor);
    if (loads == nullptr) continue;
    const std::map<std::int32_t, NodeLoad>* previous = nullptr;
    if (k == 1 || k == 3) {
      previous = FloorNodeLoads(t.data, caseId - 1, t.floor);
      if (previous == nullptr) continue;
    }
    const double a = Radians(t.directions[k]);
    const double c = std::cos(a), s = std::sin(a);
    // Values (first component, second component, moment) of the direction's row entries.
    const std::size_t first = k == 0 ? 1 : k == 2 ? 4 : 7 + 3 * (k - 4);
    const double g0 = TableValue(row, first), g1 = TableValue(row, first + 1), g2 = TableValue(row, first + 2);
    for (int node : nodes) {
      if (NodeOverridden(t.data, caseId, t.floor, node)) continue;
      NodeLoad& load = (*loads)[node];
      if (previous != nullptr) {
        const auto before = previous->find(node);
        const NodeLoad turned = before == previous->end() ? NodeLoad{} : before->second;
        load = {-turned[0], -turned[1], -turned[2]};
      } else if (k == 2) {
        load[0] += static_cast<float>((g1 * c + g0 * s) / n);
        load[1] += static_cast<float>((g1 * s - g0 * c) / n);
        load[2] += static_cast<float>(g2 / n);
      } else {
        load[0] += static_cast<float>((g0 * c - g1 * s) / n);
        load[1] += static_cast<float>((g1 * c + g0 * s) / n);
        load[2] += static_cast<float>(g2 / n);
      }
    }
  }
}

}  // namespace kvq::wind
