#pragma once
// Small export models built by hand for the STAAD model's tests: nodes, bars, walls and slabs by
// id, in whole millimetres.
#include "export/common/ExportModel.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace staadtest {

using kvq::exporter::ExportArea;
using kvq::exporter::ExportBar;
using kvq::exporter::ExportModel;
using kvq::exporter::ExportNode;

inline ExportNode& StaadNode(ExportModel& model, int id, float x, float y, float z) {
  ExportNode& node = model.nodes[id];
  node.id = id;
  node.x = x;
  node.y = y;
  node.z = z;
  return node;
}

// A bar of a kind (0 beam, 1 column, 2 brace) into its table.
inline ExportBar& StaadBar(ExportModel& model, int kind, int id, int nodeI, int nodeJ, int section = 0, int material = 0) {
  auto& table = kind == 0 ? model.beams : kind == 1 ? model.columns : model.braces;
  ExportBar& bar = table[id];
  bar.id = id;
  bar.barKind = kind;
  bar.nodeI = nodeI;
  bar.nodeJ = nodeJ;
  bar.sectionId = section;
  bar.materialId = material;
  return bar;
}

// A straight wall on four corner nodes (bottom start, bottom end, top end, top start).
inline ExportArea& StaadWall(ExportModel& model, int id, std::array<int, 4> corners, int material = 0) {
  ExportArea& wall = model.walls[id];
  wall.id = id;
  wall.thickness = 200;
  wall.materialId = material;
  wall.cornerNodes = corners;
  for (std::size_t k = 0; k < 4; ++k) {
    const ExportNode& node = model.nodes.at(corners[k]);
    wall.cornerXyz[3 * k] = node.x;
    wall.cornerXyz[3 * k + 1] = node.y;
    wall.cornerXyz[3 * k + 2] = node.z;
  }
  return wall;
}

// An elastic slab over nodes in order round its outline.
inline ExportArea& StaadSlab(ExportModel& model, int id, std::initializer_list<int> nodes, int material = 0) {
  ExportArea& slab = model.slabs[id];
  slab.id = id;
  slab.areaKind = 1;
  slab.slabValue = 2;
  slab.thickness = 150;
  slab.materialId = material;
  slab.nodeIds = nodes;
  return slab;
}

inline kvq::exporter::ExportMemberLoad MemberLoadOf(int caseCode, int distribution, int direction,
                                            std::initializer_list<std::array<float, 2>> points) {
  kvq::exporter::ExportMemberLoad load;
  load.caseCode = caseCode;
  load.distribution = distribution;
  load.direction = direction;
  load.pointCount = static_cast<int>(points.size());
  std::size_t k = 0;
  for (const auto& [position, value] : points) load.points[k++] = {position, value};
  return load;
}

}  // namespace staadtest
