// The walls' top grid lines of the analysis model.
#include "export/abaqus/model/WallTopLines.h"

#include "model/Wall.h"

#include <vector>

namespace kvq::abaqus {

void CollectWallNodes(const CPDataSS& store, std::map<int, int>& lines) {
  lines.clear();
  std::vector<int32_t> edgeLines;
  for (const auto& [id, wall] : store.walls) {
    wall.EdgeGridLines(kvq::model::kTopEdge, edgeLines);
    for (int32_t line : edgeLines) lines.emplace(line, line);
  }
}

}  // namespace kvq::abaqus
